#pragma once
// The pond water's look: its two materials' blue follows the salinity slider every frame, and the
// water-condition buttons tint the water (clear or cloudy, hard or soft, low or high oxygen) and mark
// the chosen button of each pair.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "experiments/biology/fish_farming/LabFrame.h"

namespace engine {
class Graphic;
class Slider;
}  // namespace engine

namespace FishFarming {

class SliderMat : public Lab::Thin<SliderMat, engine::Behaviour, "SliderMat"> {
  public:
    engine::Ref<engine::Slider> Salinity;
    std::vector<std::shared_ptr<engine::Material>> ExtensiveMat;
    engine::Ref<engine::Graphic> Transparent, Translucent, Low, High, Hard, Soft, Confirm;
    engine::Color buttonOrigin = engine::Color::white();
    engine::Color buttonChange{0.2f, 0.2f, 0.2f, 1};

    void Start() override;
    void Update() override;

    void ButtonMatTrans();
    void ButtonMatTranslucent();
    void ButtonMatHard();
    void ButtonMatSoft();
    void ButtonMatLow();
    void ButtonMatHight();
    void ButtonSelect();
    // The water's blue set to the salinity slider's value.
    void ChangeAlpha(engine::Material* mat);

  private:
    void Mark(const engine::Ref<engine::Graphic>& chosen, const engine::Ref<engine::Graphic>& other);
    // Both water materials with one channel set (0 red, 1 green, 3 alpha).
    void SetChannel(int channel, float value);
    // Low or high oxygen: the red set, and the second water takes the first one's green.
    void Oxygen(float red);
};

}  // namespace FishFarming
