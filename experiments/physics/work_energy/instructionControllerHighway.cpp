/*
 * Steps the user through cards chosen by count. Eventoccurs locks every listed control, shows the
 * card for the current count, unlocks the buttons that card needs and gives the card's own button
 * a listener that performs the same operation for the user. It neither advances count nor hides
 * the previous card: Countplus and InstructionoffNO do that, so both belong before the next
 * Eventoccurs.
 */
#include "experiments/physics/work_energy/instructionControllerHighway.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/work_energy/GraphbuttonSwitch.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace Work_Power_And_Energy {

// With the tour off this returns before anything is locked, so the controls keep the state they
// had.
void instructionControllerHighway::Start() {
    if (!kit::GuidedTour::IsOn(EventManager::kChannel)) return;
    AllbutonandSlideroff();
    Eventoccurs();
}

// Open unlocks buttons only, so a slider locked here is not released again by this class.
void instructionControllerHighway::AllbutonandSlideroff() {
    for (auto& b : Allbuttons)
        if (b) b->interactable = false;
    for (auto& s : allSliders)
        if (s) s->interactable = false;
}

void instructionControllerHighway::Countplus() { ++count; }

void instructionControllerHighway::InstructionoffNO(int a) {
    if (a >= 0 && a < static_cast<int>(instructions.size()) && instructions[a])
        instructions[a]->SetActive(false);
}

void instructionControllerHighway::Open(int index) {
    if (index >= 0 && index < static_cast<int>(Allbuttons.size()) && Allbuttons[index])
        Allbuttons[index]->interactable = true;
}

// Finds the button by position, not by name: the second child of the card's third child.
// Reordering a card's children therefore breaks the lookup. Too few children gives nullptr, which
// Eventoccurs tests before adding a listener.
engine::Button* instructionControllerHighway::CardButton(int card) const {
    if (card < 0 || card >= static_cast<int>(instructions.size()) || !instructions[card]) return nullptr;
    engine::Transform* t = instructions[card]->transform();
    if (t->childCount() <= 2 || t->GetChild(2)->childCount() <= 1) return nullptr;
    return t->GetChild(2)->GetChild(1)->gameObject()->GetComponent<engine::Button>();
}

// Call it once for each value of count, since every call adds one more listener to the card's
// button.
void instructionControllerHighway::Eventoccurs() {
    AllbutonandSlideroff();
    auto show = [&](int card) {
        if (card < static_cast<int>(instructions.size()) && instructions[card])
            instructions[card]->SetActive(true);
    };
    // The returned listener outlives this call, so it copies index and this, and looks the button
    // up again when clicked.
    auto press = [this](int index) {
        return [this, index] {
            if (index < static_cast<int>(Allbuttons.size()) && Allbuttons[index])
                Allbuttons[index]->onClick.Invoke();
        };
    };
    engine::Button* action = CardButton(count);
    switch (count) {
        case 0:
            show(0);
            Open(0);
            if (action) action->onClick.AddListener(press(0));
            break;
        case 1:
            show(1);
            if (extraGameob) extraGameob->SetActive(false);
            Open(10);
            Open(11);
            if (action)
                action->onClick.AddListener([] {
                    if (HighwayController::instance) HighwayController::instance->CarhideShow(2);
                });
            break;
        case 2:
            show(2);
            Open(1);
            if (action) action->onClick.AddListener(press(1));
            break;
        case 3:
            show(3);
            // Five buttons, 2 to 6, are open at once here; the card's button stands in for one
            // choice among them.
            for (int i = 2; i <= 6; ++i) Open(i);
            if (action)
                action->onClick.AddListener([this] {
                    if (GraphbuttonSwitch::instance) {
                        GraphbuttonSwitch::instance->buttonpress(2);
                        if (Allbuttons.size() > 3 && Allbuttons[3])
                            GraphbuttonSwitch::instance->buttoncolor(Allbuttons[3]->image());
                    }
                });
            break;
        case 4:
            show(4);
            Open(7);
            if (action)
                action->onClick.AddListener([] {
                    if (HighwayController::instance) HighwayController::instance->ShowHideFBD();
                });
            break;
        // The end of the sequence: no card is shown and the lock from the top of this call stays
        // on.
        case 5:
            EventManager::TriggerEvent("instructionEnd", std::string("Skidding of car"));
            break;
        default:
            break;
    }
}

}  // namespace Work_Power_And_Energy
