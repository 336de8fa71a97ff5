/*
 * Converts between the stored box (anchoredPosition, sizeDelta, pivot) and the distances of its
 * lower and upper corners from the anchors; each setter moves one corner and keeps the other.
 */
#include "framework/instructions/RectOffsets.h"

namespace framework {

using engine::Vector2;

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

// With a size of 100, a pivot of 0.5 and a position of 10, the lower offset is 10 - 50 = -40 and
// the upper one is 60.
Vector2 OffsetMin(const engine::RectTransform& r) {
    Vector2 s = Mul(r.sizeDelta, r.pivot);
    return {r.anchoredPosition.x - s.x, r.anchoredPosition.y - s.y};
}

Vector2 OffsetMax(const engine::RectTransform& r) {
    Vector2 s = Mul(r.sizeDelta, {1 - r.pivot.x, 1 - r.pivot.y});
    return {r.anchoredPosition.x + s.x, r.anchoredPosition.y + s.y};
}

// Raising the lower offset from -40 to -20 in that box shrinks the size to 80 and moves the
// position to 20, so the upper offset stays 20 + 40 = 60.
void SetOffsetMin(engine::RectTransform& r, Vector2 value) {
    Vector2 now = OffsetMin(r);
    Vector2 d{value.x - now.x, value.y - now.y};
    r.sizeDelta = {r.sizeDelta.x - d.x, r.sizeDelta.y - d.y};
    Vector2 move = Mul(d, {1 - r.pivot.x, 1 - r.pivot.y});
    r.anchoredPosition = {r.anchoredPosition.x + move.x, r.anchoredPosition.y + move.y};
}

void SetOffsetMax(engine::RectTransform& r, Vector2 value) {
    Vector2 now = OffsetMax(r);
    Vector2 d{value.x - now.x, value.y - now.y};
    r.sizeDelta = {r.sizeDelta.x + d.x, r.sizeDelta.y + d.y};
    Vector2 move = Mul(d, r.pivot);
    r.anchoredPosition = {r.anchoredPosition.x + move.x, r.anchoredPosition.y + move.y};
}

}  // namespace framework
