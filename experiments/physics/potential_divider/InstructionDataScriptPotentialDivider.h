#pragma once
// The guided tour of the divider lab: requested by the key "potentialdivider" ("1") and a reload,
// it locks the controls and leads the student once through circuit 1, one hint at a time: scroll
// the list, choose circuit 1, the information view, the front view, a resistor to 30 ohm, the
// battery to 12 V, the answer, and the meter across R1, on resistance and at the current point.
// The frame's classes call its hooks (below) only while guided mode is on.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "experiments/physics/potential_divider/LabFrame.h"

namespace engine {
class Button;
class PostProcessProfile;
class PostProcessVolume;
class RectTransform;
}  // namespace engine

namespace PotentialDivider {

class InstructionDataScriptPotentialDivider
    : public Lab::Thin<InstructionDataScriptPotentialDivider, engine::Behaviour,
                       "InstructionDataScriptPotentialDivider"> {
  public:
    engine::Ref<engine::GameObject> objectivePanel;
    engine::Ref<engine::RectTransform> objectiveTransform;
    engine::Ref<engine::GameObject> scrollCktI, clickCktOneI, cameraLeftClickI, cameraFrontClickI, clickInfoI,
        resistorClickI, resistorValueChangeI, resistorCloesValueI, resistorValueMeasureI, multimeterClickI,
        batteryclickI, batteryValueChangeI, batteryValueCloseI, quizI, enterValueI, resitorValueCheckOneI,
        resistorValueTwoI, currentValueCheckI, instructionDoneMI;
    engine::Ref<engine::GameObject> instructionImage;
    engine::Ref<engine::GameObject> instructionButton, exitInstruction;
    std::vector<engine::Ref<engine::Button>> cktButtons;
    engine::Ref<engine::RectTransform> startingImageCkt;
    // How far (in the list's own units) the list must be scrolled up for the scroll step.
    float scrollDistance = 150;
    // Where the objective panel slides to when the tour starts.
    engine::Vector2 objectiveTarget{0, -1250};
    bool isInstructionClick = false;
    bool isScrollDetected = false;
    bool isBatteryClick = false;
    std::shared_ptr<engine::PostProcessProfile> instructionModeProfile;
    engine::Ref<engine::PostProcessVolume> postProcessVolume;

    // The tour while guided mode is on, else none.
    static InstructionDataScriptPotentialDivider* Guided();

    void Start() override;
    void Update() override;
    void InstructionClick();
    void ExitInstructinoMode();
    void ObjectiveNextClick();
    void ScrollCkt();
    void ResistorClick();
    void ResisterValueChange();
    void BatteryClickInstruction();
    void BatteryValueChangeInstruction();
    void LateInstructions();

    // ---- hooks ----
    void CircuitLoaded();
    void InformationShown();
    void FrontViewTaken();
    void ColourBandsChanged();
    // The resistor's panel opened by picking a resistor on the bench: the step moves on to its value.
    void ResistorPanelOpened();
    void ResistorAt30Ohm();
    void PanelClosed();
    void BatteryPicked();
    void BatteryAt12Volts();
    void AnswerPanelToggled();
    void AnswerSubmitted();
    void FirstResistorMeasured();
    void MeterTurnedToResistance();
    void CircuitCurrentMeasured();

  private:
    float listStartY_ = 0;
    bool scrolledFar_ = false;  // the list was scrolled far enough; the step ends when it is let go
};

}  // namespace PotentialDivider
