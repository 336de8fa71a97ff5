#pragma once
// A gas valve of the ideal gas chamber (a lab's InteractiononNob, named "Nob" or "Nob (1)"): a
// turn lets in a batch of molecules; while a graph is open the turn only shows its popup.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace kit::gaslaw {

class ValveKnob : public engine::Behaviour {
  public:
    std::string bus;
    engine::Ref<engine::GameObject> hydrogen;  // the molecule template
    int n_state = 0;

    void OnMouseDown() override { Interact(gameObject()->name); }
    void Interact(const std::string& name);
    // The tour's turn: lets the batch in once the knob's turn has played out.
    void moleculesFree();

  private:
    void LetIn();
    engine::Routine AfterTurn();
};

}  // namespace kit::gaslaw
