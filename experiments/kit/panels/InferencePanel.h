#pragma once
// The slide-up inference panel: a heading (child 0), a message (child 1) and a notch button
// (child 2); its animator's bool "Up" raises it, and its up clip (or state) is
// "inferencePanelUp". Any press of the primary button while it is up puts it down. A module binds
// it under its own name (InferencePanelSetText) and chooses its profile: whether the notch also
// lowers the panel and whether a timed raise allows the notch from then on. The activity controller
// withdraws it when another experiment opens: its inference, or one still to come up, is about what
// the student has left.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace kit {

class InferencePanel : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> HeadingText, MessageText;
    bool UP = false;
    bool FirstClick = false;
    engine::Ref<engine::Button> NotchButton;

    // Profile.
    bool notchToggles = true;                 // the notch raises and lowers (else it only raises)
    bool threeArgumentSetsFirstClick = true;  // a timed raise allows the notch

    void Start() override;
    void Update() override;

    // Texts, then the panel goes up after `time` seconds (at least one frame) unless it is up.
    void ShowInference(const std::string& heading, const std::string& message, float time);
    // Texts only.
    void SetTexts(const std::string& heading, const std::string& message);
    engine::Routine DisplayTextAnimate(float time);
    void SetActiveInference();
    // Down, and no timed raise started before comes up.
    void Withdraw();
    // The panel's up clip is playing (the first clip of layer 0, else the state's name).
    bool IsUp() const;

  protected:
    // Runs every frame once the panel has content (the modules' own panel rules).
    virtual void AfterPanelCheck() {}

  private:
    engine::Animator* animator() const;
    int raises_ = 0;  // counts withdrawals: a timed raise started before one stays down
};

}  // namespace kit
