#pragma once
// The guided tour: the camera lesson (zoom, then turn) and then the three activities, one hint at a
// time, each unlocking only the control it asks for. The bench's actions call the step they take
// (below); a step acts only while the tour is on and its hint is the one shown, so an action out of
// turn, or the same action again, moves nothing. The sonar's last reset ends the tour, leaving the
// bench free while the closing hint is shown; the exit reloads the scene.
#include "engine/core/GameObject.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/reflection_of_sound/LabFrame.h"

namespace ReflectionOfSound {

class InstructionReflectionOfSoundData
    : public Lab::Thin<InstructionReflectionOfSoundData, kit::GuidedTour, "InstructionReflectionOfSoundData"> {
  public:
    engine::Ref<engine::GameObject> camZoomInOutI, camOrbitI, addMountainsI, mouseHoverMI, addRemoveTreeI,
        removeTreesI, mountainsDistanceI, topViewI, slowMotionClickI, clickCharacterI, observeSoundWavesI, resestI,
        reverberationI, hallSizeI, characterRevbI, ObserveHearSoundI, fabricI, sonarClickI, seaHiverMI, rightViewI,
        clickShipI, clickPullUpI, addBoatI, submarineI, clickPullDownI, observeSonarI, exitInstructionI;
    bool isMountainsAddInst = false, isTreeAddInst = false, isHallSizeC = false, lastInstruction = false;

    // The tour's own buttons.
    void ObjectiveNextClick();
    void CameraZoomInstruct();
    void CameraOrbitInstruct();
    void MountainsAddInstruction();
    void TerrainHoverInstruction();
    void ObserveSoundWavesInstr();
    void HallSizeInstruction();
    void HearSoundInstruction();
    void ObservevAndHearSound();
    void SeaMouseHover();
    void ObserveSonarInstruction();
    void SceneLoadToReset();

    // The bench's actions, as the tour hears them.
    void CameraZoomed();
    void CameraReleased();
    void MountainsAdded();
    void TerrainOneHovered();
    void TreesToggled(bool nowStanding);
    void MountainOneMoved();
    void TopViewTaken();
    void SlowedDown();
    void CharacterPressed();
    void EchoReset();
    void ReverberationChosen();
    void HallResized();
    void HallShouted();
    void FabricChosen();
    void HallReset();
    void SonarChosen();
    void SeaHovered();
    void UnderWaterViewTaken();
    void UnderWaterShown();
    void ShipPressed();
    void ChooserToggled(bool open);
    void SeaBedObjectAdded(int object);
    void SonarReset();

  protected:
    void BeforeTourStarts() override;
    void AfterTourStarts() override;

  private:
    // True while the tour is on and `hint` is the one shown.
    bool At(const engine::Ref<engine::GameObject>& hint) const;
    void Next(const engine::Ref<engine::GameObject>& from, const engine::Ref<engine::GameObject>& to);
    void OrbitLessonDone();
    bool waitingForUnderWater_ = false;
};

}  // namespace ReflectionOfSound
