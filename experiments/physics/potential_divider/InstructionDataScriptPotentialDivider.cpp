/*
 * Steps the student through circuit 1 by showing one hint and opening one control at a time. A
 * stored key carries the request across a scene reload: InstructionClick writes it, and Start
 * reads it in the fresh scene and hands over to LateInstructions. From then on Update watches the
 * scroll step alone; the later steps move when UIManager or Multimeter calls a hook through
 * Guided(). No step counter exists: progress lives in which hint is visible, which button or
 * collider is open, and the flags isScrollDetected and isBatteryClick, so a hook called out of
 * turn would still show its next hint.
 */
#include "experiments/physics/potential_divider/InstructionDataScriptPotentialDivider.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CameraSwitch.h"
#include "experiments/physics/potential_divider/Circuit1.h"
#include "experiments/physics/potential_divider/CircuitParts.h"
#include "experiments/physics/potential_divider/UIManager.h"

namespace PotentialDivider {

namespace {
constexpr char kTourKey[] = "potentialdivider";

// Shorthand for the null-tolerant setter; despite the name, true opens the button and false locks
// it.
void Lock(const engine::Ref<engine::Button>& b, bool open) { UIManager::SetInteractable(b, open); }

void BackButton(bool open) {
    if (UIManager* ui = UIManager::instance.get())
        if (ui->backButton)
            if (auto* b = ui->backButton->GetComponent<engine::Button>()) b->interactable = open;
}

void BatteryCollider(bool on) {
    if (Battery* b = Battery::instance.get())
        if (b->batteryCol) b->batteryCol->set_enabled(on);
}

void ResistorCollider(bool on) {
    if (Resistor* r = Resistor::instance.get())
        if (r->resistorCol) r->resistorCol->set_enabled(on);
}

// The hint just served hidden and the next one shown.
void Next(const engine::Ref<engine::GameObject>& done, const engine::Ref<engine::GameObject>& next) {
    kit::Show(done, false);
    kit::Show(next, true);
}
}  // namespace

// The instance can exist in the unguided lab too, so the flag decides. Callers test the result for
// null, which turns their hooks into no-ops outside the tour.
InstructionDataScriptPotentialDivider* InstructionDataScriptPotentialDivider::Guided() {
    auto* tour = instance.get();
    return tour && tour->isInstructionClick ? tour : nullptr;
}

void InstructionDataScriptPotentialDivider::Start() {
    // Remembered before any scrolling, so that ScrollCkt measures a distance from here and not an
    // absolute position, and can put the list back.
    if (startingImageCkt) listStartY_ = startingImageCkt->anchoredPosition.y;
    if (engine::Prefs::GetString(kTourKey) == "1") {
        LateInstructions();
        // Cleared as soon as it is used: the next reload, such as the one ExitInstructinoMode asks
        // for, then comes up as the plain lab.
        engine::Prefs::SetString(kTourKey, "0");
    }
}

void InstructionDataScriptPotentialDivider::Update() { ScrollCkt(); }

// Sets the request before the reload, because it is the Start of the reloaded scene that reads it.
// The tour thus begins with an empty bench state and not on top of the student's half-finished
// work.
void InstructionDataScriptPotentialDivider::InstructionClick() {
    engine::Prefs::SetString(kTourKey, "1");
    engine::SceneManager::ReloadActiveScene();
}

void InstructionDataScriptPotentialDivider::ExitInstructinoMode() {
    engine::SceneManager::ReloadActiveScene();
}

// Puts the lab into guided mode: the flag goes up, the objective panel slides in, and the controls
// below are locked for the hooks to open again one by one.
void InstructionDataScriptPotentialDivider::LateInstructions() {
    UIManager* ui = UIManager::instance.get();
    if (ui) ui->TemplatePanelClicked();
    isInstructionClick = true;
    kit::Show(instructionImage, true);
    kit::Show(instructionButton, false);
    kit::Show(exitInstruction, true);
    kit::Show(objectivePanel, true);
    if (objectiveTransform) engine::DOAnchorPos(objectiveTransform.get(), objectiveTarget, 1);
    if (postProcessVolume && instructionModeProfile) postProcessVolume->set_profile(instructionModeProfile);
    // The tour's hints lead: the guidance's own hint would ask for a control the tour has locked. It
    // stands aside for the whole load (a start of its own after this one shows nothing either), and
    // the circuit the student chooses in the tour still moves it on; leaving reloads the lab.
    kit::TourTakesTheLead();
    // All the circuit buttons close here, and ScrollCkt later opens just the first, so the student
    // cannot load another circuit from this list.
    for (auto& b : cktButtons) Lock(b, false);
    if (CameraSwitch* views = CameraSwitch::instance.get())
        for (auto* b : {&views->frontButton, &views->leftButton, &views->topButton, &views->rightButton})
            Lock(*b, false);
    if (ui)
        for (auto* b :
             {&ui->infoButton, &ui->allowReEnterButton, &ui->validationButton, &ui->measurementButton})
            Lock(*b, false);
    BackButton(false);
}

// Raising isScrollDetected arms ScrollCkt, which Update calls each frame and which returns at once
// until then.
void InstructionDataScriptPotentialDivider::ObjectiveNextClick() {
    kit::Show(objectivePanel, false);
    isScrollDetected = true;
    kit::Show(scrollCktI, true);
}

void InstructionDataScriptPotentialDivider::ScrollCkt() {
    if (!isScrollDetected || !startingImageCkt) return;
    // The distance is latched, so scrolling back before letting go does not undo it. With a start
    // of 20 and a scrollDistance of 150, reaching 170 sets the flag, and a release at 90 still
    // completes the step.
    if (startingImageCkt->anchoredPosition.y - listStartY_ >= scrollDistance) scrolledFar_ = true;
    if (!scrolledFar_) return;
    // The step ends when the student lets go: put back at its top under a drag still going on, the
    // list was carried off again and circuit 1 stood out of sight beside "Now choose Circuit 1".
    engine::Transform* view = startingImageCkt->parent();
    // A list without a ScrollRect in its parent counts as not being dragged, so the step ends in
    // the same frame the distance is reached.
    auto* list = view ? view->gameObject()->GetComponent<engine::ScrollRect>() : nullptr;
    if (list && list->isDragging()) return;
    scrolledFar_ = false;
    kit::Show(scrollCktI, false);
    if (!cktButtons.empty()) Lock(cktButtons[0], true);
    kit::Show(clickCktOneI, true);
    // Disarms the step, or the next frames would go on testing the list after circuit 1 has been
    // offered.
    isScrollDetected = false;
    // The list goes back to its top, so circuit 1 shows where the hint points.
    startingImageCkt->anchoredPosition.y = listStartY_;
}

// Does by code what picking the second resistor of circuit 1 does by hand. The selection has to
// come before ResistorClicked, which reads the slider's position from the selected part.
void InstructionDataScriptPotentialDivider::ResistorClick() {
    Circuit1* c = Circuit1::instance.get();
    if (!c || !c->resistor2) return;
    c->resistor2->SetColorCode(1);
    if (AppManager* app = AppManager::instance.get()) {
        app->Select(c->resistor2->gameObject());
        if (UIManager* ui = UIManager::instance.get()) ui->ResistorClicked();
        app->ApplyOutlineShader();
    }
}

// Sets position 3, which is 30 ohm. The slider is moved without notifying and the handler is then
// called directly, so the change is applied once, even if the slider already stood at 3.
void InstructionDataScriptPotentialDivider::ResisterValueChange() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    ui->selectedValue = 3;
    if (ui->resistorSlider) ui->resistorSlider->SetValueWithoutNotify(3);
    ui->OnResistorValueChange();
}

