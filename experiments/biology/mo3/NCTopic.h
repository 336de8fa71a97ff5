#pragma once
// The nitrogen-cycle topic: entering flies the camera from the kitchen to a model of the cycle and
// shows five process buttons. Each flies to its part of the model, plays the process, hides the
// panel while it plays and brings it back after the process's wait. In the tour the buttons open
// one by one, each when the process before it has played.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/mo3/LabFrame.h"
#include "experiments/kit/browser/EventTopic.h"

namespace MO3 {

class MO3UIStateBridge;

// One process of the cycle: the state it plays, the panel's wait, and the tour hint after it.
struct CycleStage {
    const char* process;
    const char* state;
    float panelWait;
};

class NCTopic : public Lab::Thin<NCTopic, kit::EventTopic, "NCTopic"> {
  public:
    static const CycleStage kStages[5];

    engine::Ref<MO3UIStateBridge> uiConnect;
    engine::Ref<engine::GameObject> nitrogenCycleObj, kitchenObj;
    std::vector<engine::Ref<engine::GameObject>> camLocations;  // 0-4 the processes, 5 the overview
    engine::Ref<engine::Animator> ncAnimation, thunderController;
    std::vector<engine::Ref<engine::Button>> ncBtns;
    std::vector<engine::Ref<engine::Animator>> ncBtnControllers;
    engine::Ref<engine::GameObject> backButton, resetButton;
    int currCycleNo = -1;

    using kit::EventTopic::enableExample;
    using kit::EventTopic::onEnter;
    using kit::EventTopic::onExit;
    void onEnter(const std::string& eventName) override;
    void onExit(const std::string& eventName) override;
    void enableExample(const std::string& exampleName) override;

    void OnSelectCycleNo(int index);
    // A stage's start, once the camera is at its part of the model.
    void StartStage(int index);
    engine::Routine OnThunderEnd();
    engine::Routine WaitToActivateUI(float timeToWait);
    bool PanelPending() const { return static_cast<bool>(ncBtnPnlCoroutin_); }

  private:
    void Glide(engine::GameObject* positionOf, engine::GameObject* rotationOf, float delay, float seconds,
               std::function<void()> arrived);
    void ShowPanel(bool on);
    void Blink(int index, bool on);
    engine::Coroutine ncBtnPnlCoroutin_, thunder_;
    int flight_ = 0;  // bumped by leaving: a flight still on its way then starts nothing
};

}  // namespace MO3
