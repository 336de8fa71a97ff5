#pragma once
// The two-state bulb button that switches guidance on and off: clicks alternate between two event
// lists and two pictures.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace framework {

class ButtonOnClickEvent : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Sprite> firstSprite;
    std::shared_ptr<engine::Sprite> secondSprite;
    engine::Event<> onFirstClickEvent;
    engine::Event<> onSecondClickEvent;
    engine::Ref<engine::Button> buttonComp;
    engine::Ref<engine::Image> buttonImageComp;

    void Start() override;
    void OnFirstTimeClick();
    void OnSecondTimeClick();
    void ChangeToggleBulbButtonSprite();

  private:
    void Listen(void (ButtonOnClickEvent::*next)());
};

}  // namespace framework
