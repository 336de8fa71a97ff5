#pragma once
// A laser beam: its line runs from the object along its right axis to the first thing the beam
// hits. When the beam hits nothing, the far end stays where it last was.
#include "engine/core/Behaviour.h"

namespace engine {
class LineRenderer;
}

namespace framework {

class Laser : public engine::Behaviour {
  public:
    engine::Ref<engine::LineRenderer> lr;

    void Start() override;
    void Update() override;
};

}  // namespace framework
