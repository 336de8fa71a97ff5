#pragma once
// The door's guided tour, for one load of the scene: every control locked, then a chain of hints
// (as data) through the walk up to the door, one opening with the handle at the first place, its
// closing, the third place, its opening and closing, each hint freeing only the control it asks for.
#include <string_view>

#include "engine/core/GameObject.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/kit/tour/HintChain.h"
#include "experiments/physics/door/LabFrame.h"

namespace Door {

// What the bench reports to the tour as the student acts.
inline constexpr char kSawApproach[] = "Approach";
inline constexpr char kSawOpen[] = "Open";
inline constexpr char kSawClose[] = "Close";
inline constexpr char kSawThirdPlace[] = "ThirdPlace";

class InstructionDataScriptsDoor
    : public Lab::Thin<InstructionDataScriptsDoor, kit::FirstVisitGuide, "InstructionDataScriptsDoor">,
      public kit::TourActionSink {
  public:
    InstructionDataScriptsDoor();
    engine::Ref<engine::GameObject> doorCloseViewI, doorOpenStartingI, doorCloseI, doorHandelSetPosI,
        instructionDoneMessgI;
    engine::Ref<engine::Component> handleCol;
    bool isDoorOpenSecoundTime = false;

    // The tour now running, or null.
    static InstructionDataScriptsDoor* On() {
        return instance && instance->isInstructionClick ? instance.get() : nullptr;
    }
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void ObjectiveNextClick();
    // The hints' buttons that do the student's step for them.
    void DoorCloseInstruction();
    void OpenDoorInstruction();
    void CloseDoor();
    void ExitInstructionMode() { ExitClick(); }
    void InstructionClick() { EnterClick(); }
    void OnTourAction(std::string_view action) override;
    bool Awaits(std::string_view action) const { return chain_.Awaits(action); }

  protected:
    void LockLab() override;
    void ReloadBench() override;

  private:
    kit::HintChain chain_;
};

}  // namespace Door
