#pragma once
// Hides a 3D label (child 0) and the object's mesh while the object moves; shows them when it stands.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace kit {

class HandleLabel : public engine::Behaviour {
  public:
    void Start() override;
    void Update() override;

  private:
    engine::Vector3 curPos, lastPos;
};

}  // namespace kit
