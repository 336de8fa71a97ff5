/*
 * Turns a pointer position along the track into a value from 0 to 1 and shows it by moving the
 * handle's anchors. Presses and drags run through UpdateDrag to Set, the one place value_ changes.
 * The handle covers the share `size` of the track, so the value is spread over the remaining 1 -
 * size, both when drawing and when dragging.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
bool Horizontal(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::RightToLeft;
}
bool Reversed(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom;
}
}  // namespace

void Scrollbar::Set(float v, bool notify) {
    if (!std::isfinite(v)) return;
    float c = Mathf::Clamp01(v);
    // With 5 steps the value snaps to quarters: 0.3 * 4 = 1.2 rounds to 1, which gives 0.25.
    if (numberOfSteps > 1) c = Mathf::Round(c * (numberOfSteps - 1)) / (numberOfSteps - 1);
    // Compared after snapping, so a drag that stays within one step does not notify.
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::set_size(float s) {
    if (!std::isfinite(s)) return;
    size = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Awake() {
    Selectable::Awake();
    size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    float v = Reversed(direction) ? 1 - value_ : value_;
    // Value 0.5 with size 0.2 gives 0.4, so the handle spans 0.4 to 0.6; value 1 gives 0.8 to 1.
    float lo = v * (1 - size);
    if (Horizontal(direction)) {
        h->anchorMin.x = lo;
        h->anchorMax.x = lo + size;
    } else {
        h->anchorMin.y = lo;
        h->anchorMax.y = lo + size;
    }
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    const Transform* track = handleRect && handleRect->parent() ? handleRect->parent() : transform();
    Vector2 local;
    if (!RectTransformUtility::ScreenToLocal(track, e.position, local)) return;
    Rect r = RectTransformUtility::LocalRect(track);
    bool hz = Horizontal(direction);
    float len = (hz ? r.width : r.height) * (1 - size);
    // A handle as long as its track has no room to move, and len is the divisor below.
    if (len <= 0) return;
    // The handle's centre follows the pointer.
    float along = (hz ? local.x - r.x : local.y - r.y) - (hz ? r.width : r.height) * size / 2;
    // On a track 200 wide with size 0.2, len is 160; a pointer 100 from the left gives 80 / 160 =
    // 0.5.
    float n = Mathf::Clamp01(along / len);
    set_value(Reversed(direction) ? 1 - n : n);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(e);
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(e);
}

}  // namespace engine
