#pragma once
// The diffusion scene's screen: the three mode buttons (the activity opened, and remembered across
// a reload under "activeEnvPref"), the air activity's gas, lid and temperature buttons, the
// timers and dip counts, pause and reset; and the guided mode through all three activities.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "experiments/chemistry/diffusion/Bench.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Diffusion {

inline constexpr char kActivityKey[] = "activeEnvPref";
inline constexpr char kGuidedKey[] = "diffusion";

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::Text> timerTextComponent, timerInLiquidTextComponent, dipTextInColdWater,
        dipTextInHotWater;
    engine::Ref<engine::GameObject> amoChloLabel, hydroAcidLabel;
    engine::Ref<engine::GameObject> resetDiffInAirButton, resetDiffInLiquidButton, resetAmmnoniumExpButton;
    std::vector<engine::Ref<engine::Image>> tempButtons;  // 50, 15, 1
    std::vector<engine::Ref<engine::Button>> tempratureButtonsList;
    engine::Ref<engine::Button> containerOpenButton, gasRealeseButton, playPauseButton, resetButton;
    engine::Ref<engine::GameObject> backButton;
    std::vector<engine::Ref<engine::Button>> modeSelectionList;  // air, ammonium chloride, liquid
    engine::Ref<engine::GameObject> colliderRoom;
    engine::Ref<engine::GameObject> playSprite, pauseSprite;  // the play/pause button's two faces
    engine::Ref<engine::GameObject> diffusionInAirUI, ammoniumDiffusionUI, diffusionLiquidUI;
    float temp = 15;
    bool m_bPause = false;
    bool isContainerOpen = false;
    engine::Color clickColor{0.35f, 0.37f, 0.33f, 1}, unClickColor{1, 1, 1, 1};
    int observeDelayCHelp = 5;

    void Awake() override;
    // Opens the activity remembered under "activeEnvPref" (else the bench's own), unless the
    // guided mode opens the air activity.
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    void AirDiffusion();
    void AmmoniumChlorideExperiment();
    void LiquidDiffusion();
    void GasButtonPressed();
    void GasButtonReleased();
    void OpenContainer();
    void SetTempratureTo50();
    void SetTempratureTo15();
    void SetTempratureTo1();
    void PlayPause();
    void Reset();
    void CloseMe();
    void StopTimer();
    void ResetTimer();
    void ColdWaterDipUI(float count);
    void HotWaterDipUI(float count);
    void ObserveTimerDalay();
    void ObserveTimerLiquidChelp();

    // On a loaded scene, presses the mode button of the remembered activity (else of the bench's
    // own), as a student's click would; a scene not loaded opens nothing.
    void CheckForSceneStat(const engine::Scene& scene, engine::LoadSceneMode mode);
    // Five seconds of game time (held by pause), for a routine to wait on.
    engine::Routine Wait();
    // Marks the button of the list under the pointer: it turns "#585E55" with a bold white
    // caption, the others white with black normal captions. Returns its index; with none of the
    // list under the pointer nothing changes and it returns -1.
    int SetButtonColor(const std::vector<engine::Ref<engine::Button>>& list);

  private:
    void Enter(ActiveScene activity);
    void SetTemperature(float t, int pressed);
    void PressModeButton(ActiveScene activity);
};

// The marked look of a button in a list of choices, and the plain look of the others.
void MarkButton(const std::vector<engine::Ref<engine::Button>>& list, int marked);

// The guided mode: requested by its button (which sets "diffusion" to "1" and reloads), it walks
// the camera lesson, the air activity, the ring and the liquid in a fixed order; each hint's
// action hides it, unlocks the next control and shows the next hint. A reload ends it.
class InstructionDataDiffusion : public Lab::Thin<InstructionDataDiffusion, kit::GuidedTour, "InstructionDataDiffusion"> {
  public:
    engine::Ref<engine::GameObject> onBoxI, pressGassRealeseI, openCintainerI, observeGassMoleculeI, pauseGameI,
        playGameI, changeTempI, observeTempChangeI, ammoniaClickI, bottleOneI, bottleTwoI, tubeClickI,
        observeAmmoniumI, diffusionLiquidI, dipBeakerOneI, dipBeakerTwoI, observeDiffusionLiquidI, instructionDoneI,
        resetSceneI;
    std::vector<engine::Ref<engine::GameObject>> classRoomColliders;
    engine::Ref<engine::GameObject> glassContainerCollider;
    bool isObserveAmmoniaDone = false;
    bool isOnBox = false;

    InstructionDataDiffusion();
    // The hint buttons.
    void ObjectiveClick();
    void CameraOrbit();
    void CylinderGassPressedInstr();
    void CylinderGassRealesedInstr();
    void ObserveAirMolecules();
    void ObserveMoluculesAtTempChange();
    void BottleOneClicked();
    void BottleTwoClicked();
    void ObserveAmmonium();
    void CompareDipping();
    // The exit button: back to free mode with the air activity remembered.
    void LeaveGuidedMode();

    // The frame's guided-mode additions, each at its step.
    void OnContainerClicked();
    void OnGasReleased();
    void OnContainerOpened();
    void OnPaused(bool paused);
    void OnTemperature50();
    void OnAmmoniaEntered();
    void OnBottleOneClicked();
    void OnBottleOneEmptied();
    void OnBottleTwoClicked();
    void OnRingFormed();
    void OnTubeView();
    void OnLiquidEntered();
    void OnColdDip();
    void OnColdDipDone(float count);
    void OnHotDip();
    void OnHotDipDone(float count);
    // The camera lesson's orbit, by the mouse or the hint's button.
    void EndOrbitLesson();

  protected:
    void BeforeTourStarts() override;
    void AfterTourStarts() override;
};

// True while the guided mode runs.
bool InGuidedMode();

}  // namespace Diffusion
