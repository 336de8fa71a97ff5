#pragma once
// The lab's frame: the play, pause, slow and reset controls, the two medium buttons, and the guided
// tour's chain of hints through both media.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/common/SceneSwitch.h"
#include "experiments/physics/friction/LabFrame.h"

namespace engine {
class Button;
class Image;
class PostProcessProfile;
class PostProcessVolume;
class RectTransform;
class Selectable;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace Friction {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::GameObject> playPauseButton;
    std::shared_ptr<engine::Sprite> playSprite, pauseSprite;
    engine::Ref<engine::Button> resetButton, slowButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> ExitInstructionMode, ExitInstructionModeAir;
    engine::Ref<engine::Slider> Slider;
    // The pause control's caption ("Pause" while running, "Play" while paused).
    engine::Ref<engine::Text> pauseCaption;
    bool isPlayInstr = false;
    bool isSlowInstr = false;
    engine::Color buttonClickColor{0.2f, 0.55f, 0.9f, 1}, buttonUnClickColor{1, 1, 1, 1};
    float camMoveSpeed = 5;

    void Awake() override;
    void PlayPauseGame();
    void Slowspeed();
    void Reset();
    void ShowContextualHelpOnReset();

    // The play and slow controls' lock.
    void LockPlayAndSlow(bool usable) const;
    engine::Button* PlayButton() const;

  private:
    float _speedFactor = 0.5f;
};

class SolidAirMediumSelection
    : public Lab::Thin<SolidAirMediumSelection, engine::Behaviour, "SolidAirMediumSelection"> {
  public:
    engine::Ref<engine::GameObject> solidButton, airButton;
    engine::Ref<engine::GameObject> solidPanel, airPanel;
    engine::Ref<engine::GameObject> solidObject, airObject;
    bool isSolidSelected = false, isAirSelected = false;
    // What the lab asks for before a medium is chosen; hidden by the first choice.
    engine::Ref<engine::GameObject> mediumPrompt;

    void SolidMediumSelect();
    void AirMediumSelect();
    void MediumCommonClick();

    static bool SolidSelected() { return instance && instance->isSolidSelected; }
    static bool AirSelected() { return instance && instance->isAirSelected; }
};

class InstructionDataScriptFriction
    : public Lab::Thin<InstructionDataScriptFriction, engine::Behaviour, "InstructionDataScriptFriction"> {
  public:
    bool isInstructionClick = false;
    bool isScrollInstr = false;
    bool isorbitInstr = false;
    engine::Ref<engine::GameObject> instructionImage, instructionButton, exitInstructionMode;
    engine::Ref<engine::GameObject> objectivePanel;
    engine::Ref<engine::RectTransform> objectiveTrans;
    engine::Ref<engine::PostProcessVolume> postProcessing;
    std::shared_ptr<engine::PostProcessProfile> instructionModeProfile;
    engine::Ref<engine::GameObject> camZoomI, camOrbitI, fiftyBoxClickI, forceSliderI, surfaceEnableI,
        greesySurfaceI, palyGameI, resetBoxPosI, slowMotionI, resetClickI, airClickI, leftCamI, frontCamI,
        assumptionI, increaseAirI, objectDropI, observeDropI, slowMotionDropI, instructionDoneM, pauseGameI,
        handClickI;

    void InstructionClick();
    void ObjectiveClick();
    void CameraZoomInOut();
    void CameraOrbit();
    void ResetSceneI();

    static bool IsOn() { return instance && instance->isInstructionClick; }
    // The zoom step is done (by the wheel, a pinch, "+" or "-", or its hint's own button): the orbit
    // step's hint takes its place and the zoom controls lock again. Only while the zoom hint is up.
    static void ZoomStepDone();
    // Shows or hides a hint (none when the tour is off).
    static void Hint(engine::Ref<engine::GameObject> InstructionDataScriptFriction::*hint, bool on);
};

// The way between the module's scenes (the lab, the drop bench, the older bench), by their names.
class SceneSwitch : public Lab::Thin<SceneSwitch, kit::SceneSwitch, "SceneSwitch"> {};

// Makes a control usable or not (a missing one is skipped: the scene's layout decides what it has).
void Usable(engine::Selectable* control, bool on);
// The button on a control's object (none without one).
engine::Button* ButtonOn(const engine::Ref<engine::GameObject>& go);

}  // namespace Friction