void InstructionDataScriptPotentialDivider::BatteryClickInstruction() {
    Circuit1* c = Circuit1::instance.get();
    AppManager* app = AppManager::instance.get();
    if (!c || !c->battery || !app) return;
    app->Select(c->battery->gameObject());
    if (UIManager* ui = UIManager::instance.get()) ui->BatteryClicked();
}

void InstructionDataScriptPotentialDivider::BatteryValueChangeInstruction() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) return;
    // Position 1 is the 12 V row; the direct call below stores it in the selected battery and
    // reaches BatteryAt12Volts.
    if (ui->batterySlider) ui->batterySlider->SetValueWithoutNotify(1);
    ui->OnBatteryValueChange();
}

// ---- hooks: each ends its hint's row ----

void InstructionDataScriptPotentialDivider::CircuitLoaded() {
    // LoadCircuitModel calls this after AllowReEnterValue, which has just made the answer and
    // measurement buttons interactable. They are therefore locked again here; called earlier, the
    // locks would be undone.
    kit::Show(clickCktOneI, false);
    if (UIManager* ui = UIManager::instance.get()) {
        Lock(ui->infoButton, true);
        for (auto* b : {&ui->allowReEnterButton, &ui->validationButton, &ui->measurementButton})
            Lock(*b, false);
    }
    BackButton(false);
    // Both parts stay unpickable until their own step: FrontViewTaken opens the resistor and
    // PanelClosed opens the battery.
    BatteryCollider(false);
    ResistorCollider(false);
    kit::Show(clickInfoI, true);
}

