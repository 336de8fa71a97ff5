#pragma once
// A sliding panel with a heading and a formula text, pulled up and down by its animator's bool
// "Up"; while its clip "inferencePanelUp" plays, any press of the primary button puts it down,
// and its notch (child 2) pulls it up again once `FirstClick` allows.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace kit {

class InferencePanelSetText : public engine::Behaviour {
  public:
    static inline engine::Ref<InferencePanelSetText> instance;
    engine::Ref<engine::Component> HeadingText, MessageText;
    engine::Ref<engine::Button> NotchButton;
    bool UP = false;
    bool FirstClick = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void InferencePanel(const std::string& heading, const std::string& message, float time);
    void InferencePanel(const std::string& heading, const std::string& message);
    void SetActiveInference();
    // The panel's up clip is playing (the first clip of layer 0).
    bool IsUp() const;

  private:
    engine::Routine RaiseAfter(float time);
    engine::Animator* animator() const;
};

}  // namespace kit
