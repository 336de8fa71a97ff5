#pragma once
// An axis line of the degrees-of-freedom bench (a lab's Interaction_on_axis, named "X", "Y" or "Z"):
// a click counts the axis once per choice of motion and plays the molecule's motion along or about it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace kit::gaslaw {

class AxisLine : public engine::Behaviour {
  public:
    std::string bus;
    bool doonce = false;
    std::string animation_gameobjectname;
    std::vector<engine::Ref<engine::GameObject>> atoms;

    void OnMouseDown() override { Interact(gameObject()->name); }
    void Interact(const std::string& name);
    void InteractInter(const std::string& name);

  private:
    bool Count(const std::string& name);
};

}  // namespace kit::gaslaw
