#pragma once
// The separation bench: the selector that switches the live experiment (simple distillation,
// chromatography, centrifugation, fractional distillation), the bench's screen controls (time
// speed, pause, labels, reset, the way back) and the guided tour through the four experiments.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/seperation/LabFrame.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
class Slider;
class RectTransform;
class Collider;
}  // namespace engine

namespace Seperation {

// The experiments in the order of the selection buttons.
enum class Method { SimpleDistillation = 0, Chromatography = 1, Centrifugation = 2, FractionalDistillation = 3 };

// Shows or hides a part's colliders (clicks on it then do nothing).
void SetClickable(engine::GameObject* go, bool on);
// Locks or unlocks a screen control.
void SetLocked(engine::Button* b, bool locked);
void SetLocked(engine::Slider* s, bool locked);
// A tour hint swapped: `hide` taken down and `show` put up, only while the tour runs.
void TourSwap(engine::GameObject* hide, engine::GameObject* show);
// The tour is running.
bool InTour();
// A finish message slid up into view (shown first), or back down out of it (hidden once there).
void SlideMessage(engine::RectTransform* message, bool in);

class SelectSeperationTypes : public Lab::Thin<SelectSeperationTypes, engine::Behaviour, "SelectSeperationTypes"> {
  public:
    engine::Ref<engine::GameObject> classRoomPrefab;
    engine::Ref<engine::GameObject> simpleDistillationObject, chromatographyObject, centrifugeObject,
        fractionalDistillationObject;
    bool isSimpleDistillation = false, isChromatography = false, isCentrifuge = false,
         isFractionalDistillation = false;
    std::vector<engine::Ref<engine::GameObject>> seperationMethodsSoftBoard;
    std::vector<engine::Ref<engine::GameObject>> separationTypeLabels;
    engine::Ref<engine::GameObject> gameSpeedControlButtons;
    engine::Ref<engine::GameObject> objectMouseOver;
    // The orbit radius the bench opens with.
    float openingDistance = 3.8f;

    void Start() override;

    void SimpleDistillation() { Select(Method::SimpleDistillation); }
    void Chromatography() { Select(Method::Chromatography); }
    void Centrifugation() { Select(Method::Centrifugation); }
    void FractionalDistillationType() { Select(Method::FractionalDistillation); }
    void EnableSimpleDistillation() { Enable(Method::SimpleDistillation); }
    void EnableChromatography() { Enable(Method::Chromatography); }
    void EnableCentrifugation() { Enable(Method::Centrifugation); }
    void EnableFractionalDistillation() { Enable(Method::FractionalDistillation); }
    void SeperationDisable();

    static bool Live(Method m);

  private:
    void Select(Method m);
    void Enable(Method m);
};

class UIManangerSeperation : public Lab::Thin<UIManangerSeperation, engine::Behaviour, "UIManangerSeperation"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> seperationButtons;
    engine::Color clickColor{0.95f, 0.7f, 0.2f, 1}, unClickColor{1, 1, 1, 1};
    engine::Ref<engine::GameObject> hideLabelsMouseOver, showHideLabelsContainer, showHideButtonsContainer,
        showLabelButton, hideLabelsButton, backButton;
    engine::Ref<engine::Button> resetButton, fastForward, backWordButton;
    float speedFactor = 0.25f;
    bool isPauseGame = false;
    engine::Ref<engine::GameObject> pausePlayButton;
    std::string pauseImage = "Pause", playImage = "Play";
    int observeCHelpDelay = 8;
    bool chromatographyCHelp = false, centrifugationCHelp = false;
    // The name labels of each experiment's apparatus (in the order of the selection buttons),
    // shown with the labels container for the live experiment only.
    std::vector<engine::Ref<engine::GameObject>> labelGroups;
    // The speed a pause interrupted, given back when the bench resumes.
    float speedBeforePause = 1;

    void Awake() override;
    void Start() override;

    void Slowspeed();
    void FastSpeed();
    void PausePlayGame();
    void ShowLabels();
    void HideLabels();
    void Reset();
    void ApplicationQuit();
    void ObserveRulerCHelp();

    engine::Button* SelectionButton(Method m) const;
};

// The guided tour: the kit's tour (its camera lesson: left view, front view, zoom, orbit) followed
// by the chain of hints through the four experiments, one hint at a time, every control that is
// not the next one locked.
class InstructionDataScriptSeparation
    : public Lab::Thin<InstructionDataScriptSeparation, kit::GuidedTour, "InstructionDataScriptSeparation"> {
  public:
    engine::Ref<engine::GameObject> instructionMode;
    engine::Ref<engine::GameObject> thermometerClickI, waterInClickI, burnerOnClickI, burnerSliderClickI,
        observeTempreturevalueI, resetExperiment, chromatographyClickI, penClickI, paperClickI, dragMeClickI,
        beakerZoomInI, beakerZoomOutI, obeserChromatographyI, entersolventValueI, clickDistanceButtonI,
        fastForwardClickI, enterRfValueI, clickRfValueButtonI, centrifugationClickI, mudTestTubeClickI,
        milkTEstTubeClickI, centrifugeButtonClickI, centrifugeSpeedClickI, observeTimerI,
        mudTubeAfeterCentrifugeClickI, milkTUbeAfterCentrifugeClickI, fractionalClickI, towerClickI,
        furnanceClickI, enterValueI, pressSubmitButtonI, furnanceButtonOnI, zoomTowerLayerClickI,
        zoomOutTowerLAyerClickI, observeFractionalI, instructionDoneMessege;
    // Everything the tour locks when it starts.
    std::vector<engine::Ref<engine::Button>> lockedAtStart;
    engine::Ref<engine::Slider> zoomSlider;

    void BurnerLevelSpeedInstruction();
    void CentrifugeSpeedInstruction();
    void SkipObserver();
    void FastForward();
    void SkipChromatographyObserver();
    void SkipCentrifugation();
    void SkipFractional();
    // The acetone tube opened to the student, after the orbit lesson by the button or the mouse.
    void OpenFirstExperiment();

  protected:
    void BeforeTourStarts() override;
    void AfterTourStarts() override;
    void AfterOrbitLesson() override { OpenFirstExperiment(); }
};

}  // namespace Seperation