void InstructionDataScriptPotentialDivider::InformationShown() {
    if (UIManager* ui = UIManager::instance.get()) Lock(ui->infoButton, false);
    kit::Show(clickInfoI, false);
    if (CameraSwitch* views = CameraSwitch::instance.get()) Lock(views->frontButton, true);
    kit::Show(cameraFrontClickI, true);
}

void InstructionDataScriptPotentialDivider::FrontViewTaken() {
    if (CameraSwitch* views = CameraSwitch::instance.get()) Lock(views->frontButton, false);
    kit::Show(cameraFrontClickI, false);
    ResistorCollider(true);
    kit::Show(resistorClickI, true);
}

void InstructionDataScriptPotentialDivider::ColourBandsChanged() { ResistorPanelOpened(); }

// Serves both the panel opening and a change of the colour bands, so whichever comes first moves
// the step on and the other finds the hint gone.
void InstructionDataScriptPotentialDivider::ResistorPanelOpened() {
    // Only from the resistor's first hint: a later change of the bands (past 30 ohm) leaves the
    // hint where the step stands.
    if (!resistorClickI || !resistorClickI->activeSelf()) return;
    ResistorCollider(false);
    Next(resistorClickI, resistorValueChangeI);
}

void InstructionDataScriptPotentialDivider::ResistorAt30Ohm() {
    Next(resistorValueChangeI, resistorCloesValueI);
}

void InstructionDataScriptPotentialDivider::PanelClosed() {
    // The same event ends two steps, and isBatteryClick tells them apart. Before a battery has
    // been picked, the closing panel was the resistor's, so the battery is offered; afterwards it
    // leads to the answer.
    if (!isBatteryClick) {
        kit::Show(resistorCloesValueI, false);
        BatteryCollider(true);
        kit::Show(batteryclickI, true);
        return;
    }
    if (UIManager* ui = UIManager::instance.get()) Lock(ui->validationButton, true);
    Next(batteryValueCloseI, quizI);
}

void InstructionDataScriptPotentialDivider::BatteryPicked() {
    // Must be set before the panel closes, since PanelClosed chooses its branch by it.
    isBatteryClick = true;
    BatteryCollider(false);
    Next(batteryclickI, batteryValueChangeI);
}

void InstructionDataScriptPotentialDivider::BatteryAt12Volts() {
    Next(batteryValueChangeI, batteryValueCloseI);
}

void InstructionDataScriptPotentialDivider::AnswerPanelToggled() {
    // CheckValidation has just gone through PanelClosed, which opened this button and showed
    // quizI. Locking it and moving on to enterValueI here settles the step, both when the panel
    // opens and when a submit closes it.
    if (UIManager* ui = UIManager::instance.get()) Lock(ui->validationButton, false);
    Next(quizI, enterValueI);
}

// Comes at the end of an accepted submit, after the toggle above has shown enterValueI again, so
// that hint is the one to hide.
void InstructionDataScriptPotentialDivider::AnswerSubmitted() { Next(enterValueI, resistorValueMeasureI); }

void InstructionDataScriptPotentialDivider::FirstResistorMeasured() {
    Next(resistorValueMeasureI, multimeterClickI);
}

void InstructionDataScriptPotentialDivider::MeterTurnedToResistance() {
    Next(multimeterClickI, currentValueCheckI);
}

void InstructionDataScriptPotentialDivider::CircuitCurrentMeasured() {
    Next(currentValueCheckI, instructionDoneMI);
}

}  // namespace PotentialDivider
