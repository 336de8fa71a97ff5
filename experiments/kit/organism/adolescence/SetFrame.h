#pragma once
// The adolescence set's scene frame. `ScreenFrame` (a module's UIManager) hides the lab's own back
// control on a browser build. `SceneReset` (Reset) hides the children of its holder, and its
// `sceneReset` either starts the experiment afresh (a copy whose profile reloads) or leaves the lab
// the way the app's Back does. `LabelSwitch` (TagOnOff) keeps its labels shown or hidden with its
// toggle every frame. `HideAfter` (SetActiveFalseObjs) hides its own object two seconds after the
// scene opens.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Toggle;
}

namespace kit {

class ScreenFrame : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> backButton;
    void Awake() override;
};

class SceneReset : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> parent;
    bool reloads = false;   // sceneReset starts this scene afresh, else it takes the app's way back
    std::string module;     // named in the warning when the lab runs without the app

    void SetChildFalse();
    void sceneReset();
};

class LabelSwitch : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Label_;
    engine::Ref<engine::Toggle> Button_;  // the toggle on its own object, found on the first frame

    void Start() override;
    void Update() override;
};

class HideAfter : public engine::Behaviour {
  public:
    float seconds = 2;
    void Update() override;

  private:
    float shown_ = 0;
};

}  // namespace kit
