/*
 * Works out where canvas elements lie on the screen by arithmetic alone. Layout walks from an
 * element up to its outermost canvas and records one Level for each step, root first; Up and Down
 * then carry a point through those levels, towards the screen or back into the element's own
 * space. The box, corner and containment queries are built on these three. Nothing is cached, so a
 * changed anchor or scale counts at the next query, at the price of a full walk each time. Loading
 * the code also hands PlaceOnScreen to RectTransform.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// One element on the way from the screen down to the queried element.
struct Level {
    const Transform* t = nullptr;
    // Measured from the pivot, which is the origin: a 100 by 40 box with its pivot in the middle
    // has min (-50, -20).
    Vector2 min;  // its box in its own space
    Vector2 size;
    Vector2 offset;  // where its origin lies in the parent's space
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
};

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Canvas* CanvasOn(const Transform* t) {
    auto* c = t->gameObject()->GetComponent<Canvas>();
    return c;
}

// Root first. False when the element is placed by a world-space canvas.
bool Layout(const Transform* target, std::vector<Level>& chain) {
    // The path runs from the target up to the root, so the loops below count down to go root
    // first. The target must not be null: an empty path would make path.size() - 1 wrap round. The
    // callers check this first.
    std::vector<const Transform*> path;
    for (const Transform* t = target; t; t = t->parent()) path.push_back(t);
    // The topmost canvas places everything under it; anything above it does not count.
    size_t top = path.size() - 1;
    // The search starts at the root end, so the outermost canvas wins and a nested canvas is laid
    // out like any other box. With no canvas at all, the root element is laid out against the
    // whole screen.
    for (size_t i = path.size(); i-- > 0;)
        if (CanvasOn(path[i])) {
            top = i;
            break;
        }
    Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    chain.clear();
    Vector2 parentMin{0, 0};
    Vector2 parentSize = screen;
    for (size_t i = top + 1; i-- > 0;) {
        const Transform* t = path[i];
        Level l;
        l.t = t;
        auto* rt = dynamic_cast<const RectTransform*>(t);
        Canvas* canvas = i == top ? CanvasOn(t) : nullptr;
        if (canvas) {
            if (canvas->renderMode == RenderMode::WorldSpace) return false;
            // A zero or negative factor counts as 1, which also keeps the division below valid. On
            // a 1920 by 1080 screen with factor 2 and a centred pivot, size is (960, 540), min
            // (-480, -270) and offset (960, 540), so the local corner (480, 270) maps to pixel
            // (1920, 1080).
            float s = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.f;
            Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
            l.size = screen / s;
            l.min = Mul(pivot, l.size) * -1.f;
            l.offset = Mul(pivot, screen);
            l.scale = {s, s, 1};
        } else if (rt) {
            // The anchors are fractions of the parent's box, and sizeDelta is added to the span
            // between them. In a parent 960 wide, anchors 0 and 1 with sizeDelta -20 give a width
            // of 940, while equal anchors make sizeDelta the whole width.
            Vector2 aMin = parentMin + Mul(parentSize, rt->anchorMin);
            Vector2 aMax = parentMin + Mul(parentSize, rt->anchorMax);
            l.size = (aMax - aMin) + rt->sizeDelta;
            l.min = Mul(rt->pivot, l.size) * -1.f;
            l.offset = aMin + Mul(aMax - aMin, rt->pivot) + rt->anchoredPosition;
            l.rotation = rt->localRotation;
            l.scale = rt->localScale;
        } else {
            // A plain transform passes its parent's box on, moved by its local position.
            l.size = parentSize;
            l.min = parentMin;
            l.offset = {t->localPosition.x, t->localPosition.y};
            l.rotation = t->localRotation;
            l.scale = t->localScale;
        }
        chain.push_back(l);
        parentMin = l.min;
        parentSize = l.size;
    }
    return true;
}

// Scale, then rotation, then offset. The depth left by a rotation out of the plane is dropped.
Vector2 Up(const Level& l, Vector2 p) {
    Vector3 v = l.rotation * Vector3(p.x * l.scale.x, p.y * l.scale.y, 0);
    return l.offset + Vector2{v.x, v.y};
}

// Undoes Up in reverse order. A zero scale flattens the box and has no inverse, hence the false.
// Since p is a copy, a caller may pass the same variable as input and output.
bool Down(const Level& l, Vector2 p, Vector2& out) {
    if (l.scale.x == 0 || l.scale.y == 0) return false;
    Vector2 d = p - l.offset;
    Vector3 v = Quaternion::Inverse(l.rotation) * Vector3(d.x, d.y, 0);
    out = {v.x / l.scale.x, v.y / l.scale.y};
    return true;
}

}  // namespace

Canvas* RectTransformUtility::ScreenCanvas(const Transform* t) {
    // Each canvas found replaces the one before, so the outermost decides: a screen-space canvas
    // nested in a world-space one still yields null.
    Canvas* found = nullptr;
    for (; t; t = t->parent())
        if (auto* c = CanvasOn(t)) found = c;
    return found && found->renderMode != RenderMode::WorldSpace ? found : nullptr;
}

Rect RectTransformUtility::LocalRect(const Transform* t) {
    std::vector<Level> chain;
    if (!t || !Layout(t, chain) || chain.empty()) {
        // The cast of a null pointer gives null, so a null element ends up with the empty
        // rectangle.
        if (auto* rt = dynamic_cast<const RectTransform*>(t)) return rt->rect();
        return {};
    }
    const Level& l = chain.back();
    return {l.min.x, l.min.y, l.size.x, l.size.y};
}

bool RectTransformUtility::LocalToScreen(const Transform* t, Vector2 local, Vector2& screen) {
    std::vector<Level> chain;
    if (!t || !Layout(t, chain)) return false;
    Vector2 p = local;
    for (size_t i = chain.size(); i-- > 0;) p = Up(chain[i], p);
    screen = p;
    return true;
}

bool RectTransformUtility::ScreenToLocal(const Transform* t, Vector2 screen, Vector2& local) {
    std::vector<Level> chain;
    if (!t || !Layout(t, chain)) return false;
    Vector2 p = screen;
    for (const Level& l : chain)
        if (!Down(l, p, p)) return false;
    local = p;
    return true;
}

bool RectTransformUtility::GetScreenCorners(const Transform* t, Vector2 corners[4]) {
    std::vector<Level> chain;
    if (!t || !Layout(t, chain) || chain.empty()) return false;
    const Level& own = chain.back();
    Vector2 local[4] = {own.min, own.min + Vector2{0, own.size.y}, own.min + own.size,
                        own.min + Vector2{own.size.x, 0}};
    for (int k = 0; k < 4; ++k) {
        Vector2 p = local[k];
        // Each corner makes the whole trip by itself, because a rotation anywhere in the chain can
        // tilt the box.
        for (size_t i = chain.size(); i-- > 0;) p = Up(chain[i], p);
        corners[k] = p;
    }
    return true;
}

bool RectTransformUtility::GetScreenRect(const Transform* t, Rect& r) {
    Vector2 c[4];
    if (!GetScreenCorners(t, c)) return false;
    // Starting from a real corner rather than zero keeps the origin out of the bounds.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

Rect RectTransformUtility::ScreenRect(const Transform* t) {
    Rect r;
    // A failure is not reported here; callers who must tell it from a real box use GetScreenRect.
    GetScreenRect(t, r);
    return r;
}

Vector2 RectTransformUtility::ScreenCenter(const Transform* t) {
    Rect r = ScreenRect(t);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera*, Vector2& localPoint) {
    return ScreenToLocal(rect, screenPoint, localPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera*) {
    Vector2 local;
    if (!ScreenToLocal(rect, screenPoint, local)) return false;
    // The test runs in the element's own space, so a rotated box is matched exactly and not by its
    // screen bounds.
    Rect r = LocalRect(rect);
    // Edges count as inside, so a point on the border of two touching boxes hits both.
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
}

namespace {

// Moves the element's anchored position so that its pivot lands on the screen point `world`.
void PlaceOnScreen(RectTransform& rt, Vector3 world) {
    Transform* parent = rt.parent();
    Canvas* canvas = RectTransformUtility::ScreenCanvas(&rt);
    // The root canvas is laid out from the screen and its anchoredPosition is not read, so there
    // is nothing to move.
    if (!parent || !canvas || canvas->transform() == &rt) return;
    Vector2 pivotOnScreen, current, target;
    if (!RectTransformUtility::LocalToScreen(&rt, {0, 0}, pivotOnScreen) ||
        !RectTransformUtility::ScreenToLocal(parent, pivotOnScreen, current) ||
        !RectTransformUtility::ScreenToLocal(parent, {world.x, world.y}, target))
        return;
    // Both points are in the parent's space, the unit of anchoredPosition, so canvas scale is
    // already divided out: 30 pixels under a factor of 2 become a shift of 15.
    rt.anchoredPosition = rt.anchoredPosition + (target - current);
}

// The constant exists for its initialiser, which sets the hook during static initialisation, so
// RectTransform can place elements without including this code.
[[maybe_unused]] const bool kInstalled = [] {
    RectTransform::placeOnScreen = &PlaceOnScreen;
    return true;
}();

}  // namespace

}  // namespace engine
