#pragma once
// A click step of this browser's topics and organism pages, as the scene writes it, and the idle
// highlight that re-lights the current step's outlines when the student hesitates.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace MO2 {

class Outline;

struct PCSequences {
    bool isUIActivated = false;  // the step owns screen objects, hidden when its owner resets
    std::vector<engine::Ref<engine::GameObject>> uiObjects;
    std::vector<std::string> objNames;  // the clicked objects' names that complete the step
    std::vector<engine::Ref<Outline>> outlinesObjs;
    bool magnify = false;  // a right click on an organism page opens its topic's magnified view
    engine::Ref<engine::GameObject> magnifyingPost;
    engine::Ref<engine::GameObject> postTarget;
};

// Every present outline of a step off, or on (an outline shows 2.5 s after it is switched on).
void SwitchOutlines(const PCSequences& step, bool on);

// The idle highlight of one owner: at most one runs; starting it stops the running one. Each second
// adds 1 to the owner's count; at 3 or more, while a step is current, the step's outlines are lit
// again and the count goes back to 0 and the highlight ends. After the last step it ticks on idle.
class IdleHighlight {
  public:
    void Start(engine::Behaviour* owner, float& count, const int& step, const std::vector<PCSequences>& steps);
    void Stop(engine::Behaviour* owner);
    bool Running() const { return handle_.IsRunning(); }

  private:
    engine::Coroutine handle_;
};

// Judges a click against the current step: true when the name is one of the step's, with the log
// line either way.
bool NamedInStep(const std::vector<PCSequences>& steps, int step, const std::string& objName);

}  // namespace MO2
