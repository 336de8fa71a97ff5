#pragma once
// The manometer's guided tour, for one load of the scene: every control locked, then a chain of
// hints through the camera lesson, the heated can, the magnifying glass and the close-ups, the
// crush, the liquid set-up and the funnel, each freeing only the control of its step.
#include "engine/core/GameObject.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/physics/manometer/LabFrame.h"

namespace engine {
class Button;
class Collider;
}  // namespace engine

namespace manometer {

class InstructionDataScriptManomater
    : public Lab::Thin<InstructionDataScriptManomater, kit::FirstVisitGuide, "InstructionDataScriptManomater"> {
  public:
    InstructionDataScriptManomater() { settings = kit::FirstVisitProfile::Manometer(); }
    engine::Ref<engine::GameObject> cameraLeftClickI, cameraFrontClickI, cameraZoomInOutI, cameraOrbitI,
        tubeConnectI, waterDropI, canTransparentI, canTextureI, burnerOnI, showMoleculeasI, canZoomI, tubeZoomI,
        tubeZoomOutI, canLiftI, measureLiquidI, dragFunnelI, glycerineI, instructionDoneMI;
    engine::Ref<engine::Button> uTubeConnectorButton, utubeZoomButton, uTubeZooOutButton, canZoomButton,
        canZoomOutButton, magnifyingGlassResetButton;
    engine::Ref<engine::Collider> canCollider;
    engine::Ref<engine::GameObject> funnelBottomPos;
    bool isScrollInstruction = false;

    bool IsInstructionClick() const { return isInstructionClick; }
    static InstructionDataScriptManomater* On() {
        return instance && instance->isInstructionClick ? instance.get() : nullptr;
    }

    // The hints' buttons.
    void ObjectiveNextInstruction();
    void CameraZoomInInstruction();
    void CameraOrbitInstruction();
    void DragFunnelBottom();
    void ExitInstructionMode() { ExitClick(); }
    void InstructionClick() { EnterClick(); }

    // The chain's steps, as the bench reports them (each acts only at its place).
    void LeftViewShown();
    void FrontViewShown();
    void Zoomed();
    void Orbited();
    void PipeJoined();
    void BottleLifted();
    void CanPressed(bool nowSeeThrough);
    void WaterPoured();
    void BurnerLit();
    void GlassSet();
    void CanCloseView();
    void TubeCloseView();
    void TubeViewLeft();
    void BoilEnded();
    void CanLifted();
    void CanCrushed();
    void LiquidShown();
    void FunnelAtBottom();
    void GlycerineChosen();

  protected:
    void LockLab() override;
    void ReloadBench() override;

  private:
    bool poured_ = false, boiled_ = false;  // heard before the chain reached them
    void ShowBoilEnd();
    void CanCollider(bool on);
};

}  // namespace manometer
