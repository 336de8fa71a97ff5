/*
 * Runs a bench of two cases chosen by button, each choice swapping which apparatus is shown. Parts
 * are looked up by position in Allactivitess and become usable through EnablePart, which switches
 * collider and outline together. The first case is gated by case1on and then by count, the second
 * by count1. Once count is 4 and count1 is 1, Update moves the running experiment on, though only
 * outside the tour.
 */
#include "experiments/chemistry/physical_chemical_changes/IceWaterController.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/chemistry/physical_chemical_changes/Tab2InstructionController.h"
#include "experiments/kit/bench/AnswerCheck.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

using engine::GameObject;

namespace {
// An index past the end gives null, so a short list acts like an empty slot; i must not be
// negative.
GameObject* Element(const std::vector<engine::Ref<GameObject>>& list, int i) {
    return i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
}  // namespace

GameObject* IceWaterController::Beaker() const { return kit::Child(Element(Allactivitess, 4), 1); }
GameObject* IceWaterController::TeaBag() const { return kit::Child(Element(Allactivitess, 3), 0); }
GameObject* IceWaterController::Burner() const { return kit::Child(Element(Allactivitess, 6), 0); }
GameObject* IceWaterController::Flask() const { return Element(Allactivitess, 1); }

void IceWaterController::EnablePart(GameObject* part, bool on) {
    if (!part) return;
    if (auto* c = part->GetComponent<engine::CapsuleCollider>()) c->set_enabled(on);
    kit::SetOutline(part, on);
}

void IceWaterController::Start() {
    CallByName("startclock");
    if (!TourOn()) kit::Show(StartguidentText.get(), true);
    StartCoroutine(Case1Watch());
    if (case1) case1->interactable = true;
    if (case2) case2->interactable = true;
    kit::Show(FirstBackGround.get(), false);
}

// Checks once a frame and ends after the first enable, so the beaker is switched on here only once
// per Start.
engine::Routine IceWaterController::Case1Watch() {
    while (!case1on) co_await engine::NextFrame();
    EnablePart(Beaker(), true);
}

void IceWaterController::Update() {
    // The doonce latch keeps the step from advancing again every frame while both counts hold; it
    // is set in the tour too.
    if (count == 4 && count1 == 1 && !doonce) {
        if (!TourOn())
            if (ExperimentObject* e = ExperimentObject::Current()) e->NextCurrentobjecyindex();
        doonce = true;
    }
}

void IceWaterController::SetallactivitesON() {
    if (TourOn()) {
        kit::Show(Element(casesinstructions, 0), false);
        if (Tab2InstructionController::instance) Tab2InstructionController::instance->beakerupOboveburner();
    }
    if (!TourOn()) HideStartPrompts();  // a case chosen begins the bench, as a first press does elsewhere
    case1on = true;
    if (case1) case1->interactable = false;
    if (case2) case2->interactable = !TourOn();
    kit::Show(nitrogenLable.get(), false);
    kit::Show(nitrogentext.get(), false);
    // Entries 0 to 2 include the flask at 1; the tea bag, beaker and burner sit under 3, 4 and 6
    // and are left alone.
    for (int i = 0; i < 3; ++i) kit::Show(Element(Allactivitess, i), false);
    for (auto& g : case1prfab) kit::Show(g.get(), true);
}

void IceWaterController::case2On() {
    if (TourOn()) {
        kit::Show(Element(casesinstructions, 1), false);
        if (ExperimentObject* e = ExperimentObject::Current()) e->Tab2Nitrogengas();
    }
    if (!TourOn()) HideStartPrompts();
    countnextcase2();
    kit::Show(nitrogenLable.get(), true);
    kit::Show(nitrogentext.get(), true);
    if (case1) case1->interactable = true;
    if (case2) case2->interactable = false;
    for (auto& g : Allactivitess) kit::Show(g.get(), true);
    for (auto& g : case1prfab) kit::Show(g.get(), false);
}

void IceWaterController::countnextcase2() {
    // Choosing this case again after count1 has left 0 does not re-enable the flask.
    if (count1 == 0) EnablePart(Flask(), true);
}

void IceWaterController::countNext() {
    // Burner at 1, tea bag at 2, beaker again at 3; other counts enable nothing, and earlier parts
    // stay on.
    if (count == 1) EnablePart(Burner(), true);
    if (count == 2) EnablePart(TeaBag(), true);
    if (count == 3) EnablePart(Beaker(), true);
}

void IceWaterController::submit(engine::Button* answer) {
    engine::Ref<IceWaterController> self(this);
    // The callback may run after this controller is gone, hence the checked reference.
    StartCoroutine(kit::JudgeAnswer(answer, Buttons, sprites, RightAnswers, {2.f, 2.f}, [self] {
        if (self) kit::Show(self->FirstBackGround.get(), false);
    }));
}

void IceWaterController::resetInsrtuction() {
    EventManager::TriggerEvent("instructionEnd", std::string("Ice & Water"));
}

void IceWaterController::resetcountnext() {
    // Only colliders and outlines are reset; the counts, case1on and doonce keep their values.
    EnablePart(Beaker(), false);
    EnablePart(TeaBag(), false);
    EnablePart(Burner(), false);
    EnablePart(Flask(), false);
}

void IceWaterController::startclock() { EventManager::TriggerEvent("StartClock", std::string("Start")); }

}  // namespace PhysicalAndChemicalChanges
