#pragma once
// Paper chromatography: the marker pen puts an ink dot on the paper, the paper goes onto its rod,
// the rod lowers it into the solvent and the chromatogram develops step by step (the solvent
// front and three colour spots climbing) while a timer runs; four distances and three Rf values
// are then typed and marked against the key.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/seperation/LabFrame.h"

namespace engine {
class Button;
class Image;
class InputField;
}  // namespace engine

namespace Seperation {

// The solvent's distance, then the three spots' (cm), and their Rf values (each spot's distance over
// the solvent's 9.5, to two places).
inline constexpr std::array<const char*, 4> kDistanceKey{"9.5", "1.5", "5.5", "9"};
inline constexpr std::array<const char*, 3> kRfKey{"0.16", "0.58", "0.95"};
// The chromatogram's progress per physics step.
inline constexpr float kDevelopStep = 0.00015f;
// "mm : ss" of whole seconds (minutes with at least two digits).
std::string ClockText(float seconds);

class ChromatograpgyScript : public Lab::Thin<ChromatograpgyScript, engine::Behaviour, "ChromatograpgyScript"> {
  public:
    engine::Ref<engine::Button> dragMeButton;
    engine::Ref<engine::GameObject> paperSlidingRod, paperSlidingPos, paperSlidingRodStartPos;
    engine::Ref<engine::Image> chromatographyImage;
    engine::Ref<engine::GameObject> chromatographyTimerText, chromatographyCalculation;
    std::vector<engine::Ref<engine::InputField>> distanceTravelled, rfValue;
    engine::Ref<engine::Button> submitDistanceValueButton, submitRfValueButton;
    engine::Ref<engine::GameObject> rightValuesDistance, rightValuesRf;
    engine::Color rightColor{0.55f, 0.95f, 0.5f, 1}, wrongColor{1, 0.45f, 0.4f, 1};
    // The developing paper on the rod: the wet part and the three spots, with how far each climbs
    // (a share of the paper's length) at full development.
    engine::Ref<engine::GameObject> solventFront;
    std::vector<engine::Ref<engine::GameObject>> spots;
    std::vector<float> spotTravel;
    float frontTravel = 0.1f;
    bool isChromatographyStart = false;
    float fillAmountPaper = 0, timerCount = 0;
    std::string minutes = "00", secounds = "00";

    void FixedUpdate() override;
    // One developing step (each physics step while developing; the tour's skip runs one at once).
    void Develop(float dt);
    void AddPaperInSolution();
    void StartChromatographySimulation();
    void StopChromatography();
    void ObservePaperCHelp();
    void ObserveBoardChelp();
    void SubmitDistanceValue();
    void SubmitRfValues();
    void ResetChromatography();
    void ShowDevelopment();
};

class MarkerController : public Lab::Thin<MarkerController, engine::Behaviour, "MarkerController"> {
  public:
    engine::Ref<engine::GameObject> penObject;
    engine::Vector3 drawPosition;
    bool MoveToPaper = false;

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void DrawDotOnPaper();
    void EnablePaperCollider();
    void ResetPen();

  private:
    engine::Vector3 rest_;
    engine::Routine Draw();
};

class PaperClick : public Lab::Thin<PaperClick, engine::Behaviour, "PaperClick"> {
  public:
    engine::Ref<engine::GameObject> paperObject, inkDot, hungPaper;
    engine::Vector3 standPosition;
    bool MoveToStand = false;

    void Awake() override;
    void OnMouseDown() override;
    void EnableDragMeButton();
    void ResetPaper();
    void SetDot(bool on);

  private:
    engine::Vector3 rest_;
    engine::Routine Carry();
};

// The paper's rod, dragged down by the student to lower the paper into the solvent.
class RodHandle : public Lab::Thin<RodHandle, engine::Behaviour, "RodHandle"> {
  public:
    // How far down (pixels) the drag must go.
    float dragPixels = 30;
    void OnMouseDown() override;
    void OnMouseDrag() override;

  private:
    float pressY_ = 0;
};

}  // namespace Seperation
