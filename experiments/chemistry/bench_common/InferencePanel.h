#pragma once
// The slide-up inference panel of a bench lab: a heading (child 0), a message (child 1) and a
// notch button (child 2); its animator's bool "Up" raises it, and its up clip is
// "inferencePanelUp". Any press while the up clip plays lowers it. A module subclasses it as its
// InferencePanelSetText and says whether the notch also lowers the panel.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
}

namespace bench {

class InferencePanel : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> HeadingText, MessageText;
    bool UP = false;
    bool FirstClick = false;
    engine::Ref<engine::Button> NotchButton;

    bool notchToggles = true;  // the notch raises and lowers (else it only raises)
    bool threeArgumentSetsFirstClick = true;

    void Start() override;
    void Update() override;

    // Texts, then the panel goes up after `time` seconds (at least one frame).
    void ShowInference(const std::string& heading, const std::string& message, float time);
    // Texts only.
    void SetTexts(const std::string& heading, const std::string& message);
    engine::Routine DisplayTextAnimate(float time);
    void SetActiveInference();
    bool UpClipPlaying() const;

  protected:
    // Runs every frame once the panel has content (the modules' own panel rules).
    virtual void AfterPanelCheck() {}
};

}  // namespace bench
