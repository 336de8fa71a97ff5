/*
 * Walks the student through the water park step by step, with `count` holding the place in the
 * tour. Eventoccurs reads it and, for a step that has a card, locks the buttons and sliders, shows
 * the card, then unlocks what the step uses and typically gives the card's own button an action.
 * Report is the static way in: it moves the counter and runs Eventoccurs in one go, since a change
 * of `count` shows nothing until Eventoccurs runs. List indices are checked before use, so a short
 * list skips that action.
 */
#include "experiments/physics/work_energy/InstructionControllerWaterpark.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/work_energy/FactorController.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LabHelpers.h"
#include "experiments/physics/work_energy/WaterparkController.h"

namespace Work_Power_And_Energy {

// `k` counts only when `add` is false. Without a live instance the report is dropped.
void InstructionControllerWaterpark::Report(int k, bool add, int hideCard) {
    auto* t = instance.get();
    if (!t) return;
    t->AllbutonandSlideroff();
    if (add)
        t->Countplus();
    else
        t->count = k;
    t->Eventoccurs();
    // Runs after the new card is up, so passing the new step's own number would hide the card just
    // shown. A number outside the list, such as -1, hides nothing.
    t->InstructionoffNO(hideCard);
}

void InstructionControllerWaterpark::Start() {
    // Outside the tour the controls must keep the state they have, so nothing is locked.
    if (!TourOn()) return;
    AllbutonandSlideroff();
    Eventoccurs();
}

void InstructionControllerWaterpark::AllbutonandSlideroff() {
    for (auto& b : Allbuttons) Clickable(b, false);
    for (auto& s : allSliders) Clickable(s, false);
}

void InstructionControllerWaterpark::InstructionoffNO(int a) {
    if (a >= 0 && a < static_cast<int>(instructions.size())) Show(instructions[a], false);
}

// Sets the counter instead of adding to it, so a repeated call still lands on step 7. Card 6 is
// hidden last, as in Report.
void InstructionControllerWaterpark::nextbargraph() {
    count = 7;
    Eventoccurs();
    InstructionoffNO(6);
}

// Finds the button by its place in the card: the second child of the card's third child.
// Reordering a card's children in the scene breaks this lookup. A missing card or too few children
// gives null, and callers then leave the card without an action.
engine::Button* InstructionControllerWaterpark::CardButton(int card) const {
    if (card < 0 || card >= static_cast<int>(instructions.size()) || !instructions[card]) return nullptr;
    engine::Transform* t = instructions[card]->transform();
    if (t->childCount() < 3 || t->GetChild(2)->childCount() < 2) return nullptr;
    return t->GetChild(2)->GetChild(1)->gameObject()->GetComponent<engine::Button>();
}

void InstructionControllerWaterpark::ShowCard(int card) {
    // An index outside the list leaves the present card up; the loop below would hide them all.
    if (card < 0 || card >= static_cast<int>(instructions.size())) return;
    // One card at a time: they share a place, and a step reached straight from the one before
    // (12 to 13) would leave the earlier card under the new one.
    for (int i = 0; i < static_cast<int>(instructions.size()); ++i) Show(instructions[i], i == card);
}

void InstructionControllerWaterpark::Open(int button) {
    if (button >= 0 && button < static_cast<int>(Allbuttons.size())) Clickable(Allbuttons[button], true);
}

void InstructionControllerWaterpark::OpenSlider(int slider) {
    if (slider >= 0 && slider < static_cast<int>(allSliders.size())) Clickable(allSliders[slider], true);
}

void InstructionControllerWaterpark::PressOnCard(int button) {
    // The step runs exactly as if the student had pressed the button.
    if (button < 0 || button >= static_cast<int>(Allbuttons.size())) return;
    // The listener keeps its own reference, not the index, and tests it again at the click,
    // because the button may be gone by then.
    engine::Ref<engine::Button> target = Allbuttons[button];
    // The card is found through `count`, not through `button`, so call this only while `count` is
    // the step whose card is shown.
    if (auto* b = CardButton(count))
        b->onClick.AddListener([target] {
            if (target) target->onClick.Invoke();
        });
}

void InstructionControllerWaterpark::ShowExtra(int i, bool on) {
    if (i >= 0 && i < static_cast<int>(extraGameob.size())) Show(extraGameob[i], on);
}

// The dropdown sits on the first extra object and is in neither locked list, so
// AllbutonandSlideroff does not reach it and steps must switch it here.
void InstructionControllerWaterpark::SetDropdownClickable(bool on) {
    if (extraGameob.empty() || !extraGameob[0]) return;
    if (auto* d = extraGameob[0]->GetComponent<engine::Dropdown>()) d->interactable = on;
}

void InstructionControllerWaterpark::Eventoccurs() {
    engine::Button* card = nullptr;
    switch (count) {
        case 0:
            AllbutonandSlideroff();
            ShowCard(0);
            SetDropdownClickable(false);
            // Both calls wait the same time, the increment first: Eventoccurs has to find 1 in the
            // counter, or it would run step 0 again.
            Invoke("Countplus", 2);
            Invoke("Eventoccurs", 2);
            break;
        case 1:
            InstructionoffNO(0);
            AllbutonandSlideroff();
            ShowCard(1);
            OpenSlider(1);
            if ((card = CardButton(1)))
                card->onClick.AddListener([this] {
                    auto* w = WaterparkController::instance.get();
                    if (w && allSliders.size() > 1) w->hideSlide(allSliders[1].get());
                });
            break;
        case 2:
        case 3:
            AllbutonandSlideroff();
            // The cards run two ahead of the buttons: step 2 opens button 0 and step 3 opens
            // button 1.
            Open(count - 2);
            ShowCard(count);
            PressOnCard(count - 2);
            break;
        case 4:
            AllbutonandSlideroff();
            SetDropdownClickable(true);
            ShowCard(4);
            if ((card = CardButton(4)))
                card->onClick.AddListener([this] {
                    auto* f = FactorController::instance.get();
                    engine::Dropdown* d = !extraGameob.empty() && extraGameob[0]
                                              ? extraGameob[0]->GetComponent<engine::Dropdown>()
                                              : nullptr;
                    if (f) f->Dropdoen(d);
                });
            break;
        case 5:
            for (int i = 4; i <= 8; ++i) ShowExtra(i, false);
            AllbutonandSlideroff();
            SetDropdownClickable(false);
            ShowCard(5);
            Open(2);
            PressOnCard(2);
            break;
        case 6:
            for (int i = 4; i <= 8; ++i) ShowExtra(i, false);
            AllbutonandSlideroff();
            if (auto* cs = CameraSwitch::instance.get()) {
                cs->LeftView();
                if (cs->frontButton && cs->frontButton->transform()->childCount() > 1)
                    engine::Destroy(cs->frontButton->transform()->GetChild(1)->gameObject());
            }
            ShowCard(6);
            // This step unlocks no control; the card's button itself leads on to step 7.
            if ((card = CardButton(6))) card->onClick.AddListener([this] { nextbargraph(); });
            break;
        case 7:
            // These buttons are in a list of their own, which AllbutonandSlideroff does not cover.
            for (auto& b : allabcdebutton) Clickable(b, false);
            ShowExtra(1, false);
            AllbutonandSlideroff();
            ShowCard(7);
            Open(3);
            if ((card = CardButton(7)))
                card->onClick.AddListener([] {
                    if (auto* w = WaterparkController::instance.get()) w->ShowHideBarGraph();
                });
            break;
        case 8:
            if (auto* w = WaterparkController::instance.get()) {
                w->isFBDOn1 = false;
                Show(w->BarGrapPopUp, false);
            }
            AllbutonandSlideroff();
            ShowCard(8);
            OpenSlider(0);
            if ((card = CardButton(8)))
                card->onClick.AddListener([] {
                    auto* w = WaterparkController::instance.get();
                    if (!w) return;
                    // Needs three sliders in the list; with fewer, the reset is skipped and
                    // AssetOnOff still runs.
                    if (w->LastSliders.size() > 2 && w->LastSliders[2]) w->LastSliders[2]->set_value(0);
                    w->AssetOnOff();
                });
            break;
        case 9:
            AllbutonandSlideroff();
            ShowExtra(2, false);
            ShowCard(9);
            Open(9);
            PressOnCard(9);
            break;
        case 11:
        case 13:
            AllbutonandSlideroff();
            ShowCard(count);
            // Step 11 uses button 4 and step 13 button 5, for both the unlocking and the card's
            // action.
            Open(count == 11 ? 4 : 5);
            PressOnCard(count == 11 ? 4 : 5);
            break;
        case 12:
            for (int i : {4, 3, 5, 6, 7, 8}) ShowExtra(i, false);
            AllbutonandSlideroff();
            ShowCard(12);
            // Two buttons are usable in this step, but the card's button presses only the first.
            Open(7);
            Open(8);
            PressOnCard(7);
            break;
        case 14:
            // The text matches this experiment's entry in LabSettings' tourSequence, so the two
            // must be changed together.
            EventManager::TriggerEvent("instructionEnd", std::string("Water park"));
            break;
        // Step 10 has no case and ends up here: no card is shown, and after a Report the buttons
        // and sliders stay locked until the counter moves again.
        default:
            break;
    }
}

}  // namespace Work_Power_And_Energy
