#pragma once
// A pan of the beam balance hangs by its strings from the beam's end: whatever moves the beam (its
// swing, its tilt) or the pan (the heavier pan set lower), each string runs from its knot on the
// dish's rim to the hook, so none pokes up past the beam or hangs short of it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/mole/LabFrame.h"

namespace Mole {

class PanStrings : public Lab::Thin<PanStrings, engine::Behaviour, "PanStrings"> {
  public:
    // Each a cylinder along its own y, drawn by the scene from its knot to the hook.
    std::vector<engine::Ref<engine::GameObject>> strings;
    engine::Ref<engine::GameObject> hook;  // on the beam's end

    void Start() override;
    void LateUpdate() override;

  private:
    std::vector<engine::Vector3> knots_;  // each string's foot, in its parent's frame
};

}  // namespace Mole
