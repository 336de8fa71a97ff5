#pragma once
// The lab's smaller camera pieces: a drag-to-turn rig (the car's camera rig), a camera that keeps
// the depth of the active one among several, and a follow camera.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace Work_Power_And_Energy {

// While the primary button is held the pointer turns the rig: pitch within [0, 90], yaw free or,
// with `click`, within [-20, 90]; the rig's pitch itself is the camera switch's `x`.
class CameraRotate : public Lab::Thin<CameraRotate, engine::Behaviour, "CameraRotate"> {
  public:
    float x = 0, y = 0;
    float xSpeed = 0, ySpeed = 0;
    engine::Quaternion rotation;
    bool click = false;
    void Update() override;

  private:
    bool fromControl_ = false;  // the press began on a screen control: that drag is the control's
};

// Keeps this object's local z at that of the last active camera of `target`.
class cameraMoov : public Lab::Thin<cameraMoov, engine::Behaviour, "cameraMoov"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> target;
    engine::Ref<engine::GameObject> camera1;
    void Update() override;
};

// Follows its target 5 units above, keeping its own depth.
class CameraFollow : public Lab::Thin<CameraFollow, engine::Behaviour, "CameraFollow"> {
  public:
    engine::Ref<engine::Transform> targetTransform;
    engine::Vector3 tempVec3;
    void LateUpdate() override;
};

}  // namespace Work_Power_And_Energy
