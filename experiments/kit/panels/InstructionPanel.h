#pragma once
// The instruction panel that tells the student what to do next (a lab's `StartInstructions`): a
// message slides in after its delay (only the latest: a newer message replaces one still waiting),
// any press while it is in slides it away and its notch becomes clickable 0.3 s later; the notch
// brings the last message back once a message was given (`FirstClick`). Its animator's bool "IN"
// shows it; the state (or clip) that plays while it is shown is "StartInstructionOut"; the text is
// the first text under its child 0 unless `MessageText` is set.
//
// What differs between labs: `hearsResetInstruction` (the lab's "ResetInstruction" cancels a
// message still waiting, as a student's action does in the eye lab), and the hook `InferenceUp` (a
// message waits while the lab's inference panel is up with content; the kit's: never up).
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace kit {

class InstructionPanel : public engine::Behaviour {
  public:
    static constexpr float kNotchBackSeconds = 0.3f;

    std::string bus;  // the module's bus channel
    engine::Ref<engine::Component> MessageText;
    bool UP = false;          // the panel is meant to be in (waiting or shown)
    bool FirstClick = false;  // a message has been given: the notch may bring it back
    engine::Ref<engine::Button> NotchButton;
    bool isInferenceUp = false;  // the lab's inference panel is up with content (read every frame)
    bool hearsResetInstruction = false;

    void Start() override;
    void Update() override;
    // Gives a message: the text at once, the slide `time` seconds later (and once the inference
    // panel is down).
    void StartInstruction(const std::string& message, float time);
    // A message still waiting does not slide in.
    void ResetInstruction(const std::any& from);
    void SetActiveInference();
    // The panel is in (its shown state plays).
    bool IsShown() const;
    std::string Message() const;

  protected:
    virtual bool InferenceUp() const { return false; }

  private:
    engine::Animator* animator() const;
    engine::Routine DisplayTextAnimate(float time, int message);
    engine::Routine WaitBeforActive();
    int message_ = 0;  // the message whose wait may still slide the panel in
    bool everStarted_ = false;
};

}  // namespace kit
