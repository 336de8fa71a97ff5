#pragma once
// An on-screen joystick: a round base with a handle the pointer drags inside it. Horizontal() and
// Vertical() read the handle's offset from the base's centre, each from -1 to 1 (the handle never
// leaves the base's circle); letting go puts the handle back in the middle and both values to 0.
// Disabling the component (or hiding it) lets go too and ignores the pointer until it is enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
  public:
    // The base the values are measured in (the component's own box unless set) and the handle
    // that shows them.
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    // How far the handle travels at full deflection, as a share of the base's radius.
    float handleRange = 1.f;
    // Deflections below this share of the radius read 0 on both axes.
    float deadZone = 0.f;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    Vector2 Direction() const { return input_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override;

  private:
    void Follow(const PointerEventData& e);
    void Release();
    Vector2 input_;
};

}  // namespace engine
