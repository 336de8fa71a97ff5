#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit::gaslaw {

// The J-tube's fill line between two points (a lab's Linerenderdeltahleftside); its end-of-pour
// call lets the gauge read.
class FillLine : public engine::Behaviour {
  public:
    std::string bus;
    engine::Ref<engine::GameObject> pos1, pos2;
    void Start() override;
    void Update() override;
    void FinishedFill();
};

}  // namespace kit::gaslaw
