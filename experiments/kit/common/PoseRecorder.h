#pragma once
// The pose recorder of an animated set-up: on its first frame it notes the world position and
// rotation of its own object and of its active descendants (the object first, then depth first);
// ResetAnimation puts them back. The pairing is by place in that list, so objects shown or hidden
// since the first frame shift it. With `keepsLast` the last of the list is left where it is (a
// model whose last part the animation leaves in place); with `logsCalls` the recording and each
// reset write a diagnostic line.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace kit {

class PoseRecorder : public engine::Behaviour {
  public:
    std::vector<engine::Vector3> defPos, defRot;  // world positions; Euler angles in degrees
    bool keepsLast = false;
    bool logsCalls = false;

    void Start() override;
    // Before the first frame (nothing recorded) it does nothing.
    void ResetAnimation();

  private:
    std::vector<engine::Transform*> Listed();
};

}  // namespace kit
