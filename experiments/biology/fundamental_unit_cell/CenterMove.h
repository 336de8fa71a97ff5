#pragma once
// Glides its object towards `targetEnd` every frame at `speed` units a second, stopping on it;
// OnExit puts it back at `targetStart` (at `speed1`, within the frame), so that the next time it is
// shown it glides out from there again.
#include "engine/core/Transform.h"
#include "experiments/biology/fundamental_unit_cell/LabFrame.h"

namespace FundamentalUnitCell {

class CenterMove : public Lab::Thin<CenterMove, engine::Behaviour, "CenterMove"> {
  public:
    engine::Ref<engine::Transform> targetEnd;
    float speed = 0;
    engine::Ref<engine::Transform> targetStart;
    float speed1 = 100000;

    void Update() override { OnEntry(); }
    void OnEntry();
    void OnExit();

  private:
    void Toward(engine::Transform* to, float unitsPerSecond);
};

}  // namespace FundamentalUnitCell
