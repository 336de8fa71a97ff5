/*
 * Converts between a pointer position on the track, a share from 0 to 1 and a value in the range.
 * A press or drag goes through UpdateDrag and set_normalizedValue to Set, which clamps, stores,
 * moves the fill and handle and then notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
bool Horizontal(Slider::Direction d) {
    return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

// A value that is not finite leaves the current one in place. The limits may come in either order:
// with minValue 10 and maxValue 0 the clamp uses 0 to 10.
float Slider::ClampValue(float v) const {
    if (!std::isfinite(v)) return value_;
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    float c = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? Mathf::Round(c) : c;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0.f;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

// The share read back can differ from n when wholeNumbers is set: on 0 to 10, n = 0.34 gives 3.4,
// stored as 3, so normalizedValue is 0.3.
void Slider::set_normalizedValue(float n) { set_value(Mathf::Lerp(minValue, maxValue, n)); }

// `force` redraws an unchanged value, which a new range needs: 5 sits at 0.5 in 0 to 10 but at
// 0.25 in 0 to 20. Listeners are still told only of a real change.
void Slider::Set(float v, bool notify, bool force) {
    float c = ClampValue(v);
    if (c == value_ && !force) return;
    bool changed = c != value_;
    value_ = c;
    UpdateVisuals();
    // Comes last, so listeners find the new value stored and the handle already moved.
    if (notify && changed) onValueChanged.Invoke(value_);
}

void Slider::Awake() {
    Selectable::Awake();
    // Scene fields arrive in any order; clamp once the range is known.
    Set(value_, false, true);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool h = Horizontal(direction);
    bool rev = Reversed(direction);
    if (RectTransform* f = fillRect.get()) {
        Vector2 mn = f->anchorMin, mx = f->anchorMax;
        auto* img = f->gameObject()->GetComponent<Image>();
        // A Filled image shows the share through fillAmount and keeps its anchors; other fills are
        // stretched by their anchors.
        if (img && img->type == Image::Type::Filled) {
            img->fillAmount = n;
        } else if (h) {
            // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
            mn.x = rev ? 1 - n : 0;
            mx.x = rev ? 1 : n;
        } else {
            mn.y = rev ? 1 - n : 0;
            mx.y = rev ? 1 : n;
        }
        f->anchorMin = mn;
        f->anchorMax = mx;
    }
    if (RectTransform* hr = handleRect.get()) {
        float p = rev ? 1 - n : n;
        // Both anchors meet at one point on this axis, so the value moves the handle without
        // stretching it.
        if (h)
            hr->anchorMin.x = hr->anchorMax.x = p;
        else
            hr->anchorMin.y = hr->anchorMax.y = p;
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The track is the handle's (or the fill's) parent box, else the slider's own.
    const Transform* track = transform();
    if (handleRect && handleRect->parent())
        track = handleRect->parent();
    else if (fillRect && fillRect->parent())
        track = fillRect->parent();
    Vector2 local;
    if (!RectTransformUtility::ScreenToLocal(track, e.position, local)) return;
    Rect r = RectTransformUtility::LocalRect(track);
    bool h = Horizontal(direction);
    float size = h ? r.width : r.height;
    if (size <= 0) return;
    // A pointer 50 along a track of 200 gives 0.25, which becomes 0.75 when the direction is
    // reversed.
    float n = Mathf::Clamp01(((h ? local.x - r.x : local.y - r.y)) / size);
    set_normalizedValue(Reversed(direction) ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && isActiveAndEnabled() && IsInteractable())
        UpdateDrag(e);
}

}  // namespace engine
