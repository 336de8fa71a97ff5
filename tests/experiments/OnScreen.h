#pragma once
// Where a lab's parts and cards are on the screen, in pixels, for the tests that hold a card clear of
// what it talks of: a part as the camera draws it (the box round the corners of its shown renderers'
// bounds, its own and those below it) and a screen element as it is laid out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"

namespace on_screen {

// The lightest and the darkest of a colour's channels: a light card has its darkest channel high,
// dark letters their lightest low.
inline float Lightest(engine::Color c) { return std::max({c.r, c.g, c.b}); }
inline float Darkest(engine::Color c) { return std::min({c.r, c.g, c.b}); }

// The laptop screen many students have (1366 x 768) for a test's scope, then the suite's 1920 x 1080.
struct LaptopScreen {
    LaptopScreen() { engine::Screen::SetResolution(1366, 768); }
    ~LaptopScreen() { engine::Screen::SetResolution(1920, 1080); }
    LaptopScreen(const LaptopScreen&) = delete;
    LaptopScreen& operator=(const LaptopScreen&) = delete;
};

// Runs `look` at the laptop screen and then at the suite's 1920 x 1080, each named in a failure's
// trace (`settle` lets the screen lay itself out anew first).
template <class Look, class Settle>
void AtBothSizes(Look&& look, Settle&& settle) {
    for (bool laptop : {true, false}) {
        SCOPED_TRACE(laptop ? "1366 x 768" : "1920 x 1080");
        std::optional<LaptopScreen> small;
        if (laptop) small.emplace();
        settle();
        look();
    }
}

// The box `cam` draws one shape in.
inline engine::Rect DrawnShape(const engine::Renderer& shape, engine::Camera* cam = engine::Camera::main()) {
    const engine::Bounds b = shape.bounds();
    engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (int c = 0; c < 8; ++c) {
        const engine::Vector3 p = cam->WorldToScreenPoint(
            {c & 1 ? b.max().x : b.min().x, c & 2 ? b.max().y : b.min().y, c & 4 ? b.max().z : b.min().z});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The box of each of an object's shown shapes.
inline std::vector<engine::Rect> EachDrawn(const engine::GameObject* go,
                                           engine::Camera* cam = engine::Camera::main()) {
    std::vector<engine::Rect> boxes;
    for (const engine::Renderer* shape : go->GetComponentsInChildren<engine::Renderer>())
        boxes.push_back(DrawnShape(*shape, cam));
    return boxes;
}

// The box round all of them; an empty box for an object with no shown shape.
inline engine::Rect Drawn(const engine::GameObject* go, engine::Camera* cam = engine::Camera::main()) {
    const std::vector<engine::Rect> boxes = EachDrawn(go, cam);
    if (boxes.empty()) return {};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Rect& b : boxes) {
        x0 = std::min(x0, b.x), y0 = std::min(y0, b.y);
        x1 = std::max(x1, b.x + b.width), y1 = std::max(y1, b.y + b.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
inline engine::Rect Drawn(const std::string& path) { return Drawn(engine::testkit::Obj(path)); }

// The box in the world round an object's shapes and those below it; a failure for one with none.
inline engine::Bounds WorldBox(const std::string& path) {
    engine::Bounds b;
    bool first = true;
    for (const engine::Renderer* shape :
         engine::testkit::Obj(path)->GetComponentsInChildren<engine::Renderer>()) {
        if (first)
            b = shape->bounds();
        else
            b.Encapsulate(shape->bounds());
        first = false;
    }
    EXPECT_FALSE(first) << path << " draws nothing";
    return b;
}

// How far along `ray` it enters `box` (0 from inside), or a negative distance when it passes by: what
// a look through a point of the screen meets first.
inline float EntersBox(const engine::Ray& ray, const engine::Bounds& box) {
    float near = 0, far = 1e30f;
    const float o[] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[] = {box.min().x, box.min().y, box.min().z},
                hi[] = {box.max().x, box.max().y, box.max().z};
    for (int k = 0; k < 3; ++k) {
        if (std::abs(d[k]) < 1e-9f) {
            if (o[k] < lo[k] || o[k] > hi[k]) return -1;
            continue;
        }
        float t0 = (lo[k] - o[k]) / d[k], t1 = (hi[k] - o[k]) / d[k];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return -1;
    }
    return near;
}

// Whether the line from `a` to `b` passes through `box`: something there stands between them.
inline bool Crosses(engine::Vector3 a, engine::Vector3 b, const engine::Bounds& box) {
    const float along = EntersBox(engine::Ray(a, b - a), box);
    return along >= 0 && along <= (b - a).magnitude();
}

// A 3D word as the camera draws it: its box (from its letters' height on the screen, a letter a little
// under half as wide as high, with half a letter's margin round it) and its letters' height.
struct Word {
    engine::Rect box;
    float high;
};
inline Word WordOnScreen(const engine::TextMesh& word, engine::Camera* cam = engine::Camera::main()) {
    const engine::Transform* t = word.transform();
    const engine::Vector3 at = cam->WorldToScreenPoint(t->position());
    const engine::Vector3 up =
        cam->WorldToScreenPoint(t->TransformPoint({0, word.characterSize * word.fontSize / 10, 0}));
    const float high = std::hypot(up.x - at.x, up.y - at.y), wide = 0.45f * high * float(word.text.size());
    const int column = static_cast<int>(word.anchor) % 3;  // 0 the word starts at its point, 2 it ends there
    return {{at.x - wide * float(column) / 2 - high / 2, at.y - high, wide + high, 2 * high}, high};
}

// The screen heights of a 3D line's lower and upper edges (its letters' height about its point),
// lower first.
inline std::pair<float, float> LineOnScreen(const engine::TextMesh& words,
                                            engine::Camera* cam = engine::Camera::main()) {
    const float line = words.characterSize * words.fontSize / 10.f;
    const engine::Transform* t = words.transform();
    const float a = cam->WorldToScreenPoint(t->TransformPoint({0, -line / 2, 0})).y,
                b = cam->WorldToScreenPoint(t->TransformPoint({0, line / 2, 0})).y;
    return {std::min(a, b), std::max(a, b)};
}

// A flat card's face as the camera draws it: the four corners of its mesh's front (a unit square
// without a mesh), on the screen.
inline std::vector<engine::Vector2> FaceOnScreen(const engine::GameObject* card,
                                                 engine::Camera* cam = engine::Camera::main()) {
    const auto* filter = card->GetComponent<engine::MeshFilter>();
    engine::Vector3 lo{-0.5f, -0.5f, 0}, hi{0.5f, 0.5f, 0};
    if (filter && filter->sharedMesh)
        lo = filter->sharedMesh->bounds.min(), hi = filter->sharedMesh->bounds.max();
    std::vector<engine::Vector2> corners;
    for (const auto& [x, y] :
         {std::pair{lo.x, lo.y}, std::pair{hi.x, lo.y}, std::pair{hi.x, hi.y}, std::pair{lo.x, hi.y}}) {
        const engine::Vector3 p = cam->WorldToScreenPoint(card->transform()->TransformPoint({x, y, lo.z}));
        corners.push_back({p.x, p.y});
    }
    return corners;
}

// How far apart two convex shapes on the screen stand, along the axis that parts them most (negative:
// they overlap).
inline float Apart(const std::vector<engine::Vector2>& a, const std::vector<engine::Vector2>& b) {
    float best = -1e9f;
    for (const auto* shape : {&a, &b})
        for (size_t i = 0; i < shape->size(); ++i) {
            const engine::Vector2 p = (*shape)[i], q = (*shape)[(i + 1) % shape->size()];
            const float len = std::hypot(q.y - p.y, p.x - q.x);
            if (len < 1e-6f) continue;
            const engine::Vector2 n{(q.y - p.y) / len, (p.x - q.x) / len};
            float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
            for (const engine::Vector2& v : a) {
                a0 = std::min(a0, v.x * n.x + v.y * n.y);
                a1 = std::max(a1, v.x * n.x + v.y * n.y);
            }
            for (const engine::Vector2& v : b) {
                b0 = std::min(b0, v.x * n.x + v.y * n.y);
                b1 = std::max(b1, v.x * n.x + v.y * n.y);
            }
            best = std::max(best, std::max(b0 - a1, a0 - b1));
        }
    return best;
}

// How much of the segment from `a` to `b` lies inside a convex shape on the screen, in pixels (0: it
// passes outside, or only touches its edge).
inline float InsideLength(engine::Vector2 a, engine::Vector2 b, const std::vector<engine::Vector2>& shape) {
    if (shape.size() < 3) return 0;
    engine::Vector2 mid{0, 0};
    for (const engine::Vector2& v : shape) mid = mid + v * (1.f / float(shape.size()));
    float t0 = 0, t1 = 1;  // the part of the segment still inside every edge's side
    const engine::Vector2 d = b - a;
    for (size_t i = 0; i < shape.size(); ++i) {
        const engine::Vector2 p = shape[i], q = shape[(i + 1) % shape.size()];
        engine::Vector2 n{q.y - p.y, p.x - q.x};
        if ((mid.x - p.x) * n.x + (mid.y - p.y) * n.y < 0) n = n * -1.f;  // pointing inwards
        const float at = (a.x - p.x) * n.x + (a.y - p.y) * n.y, along = d.x * n.x + d.y * n.y;
        if (std::abs(along) < 1e-9f) {
            if (at < 0) return 0;
            continue;
        }
        const float t = -at / along;
        if (along > 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return 0;
    }
    return (t1 - t0) * std::hypot(d.x, d.y);
}

// How far a point stands from the nearest edge of a shape on the screen, in pixels.
inline float FromEdge(engine::Vector2 at, const std::vector<engine::Vector2>& shape) {
    float best = 1e9f;
    for (size_t i = 0; i < shape.size(); ++i) {
        const engine::Vector2 p = shape[i], q = shape[(i + 1) % shape.size()], d = q - p;
        const float len2 = d.x * d.x + d.y * d.y;
        const float t =
            len2 < 1e-12f ? 0 : std::clamp(((at.x - p.x) * d.x + (at.y - p.y) * d.y) / len2, 0.f, 1.f);
        best = std::min(best, std::hypot(at.x - p.x - d.x * t, at.y - p.y - d.y * t));
    }
    return best;
}

// A screen element's box.
inline engine::Rect Laid(const engine::GameObject* element) {
    return engine::RectTransformUtility::ScreenRect(element->transform());
}
inline engine::Rect Laid(const std::string& path) { return Laid(engine::testkit::Any(path)); }

// Whether screen element `above` is drawn after (so over) `below`: the canvas draws parents before
// their children and siblings in turn, each later one on top.
inline bool DrawnOver(const std::string& above, const std::string& below) {
    const engine::GameObject* a = engine::testkit::Any(above);
    const engine::GameObject* b = engine::testkit::Any(below);
    if (!a || !b) {
        ADD_FAILURE() << "no " << (a ? below : above);
        return false;
    }
    const engine::Transform* root = a->transform();
    while (root->parent()) root = root->parent();
    int n = 0, at = -1, under = -1;
    std::function<void(const engine::Transform*)> walk = [&](const engine::Transform* t) {
        if (t->gameObject() == a) at = n;
        if (t->gameObject() == b) under = n;
        ++n;
        for (const engine::Transform* c : t->children()) walk(c);
    };
    walk(root);
    return under >= 0 && at > under;
}

// The points along the screen's edges: its corners and the middles of its sides.
inline std::vector<engine::Vector2> EdgePoints() {
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    std::vector<engine::Vector2> out;
    for (float x : {1.f, w / 2, w - 1})
        for (float y : {1.f, h / 2, h - 1})
            if (x != w / 2 || y != h / 2) out.push_back({x, y});
    return out;
}

// Every point along the screen's edges looks onto one of the shapes below `roots` (paths of shown
// objects), not the empty background beyond the bench (a pale band at the window's edge).
inline void ExpectTheEdgesShow(const std::vector<std::string>& roots) {
    std::vector<engine::Bounds> shapes;
    for (const std::string& root : roots)
        for (const engine::Renderer* r :
             engine::testkit::Obj(root)->GetComponentsInChildren<engine::Renderer>())
            shapes.push_back(r->bounds());
    engine::Camera* cam = engine::Camera::main();
    for (const engine::Vector2 at : EdgePoints()) {
        const engine::Ray ray = cam->ScreenPointToRay({at.x, at.y, 0});
        const bool seen = std::any_of(shapes.begin(), shapes.end(),
                                      [&](const engine::Bounds& b) { return EntersBox(ray, b) >= 0; });
        EXPECT_TRUE(seen) << "the screen at (" << at.x << ", " << at.y
                          << ") looks past the bench onto nothing";
    }
}

}  // namespace on_screen
