#pragma once
// Keeps 3D labels turned towards a target (the camera), easing towards the facing direction on
// every physics step at `rotSpeed`: about the vertical axis only while `upright`, else along the
// whole direction, so a viewer above a label tilts it; or, `alongView`, parallel to the target's own
// view and upright in it (a caption on a card off the middle of the view, which a turn towards the
// viewer would skew and roll).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace kit {

class LabelsLookAtCamera : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<engine::Transform>> allLbls;
    float rotSpeed = 2;
    bool upright = true;
    bool alongView = false;
    engine::Vector3 lookPos;

    void FixedUpdate() override;
};

}  // namespace kit
