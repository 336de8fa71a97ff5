/*
 * Carries one substance through its weighing, from the press to the reading on the scale. A press
 * puts a beaker substance at its station to wait for the beaker, or a gas jar straight on the
 * scale with its answer panel open. A right answer locks the panel and starts MetalDrop or
 * WeighGas, which shows the heap and the reading after timed waits. ResetToStart undoes all of it
 * from the pose that Start saved, so Start has to run first.
 */
#include "experiments/chemistry/mole/Substance.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/mole/Answers.h"
#include "experiments/chemistry/mole/BeakerController.h"
#include "experiments/chemistry/mole/DigitalScaleController.h"
#include "experiments/chemistry/mole/Fields.h"
#include "experiments/chemistry/mole/Instructions.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Mole {

void Substance::Start() {
    savedPosition = transform()->localPosition;
    savedScale = transform()->localScale;
    savedAngles = transform()->localEulerAngles();
    atomic_Mass = profile_.molarMass;
}

// Leaves out unset references and this object itself, so a caller can hide the whole list and keep
// the chosen substance in view.
std::vector<engine::GameObject*> Substance::Others() const {
    std::vector<engine::GameObject*> out;
    for (const auto* r : {&salt, &uranium, &cobalt, &sodiumBicarbonate, &ethanol, &water, &ammonia, &oxygen})
        if (*r && r->get() != gameObject()) out.push_back(r->get());
    return out;
}

void Substance::OnMouseOver() {
    if (!isSolutionDrop) kit::Show(hoverCanvas, true);
    // Pointing at a jar reports nothing, because a jar's press goes straight to the answer step.
    if (!profile_.gasJar) kit::ReportStepAtGate(kReadName);
}

void Substance::OnMouseExit() { kit::Show(hoverCanvas, false); }

void Substance::OnMouseDown() {
    if (profile_.gasJar) {
        SelectJar();
        // The jar's answer panel opens at once (no beaker, no zeroing): the guidance asks for it.
        kit::JumpToStep(kTypeMass);
        return;
    }
    engine::Log::Info("InMouseDown");
    // A press selects nothing while the answer panel or the zero hint shows. The isBeakerClicked
    // test also stops a second selection while the first still waits for its beaker.
    if (kit::Shown(inputImage) || (beaker && kit::Shown(beaker->zeroImage)))
        engine::Log::Info("Can't click");
    else if (beaker && !beaker->isBeakerClicked)
        SelectForBeaker();
    kit::ReportStep(kChooseSubstance);
}

// Uses beaker without a check, so the caller has to make sure it is set, as OnMouseDown does.
void Substance::SelectForBeaker() {
    // Every beaker substance shows the beaker's hint, so the beaker can always be pressed next.
    kit::Show(beaker->OnclickBeakerImage, true);
    kit::Show(stand, false);
    for (engine::GameObject* o : Others()) kit::Show(o, false);
    kit::Show(tablet, true);
    transform()->localPosition = kStation;
    if (profile_.enlargesBeaker && beaker->beaker) beaker->beaker->transform()->localScale = {2.5f, 2.5f, 2.5f};
    // From here on the flag means that the beaker is still to be put on the scale;
    // OnClickSubmitButton holds back answers while it is set.
    beaker->isBeakerClicked = true;
    for (const auto* o : {&moleByMass, &question, &beaker->handImage, &instructions}) kit::Show(*o, true);
    if (profile_.tourSubstance) {
        Instructions::ShowCard(&Instructions::selectMassElement, false);
        Instructions::ShowCard(&Instructions::noticeBoardInstruction, Instructions::Running());
    }
}

void Substance::SelectJar() {
    // An open panel means a jar is already being weighed, so the press changes nothing.
    if (kit::Shown(inputImage)) {
        engine::Log::Info("Can't click");
        return;
    }
    if (beaker) {
        kit::Show(beaker->OnclickBeakerImage, false);
        kit::Show(beaker->beaker, false);
    }
    kit::Show(stand, false);
    for (engine::GameObject* o : Others()) kit::Show(o, false);
    kit::Show(tablet, true);
    kit::Show(inputImage, true);
    transform()->localScale = {kJarScale, kJarScale, kJarScale};
    transform()->localPosition = kJarOnScale;
    for (const auto* o : {&moleByMass, &question, &instructions}) kit::Show(*o, true);
}

