#pragma once
// A value between minValue and maxValue set by dragging along the control. The value is clamped
// to the range and rounded (halves to even) when wholeNumbers is set; set_value notifies
// onValueChanged when it changes, SetValueWithoutNotify does not. The fill and handle follow it.
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 within the range (0 when the range is empty).
    float normalizedValue() const;
    void set_normalizedValue(float n);
    // Re-applies clamping after the range changed.
    void Rebuild() { Set(value_, false, true); }

    void Awake() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

  private:
    void Set(float v, bool notify, bool force = false);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    float value_ = 0.f;
};

}  // namespace engine
