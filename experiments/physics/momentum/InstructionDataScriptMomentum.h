#pragma once
// The momentum bench's guided mode (the kit's one-load guided mode on the momentum profile): every
// control locked, then a chain of hints that frees one control at a time: the left and front
// views, the zoom and the orbit, the readings panel, car 1's mass + and velocity +, play, follow
// the right car, slow motion, reset, the inelastic and second-law modes, the collision time +.
#include "engine/core/GameObject.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/physics/momentum/LabFrame.h"

namespace Momentum {

class InstructionDataScriptMomentum
    : public Lab::Thin<InstructionDataScriptMomentum, kit::FirstVisitGuide, "InstructionDataScriptMomentum"> {
  public:
    InstructionDataScriptMomentum() { settings = kit::FirstVisitProfile::Momentum(); }
    engine::Ref<engine::GameObject> cameraLeftI, cameraFrontI, zoomInOutI, cameraOrbitI, upperUII, massChangeI,
        velocityChangeI, playSceneI, followRightCarI, slowMotionI, resetSceneI, inelasticClickI, newtonLawClickI,
        increaseTimeI, instructionDoneMI;
    bool isScrollingInstruction = false;
    engine::Ref<engine::GameObject> mainCam;

    // The guided mode is on.
    static bool IsOn() { return instance && instance->isInstructionClick; }
    static InstructionDataScriptMomentum* On() { return IsOn() ? instance.get() : nullptr; }

    void ObjectiveNextClick();
    void CameraZoomInOutInstruction();
    void CameraOrbitInstruction();

    // The chain's steps, as the bench reports them (each acts only at its place in the chain).
    void LeftViewShown();
    void FrontViewShown();
    void Zoomed();
    void Orbited();
    void PanelOpened();
    void MassIncreased();
    void VelocityIncreased();
    void Played();
    void FollowedRight();
    void SlowedDown();
    void BenchReset();
    void InelasticChosen();
    void LawChosen();
    void TimeIncreased();

  protected:
    void LockLab() override;
    // Entering and leaving reload onto the bench, not onto the lesson's panel.
    void ReloadBench() override;
};

}  // namespace Momentum
