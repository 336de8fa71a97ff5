#include "engine/window/Occlusion.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformMatrix.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine::window {

namespace {

// Nearer than the text's plane by this much (world units) to cover it: letters laid just on their
// board's face stay in front of it.
constexpr float kSlack = 0.005f;

// A flame is drawn shrunk to its size, not as its mesh.
bool HasFlame(Renderer* r) {
    auto m = r->sharedMaterial();
    return r->propertyBlock().HasFloat("_Flame_Size") || (m && m->HasFloat("_Flame_Size"));
}

// Where the ray enters the box (0 from inside), or a negative value when it misses it.
float EntersBox(const Ray& ray, const Bounds& box) {
    float near = 0, far = 1e30f;
    const Vector3 lo = box.min(), hi = box.max();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float a[3] = {lo.x, lo.y, lo.z}, b[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (o[i] < a[i] || o[i] > b[i]) return -1;
            continue;
        }
        float t0 = (a[i] - o[i]) / d[i], t1 = (b[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return -1;
    }
    return near;
}

// The distance along the ray to the triangle, or a negative value when it misses it.
float HitsTriangle(const Ray& ray, Vector3 p0, Vector3 p1, Vector3 p2) {
    const Vector3 e1 = p1 - p0, e2 = p2 - p0;
    const Vector3 h = Vector3::Cross(ray.direction, e2);
    const float det = Vector3::Dot(e1, h);
    if (std::abs(det) < 1e-12f) return -1;
    const float inv = 1 / det;
    const Vector3 s = ray.origin - p0;
    const float u = Vector3::Dot(s, h) * inv;
    if (u < 0 || u > 1) return -1;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(ray.direction, q) * inv;
    if (v < 0 || u + v > 1) return -1;
    return Vector3::Dot(e2, q) * inv;
}

}  // namespace

Occluders::Occluders(const SceneContents& contents, const Camera& camera) : camera_(camera) {
    std::vector<Vector3> world;  // one part's vertices in the world, its room kept for the next
    for (const MeshDraw& d : contents.meshes) {
        Renderer* r = d.renderer;
        const Mesh* mesh = d.mesh.get();
        if (!r || !mesh || (camera.cullingMask & (1 << (r->gameObject()->layer & 31))) == 0) continue;
        if (DrawnColor(r).a < 0.999f || HasFlame(r)) continue;
        const int n = mesh->vertexCount();
        if (n == 0 || mesh->triangles.size() % 3 != 0) continue;
        // The object's place as one affine map, as the drawer draws it: a vertex costs a few
        // multiplications instead of a walk up its parents (the walk for every vertex of every
        // part was most of a frame's hidden-letter tests).
        const AffineMap place = LocalToWorld(*r->transform());
        if (!std::all_of(mesh->triangles.begin(), mesh->triangles.end(),
                         [n](int i) { return i >= 0 && i < n; }))
            continue;
        Solid s;
        world.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            world[static_cast<size_t>(i)] = place.Point(mesh->vertices[i]);
        }
        s.corners.reserve(mesh->triangles.size());
        Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
        for (int i : mesh->triangles) {
            const Vector3 p = world[static_cast<size_t>(i)];
            s.corners.push_back(p);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
        }
        if (s.corners.empty()) continue;
        s.box.SetMinMax(lo, hi);
        // The box's eight corners on the screen; one behind the camera leaves the whole screen
        // (and any depth) open to it.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        s.nearest = 1e30f;
        bool behind = false;
        for (int k = 0; k < 8; ++k) {
            const Vector3 at =
                camera.WorldToScreenPoint({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z});
            s.nearest = std::min(s.nearest, at.z);
            if (at.z <= 1e-4f) behind = true;
            x0 = std::min(x0, at.x), x1 = std::max(x1, at.x), y0 = std::min(y0, at.y),
            y1 = std::max(y1, at.y);
        }
        s.seen = behind ? Rect{-1e30f, -1e30f, 2e30f, 2e30f} : Rect{x0, y0, x1 - x0, y1 - y0};
        solids_.push_back(std::move(s));
    }
}

float Occluders::NearestHit(const Ray& ray, float limit) const {
    float best = limit;
    for (const Solid& s : solids_) {
        float enter = EntersBox(ray, s.box);
        if (enter < 0 || enter >= best) continue;
        for (size_t i = 0; i + 2 < s.corners.size(); i += 3) {
            float t = HitsTriangle(ray, s.corners[i], s.corners[i + 1], s.corners[i + 2]);
            if (t > 0 && t < best) best = t;
        }
    }
    return best;
}

float Occluders::Reach(const Transform& text, Vector2 p, Ray& ray) const {
    ray = camera_.ScreenPointToRay({p.x, p.y, 0});
    // Where the ray meets the text's plane; along the ray to the text's place when it runs along
    // the plane.
    const Vector3 at = text.position(), normal = text.forward();
    const float facing = Vector3::Dot(ray.direction, normal);
    return std::abs(facing) > 1e-4f ? Vector3::Dot(at - ray.origin, normal) / facing
                                    : Vector3::Dot(at - ray.origin, ray.direction);
}

bool Occluders::Covers(const Transform& text, Vector2 p) const {
    if (solids_.empty()) return false;
    Ray ray;
    const float reach = Reach(text, p, ray);
    if (reach <= kSlack) return false;
    return NearestHit(ray, reach - kSlack) < reach - kSlack;
}

bool Occluders::MayCover(const Transform& text, Rect box) const {
    if (solids_.empty()) return false;
    // The farthest of the box's corners on the text's plane, as a distance in front of the camera.
    const Vector3 forward = camera_.transform()->forward();
    float farthest = 0;
    for (Vector2 p : {Vector2{box.x, box.y}, Vector2{box.x + box.width, box.y},
                      Vector2{box.x, box.y + box.height}, Vector2{box.x + box.width, box.y + box.height}}) {
        Ray ray;
        const float reach = Reach(text, p, ray);
        // A plane seen edge-on or behind the ray's start: any mesh there may lie in front.
        farthest = reach > 0 && reach < 1e6f
                       ? std::max(farthest, Vector3::Dot(ray.origin + ray.direction * reach -
                                                             camera_.transform()->position(),
                                                         forward))
                       : 1e30f;
    }
    for (const Solid& s : solids_)
        if (s.nearest < farthest && s.seen.x < box.x + box.width && box.x < s.seen.x + s.seen.width &&
            s.seen.y < box.y + box.height && box.y < s.seen.y + s.seen.height)
            return true;
    return false;
}

float Occluders::CoveredShare(const Transform& text, const std::vector<Vector2>& screenPoints) const {
    if (screenPoints.empty() || solids_.empty()) return 0;
    int covered = 0;
    for (Vector2 p : screenPoints)
        if (Covers(text, p)) ++covered;
    return static_cast<float>(covered) / static_cast<float>(screenPoints.size());
}

}  // namespace engine::window
