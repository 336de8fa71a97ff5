/*
 * Keeps one list of enabled cameras for the whole program and converts points between world,
 * viewport and screen space. OnEnable and OnDisable maintain the list; main() and allCameras()
 * read it. Conversions between screen and world go through viewport space, and they all rest on
 * pixelRect(), which follows the current target's size, so results change when the screen or
 * texture does.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {
std::vector<Ref<Camera>>& Registry() {
    static std::vector<Ref<Camera>> cams;
    return cams;
}
void Prune() {
    auto& r = Registry();
    r.erase(std::remove_if(r.begin(), r.end(), [](const Ref<Camera>& c) { return !c; }), r.end());
}
}  // namespace

// The search stops a second enable from listing a camera twice. OnDisable removes the entry, so a
// camera enabled again goes to the end of the order.
void Camera::OnEnable() {
    Prune();
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.emplace_back(this);
}

void Camera::OnDisable() {
    auto& r = Registry();
    r.erase(
        std::remove_if(r.begin(), r.end(), [this](const Ref<Camera>& c) { return !c || c.get() == this; }),
        r.end());
}

std::vector<Camera*> Camera::allCameras() {
    Prune();
    std::vector<Camera*> out;
    // Being listed is not enough: a camera waiting for destruction or on an inactive object is
    // skipped here. The result is a separate list of plain pointers, so the registry may change
    // while a caller walks it.
    for (auto& c : Registry())
        if (c && c->isActiveAndEnabled() && !c->IsDestroyRequested()) out.push_back(c.get());
    return out;
}

Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Rect Camera::pixelRect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->width) : static_cast<float>(Screen::width());
    float h =
        targetTexture ? static_cast<float>(targetTexture->height) : static_cast<float>(Screen::height());
    // The viewport rectangle is clipped to the target.
    float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    // Both edges are clamped, not the width: x = -0.25 with width 1 covers 0 to 0.75, which on a
    // target 800 wide gives x 0 and width 600.
    float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.f) * w, std::max(y1 - y0, 0.f) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty rectangle reads as square instead of dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    // Only position and rotation are undone, not scale, so local.z stays a distance in world
    // units.
    Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float a = aspect();
    if (orthographic) {
        // The floor keeps a zero orthographicSize from dividing by zero.
        float hh = std::max(orthographicSize, 1e-6f);
        return {0.5f + local.x / (2 * hh * a), 0.5f + local.y / (2 * hh), local.z};
    }
    float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float z = local.z;
    // Points level with the camera project to infinity; keep the sign so behind stays behind.
    float zz = std::fabs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z;
    // With a 90 degree view (tanHalf 1) and aspect 2, local (1, 1, 2) gives (0.625, 0.75, 2). The
    // true z is returned, not the nudged zz.
    return {0.5f + local.x / (zz * tanHalf * a) * 0.5f, 0.5f + local.y / (zz * tanHalf) * 0.5f, z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    float a = aspect();
    Vector3 local;
    if (orthographic) {
        float hh = orthographicSize;
        local = {(v.x - 0.5f) * 2 * hh * a, (v.y - 0.5f) * 2 * hh, v.z};
    } else {
        float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
        // Undoes the perspective divide by multiplying by the depth v.z: (0.625, 0.75, 2) leads
        // back to local (1, 1, 2). At depth 0 every viewport point lands on the camera itself.
        local = {(v.x * 2 - 1) * tanHalf * a * v.z, (v.y * 2 - 1) * tanHalf * v.z, v.z};
    }
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.f, r.height > 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    const Transform* t = transform();
    float n = nearClipPlane;
    Vector3 onNear = ViewportToWorldPoint({v.x, v.y, n});
    if (orthographic) return Ray(onNear, t->forward());
    // Perspective rays fan out from the camera, so the direction is taken through the point at
    // depth 1, which works even with a near plane at 0. Orthographic rays are parallel and share
    // the forward axis.
    return Ray(onNear, ViewportToWorldPoint({v.x, v.y, 1}) - t->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

QUILLET_REGISTER(RenderCamera) {
    EnumNames<CameraClearFlags>({"Skybox", "SolidColor", "Depth", "Nothing"});
    Class<Camera, Behaviour>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture);
}

}  // namespace engine
