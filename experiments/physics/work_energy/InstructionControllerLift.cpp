/*
 * Leads the student through the lift experiment one card at a time. The shared count names the
 * current step: Eventoccurs locks every listed control, shows that step's card and opens only what
 * the step needs, while the card's own button triggers the same control. Whoever moves the tour on
 * must therefore set count before calling Eventoccurs. GraphMenu closes the sequence by setting
 * count to 6, which sends the end event.
 */
#include "experiments/physics/work_energy/InstructionControllerLift.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/work_energy/ESBController.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LabHelpers.h"

namespace Work_Power_And_Energy {

// Outside the tour nothing is locked or shown, so the controls stay as the scene has them.
void InstructionControllerLift::Start() {
    if (!TourOn()) return;
    AllbutonandSlideroff();
    Eventoccurs();
}

void InstructionControllerLift::AllbutonandSlideroff() {
    for (auto& b : Allbuttons) Clickable(b, false);
    for (auto& s : allSliders) Clickable(s, false);
    for (auto& e : extraGameob) Show(e, false);
}

void InstructionControllerLift::InstructionoffNO(int a) {
    if (a >= 0 && a < static_cast<int>(instructions.size())) Show(instructions[a], false);
}

// The button is expected at child 2, then child 1 of the card. A card built differently gives
// null, and callers then attach nothing.
engine::Button* InstructionControllerLift::CardButton(int card) const {
    if (card < 0 || card >= static_cast<int>(instructions.size()) || !instructions[card]) return nullptr;
    engine::Transform* t = instructions[card]->transform();
    if (t->childCount() < 3 || t->GetChild(2)->childCount() < 2) return nullptr;
    return t->GetChild(2)->GetChild(1)->gameObject()->GetComponent<engine::Button>();
}

void InstructionControllerLift::ShowCard(int card) {
    if (card >= 0 && card < static_cast<int>(instructions.size())) Show(instructions[card], true);
}

void InstructionControllerLift::PressOf(int entry) {
    // The card's button runs that control's click event, usable or not.
    if (entry >= static_cast<int>(Allbuttons.size())) return;
    // The listener holds its own reference and tests it at the click, so it doesn't depend on the
    // list later on. The card is chosen by count, which must already name the step on show.
    engine::Ref<engine::Button> target = Allbuttons[entry];
    if (auto* b = CardButton(count))
        b->onClick.AddListener([target] {
            if (target) target->onClick.Invoke();
        });
}

void InstructionControllerLift::Eventoccurs() {
    auto open = [this](int entry) {
        if (entry < static_cast<int>(Allbuttons.size())) Clickable(Allbuttons[entry], true);
    };
    // Maps a card to its entry in Allbuttons. The order isn't straight: card 3 opens button 10 and
    // card 4 opens button 3.
    static const int entryOf[5] = {0, 1, 2, 10, 3};
    if (count >= 0 && count <= 4) {
        // Locking comes first; done after open, it would shut the control just made usable.
        AllbutonandSlideroff();
        ShowCard(count);
        open(entryOf[count]);
        PressOf(entryOf[count]);
    } else if (count == 5) {
        AllbutonandSlideroff();
        ShowCard(5);
        // Any of buttons 5 to 9 can be used at this step, while the card's button stands for
        // choice 1.
        for (int e = 5; e <= 9; ++e) open(e);
        if (auto* b = CardButton(5))
            b->onClick.AddListener([] {
                if (auto* m = GraphMenu::instance.get()) m->buttonpress(1);
            });
    } else if (count == 6) {
        // This branch neither locks nor opens a control; buttonpress has already locked them
        // before it gets here.
        EventManager::TriggerEvent("instructionEnd", std::string("Elevator in ESB"));
    }
}

void GraphMenu::buttonpress(int i) {
    if (!TourOn()) {
        kit::ReportStep(kLiftGraph);
    } else if (auto* t = InstructionControllerLift::instance.get()) {
        t->AllbutonandSlideroff();
        t->count = 6;
        t->Eventoccurs();
        t->InstructionoffNO(5);
    }
    // The graph is chosen in both cases, with or without the tour.
    if (auto* esb = ESBController::instance.get()) {
        if (esb->GraphDropDown) esb->GraphDropDown->set_value(i);
        esb->HideandshowGraph();
    }
}

void GraphMenu::buttoncolor(engine::Image* image) {
    for (auto& i : image1)
        if (i) i->color = engine::Color(217 / 255.f, 111 / 255.f, 111 / 255.f, 1);
    // Painted last, so green wins when the chosen image is also in image1. A null image leaves
    // them all in the base colour.
    if (image) image->color = engine::Color(0, 1, 0, 1);
}

}  // namespace Work_Power_And_Energy
