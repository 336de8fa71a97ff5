#pragma once
// The cards of an instruction-card tour (`InstructionsManager`) that ask the student to do
// something: while one of them is up, the card shows no Next, so the tour waits for the doing
// (the lab's code or the asked button moves it on) and cannot be walked past its own task.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace framework {
class InstructionsManager;
}

namespace kit {

class TourActionCards : public engine::Behaviour {
  public:
    engine::Ref<framework::InstructionsManager> tour;
    std::vector<std::string> cards;  // the names of the cards that wait for the student

    void Start() override;
    void Update() override;
    // True while the tour's current card is one of `cards`.
    bool Waiting() const;
};

}  // namespace kit
