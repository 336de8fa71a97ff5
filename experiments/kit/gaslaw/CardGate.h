#pragma once
// The gas-law tour's card gates (a lab's EnableSomemethod_Ideal, Enable_RunSomeMethodIn_Degree,
// Enable_RunSomeMethodIn_Boyles, Enable_RunSomeMethodIn_Gas), one family: a gate sits on a card's
// object; when the card's object is shown it waits the card's wait (or the gate's own) and frees
// exactly the controls the card asks for; when the object is put away (the tour has moved on to a
// new card) it locks what that card will use, so no control is usable before its card has appeared.
// Each activity's gate is its two tables (`Freeing`, `Locking`) and the steps its cards' Next do for
// the student.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

namespace framework {
class InstructionsManager;
}

namespace kit::gaslaw {

class CardGate : public engine::Behaviour {
  public:
    std::string bus;
    engine::Ref<framework::InstructionsManager> instructionsManager;
    float defaultWait = 1;
    // Tabs kept locked while the gate's card shows, whatever its rows free: a tab's press lights the
    // other tabs, and one left lit opens its bench under the card. None unless the lab names them.
    std::vector<engine::Ref<engine::Button>> lockedTabs;

    using Rows = std::map<std::string, std::function<void()>>;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // What card k frees once it has appeared, and what is locked when the counter reaches card k.
    virtual Rows Freeing() = 0;
    virtual Rows Locking() = 0;
    virtual void BeforeLocking() {}
    // The name of the card shown (empty before the first card or without a tour).
    std::string CurrentCard() const;

  private:
    engine::Routine Delayed();
    void LockTabs();
};

}  // namespace kit::gaslaw
