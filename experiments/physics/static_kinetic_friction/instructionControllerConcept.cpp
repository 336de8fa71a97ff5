/*
 * Runs the concept bench's tour steps, but only when the guided tour is on. Eventoccurs() reads
 * count and sets up that step, mostly by locking the controls, showing a card and freeing the one
 * control the step needs. It does not advance count itself: Countplus() has to be called before
 * the next Eventoccurs(). Step 3 can also hand the load slider to LoadDrive().
 */
#include "experiments/physics/static_kinetic_friction/instructionControllerConcept.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/static_kinetic_friction/ConceptController.h"
#include "experiments/physics/static_kinetic_friction/Window_Graph.h"

namespace Static_Kinetic_Friction {

void instructionControllerConcept::Start() {
    if (!kit::GuidedTour::IsOn(kModule)) return;
    AllbutonandSlideroff();
    Eventoccurs();
}

// Moves the first slider towards 3 in growing steps, about two a second, until the slider is
// locked or a reaches 10. a adds up one frame's time per pass, so the first pass moves nothing; at
// a = 2 a value of 1 becomes 1 + 2 * 0.2 = 1.4.
engine::Routine instructionControllerConcept::LoadDrive() {
    engine::Slider* s = allSliders.empty() ? nullptr : allSliders[0].get();
    float a = 0;
    while (s && s->interactable && a < 10) {
        if (auto* c = ConceptController::instance.get()) c->Setslidervaluetom2();
        if (auto* g = Window_Graph::instance.get()) g->slidermove();
        co_await engine::WaitForSeconds(0.5f);
        s->set_value(s->value() + (3 - s->value()) * (a / 10));
        a += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    // Lets the card's button start another drive.
    driving_ = false;
}

void instructionControllerConcept::Eventoccurs() {
    // Makes a card's action that clicks button i for the student. The index, the reference and the
    // lock are checked when the card is pressed, not when it is shown, so a button locked in
    // between is not clicked.
    auto press = [this](int i) {
        return [this, i] {
            if (i < static_cast<int>(Allbuttons.size()) && Allbuttons[i] && Allbuttons[i]->interactable)
                Allbuttons[i]->onClick.Invoke();
        };
    };
    switch (count) {
        case 0:
            AllbutonandSlideroff();
            cards::ShowCard(instructions, 0, press(1));
            cards::Unlock(Allbuttons, 1);
            break;
        case 1:
            AllbutonandSlideroff();
            cards::ShowCard(instructions, 1, [] {
                if (auto* c = ConceptController::instance.get()) c->SetslidervaluetoM1Instruction();
            });
            cards::Unlock(allSliders, 1);
            break;
        case 2:
            AllbutonandSlideroff();
            cards::ShowCard(instructions, 2, press(0));
            cards::Unlock(Allbuttons, 0);
            break;
        case 3:
            AllbutonandSlideroff();
            if (auto* c = ConceptController::instance.get()) kit::Show(c->graph, true);
            // Clears the earlier curve and puts pre back to 0; otherwise loads below the last
            // accepted one would not be plotted.
            if (auto* g = Window_Graph::instance.get()) g->rreset();
            cards::Unlock(allSliders, 0);
            cards::ShowCard(instructions, 3, [this] {
                // One drive at a time: a second press while it runs adds nothing.
                if (driving_) return;
                driving_ = true;
                StartCoroutine(LoadDrive());
            });
            break;
        case 4:
            // This step leaves the other controls as they are, and removes cards 4 and 5 before
            // card 6 appears.
            cards::Unlock(Allbuttons, 4);
            InstructionoffNO(4);
            InstructionoffNO(5);
            cards::ShowCard(instructions, 6, press(4));
            break;
        case 5:
            EventManager::TriggerEvent("instructionEnd", std::string("Concept"));
            break;
        default:
            break;
    }
}

}  // namespace Static_Kinetic_Friction
