#pragma once
// A camera: what part of the screen it fills and how it projects the world (left-handed, looking
// along its transform's +Z). Conversions between world, viewport (0..1 from the bottom-left of the
// camera's rectangle) and screen points (pixels from the bottom-left of the screen or target).
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
  public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height, world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;        // drawing order: higher draws later, on top
    Rect rect{0, 0, 1, 1};  // the part of the screen, in viewport units
    int cullingMask = -1;   // layers drawn (and hit by pointer events)
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0};
    std::shared_ptr<RenderTexture> targetTexture;  // draws into the texture instead of the screen

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // The camera's rectangle in pixels of its target (the screen or targetTexture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;  // z: distance in front of the camera
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
