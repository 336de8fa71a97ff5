#pragma once
// A microscope slide that answers its first click only: the click raises sliderSet once for the
// life of the object. A click while nobody listens leaves the slide unplaced.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"

namespace kit {

class SlideControl : public engine::Behaviour {
  public:
    void AddSliderSet(engine::Behaviour* who, std::function<void()> handler);
    void RemoveSliderSet(engine::Behaviour* who);
    void OnMouseDown() override;
    void resetSlider() {}
    bool sliderIsSet() const { return sliderIsSet_; }

  private:
    struct Handler {
        engine::Ref<engine::Behaviour> who;
        std::function<void()> call;
    };
    std::vector<Handler> sliderSet_;
    bool sliderIsSet_ = false;
};

}  // namespace kit
