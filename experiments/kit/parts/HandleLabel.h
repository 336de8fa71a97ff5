#pragma once
// Hides a 3D label (child 0) and the object's mesh while the object moves; shows them when it stands.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"

namespace kit {

class HandleLabel : public engine::Behaviour {
  public:
    void Start() override;
    void Update() override;
    // The same check every `t` seconds, with a distance of 0.04 counting as standing still. Nothing
    // of ours starts it: a scene starts it by name (an animation event) with its period.
    engine::Routine UpdateLabel(float t);

  private:
    engine::Vector3 curPos, lastPos;
};

}  // namespace kit
