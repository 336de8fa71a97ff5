#pragma once
// The benches of this lab that the student works by clicking their parts in a fixed order (the
// film balance, the floating bench, the capillary tube): the next part is made clickable and lights
// its outline after 5 s idle; a click plays the part's animation state of that name, and once that
// state has run through twice the bench applies the step's effect and offers the next part.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace Surface_Tension_Viscocity {

class ClickSequence : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Sequence;
    int count = 0;

    // Offers the part the bench is on: its collider on and its outline after 5 s idle. Past the
    // end of the list ("ison1" in the log), or at a part without a click collider, nothing.
    void SequenceOne();
    // A clicked part: the offered part stops blinking, the part plays `eventname` and the step ends
    // once that state has run through.
    void TriggerAnimation(engine::GameObject* part, const std::string& eventname);
    void StopBlinking(engine::GameObject* part);

  protected:
    // The list and index the bench is on (a bench with two lists chooses).
    virtual std::vector<engine::Ref<engine::GameObject>>& Parts() { return Sequence; }
    virtual int& Index() { return count; }
    // The click, before the part plays.
    virtual void OnClicked(engine::GameObject* part, const std::string& eventname) {}
    // The part's animator has entered the state, before its run-through is waited for.
    virtual void OnEntered(engine::GameObject* part, const std::string& eventname) {}
    // The state has run through: the step's effect, before the next part is offered.
    virtual void OnEnded(engine::GameObject* part, const std::string& eventname) {}
    // Whether the bench moves on itself later (at the end of the step's own routine) rather than as
    // soon as the state has run through.
    virtual bool DefersAdvance(const std::string& eventname) const { return false; }
    // The next part offered.
    void Advance();
    // Starts a new run: routines of the old one end without effect, the pending outline is dropped.
    void NewRun();
    int run() const { return run_; }

  private:
    engine::Routine BlinkWhenIdle(engine::Ref<engine::GameObject> part, float seconds);
    engine::Routine AwaitEnd(engine::Ref<engine::GameObject> part, std::string eventname, int run);
    engine::Coroutine blinkingCoroutine_;
    int run_ = 0;
};

}  // namespace Surface_Tension_Viscocity
