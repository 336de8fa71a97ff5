#pragma once
// One activity group: it registers for the text commands once the frame is up, shows its
// sub-activities, forwards commands to its current activity while its object is active, and
// carries the group's own instruction cards.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/sound/Frame.h"

namespace Sound {

class CustomSceneManager : public Lab::Thin<CustomSceneManager, engine::Behaviour, "CustomSceneManager">,
                           public IUISubscriber {
  public:
    std::vector<engine::Ref<engine::GameObject>> subActivity;
    int subActivityIndex = 0;
    int SceneUIIndex = 0;
    engine::Ref<engine::Behaviour> currentActivity;  // an IActivity
    std::vector<engine::Ref<engine::GameObject>> instructions;
    engine::Ref<engine::GameObject> InstrcuctionCanvas2D;
    int instructionIndex = 0;

    void Start() override;
    void OnDestroy() override;

    void UpdateUI(const std::string& command) override;
    void ShowSubActivity(int index);
    void BroadcastSubActivityEvents(const std::string& msg);
    void SetViewLeft(float rotationTime);
    void SetViewFront(float rotationTime);
    void LoadScene(int) {}
    // Sets the activity that hears this group's commands.
    void SetCurrentActivity(engine::Behaviour* activity) { currentActivity = activity; }
    bool registered() const { return registered_; }

    void ShowInstruction();
    void ShowNextInstruction();
    void HideInstruction();
    void CloseInstructionActivity();
    void HideAllInstructions();

  private:
    engine::Routine Register();
    bool registered_ = false;
};

}  // namespace Sound