// The checks run in order: empty fields are marked, a beaker not yet on the scale brings its hand
// hint, and text that does not read as a number ends the call. Only then is the mass compared.
void Substance::OnClickSubmitButton() {
    if (MarkEmpty({enteredMole.get(), enteredGrams.get()})) return;
    if (!profile_.gasJar && beaker && beaker->isBeakerClicked) {
        kit::Show(beaker->handImage, true);  // the beaker is not on the scale yet
        return;
    }
    std::optional<int> n = ReadWhole(TextOf(enteredMole.get()));
    std::optional<float> g = ReadDecimal(TextOf(enteredGrams.get()));
    if (!n || !g) return;
    // A student who answers without pointing at the substance first has read its molar mass on the
    // notice board: the pointing hint goes, the answer's hint stays.
    if (!profile_.gasJar) kit::ReportStepAtGate(kReadName);
    // With a molar mass of 18, an entry of 2 mol expects 36 g.
    float expected = atomic_Mass * static_cast<float>(*n);
    // A jar needs no zeroing, so the zero button is locked for right and wrong answers alike;
    // ResetMoleByMass makes it usable again.
    if (profile_.gasJar && digitalScaleController) SetClickable(digitalScaleController->zeroButton.get(), false);
    // A wrong answer shows the worked product and leaves the fields and the submit button as they
    // are, so the student can correct the grams and submit again.
    if (!Approximately(*g, expected)) {
        kit::Show(instructions, false);
        kit::Show(inputImage, true);
        Tint(enteredGrams.get(), kRed);
        kit::Show(wrongAnswer, true);
        if (answerText)
            answerText->text = std::to_string(*n) + " mol  * " + Shortest(atomic_Mass) + " g  = " +
                               Shortest(expected) + " g ";
        return;
    }
    if (profile_.tourSubstance) {
        Instructions::ShowCard(&Instructions::submitInstruction, false);
        Instructions::ShowCard(&Instructions::dispensingInstruction, Instructions::Running());
    }
    kit::Show(wrongAnswer, false);
    kit::Show(instructions, true);
    // The fields are locked because the routines below read the grams from them again, and the
    // buttons are hidden so that a second submit cannot start another pour.
    Usable(enteredMole.get(), false);
    Usable(enteredGrams.get(), false);
    kit::Show(resetButton, false);
    kit::Show(submitButton, false);
    Tint(enteredGrams.get(), kGreen);
    kit::ReportStep(kTypeMass);
    if (profile_.gasJar) transform()->localScale = {kJarScale, kJarScale, kJarScale};
    Animate(gameObject(), true, profile_.pourState);
    StartCoroutine(profile_.gasJar ? WeighGas() : MetalDrop());
}

// Timed to the pour: the heap appears after 2 seconds, the reading after 3, and the tour's reset
// card a second later.
engine::Routine Substance::MetalDrop() {
    float g = ReadDecimal(TextOf(enteredGrams.get())).value_or(0);
    int heap = Band(g, profile_.low, profile_.high);
    co_await engine::WaitForSeconds(2);
    // Band turns the grams into an index into heaps; an index past the end shows no heap, and the
    // weighing still goes on.
    if (heap < static_cast<int>(heaps.size())) kit::Show(heaps[heap], true);
    co_await engine::WaitForSeconds(1);
    if (digitalScaleController) digitalScaleController->Show(g, false);
    // The animation is turned off before the pose is set, so it cannot move the substance away
    // from its station again.
    Animate(gameObject(), false);
    transform()->localPosition = kStation;
    transform()->localRotation = engine::Quaternion::Euler(0, 180, 0);
    if (digitalScaleController) digitalScaleController->Show(g, true);
    if (!profile_.tourSubstance) co_return;
    co_await engine::WaitForSeconds(1);
    // The tour is looked up after the waits, since the student may have closed it during the pour.
    if (Instructions::Running()) {
        Instructions::ShowCard(&Instructions::dispensingInstruction, false);
        Instructions::ResetButtonUsable(true);
        Instructions::ShowCard(&Instructions::resetInstruction, true);
    } else {
        Instructions::ShowCard(&Instructions::resetInstruction, false);
    }
}

// The gas counterpart of MetalDrop, with a single wait and no tour cards; the jar stays on the
// scale where SelectJar put it.
engine::Routine Substance::WeighGas() {
    kit::Show(kit::ChildIfAny(gameObject(), 1), false);  // the jar's empty look
    float g = ReadDecimal(TextOf(enteredGrams.get())).value_or(0);
    int gas = Band(g, profile_.low, profile_.high);
    co_await engine::WaitForSeconds(1.2f);
    Animate(gameObject(), false);
    if (gas < static_cast<int>(heaps.size())) kit::Show(heaps[gas], true);
    if (digitalScaleController) digitalScaleController->Show(g, true);
}

void Substance::ResetInputFields() {
    ClearField(enteredMole.get());
    ClearField(enteredGrams.get());
}

void Substance::ResetToStart() {
    // Choosing another substance hides this one, so it has to be shown again before the rest is
    // restored.
    gameObject()->SetActive(true);
    for (const auto* o : {&tablet, &inputImage, &instructions, &question}) kit::Show(*o, false);
    ResetInputFields();
    TintButton(submitButton.get(), kWhite);
    kit::Show(submitButton, true);
    kit::Show(resetButton, true);
    kit::Show(wrongAnswer, false);
    transform()->localPosition = savedPosition;
    transform()->localScale = savedScale;
    transform()->SetEulerAngles(savedAngles);
    // Stops a weighing still in its waits, which would otherwise show its heap and reading on the
    // bench after the reset.
    StopAllCoroutines();
    Animate(gameObject(), false);
    kit::ShowAll(heaps, false);
    // Brings back the child that WeighGas hid, so the jar looks full for the next weighing.
    if (profile_.gasJar) kit::Show(kit::ChildIfAny(gameObject(), 1), true);
}

}  // namespace Mole
