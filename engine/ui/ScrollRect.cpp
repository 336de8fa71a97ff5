/*
 * Scrolls a content box behind a view by changing the content's anchoredPosition. Drags and the
 * wheel go through MoveContent, scrollbars and direct setters through SetNormalized, and both
 * finish by bringing the bars up to date. The scroll position is not stored: Normalized derives it
 * from the two boxes whenever it is needed.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Axis 0 is horizontal and axis 1 vertical, here and in the methods that take an axis.
float Min(const Rect& r, int a) { return a == 0 ? r.x : r.y; }
float Size(const Rect& r, int a) { return a == 0 ? r.width : r.height; }
}  // namespace

// Both boxes come back in the view's own space. The content's corners go through the screen to get
// there, so scale or rotation between the two is accounted for.
bool ScrollRect::Bounds(Rect& view, Rect& box) const {
    RectTransform* c = content.get();
    if (!c) return false;
    const Transform* v = viewport ? static_cast<const Transform*>(viewport.get()) : transform();
    view = RectTransformUtility::LocalRect(v);
    Vector2 corners[4];
    if (!RectTransformUtility::GetScreenCorners(c, corners)) return false;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& s : corners) {
        Vector2 l;
        if (!RectTransformUtility::ScreenToLocal(v, s, l)) return false;
        x0 = std::min(x0, l.x);
        y0 = std::min(y0, l.y);
        x1 = std::max(x1, l.x);
        y1 = std::max(y1, l.y);
    }
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

float ScrollRect::Normalized(int a) const {
    Rect view, box;
    if (!Bounds(view, box)) return 0.f;
    float room = Size(box, a) - Size(view, a);
    // Without room the division below would blow up, so the answer is 1 or 0, depending on whether
    // the content's lower edge lies below the view's.
    if (room <= 0.001f) return Min(view, a) > Min(box, a) + 0.001f ? 1.f : 0.f;
    // With a view from -50 to 50 and content from -250 to 50, room is 200 and the result (-50 +
    // 250) / 200 = 1: the top or right end is showing.
    return (Min(view, a) - Min(box, a)) / room;
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::set_normalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetNormalized(int a, float n) {
    if (!std::isfinite(n)) return;
    Rect view, box;
    if (!Bounds(view, box)) return;
    float room = Size(box, a) - Size(view, a);
    if (room <= 0) return;
    // The content moves against the position: going from 0.25 to 0.75 with a room of 200 shifts it
    // by -100.
    float delta = (Normalized(a) - n) * room;
    Vector2 d = a == 0 ? Vector2{delta, 0} : Vector2{0, delta};
    // The content's parent is normally the viewport, so both share units.
    content->anchoredPosition = content->anchoredPosition + d;
    UpdateScrollbars();
}

void ScrollRect::MoveContent(Vector2 d) {
    if (!content) return;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    content->anchoredPosition = content->anchoredPosition + d;
    if (movementType != MovementType::Unrestricted) {
        // Measured after the move, so an overshoot shows as a position outside 0 to 1 and is
        // pulled back to the nearer end.
        Rect view, box;
        if (Bounds(view, box)) {
            for (int a = 0; a < 2; ++a) {
                if (Size(box, a) <= Size(view, a)) {
                    // Content that fits does not move on that axis.
                    if (a == 0)
                        content->anchoredPosition.x -= d.x;
                    else
                        content->anchoredPosition.y -= d.y;
                    continue;
                }
                float n = Normalized(a);
                if (n < 0) SetNormalized(a, 0);
                if (n > 1) SetNormalized(a, 1);
            }
        }
    }
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    Rect view, box;
    if (!Bounds(view, box)) return;
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->set_size(box.width > 0 ? std::min(1.f, view.width / box.width) : 1.f);
        // The quiet setter keeps this update from coming back through the listeners added in
        // Awake.
        h->SetValueWithoutNotify(Normalized(0));
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->set_size(box.height > 0 ? std::min(1.f, view.height / box.height) : 1.f);
        v->SetValueWithoutNotify(Normalized(1));
    }
}

void ScrollRect::Awake() {
    // The listener may outlive this component, so it holds a Ref and checks it before use.
    Ref<ScrollRect> self(this);
    if (Scrollbar* h = horizontalScrollbar.get())
        h->onValueChanged.AddListener([self](float v) {
            if (self) self->SetNormalized(0, v);
        });
    if (Scrollbar* v = verticalScrollbar.get())
        v->onValueChanged.AddListener([self](float n) {
            if (self) self->SetNormalized(1, n);
        });
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !content || !isActiveAndEnabled()) return;
    // anchoredPosition is measured in the parent's space, so the pixel movement is converted
    // there.
    const Transform* space = content->parent() ? content->parent() : content.get();
    Vector2 a, b;
    if (!RectTransformUtility::ScreenToLocal(space, e.position - e.delta, a) ||
        !RectTransformUtility::ScreenToLocal(space, e.position, b))
        return;
    MoveContent(b - a);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    Vector2 d = e.scrollDelta;
    d.y = -d.y;  // wheel up shows what is above
    if (vertical && !horizontal) {
        // With one axis enabled the stronger wheel direction drives it: for a vertical list, (3,
        // 1) scrolls by 3.
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    MoveContent(d * scrollSensitivity);
}

}  // namespace engine
