/*
 * Runs the bench: it loads circuits, edits the selected part, takes the answer and moves the
 * camera between views. Slider positions pass through the two value tables into whichever part
 * AppManager holds as selected, so a part must be selected before its panel opens. The circuit on
 * the bench is a disposable copy of a prefab, rebuilt by ResetTemplate, which is why methods ask
 * ActiveCircuit afresh after a rebuild. Most actions end by telling the tour and the guidance what
 * happened, and those calls come after the buttons and panels have been set, because the tour
 * changes them again.
 */
#include "experiments/physics/potential_divider/UIManager.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CameraSwitch.h"
#include "experiments/physics/potential_divider/Circuit.h"
#include "experiments/physics/potential_divider/CircuitParts.h"
#include "experiments/physics/potential_divider/InstructionDataScriptPotentialDivider.h"
#include "experiments/physics/potential_divider/Multimeter.h"

namespace PotentialDivider {

namespace {
// Each row pairs a voltage with the battery's own current, and the row number is the slider
// position: position 1 gives 12 V and 2 A.
constexpr BatteryRow kBatteries[] = {{9, 1.5f}, {12, 2}, {15, 2.5f}};
// 30 ohm has bands of its own (orange, black, black), so the bands always read the value shown.
constexpr ResistorRow kResistors[] = {{0, -1}, {10, 1}, {20, 2}, {30, 5}, {39, 3}, {51, 4}};

InstructionDataScriptPotentialDivider* Tour() { return InstructionDataScriptPotentialDivider::Guided(); }
}  // namespace

const BatteryRow* BatteryAt(int position) {
    return position >= 0 && position < 3 ? &kBatteries[position] : nullptr;
}
// Null outside 0 to 5, which covers the -1 that stands for a missing slider. The row's colour code
// is not its position: position 3 is 30 ohm with code 5, position 4 is 39 ohm with code 3.
const ResistorRow* ResistorAt(int position) {
    return position >= 0 && position < 6 ? &kResistors[position] : nullptr;
}
// Compares whole volts, so 12.4 still finds position 1. A voltage not in the table falls back to
// position 0, the 9 V row.
int BatteryPosition(float volts) {
    for (int i = 0; i < 3; ++i)
        if (static_cast<int>(volts) == static_cast<int>(kBatteries[i].volts)) return i;
    return 0;
}
// The same lookup for resistors; an unlisted value such as 25 also gives 0, which here is the
// position of the 0 ohm wire.
int ResistorPosition(float ohms) {
    for (int i = 0; i < 6; ++i)
        if (static_cast<int>(ohms) == kResistors[i].ohms) return i;
    return 0;
}

void UIManager::SetInteractable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

void UIManager::Awake() {
    Thin::Awake();
    engine::Time::timeScale = 1;
    if (engine::Camera* cam = engine::Camera::main()) {
        mainCamera = cam;
        cameraMovementScript = cam->gameObject()->GetComponent<CameraMovement>();
    }
    // In a browser build the back button is hidden.
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManager::Start() {
    // Nothing to answer, measure or look at close up before a circuit stands on the bench: Submit
    // with none took the student to the top view of an empty board with the meter up and no verdict.
    if (!ActiveCircuit())
        for (auto* b : {&validationButton, &measurementButton, &infoButton}) SetInteractable(*b, false);
    if (batterySlider) batterySlider->onValueChanged.AddListener([this](float) { OnBatteryValueChange(); });
    if (resistorSlider)
        resistorSlider->onValueChanged.AddListener([this](float) { OnResistorValueChange(); });
}

// Null both with an empty bench and when the template carries no Circuit. The result dies with the
// template, so it must not be kept across ResetTemplate.
Circuit* UIManager::ActiveCircuit() const {
    return activeTemplate ? activeTemplate->GetComponent<Circuit>() : nullptr;
}

// The message's parent is the box around it; hiding that takes the frame away together with the
// text.
engine::GameObject* UIManager::VerdictBox() const {
    if (!circuitFinalMessage) return nullptr;
    engine::Transform* parent = circuitFinalMessage->gameObject()->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

// The frame's animator parameters, and the panel each one shows.
void UIManager::SetFlag(const std::string& parameter, bool on) {
    // Three of the parameters also switch a panel, and do so even when there is no Animator.
    // Others, such as CameraAtCircuit, reach the animator alone. The names are matched as text, so
    // a misspelt one would leave its panel unchanged.
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetBool(parameter, on);
    if (parameter == "batteryClicked") kit::Show(batteryUI, on);
    if (parameter == "resistorClicked") kit::Show(resistorUI, on);
    if (parameter == "ValidationPanelClicked") kit::Show(validationPanel, on);
}

// Callers use 0 to bring the meter up and -1000 to put it away.
void UIManager::MoveMultimeter(float y) {
    if (multimeter) engine::DOAnchorPos(multimeter.get(), {0, y}, 1);
}

// With world false the pose's localPosition is taken as the target, so the number depends on how
// the pose is parented; the rotation is read in world angles either way.
void UIManager::GlideCamera(engine::Transform* pose, bool world, bool turn, float seconds) {
    if (!pose || !mainCamera) return;
    engine::Transform* cam = mainCamera->gameObject()->transform();
    engine::DOMove(cam, world ? pose->position() : pose->localPosition, seconds);
    if (turn) engine::DORotate(cam, pose->eulerAngles(), seconds);
}

// ---- circuits ----

void UIManager::LoadCircuitModel(int index) {
    // The index has to fit all three lists before anything is torn down, so a bad one leaves the
    // present circuit standing. It counts from 0 while the report counts from 1: index 5 is
    // reported as circuit 6.
    AppManager* app = AppManager::instance.get();
    if (!app || index < 0 || index >= static_cast<int>(app->templatePrefabs.size()) ||
        index >= static_cast<int>(app->circuitImages.size()) ||
        index >= static_cast<int>(app->templateFormulas.size())) {
        kit::ReportMissing("circuit " + std::to_string(index + 1) + " in AppManager's three lists", this);
        return;
    }
    // The edit panels of the circuit going away go with it: left open, they would edit a part no longer
    // on the bench.
    SetFlag("resistorClicked", false);
    SetFlag("batteryClicked", false);
    // The selection is dropped before the circuit is destroyed, as it may be one of that circuit's
    // parts.
    app->Select(nullptr);
    if (activeTemplate) {
        engine::Destroy(activeTemplate.get());
        activeTemplate = nullptr;
    }
    if (activeCircuitImage) engine::Destroy(activeCircuitImage.get());
    if (activeFormulaImage) engine::Destroy(activeFormulaImage.get());
    // Set before ResetTemplate, which picks the prefab by this index.
    currentCircuitIndex = index;
    ResetTemplate();
    // Gives null when the picture or its holder is missing, and the load goes on without it. The
    // copy is switched on explicitly, since its source may be kept inactive.
    auto copy = [](const engine::Ref<engine::GameObject>& original,
                   const engine::Ref<engine::GameObject>& holder) {
        if (!original || !holder) return static_cast<engine::GameObject*>(nullptr);
        engine::GameObject* c = engine::Instantiate(original.get(), holder->transform());
        c->SetActive(true);
        return c;
    };
    activeFormulaImage = copy(app->templateFormulas[index], app->formulaSourceImage);
    activeCircuitImage = copy(app->circuitImages[index], app->circuitSourceImage);
    TemplatePanelClicked();
    // Leaves cameraIsOnTop false whichever branch it takes, so the information button on the next
    // line comes on. It also rebuilds the template once more.
    AllowReEnterValue();
    SetInteractable(infoButton, !cameraIsOnTop);
    // Asked for here and not earlier: the circuit that stood before AllowReEnterValue has been
    // replaced.
    if (Circuit* c = ActiveCircuit()) c->ResetBattery();
    if (auto* tour = Tour()) tour->CircuitLoaded();
    // Follows kCircuitShown, which TemplatePanelClicked reported above, so the two guidance steps
    // arrive in their listed order.
    kit::ReportStep(kCircuitChosen);
}

void UIManager::TemplatePanelClicked() {
    // The tour also calls this at its start, when the bench may be empty; the animation is then
    // left out, but the meter is still put away and the step reported.
    if (activeTemplate)
        if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger("panelClicked");
    MoveMultimeter(-1000);
    kit::ReportStep(kCircuitShown);
}

// Gives the student a fresh circuit to work on. On the bench a rebuild is enough; from the top
// view the camera and the meter have to go back as well.
void UIManager::AllowReEnterValue() {
    MoveMultimeter(-1000);
    kit::Show(VerdictBox(), false);
    if (!cameraIsOnTop) {
        ResetTemplate();
        ResetAllBatteryTextures();
        SetInteractable(validationButton, true);
        SetInteractable(measurementButton, true);
        return;
    }
    // Comes before ResetTemplate, so that the clicks under the resistors are switched off on the
    // circuit they were switched on for. The meter reset below likewise still finds that circuit
    // for its marks.
    MoveCameraToOriginal();
    SetInteractable(infoButton, true);
    SetInteractable(validationButton, true);
    SetInteractable(measurementButton, true);
    if (Multimeter* meter = Multimeter::instance.get()) meter->ResetMultimeter();
    ResetTemplate();
    ResetAllBatteryTextures();
    // Circuit 1 alone ties this to the guidance: when the guidance waits for the return to the
    // bench the step is reported, otherwise it is sent to the measuring step.
    if (currentCircuitIndex == 0) {
        if (kit::AtStep(kReEnter))
            kit::ReportStep(kReEnter);
        else
            kit::JumpToStep(kMeasureMode);
    }
}

// Replaces the circuit by a new copy of its prefab, which discards every edit, including resistors
// swapped for a wire. With no valid index or prefab the bench is left empty.
void UIManager::ResetTemplate() {
    if (mainCamera) mainCamera->fieldOfView = 60;
    if (activeTemplate) engine::Destroy(activeTemplate.get());
    activeTemplate = nullptr;
    AppManager* app = AppManager::instance.get();
    if (!app || currentCircuitIndex < 0 ||
        currentCircuitIndex >= static_cast<int>(app->templatePrefabs.size()) ||
        !app->templatePrefabs[currentCircuitIndex])
        return;
    engine::GameObject* c = engine::Instantiate(app->templatePrefabs[currentCircuitIndex].get(),
                                                circuitPlace ? circuitPlace.get() : nullptr);
    c->SetActive(true);
    activeTemplate = c;
    // Whatever was selected belonged to the circuit just destroyed, so the edit methods must not
    // find it.
    if (app->selectedComponent) app->Select(nullptr);
}

void UIManager::ResetAllBatteryTextures() {
    if (Circuit* c = ActiveCircuit()) c->ResetBattery();
}

// ---- edit panels ----

float UIManager::GetValueFromBattery(engine::GameObject* battery) const {
    Battery* b = battery ? battery->GetComponent<Battery>() : nullptr;
    return b ? static_cast<float>(BatteryPosition(b->voltageValue)) : 0.f;
}

float UIManager::GetValueFromResistor(engine::GameObject* resistor) const {
    Resistor* r = resistor ? resistor->GetComponent<Resistor>() : nullptr;
    return r ? static_cast<float>(ResistorPosition(r->resistance)) : 0.f;
}

// The slider is set from the selected battery, so the panel opens on the value the part already
// has; a 15 V battery gives position 2. The selection must therefore be made before the call.
void UIManager::BatteryClicked() {
    AppManager* app = AppManager::instance.get();
    if (batterySlider && app) batterySlider->set_value(GetValueFromBattery(app->selectedComponent.get()));
    SetFlag("resistorClicked", false);
    SetFlag("batteryClicked", true);
    // Tells the tour that a battery was picked, which decides what the next closing panel means to
    // it.
    if (auto* tour = Tour()) tour->BatteryPicked();
    kit::ReportStepAtGate(kPickBattery);
}

void UIManager::ResistorClicked() {
    AppManager* app = AppManager::instance.get();
    if (resistorSlider && app) resistorSlider->set_value(GetValueFromResistor(app->selectedComponent.get()));
    SetFlag("resistorClicked", true);
    SetFlag("batteryClicked", false);
    if (auto* tour = Tour()) tour->ResistorPanelOpened();
}

void UIManager::OnBatteryValueChange() {
    // The slider's value is cut to a whole number, and a missing slider gives -1, for which
    // BatteryAt finds no row.
    const int position = batterySlider ? static_cast<int>(batterySlider->value()) : -1;
    const BatteryRow* row = BatteryAt(position);
    if (!row) return;
    StoreAndReflectValueInBattery(row->volts, row->current);
    // Position 1 is 12 V, the value the tour asks for; the hook runs after the battery has stored
    // it.
    if (position == 1)
        if (auto* tour = Tour()) tour->BatteryAt12Volts();
}

void UIManager::StoreAndReflectValueInBattery(float value, float currentValue) {
    AppManager* app = AppManager::instance.get();
    Battery* b = app && app->selectedComponent ? app->selectedComponent->GetComponent<Battery>() : nullptr;
    // The exact comparison works because the values come from the table as whole numbers that a
    // float holds exactly. Any other value, or a selection that is not a battery, changes nothing.
    if (!b || (value != 9 && value != 12 && value != 15)) return;
    b->ShowModel(value);
    b->voltageValue = value;
    b->currentValue = currentValue;
    if (b->batteryUI) kit::SetText(b->batteryUI.get(), kit::FormatGeneral(value) + "V");
}

// Traced for position 3: selectedValue becomes 3, the resistor gets 30 ohm and colour code 5, and
// the tour moves on. It serves the slider's listener and the tour's direct call alike.
void UIManager::OnResistorValueChange() {
    const int position = resistorSlider ? static_cast<int>(resistorSlider->value()) : -1;
    const ResistorRow* row = ResistorAt(position);
    if (!row) return;
    selectedValue = position;
    StoreValueInResistor(row->ohms, row->colourCode);
    if (position == 3)
        if (auto* tour = Tour()) tour->ResistorAt30Ohm();
}

void UIManager::StoreValueInResistor(int value, int index) {
    AppManager* app = AppManager::instance.get();
    engine::GameObject* sel = app ? app->selectedComponent.get() : nullptr;
    Resistor* r = sel ? sel->GetComponent<Resistor>() : nullptr;
    if (!r) return;
    // A positive value is an ordinary edit, refused while the resistor is hidden. Zero takes the
    // path below, where the row's colour code of -1 is not used.
    if (value > 0) {
        if (!sel->activeInHierarchy()) return;
        r->resistance = static_cast<float>(value);
        if (r->resistorUI) kit::SetText(r->resistorUI.get(), std::to_string(value) + "\u03A9");
        r->SetColorCode(index);
        return;
    }
    // 0 ohm: a wire takes the resistor's place until the circuit is rebuilt.
    kit::Show(r->wire, true);
    // Hides the resistor without destroying it, so its fields can still be written below.
    kit::Show(sel, false);
    // The whole name card goes, its post with it (the value's parent is only the card's face).
    if (r->resistorUI)
        if (engine::Transform* face = r->resistorUI->gameObject()->transform()->parent())
            kit::Show((face->parent() ? face->parent() : face)->gameObject(), false);
    kit::Show(r->resistorOut, false);
    r->resistance = 0;
    r->isDestroyed = true;
    // Last, because it clears the selection that named this resistor and closes the panel of a
    // part no longer on view.
    CloseUI();
}

void UIManager::CloseUI() {
    SetFlag("resistorClicked", false);
    SetFlag("batteryClicked", false);
    if (AppManager* app = AppManager::instance.get()) {
        app->ApplyOriginalShader();
        app->Select(nullptr);
    }
    // Reached by each closing, including the one inside CheckValidation, so the tour has to tell
    // from its own state which panel it was.
    if (auto* tour = Tour()) tour->PanelClosed();
}

// ---- the answer ----

void UIManager::CheckValidation() {
    // A toggle: the same call opens the answer panel and, on submit, closes it.
    validationModeEnabled = !validationModeEnabled;
    CloseUI();
    ValidationPanelAnimation(validationModeEnabled);
    // Must follow CloseUI. In the tour's answer step CloseUI opens the answer button and shows the
    // quiz hint, and this hook then locks the button and moves the hint on; the other way round,
    // both would be left behind.
    if (auto* tour = Tour()) tour->AnswerPanelToggled();
    kit::ReportStep(kOpenAnswer);
}

void UIManager::ValidationPanelAnimation(bool status) { SetFlag("ValidationPanelClicked", status); }

void UIManager::SubmitButtonPressed() {
    // No number typed: the panel stays open and says so (it closed, went to the top view and judged
    // nothing, so a student who typed "six" or nothing was given no word).
    std::optional<float> entered =
        validationPanelInputField ? engine::ParseFloat(validationPanelInputField->text()) : std::nullopt;
    // Stays valid to the end of the method, since neither the camera move nor CheckValidation
    // rebuilds the template.
    Circuit* circuit = ActiveCircuit();
    if (!entered) {
        if (circuit) circuit->ShowMessage("Type a number, as 4.5, then Submit.");
        return;
    }
    SetInteractable(validationButton, false);
    SetInteractable(measurementButton, false);
    // Comes before CheckValidation because it copies validationModeEnabled into AppManager. With
    // the panel open the flag is true, so AppManager keeps true while the toggle on the next line
    // turns the local flag to false; MoveCameraToOriginal later copies the false.
    MoveCameraToTop();
    CheckValidation();
    MoveMultimeter(0);
    // When there is no circuit, or ValidateCircuit returns false, the view is already at the top
    // but the typed text stays and the tour's answer step does not advance.
    if (!circuit || !circuit->ValidateCircuit(*entered)) return;
    SetFlag("CameraAtCircuit", true);
    if (AppManager* app = AppManager::instance.get()) {
        app->ApplyOriginalShader();
        app->Select(nullptr);
    }
    if (validationPanelInputField) validationPanelInputField->set_text("0");
    if (auto* tour = Tour()) tour->AnswerSubmitted();
}

// Uses the answer panel under another title. It goes through the same toggle, so with the panel
// already open it would close it.
void UIManager::ParallelResistorClicked() {
    if (validationPanelTitle)
        kit::SetText(validationPanelTitle.get(), "Enter the simplification value to simplify circuit");
    SetInteractable(validationButton, false);
    CheckValidation();
}

void UIManager::SimplifyCircuit() { SetInteractable(validationButton, false); }

// ---- views ----

void UIManager::MeasurementMode() {
    // Reaches the top view without an answer: the same camera move and meter as a submit, but no
    // verdict, and AppManager receives validationModeEnabled as it stands.
    MoveMultimeter(0);
    SetInteractable(validationButton, false);
    SetInteractable(measurementButton, false);
    MoveCameraToTop();
    SetFlag("CameraAtCircuit", true);
    if (AppManager* app = AppManager::instance.get()) {
        app->ApplyOriginalShader();
        app->Select(nullptr);
    }
    kit::ReportStep(kMeasureMode);
}

// The way back opens exactly as the information view closes, so the two buttons are not both on
// here. The clicks below the resistors are enabled last, on the circuit now on the bench.
void UIManager::MoveCameraToTop() {
    cameraIsOnTop = true;
    SetInteractable(allowReEnterButton, true);
    SetInteractable(infoButton, false);
    if (cameraMovementScript) GlideCamera(cameraMovementScript->topCameraPosition.get(), false, true, 1);
    if (CameraSwitch* views = CameraSwitch::instance.get()) views->NameView("Top View");
    if (AppManager* app = AppManager::instance.get()) app->validationMode = validationModeEnabled;
    if (Circuit* c = ActiveCircuit()) c->EnableClickBelowResistor();
}

// Undoes MoveCameraToTop, with the pose read in world space this time. It leaves the information
// button to its caller; AllowReEnterValue switches it on right after.
void UIManager::MoveCameraToOriginal() {
    cameraIsOnTop = false;
    SetInteractable(allowReEnterButton, false);
    if (cameraMovementScript) GlideCamera(cameraMovementScript->originalCameraPosition.get(), true, true, 1);
    if (CameraSwitch* views = CameraSwitch::instance.get()) views->NameView("Front View");
    if (AppManager* app = AppManager::instance.get()) app->validationMode = validationModeEnabled;
    if (Circuit* c = ActiveCircuit()) c->DisableClickBelowReistor();
    SetFlag("CameraAtCircuit", false);
}

void UIManager::ShowInformation() {
    // The state before the flip chooses the direction: off goes to the information pose, on goes
    // back to the front camera's pose. Without a CameraSwitch the glide takes 1, and the way back
    // has no pose to go to, so only the flag changes.
    const bool wasOn = cameraIsShowingInfo;
    cameraIsShowingInfo = !cameraIsShowingInfo;
    CameraSwitch* views = CameraSwitch::instance.get();
    const float seconds = views ? views->camRotationSpeed : 1.f;
    if (!wasOn) {
        if (cameraMovementScript)
            GlideCamera(cameraMovementScript->infoCameraPosition.get(), false, true, seconds);
        if (views) views->NameView("Info View");
    } else if (views && views->frontCamGO) {
        GlideCamera(views->frontCamGO->transform(), false, true, seconds);
        views->NameView("Front View");
    }
    // Runs in both directions; in the tour the hook locks the information button, so one press is
    // enough to pass the step.
    if (auto* tour = Tour()) tour->InformationShown();
}

// Slides to the circuit's side without turning the camera, and sets the two animator flags
// opposite to MoveToOriginal. Neither method touches cameraIsOnTop, so the buttons and
// AllowReEnterValue behave as before the move.
void UIManager::MoveToCircuit() {
    if (cameraMovementScript) GlideCamera(cameraMovementScript->circuitSideCamera.get(), false, false, 1);
    SetFlag("CameraAtCircuit", false);
    SetFlag("CameraAtOriginal", true);
}

// Glides to the top pose, not to originalCameraPosition as MoveCameraToOriginal does, and keeps
// the camera's present angle.
void UIManager::MoveToOriginal() {
    if (cameraMovementScript) GlideCamera(cameraMovementScript->topCameraPosition.get(), false, false, 1);
    SetFlag("CameraAtCircuit", true);
    SetFlag("CameraAtOriginal", false);
}

}  // namespace PotentialDivider
