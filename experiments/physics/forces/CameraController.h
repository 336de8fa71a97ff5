#pragma once
// One activity's camera set: the orbit pivot and the four view markers, whose local position and
// local Euler angles are the camera's pose in that view.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "experiments/physics/forces/LabFrame.h"

namespace forces {

class CameraController : public Lab::Thin<CameraController, engine::Behaviour, "CameraController"> {
  public:
    engine::Ref<engine::Transform> _target, _front, _left, _right, _top;
};

}  // namespace forces
