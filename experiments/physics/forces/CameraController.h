#pragma once
// One activity's camera set: the orbit pivot and the four view markers, whose local position and
// local Euler angles are the camera's pose in that view; a set may add a close-up, the pose the
// front view closes in to when the activity's small parts start to move.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "experiments/physics/forces/LabFrame.h"

namespace forces {

class CameraController : public Lab::Thin<CameraController, engine::Behaviour, "CameraController"> {
  public:
    engine::Ref<engine::Transform> _target, _front, _left, _right, _top, _closeup;
};

}  // namespace forces
