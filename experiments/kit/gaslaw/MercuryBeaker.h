#pragma once
// The Boyle's law mercury beaker (a lab's Interactiononbeaker): a click pours it once into the
// J-tube; the pour clip's event shows the running mercury and fills the tube.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Renderer;
class MeshOutline;
}  // namespace engine

namespace kit::gaslaw {

class MercuryBeaker : public engine::Behaviour {
  public:
    std::string bus;
    engine::Ref<engine::MeshOutline> outline;
    bool doonce = false;
    std::vector<engine::Ref<engine::Renderer>> skinrender;

    void OnMouseDown() override { Interact(gameObject()->name); }
    void Interact(const std::string& name);
    void InteractInteraction(const std::string& name);
    void aniamtionAdd_event();

  private:
    bool Pour(const std::string& name);
};

}  // namespace kit::gaslaw
