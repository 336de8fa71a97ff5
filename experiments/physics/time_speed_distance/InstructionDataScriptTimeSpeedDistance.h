#pragma once
// The guided mode (the kit's one-load guided mode on this bench's key "timespeeddist"): every
// control locked, then a chain of hints that frees one control at a time: the straight track, self
// drive (its hint left at the first stretch of road) or the automatic drive at the first constant
// speed, fast forward, pause and resume, then each graph enlarged and reduced. The drive controller
// and the car call the chain's steps as they act; each acts only in guided mode.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/time_speed_distance/LabFrame.h"

namespace TimeSpeedDistance {

class InstructionDataScriptTimeSpeedDistance
    : public Lab::Thin<InstructionDataScriptTimeSpeedDistance, kit::FirstVisitGuide,
                       "InstructionDataScriptTimeSpeedDistance"> {
  public:
    InstructionDataScriptTimeSpeedDistance() { settings = GuidedProfile(); }
    engine::Ref<engine::GameObject> trackSelectionI, straightSelectionI, selfDriveClickI, selfDriveInstructionI,
        autoDriveClickI, constantSpeedClickI, speedThirtyClickI, fastForwardClickI, pauseGameI, playGameI,
        speedGraphEnlargeI, speedGraphSmallI, distanceGraphEnlargeI, distanceGraphSmallI, instructionDoneMI;
    std::vector<engine::Ref<engine::GameObject>> trackSelectionButton;
    engine::Ref<engine::GameObject> selfDriveInstructionTrigger;
    engine::Ref<engine::GameObject> mainCam;

    // The guided mode is on (false without the component in the scene).
    static bool IsOn() { return instance && instance->isInstructionClick; }
    static InstructionDataScriptTimeSpeedDistance* On() { return IsOn() ? instance.get() : nullptr; }

    void Awake() override;
    void ObjectiveNextInsstruction();
    void TrackSelectionInstruction();
    void ConstantSpeedToggle();

    // ---- the chain's steps, as the bench reports them ----
    void StraightChosen();
    void SelfDriveChosen();
    void SelfDriveZoneReached();
    void AutoDriveChosen();
    void ConstantToggled();
    void FirstConstantSpeedChosen();
    void FastForwarded();
    void Paused();
    void Resumed();
    void SixthSample();
    void SpeedGraphEnlarged();
    void SpeedGraphReduced();
    void DistanceGraphEnlarged();
    void DistanceGraphReduced();

  protected:
    void LockLab() override;

  private:
    // The speed graph's hint comes with the sixth reading once the drive's hints are done.
    void GraphsWhenDue();
    bool sixthReadingTaken = false, drivePartDone = false, graphsShown = false;
    // Both ways go through the drive controller's reload (it saves the guidance outside the mode).
    void ReloadBench() override;
};

}  // namespace TimeSpeedDistance
