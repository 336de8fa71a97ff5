/*
 * Turns left-button presses and drags into a deflection vector and moves the handle to match;
 * Release returns both to zero.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
bool Left(const PointerEventData& e) { return e.button == PointerEventData::InputButton::Left; }
}  // namespace

void Joystick::Follow(const PointerEventData& e) {
    const Transform* base = background ? static_cast<const Transform*>(background.get()) : transform();
    Vector2 local;
    if (!RectTransformUtility::ScreenToLocal(base, e.position, local)) return;
    Rect r = RectTransformUtility::LocalRect(base);
    float rx = r.width / 2, ry = r.height / 2;
    if (rx <= 0 || ry <= 0) return;
    // Offsets are taken from the box's centre and divided by its half size: 50 right of centre in
    // a 200-wide base gives x = 0.5.
    Vector2 v{(local.x - (r.x + rx)) / rx, (local.y - (r.y + ry)) / ry};
    float m = std::sqrt(v.x * v.x + v.y * v.y);
    if (!std::isfinite(m)) return;
    // Beyond the circle the direction is kept and the length cut to 1: (3, 4) has length 5 and
    // becomes (0.6, 0.8).
    if (m > 1) v = {v.x / m, v.y / m};
    if (m < deadZone) v = {0, 0};
    input_ = v;
    if (handle) handle->anchoredPosition = {v.x * rx * handleRange, v.y * ry * handleRange};
}

void Joystick::Release() {
    input_ = {0, 0};
    if (handle) handle->anchoredPosition = {0, 0};
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (Left(e) && isActiveAndEnabled()) Follow(e);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (Left(e) && isActiveAndEnabled()) Follow(e);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    // Unlike the press and drag handlers this does not ask whether the component is enabled, so
    // letting go still resets it.
    if (Left(e)) Release();
}

void Joystick::OnDisable() { Release(); }

}  // namespace engine
