#pragma once
// The message panel that tells the student what to do next: a message slides in once the lab's
// inference panel is down (and after the given delay), any press slides it away, and the notch
// brings the last message back while `FirstClick` allows it. Its animator's bool "IN" shows it; the
// state that plays while it is shown is "StartInstructionOut"; the text is the first text under its
// child 0. A module binds it under its own name and says which inference panel holds it back.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace kit {

class InferencePanel;

class StartInstructions : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> MessageText;
    bool UP = false;          // the panel is meant to be shown (pending or shown)
    bool FirstClick = false;  // a message has been given: the notch may bring it back
    engine::Ref<engine::Button> NotchButton;
    bool isInferenceUp = false;

    void Start() override;
    void Update() override;
    // Gives a message: the text at once, the slide once the inference panel is down and `time`
    // seconds have passed.
    void StartInstruction(const std::string& message, float time);
    void SetActiveInference();
    // The panel is on the screen (its shown state plays).
    bool IsShown() const;
    std::string Message() const;

  protected:
    // The lab's inference panel, whose raised conclusion holds a new message back (none: nothing does).
    virtual const InferencePanel* Inference() const { return nullptr; }

  private:
    engine::Animator* animator() const;
    engine::Routine DisplayTextAnimate(float time, int message);
    engine::Routine WaitBeforActive();
    // The message being given: a newer message's wait replaces an older one's.
    int message_ = 0;
};

}  // namespace kit
