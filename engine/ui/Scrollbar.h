#pragma once
// A bar whose handle shows a position (value 0..1) and a visible share (size 0..1) of a longer
// content; dragging the handle sets the value. With numberOfSteps > 1 the value snaps to steps.
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Scrollbar : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float size = 0.2f;
    int numberOfSteps = 0;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    void set_size(float s);

    void Awake() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    float value_ = 0.f;
};

}  // namespace engine
