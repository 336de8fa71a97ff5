#pragma once
// The module's camera: the kit's orbit camera, view switch and pointer flag under this module's
// names, and the drag pan of the two bench screens (CamMove), to which the orbit camera hands the
// frame while its screen sets isDragging and orbit is off.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/nutrients_in_plants/LabFrame.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"

namespace Nutrients_In_Plants {

kit::CameraProfile CameraProfile();

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    // With orbit off, the frame goes to the drag pan (the bench screens set it).
    bool isDragging = false;
    MouseMovement() { UseProfile(CameraProfile()); }
    void LateUpdate() override;
};

class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// Slides the camera sideways and up and down with the pointer while the primary button is held,
// inside x in [-4, 4] and y in [-0.45, 1].
class CamMove : public Lab::Thin<CamMove, engine::Behaviour, "CamMove"> {
  public:
    static constexpr float kMinX = -4, kMaxX = 4, kMinY = -0.45f, kMaxY = 1;
    float dist = 0;
    engine::Vector3 MouseStart;
    float sensi = 1.5f;

    void Awake() override;
    void Start() override;
    // One frame of dragging.
    void MouseDragFunc();

  private:
    engine::Vector3 PointerInWorld() const;
};

}  // namespace Nutrients_In_Plants
