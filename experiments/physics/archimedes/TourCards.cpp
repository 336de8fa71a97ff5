/*
 * Steps the guided tour by showing one card at a time and opening the controls that belong to it.
 * In the concept part the position is held in count: callers change it first, then Oninstruction
 * brings cards and controls into line with it. The playground part keeps no position and shows the
 * card whose index it is given. Both reach the experiments through singletons, which are tested
 * before use because either may be absent.
 */
#include "experiments/physics/archimedes/TourCards.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/archimedes/ConceptController.h"
#include "experiments/physics/archimedes/PlaygroundController.h"

namespace Archimedes {

namespace {
// Returns null when any link is absent: the controller, a first entry in Objects, or a collider on
// it. Callers must test the result. The iron ball has to stay first in Objects.
engine::Collider* IronCollider() {
    ConceptController* c = ConceptController::instance.get();
    if (!c || c->Objects.empty() || !c->Objects[0]) return nullptr;
    return c->Objects[0]->GetComponent<engine::Collider>();
}
}  // namespace

void Instructioncontroller1::Start() {
    for (auto& card : instructions) kit::Show(card, false);
    if (TourOn()) Oninstruction();
}

// Moves the position only; the visible card stays until Oninstruction next runs, for example
// through Callwithdelay.
void Instructioncontroller1::Countplies() {
    if (TourOn()) ++count;
}

void Instructioncontroller1::Callwithdelay(float a) { Invoke("Oninstruction", a); }

void Instructioncontroller1::Oninstruction() {
    if (!TourOn()) return;
    // Usable at card 0 only. Outside the tour the early return above leaves the controls as they
    // were.
    if (Dropdown) Dropdown->interactable = count == 0;
    for (auto& b : liquidButtons)
        if (b) b->interactable = count == 0;
    if (slider) slider->interactable = count == sliderCard;
    if (ConceptController* c = ConceptController::instance.get()) c->tourAllowsSlider = count == sliderCard;
    // The last card's button is locked before the card appears and opens again 5 seconds later, so
    // the tour cannot be handed on at once.
    if (count == lastCard && count < static_cast<int>(instructions.size()) && instructions[count]) {
        if (auto* b = instructions[count]->GetComponentInChildren<engine::Button>()) b->interactable = false;
        Invoke("Onbuttonenablein4", 5);
    }
    // Hides every card, not just the previous one, because count may have moved by more than one
    // step.
    for (auto& card : instructions) kit::Show(card, false);
    if (count >= 0 && count < static_cast<int>(instructions.size()) && instructions[count]) {
        instructions[count]->SetActive(true);
        return;
    }
    // No card here: the experiment points at the iron ball itself.
    if (engine::Collider* iron = IronCollider()) iron->set_enabled(true);
    if (ExperimentObject::instance) ExperimentObject::instance->ConceptobjectInstruction();
}

void Instructioncontroller1::Onbuttonenablein4() {
    // This runs from a timer, so count is checked afresh instead of relying on its value when the
    // call was scheduled.
    if (count < 0 || count >= static_cast<int>(instructions.size()) || !instructions[count]) return;
    if (auto* b = instructions[count]->GetComponentInChildren<engine::Button>()) b->interactable = true;
}

void Instructioncontroller1::ironcollideroff() {
    if (engine::Collider* iron = IronCollider()) iron->set_enabled(false);
}

void Instructioncontroller1::Setdropdown(int aa) {
    if (Dropdown) Dropdown->set_value(aa);
}
void Instructioncontroller1::Setslidervalue(float a) {
    if (slider) slider->set_value(a);
}

void Instructioncontroller1::OnclickinDropdown(engine::GameObject* a) {
    if (!TourOn() || count != 0) return;
    kit::Show(a, false);
    count = 1;
    Oninstruction();
    engine::Log::Info("sadsaddsa");
}

void Instructioncontroller1::OnclickinSlider(engine::GameObject* a) {
    if (!TourOn() || count != sliderCard) return;
    kit::Show(a, false);
    // The position moves at once but the card follows 2 seconds later. With sliderCard at 3, count
    // is already 4, so a second click in that gap fails the test above.
    count = sliderCard + 1;
    Invoke("Oninstruction", 2);
    engine::Log::Info("sadsaddsa");
}

void Instructioncontroller1::NextCard() {
    if (!TourOn()) return;
    ++count;
    Oninstruction();
}

void Instructioncontroller1::rreset() {
    if (!TourOn()) return;
    for (auto& card : instructions) kit::Show(card, false);
    EventManager::TriggerEvent("instructionEnd", std::string(kConcept));
}

void InstructionController2::Start() {
    for (auto& card : INSTRUCTION) kit::Show(card, false);
    if (TourOn()) Shipinstruction();
}

void InstructionController2::Shipinstruction() {
    if (TourOn() && ExperimentObject::instance) ExperimentObject::instance->PlayGroundobjectInstructionShip();
}

void InstructionController2::Otherinstructionon(int a) {
    if (!TourOn()) return;
    for (auto& card : INSTRUCTION) kit::Show(card, false);
    if (a >= 0 && a < static_cast<int>(INSTRUCTION.size())) kit::Show(INSTRUCTION[a], true);
}

void InstructionController2::NextInstruction() {
    if (!TourOn()) return;
    PlaygroundController* p = PlaygroundController::instance.get();
    // Opens the first container for clicking before the bubble points at it.
    if (p && !p->containers.empty() && p->containers[0]) p->containers[0]->set_enabled(true);
    if (ExperimentObject::instance) ExperimentObject::instance->PlayGroundobjectInstructionCargo();
}

void InstructionController2::rreset() {
    if (TourOn()) EventManager::TriggerEvent("instructionEnd", std::string(kPlayground));
}

}  // namespace Archimedes
