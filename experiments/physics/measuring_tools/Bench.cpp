/*
 * Runs the measuring bench: the choice of caliper or micrometer, the placing of objects in the
 * tool, and the marking of typed readings. ToolSelection settles the tool once per load, and most
 * of UIManager asks it which object and dimension are meant. For the caliper, the least count and
 * zero error must be accepted before an object goes into the jaws; the micrometer takes one
 * straight away. The size being asked for is worked out in one place, from the chosen object,
 * dimensionIndex and the object's shrink factor, so marking and cross-check agree.
 */
#include "experiments/physics/measuring_tools/Bench.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/measuring_tools/Caliper.h"
#include "experiments/physics/measuring_tools/Guide.h"
#include "experiments/physics/measuring_tools/Micrometer.h"
#include "experiments/physics/measuring_tools/Views.h"

namespace MeasuringTools {

using engine::Vector3;
using readings::JawMode;

namespace {
VernierCaliper* Caliper() { return VernierCaliper::instance.get(); }
Micrometer* Gauge() { return Micrometer::instance.get(); }
CheckAnswereInputField* Checker() { return CheckAnswereInputField::instance.get(); }
CameraSwitchVernierCaliper* Views() { return CameraSwitchVernierCaliper::instance.get(); }
// Callers test this for null, so the reports to the guide are skipped when it has nothing to
// return.
InstructionMeasuringTools* Guided() { return InstructionMeasuringTools::On(); }

// Turns modelled millimetres into scene units: the 27 mm coin is 0.27 units across before any
// shrinking.
constexpr float kMm = 0.01f;          // scene units (10 cm) per millimetre
constexpr float kBeamEnd = 1.75f;     // the beam's end, where the depth rod comes out
constexpr float kBelowJaws = -0.02f;  // an object's top between the outside jaws
constexpr float kOverBlades = 0.18f;  // an object's rim over the inside jaws
constexpr float kRodHeight = 0.08f;   // the rod's line, the middle of the beam

// Where an object's centre stands in the caliper's frame (its origin at the fixed jaw's face, on the
// beam's lower edge), for one of its dimensions, its modelled sizes shrunk by `f`.
Vector3 CaliperCentre(Kind kind, int dim, float f) {
    // Shrinks first, then converts. Half a size puts the object's face on the fixed jaw at x = 0:
    // the marble at f = 1 is 0.1452 units wide, so its centre goes to x = 0.0726 and y = -0.02 -
    // 0.0726 = -0.0926.
    auto u = [f](float mm) { return mm * kMm * f; };
    switch (kind) {
        case Kind::Marble:
            return {u(14.52f) / 2, kBelowJaws - u(14.52f) / 2, 0};
        case Kind::Coin:
            // Only the width between the jaws changes with the dimension, 27 mm across or 1.77 mm
            // thick. The coin hangs by its 27 mm height both times, so y stays the same.
            return {(dim == 0 ? u(27) : u(1.77f)) / 2, kBelowJaws - u(27) / 2, 0};
        case Kind::Matchbox:
            // Turning the box changes both numbers: 48.5 mm between the jaws and 36 mm high at
            // first, then 36 mm between the jaws and 13 mm high.
            return dim == 0 ? Vector3{u(48.5f) / 2, kBelowJaws - u(36) / 2, 0}
                            : Vector3{u(36) / 2, kBelowJaws - u(13) / 2, 0};
        case Kind::Glass:
            if (dim == 0) return {u(66) / 2, kBelowJaws - u(92) / 2, 0};
            // Over the inside jaws the 60 mm width sets x, so the inner wall, not the outer one,
            // meets the fixed blade at x = 0.
            if (dim == 1) return {u(60) / 2, kOverBlades + u(92) / 2, 0};
            // On its side, its rim against the beam's end, the rod inside it below its axis.
            return {kBeamEnd + u(92) / 2, kRodHeight + 0.8f * u(60) / 2, 0};
        case Kind::DuctTape:
            if (dim == 0) return {u(96) / 2, kBelowJaws - u(48) / 2, 0};
            if (dim == 1) return {u(76) / 2, kOverBlades + u(48) / 2, 0};
            // The hole's radius is 0.38 units at f = 1, and 0.9 of it puts the centre 0.342 above
            // the rod. The rod thus runs 0.038 above the lowest point of the hole, and stays
            // inside at other factors because the offset shrinks with the object.
            return {kBeamEnd + u(48) / 2, kRodHeight + 0.9f * u(76) / 2, 0};
        default:
            return {};
    }
}
}  // namespace

// ---- UIManager ---------------------------------------------------------------------------------

void UIManager::Start() {
    istoolSelected = false;
    kit::Show(tabletStartPanel, true);
    engine::Time::timeScale = 1;
    // A non-zero seed makes the draw repeatable; zero takes a fresh one from the random device.
    std::mt19937 rng(seed ? static_cast<unsigned>(seed) : std::random_device{}());
    // The distribution includes both ends, hence size - 1. An empty list must not reach it, as its
    // upper end would be below its lower; val stays 0 then and Divisor() answers 1.
    val = ObjsVal.empty() ? 0 : std::uniform_int_distribution<int>(0, static_cast<int>(ObjsVal.size()) - 1)(rng);
    engine::Log::Info("Value : " + std::to_string(val) + "  :  " + std::to_string(Divisor()));
    kit::SetText(objectObjective.get(), "Measure the Given Objects Dimensions");
    kit::Show(showLabelB, true);
    kit::Show(hideLabelB, false);
    kit::Show(caliperControls, false);
    kit::Show(micrometerControls, false);
    kit::Show(ObjectDimensionPanel, false);
}

void UIManager::ApplySizeFactor() {
    // This load's caliper objects, all shrunk by the drawn divisor: their true sizes, and so the
    // readings the student must find, change from load to load. Once, as they first come out.
    if (sized_) return;
    // The scale below is multiplied onto the current one, so a second pass would shrink the
    // objects twice. The flag also closes UseSizeFactor.
    sized_ = true;
    for (MeasuredObject* o : MeasuredObject::All()) {
        if (o->info().tool != Tool::Caliper) continue;
        // A divisor of 1.25 gives a factor of 0.8, so the 27 mm coin becomes 21.6 mm. The factor
        // is kept on the object because AskedSizeMm and CaliperCentre need the same shrink as the
        // model.
        o->factor = 1 / Divisor();
        o->transform()->localScale = o->transform()->localScale * o->factor;
    }
}

// Replaces the drawn index, but only until the caliper objects have been sized. After that a new
// index would no longer match the scale they already carry. An index outside the list is ignored.
void UIManager::UseSizeFactor(int index) {
    if (sized_ || index < 0 || index >= static_cast<int>(ObjsVal.size())) return;
    val = index;
}

// Falls back to 1, no shrinking, for an index outside the list or a divisor that is not positive,
// so 1 / Divisor() can't divide by zero.
float UIManager::Divisor() const {
    if (val < 0 || val >= static_cast<int>(ObjsVal.size()) || ObjsVal[val] <= 0) return 1;
    return ObjsVal[val];
}

// Goes by what is chosen, not by what is in the jaws: a caliper object still waiting for the least
// count is returned too. Code that needs it in place must also test istoolSelected or
// isLCZRPassed.
MeasuredObject* UIManager::Placed() const { return MeasuredObject::Chosen(ToolSelection::InUse()); }

// Null when no object is chosen or when dimensionIndex does not fit the chosen object's list, so
// callers need not check the index themselves.
const Dimension* UIManager::Asked() const {
    MeasuredObject* o = Placed();
    if (!o) return nullptr;
    const auto& dims = o->info().dimensions;
    if (dimensionIndex < 0 || dimensionIndex >= static_cast<int>(dims.size())) return nullptr;
    return &dims[dimensionIndex];
}

// The true size after shrinking, against which readings are marked. Placed() can be used untested
// here because Asked() has already found an object.
std::optional<float> UIManager::AskedSizeMm() const {
    const Dimension* d = Asked();
    if (!d) return std::nullopt;
    return d->sizeMm * Placed()->factor;
}

void UIManager::Update() {
    // Return submits the reading once per press (held down it does not submit again each frame).
    const bool held = engine::Input::GetKey(engine::KeyCode::Return);
    if (held && !returnHeld_ && istoolSelected && Placed()) SubmitClick();
    // Recorded even on frames where the press was ignored. A Return key held down while an object
    // is being placed therefore submits nothing until it is let go and pressed again.
    returnHeld_ = held;
}

// Also the way to the other tool, since Choose refuses a second one in the same load.
void UIManager::Reset() {
    engine::Time::timeScale = 1;
    engine::SceneManager::ReloadActiveScene();
}

void UIManager::ShowLabels() {
    isHideLables = false;
    kit::Show(showLabelB, false);
    kit::Show(hideLabelB, true);
    // Before a tool is chosen this counts as the caliper, so its labels and its step are used.
    const bool caliper = ToolSelection::InUse() != Tool::Micrometer;
    kit::Show(vcObjectsLabelCanvas, caliper);
    kit::Show(mObjectsLabelCanvas, !caliper);
    kit::ReportStep(caliper ? kShowLabels : kMicrometerLabels);
    if (auto* g = Guided()) g->LabelsShown();
}

// Hides both label sets whichever tool is in use. Placing an object calls this too, so the guide
// hears LabelsHidden then as well as on a press of the button.
void UIManager::HideLabels() {
    isHideLables = true;
    kit::Show(vcObjectsLabelCanvas, false);
    kit::Show(mObjectsLabelCanvas, false);
    kit::Show(showLabelB, true);
    kit::Show(hideLabelB, false);
    if (auto* g = Guided()) g->LabelsHidden();
}

void UIManager::DeselectDimensionPanels() { kit::Show(ObjectDimensionPanel, false); }

void UIManager::SubmitLeastCountClick() {
    kit::Show(ObjectDimensionPanel, false);  // a cross-check's note from before has no object to speak of
    if (auto* c = Checker()) c->CheckAnswerLC();
}

// The answer is marked before the guide is told, so the verdict is already set when it hears.
// Guide and step report follow for a wrong or blank answer too.
void UIManager::SubmitClick() {
    isSubmitPressed = true;
    if (auto* c = Checker()) c->CheckAnswer();
    if (auto* g = Guided()) g->Submitted();
    kit::ReportStep(ToolSelection::InUse() == Tool::Micrometer ? kSubmitMicrometer : kSubmitReading);
}

void UIManager::CrossCheckScreen() {
    if (auto* v = Views()) v->TabletCloseView();
    kit::Show(ObjectDimensionPanel, true);
    // Typed answers and marks go before the true value is shown, so no earlier verdict stands
    // beside it.
    if (auto* c = Checker()) {
        if (c->inputAnswer) c->inputAnswer->set_text("");
        if (c->inputAnswerMicro) c->inputAnswerMicro->set_text("");
        c->HideMarks();
    }
    const Dimension* d = Asked();
    const std::optional<float> size = AskedSizeMm();
    std::string said = "Choose an object to measure first.";
    if (d && size) {
        if (ToolSelection::InUse() == Tool::Micrometer) {
            // Entry 1 is written as the reading itself, so the list must hold at least two
            // entries.
            const auto ok = readings::AcceptedMicrometerReadings(*size);
            said = d->what + " = " + readings::Written(ok[1], 2) + " mm\n(accepted: " + readings::Listed(ok, 2) +
                   " mm)";
        } else {
            const bool cm = Caliper() && Caliper()->isCMSelected;
            // The list follows the unit selected on the caliper. With three entries the middle one
            // is given as the reading, otherwise the first.
            const auto ok = readings::AcceptedCaliperReadings(*size, cm);
            // Both units show the same fineness: 21.6 mm with one decimal is 2.16 cm with two.
            const int decimals = cm ? 2 : 1;
            const std::string unit = cm ? " cm" : " mm";
            said = d->what + " = " + readings::Written(ok.size() == 3 ? ok[1] : ok[0], decimals) + unit +
                   "\n(accepted: " + readings::Listed(ok, decimals) + unit + ")";
        }
    }
    kit::SetText(objectDimensionText.get(), said);
    kit::SetText(tabletFaceText.get(), said);
    kit::ReportStepAtGate(ToolSelection::InUse() == Tool::Micrometer ? kMicrometerCrossCheck : kCrossCheck);
    if (auto* g = Guided()) g->CrossChecked();
}

// Can run twice for one object. Chosen too early, it only gets its title and a reminder; once the
// least count and zero error are right, CheckAnswerLC calls this again and the object goes into
// the jaws.
void UIManager::VernierCaliperSelected() {
    MeasuredObject* chosen = MeasuredObject::Chosen(Tool::Caliper);
    if (!chosen) return;
    kit::SetText(objectObjective.get(), chosen->info().title);
    if (!isLCZRPassed) {
        // The object waits on the table until the caliper's least count and zero error are known.
        kit::SetText(statusText.get(), "First enter the least count and the zero error, then press Submit.");
        return;
    }
    // From here the Return key submits, as Update tests this flag.
    istoolSelected = true;
    isSubmitPressed = false;
    kit::Show(inputField, true);
    kit::Show(LCZRInputField, false);
    kit::Show(toolSelection, false);
    kit::Show(ObjectDimensionPanel, false);
    kit::SetText(statusText.get(), "");
    if (auto* c = Checker()) c->HideMarks();
    if (VernierCaliper* vc = Caliper()) {
        vc->isFreezVC = true;
        vc->FreezVernierC();  // every placement leaves the slide free
        kit::Show(vc->cmAndMmButtonParent, true);
    }
    HideLabels();
    PlaceInCaliper(chosen);
}

// Sends the other caliper objects back to rest and offers the controls this kind needs: a turn for
// the coin and matchbox, the jaw and rod positions for the glass and tape, neither for the marble.
// Each object starts at its first dimension.
void UIManager::PlaceInCaliper(MeasuredObject* chosen) {
    for (MeasuredObject* o : MeasuredObject::All())
        if (o != chosen && o->info().tool == Tool::Caliper) o->SendToRest(objectMoveSpeed);
    const Kind k = chosen->kind();
    const bool turns = k == Kind::Coin || k == Kind::Matchbox;
    const bool modes = k == Kind::Glass || k == Kind::DuctTape;
    isObjectRotated = false;
    kit::Show(objectRotationB, turns);
    kit::Show(ObjectOriginalRotationB, false);
    kit::Show(objectPositionOnVC_Panel, modes);
    kit::Show(upperJawB, modes);
    kit::Show(depthB, modes);
    // The button for the position in use stays hidden, and an object starts between the lower
    // jaws.
    kit::Show(lowerJawB, false);
    ChooseDimension(0);
}

// The common path for each change of what the caliper measures. An index outside the object's list
// returns before anything changes, so the earlier task stays whole.
void UIManager::ChooseDimension(int index) {
    MeasuredObject* chosen = Placed();
    if (!chosen) return;
    const auto& dims = chosen->info().dimensions;
    if (index < 0 || index >= static_cast<int>(dims.size())) return;
    // Set before anything can be submitted, because Asked() and AskedSizeMm() read it to find the
    // right answer.
    dimensionIndex = index;
    const Dimension& d = dims[index];
    kit::SetText(objectObjective.get(), d.objective);
    if (auto* c = Checker()) {
        c->HideMarks();
        if (c->inputAnswer) c->inputAnswer->set_text("");
    }
    kit::Show(ObjectDimensionPanel, false);
    kit::Show(inputField, true);
    isSubmitPressed = false;
    if (auto* tape = DuctTapeSelection::instance.get(); tape && chosen == tape)
        kit::Show(tape->stopBlock, d.mode == JawMode::Depth);
    if (VernierCaliper* vc = Caliper()) {
        // True for the inside jaws and the depth rod alike; only the outside jaws clear it.
        vc->isSetResetToggle = d.mode != JawMode::Outside;
        vc->isFreezVC = true;
        vc->FreezVernierC();
        vc->ResetVernierScale();
        // The index picks both the entry in the object's list and the case in CaliperCentre, so
        // the two must keep the same order. For the glass and tape that is 0 outside, 1 inside, 2
        // depth; reordering the list would put the object in the wrong place.
        chosen->PlaceIn(vc->transform(), CaliperCentre(chosen->kind(), index, chosen->factor), d.euler,
                        objectMoveSpeed);
    }
}

// Only the coin and matchbox have a turned position, kept as dimension 1. The turn itself comes
// from that dimension's euler angles when ChooseDimension places the object.
void UIManager::ObjectRotation() {
    MeasuredObject* o = Placed();
    if (!o || (o->kind() != Kind::Coin && o->kind() != Kind::Matchbox)) return;
    isObjectRotated = true;
    kit::Show(objectRotationB, false);
    kit::Show(ObjectOriginalRotationB, true);
    ChooseDimension(1);
    if (o->kind() == Kind::Coin)
        if (auto* g = Guided()) g->CoinTurned();
}

void UIManager::objectOriginalRotation() {
    MeasuredObject* o = Placed();
    if (!o || (o->kind() != Kind::Coin && o->kind() != Kind::Matchbox)) return;
    isObjectRotated = false;
    kit::Show(objectRotationB, true);
    kit::Show(ObjectOriginalRotationB, false);
    ChooseDimension(0);
}

// Inside measurement is dimension 1, which only the glass and tape use in this way; for the coin
// the same index means its thickness, hence the test of the kind.
void UIManager::UpperJawsPosition() {
    MeasuredObject* o = Placed();
    if (!o || (o->kind() != Kind::Glass && o->kind() != Kind::DuctTape)) return;
    kit::Show(upperJawB, false);
    kit::Show(lowerJawB, true);
    kit::Show(depthB, true);
    ChooseDimension(1);
    kit::ReportStepAtGate(kInsideJaws);
}

void UIManager::LowerJawsPostion() {
    MeasuredObject* o = Placed();
    if (!o || (o->kind() != Kind::Glass && o->kind() != Kind::DuctTape)) return;
    kit::Show(upperJawB, true);
    kit::Show(lowerJawB, false);
    kit::Show(depthB, true);
    ChooseDimension(0);
}

// Depth is dimension 2. Both jaw buttons come back so that either position can be reached directly
// from here.
void UIManager::DepthRodPosition() {
    MeasuredObject* o = Placed();
    if (!o || (o->kind() != Kind::Glass && o->kind() != Kind::DuctTape)) return;
    kit::Show(upperJawB, true);
    kit::Show(lowerJawB, true);
    kit::Show(depthB, false);
    ChooseDimension(2);
    kit::ReportStepAtGate(kDepthRod);
}

void UIManager::MicrometerSelected() {
    MeasuredObject* chosen = MeasuredObject::Chosen(Tool::Micrometer);
    if (!chosen) return;
    istoolSelected = true;
    isSubmitPressed = false;
    // The index is shared with the caliper's tasks; a micrometer object is measured in its first
    // dimension only.
    dimensionIndex = 0;
    kit::Show(inputFieldsMicrometer, true);
    kit::Show(toolSelection, false);
    kit::Show(ObjectDimensionPanel, false);
    kit::SetText(objectObjective.get(), chosen->info().title);
    kit::SetText(statusText.get(), "");  // it asked for an object, and one is in the gauge now
    if (auto* c = Checker()) {
        c->HideMarks();
        if (c->inputAnswerMicro) c->inputAnswerMicro->set_text("");
    }
    HideLabels();
    Micrometer* m = Gauge();
    if (m) m->ResettingMicrometer();
    for (MeasuredObject* o : MeasuredObject::All())
        if (o != chosen && o->info().tool == Tool::Micrometer) o->SendToRest(objectMoveSpeed);
    if (m) {
        const Dimension& d = chosen->info().dimensions[0];
        // Half the size along x sets one face at the gauge's origin: a 2 mm thickness gives x =
        // 0.01. No factor is applied, since ApplySizeFactor shrinks caliper objects only.
        chosen->PlaceIn(m->transform(), {d.sizeMm * kMm / 2, 0, 0}, d.euler, objectMoveSpeed);
    }
}

// ---- ToolSelection -----------------------------------------------------------------------------

void ToolSelection::Start() {
    kit::Show(cameraPanel, false);
    kit::Show(showHidePanel, false);
}

// Gives None until Choose has run, and also when there is no ToolSelection in the scene.
Tool ToolSelection::InUse() {
    ToolSelection* t = instance.get();
    if (!t) return Tool::None;
    return t->isVernierCaliper ? Tool::Caliper : t->isMicrometer ? Tool::Micrometer : Tool::None;
}

void ToolSelection::VernierCaliperSelected() { Choose(true); }
void ToolSelection::MicrometerSelected() { Choose(false); }

void ToolSelection::Choose(bool caliper) {
    if (InUse() != Tool::None) return;  // one tool per load: a fresh bench for the other
    UIManager* ui = UIManager::instance.get();
    kit::Show(startingScene, false);
    kit::Show(VernierCaliperGO, caliper);
    kit::Show(vernierObject, caliper);
    kit::Show(micrometerGO, !caliper);
    kit::Show(micrometerObjects, !caliper);
    if (auto* vc = Caliper()) kit::Show(vc->cmAndMmButtonParent, caliper);
    // Sizes are fixed here, before a caliper object can be measured, so each reading in this load
    // refers to the shrunk object.
    if (ui && caliper) ui->ApplySizeFactor();
    isVernierCaliper = caliper;
    isMicrometer = !caliper;
    kit::Show(cameraPanel, true);
    kit::Show(showHidePanel, true);
    if (ui) {
        kit::Show(ui->caliperControls, caliper);
        kit::Show(ui->micrometerControls, !caliper);
        kit::Show(ui->LCZRInputField, caliper);
        kit::Show(ui->inputField, false);
        kit::Show(ui->inputFieldsMicrometer, false);
        // A Cross-check pressed before the tool left its "choose an object" note under the new task.
        kit::Show(ui->ObjectDimensionPanel, false);
        kit::SetText(ui->statusText.get(), caliper ? "Find the caliper's least count and zero error first."
                                                   : "Click an object on the bench to measure it.");
    }
    if (auto* v = Views()) v->FrontCameraView();
    if (MouseCursor* guard = MouseCursor::instance.get()) guard->set_enabled(true);
    // The free orbit is held back while the guide is running and allowed otherwise.
    CameraSwitchVernierCaliper::Orbit(!Guided());
    kit::ReportStep(caliper ? kChooseCaliper : kChooseMicrometer);
    if (auto* g = Guided()) g->ToolChosen(caliper);
}

// ---- CheckAnswereInputField --------------------------------------------------------------------

void CheckAnswereInputField::HideMarks() {
    kit::Show(wrongAnswer, false);
    kit::Show(rightAnswer, false);
    lastVerdict.reset();
}

void CheckAnswereInputField::Mark(bool right) {
    kit::Show(wrongAnswer, !right);
    kit::Show(rightAnswer, right);
    lastVerdict = right;
}

void CheckAnswereInputField::CheckAnswerLC() {
    UIManager* ui = UIManager::instance.get();
    VernierCaliper* vc = Caliper();
    if (!ui || !vc || !LCInputAnswer || !ZEInputAnswer) return;
    // Only this load's zero error is right: the one the closed jaws show on this caliper.
    const bool right = readings::LeastCountRight(LCInputAnswer->text()) &&
                       readings::ZeroErrorRight(ZEInputAnswer->text(), vc->ZeroErrorCm());
    // The status parent must hold the success message as its first child and the failure message
    // as its second.
    engine::GameObject* success = kit::Child(parentAnswerStatus.get(), 0, this);
    engine::GameObject* failure = kit::Child(parentAnswerStatus.get(), 1, this);
    kit::Show(success, right);
    kit::Show(failure, !right);
    // Follows the latest attempt, so a wrong entry after a right one closes the gate again and
    // CheckAnswerVC stops marking.
    ui->isLCZRPassed = right;
    if (!right) {
        engine::Log::Info("debug 4 ");
        kit::SetText(kit::FindTextComponent(failure), "Please enter correct value of Zero Error & Least Count.");
        return;
    }
    ZEValue = vc->ZeroErrorCm();
    kit::SetText(kit::FindTextComponent(success), "The answer is correct");
    kit::ReportStep(kLeastCount);
    if (auto* g = Guided()) g->LeastCountAccepted();
    if (MeasuredObject::Chosen(Tool::Caliper)) {
        // Works only because isLCZRPassed was set above; otherwise the call would stop at its
        // reminder. The status line is written after it, since placing the object clears that
        // text.
        ui->VernierCaliperSelected();  // an object clicked before now goes into the jaws
        kit::SetText(ui->statusText.get(), "The answer is correct. Close the jaws on the object and read it.");
    } else {
        kit::SetText(ui->statusText.get(), "The answer is correct. Now click an object on the bench to measure it.");
    }
}

void CheckAnswereInputField::CheckAnswer() {
    if (ToolSelection::InUse() == Tool::Micrometer)
        CheckAnswerMicrometer();
    else
        CheckAnswerVC();
}

void CheckAnswereInputField::CheckAnswerVC() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !inputAnswer || !ui->isLCZRPassed) return;
    const std::optional<float> size = ui->AskedSizeMm();
    if (!size) return;
    const std::string typed = inputAnswer->text();
    // A blank field is not a wrong answer: the method leaves without touching the marks or the
    // last verdict.
    if (typed.find_first_not_of(" \t") == std::string::npos) return;  // nothing typed yet
    // The unit decides both the accepted readings and the least count they are matched with. The
    // two must change together, or a reading in centimetres would be judged by the millimetre
    // step.
    const bool cm = Caliper() && Caliper()->isCMSelected;
    Mark(readings::Matches(typed, readings::AcceptedCaliperReadings(*size, cm),
                           cm ? readings::kCaliperLeastCountCm : readings::kCaliperLeastCountMm));
}

// Needs no least count or zero error first, unlike the caliper's check, and is always marked in
// millimetres.
void CheckAnswereInputField::CheckAnswerMicrometer() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !inputAnswerMicro) return;
    const std::optional<float> size = ui->AskedSizeMm();
    if (!size) return;
    const std::string typed = inputAnswerMicro->text();
    if (typed.find_first_not_of(" \t") == std::string::npos) return;
    Mark(readings::Matches(typed, readings::AcceptedMicrometerReadings(*size), readings::kMicrometerLeastCountMm));
}

}  // namespace MeasuringTools
