#pragma once
// The storage-and-packaging topic: three examples, each a cupboard or the fridge opened and the
// camera flown to a close view of the food kept there, where the student pans to look round.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "experiments/biology/mo3/LabFrame.h"
#include "experiments/kit/browser/EventTopic.h"

namespace MO3 {

class MO3UIStateBridge;

class SPTopic : public Lab::Thin<SPTopic, kit::EventTopic, "SPTopic"> {
  public:
    engine::Ref<MO3UIStateBridge> uiConnect;
    engine::Ref<engine::Animator> kitchenController;  // "isBopen" opens the fridge
    engine::Ref<engine::GameObject> pkgFoodDoor1, pkgFoodDoor2, storedFoodDoor1, storedFoodDoor2;
    engine::Ref<engine::GameObject> fridgeDoor;  // the scene's; not read
    engine::Ref<Example> examplePF, exampleVSF, exampleSF;
    engine::Ref<engine::GameObject> packagedFoodCamLocation, vacuumSealedFoodLocation, storedFoodLocation;

    using kit::EventTopic::enableExample;
    using kit::EventTopic::onEnter;
    using kit::EventTopic::onExit;
    void onEnter(const std::string& eventName) override;
    void onExit(const std::string& eventName) override;
    void enableExample(const std::string& exampleName) override;
    void resetState(bool isFromUIReset) override;

    const std::string& CurrentName() const { return currExample_; }

  private:
    void CloseDoors(const std::string& example);
    void LeaveCloseView();
    Example* ExampleNamed(const std::string& name) const;
    void TurnDoor(const engine::Ref<engine::GameObject>& door, float yaw, std::function<void()> done = {});
    std::string currExample_;
    int flight_ = 0;  // bumped by whatever makes a close view's arrival stale
};

}  // namespace MO3
