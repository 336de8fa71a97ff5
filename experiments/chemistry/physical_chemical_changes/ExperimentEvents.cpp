// This module's reactions to the parts' events: the two event tables, the hooks after a part's
// animation, the egg question's return, the reset prompt after an inference, the ice-and-water
// bubbles, the crystallisation timers and the heat apparatus left on some benches.
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/physical_chemical_changes/BakingSodaController.h"
#include "experiments/chemistry/physical_chemical_changes/BoilingofeggsController.h"
#include "experiments/chemistry/physical_chemical_changes/BurningMagnesiumController.h"
#include "experiments/chemistry/physical_chemical_changes/CrystallizationController.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/IceWaterController.h"
#include "experiments/chemistry/physical_chemical_changes/InteractiononAxe.h"
#include "experiments/chemistry/physical_chemical_changes/InteractiveObjectTrigger.h"
#include "experiments/chemistry/physical_chemical_changes/Interation_Preventation.h"
#include "experiments/chemistry/physical_chemical_changes/Tab2InstructionController.h"
#include "experiments/chemistry/physical_chemical_changes/burnerController.h"
#include "experiments/chemistry/physical_chemical_changes/clockSSController.h"
#include "experiments/chemistry/physical_chemical_changes/intractiveIceandwaterobject.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"
#include "framework/helpers/WaxNailHandler.h"

namespace PhysicalAndChemicalChanges {

using engine::GameObject;
using engine::Log;

namespace {

// Shows the text at index shown and hides the other of the first two: shown = 1 hides texts[0] and
// shows texts[1]. Later entries are left as they are, and an empty list does nothing.
void Board(const std::vector<engine::Ref<GameObject>>& texts, int shown) {
    for (int i = 0; i < static_cast<int>(texts.size()) && i < 2; ++i) kit::Show(texts[i].get(), i == shown);
}

// f is taken by value, so it lives as long as the wait does. It is called without a check, so
// whatever it captures must still be valid then; callers capture a Ref and test it.
engine::Routine After(float seconds, std::function<void()> f) {
    co_await engine::WaitForSeconds(seconds);
    f();
}

}  // namespace

// Matches the event name against independent tests. The controllers are looked up on each call,
// and a reaction whose controller is absent is skipped, so one table can serve all the benches.
void ExperimentObject::RunFirstTable(const std::string& e) {
    auto* cr = CrystallizationController::instance.get();
    auto* soda = BakingSodaController::instance.get();
    auto* mg = BurningMagnesiumController::instance.get();
    if (e == "New Animation" && cr) kit::PlayState(cr->peparfiltermayan.get(), "kuu");
    if (e == "Spatula2_3" && soda) Board(soda->boardtext, 0);
    if (e == "egg_1" || e == "Beaker_Water") EventManager::TriggerEvent("StartClock", std::string("Start"));
    if (e == "Test_Tube_1" && soda) Board(soda->boardtext, 1);
    if (e == "Forceps2_2" && mg) {
        Board(mg->boardtext, 0);
        // The glow goes on with the first board text and off with the second, so the two events
        // have to come in that order.
        for (auto& f : mg->flame) kit::Show(f.get(), true);
    }
    if (e == "Splinter2_2" && mg) {
        Board(mg->boardtext, 1);
        for (auto& f : mg->flame) kit::Show(f.get(), false);
    }
    if (e == "Splinter_Soil") StartCoroutine(startclock());
    if (e == "FilterPaper_Default" && cr && cr->peparfiltermayan) {
        // Switched on before the state is played, so that the state goes to an active object.
        cr->peparfiltermayan->SetActive(true);
        kit::PlayState(cr->peparfiltermayan.get(), "FilterPaper_Default");
    }
}

// Each name starts its own follow-up. A question clears *advance to stop the caller from walking
// on; that write happens before any wait in this routine, so the pointer is not used after a
// suspension.
engine::Routine ExperimentObject::AfterAnimation(std::string e, bool* advance) {
    auto* eggs = BoilingofeggsController::instance.get();
    auto* soda = BakingSodaController::instance.get();
    auto* cr = CrystallizationController::instance.get();
    engine::Ref<ExperimentObject> self(this);
    // Sets up question q and its right answer, then has backon open it 3 seconds later. "Spoon01",
    // for example, asks questionArray[0] with "Shape" as the answer. If the array is too short,
    // the old text stays.
    auto question = [&](int q, const char* right) {
        *advance = false;
        if (!eggs) return;
        eggs->RightAnswers = right;
        if (q < static_cast<int>(eggs->questionArray.size()) && eggs->QuestionText)
            kit::SetText(eggs->QuestionText.get(), eggs->questionArray[q]);
        // The inner callback copies self, because it runs after this routine and its locals may
        // have ended.
        StartCoroutine(After(3.f, [self] {
            if (self) self->backon();
        }));
    };
    if (e == "Spatula2_3" && soda && soda->Tube_cork) soda->Tube_cork->Play("Tube_cork", -1, 0);
    if (e == "Measuring_Cylinder1" && cr && cr->skinnedMesh)
        if (auto m = cr->skinnedMesh->material()) m->SetColor("_Color", kit::Color8(117, 160, 176, 63));
    if (e == "egg_1" && eggs) eggs->eggHide();
    // Runs as a routine of its own, so this one does not wait for its 5 seconds.
    if (e == "02") StartCoroutine(startclock1());
    if (e == "Spoon123") question(1, "State");
    if (e == "Spoon01") {
        question(0, "Shape");
        if (eggs && eggs->pot)
            if (auto* c = eggs->pot->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    }
    if (e == "Knife") question(2, "Shape");
    if (e == "Burneron") {
        EventManager::TriggerEvent("TimeLapse", std::string("Start"));
        // The bubbles come 16 seconds after "Start" and "Stop" follows 4 seconds later, 20 in all.
        // The burner is looked up after the wait, as it may have gone by then.
        co_await engine::WaitForSeconds(16);
        if (burnerController::instance) burnerController::instance->DancingEggandWaterbubbles();
        co_await engine::WaitForSeconds(4);
        EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
    }
    if (e == "Test_Tube_1" && soda) {
        // In free play the flag alone brings up the inference, through the controller's
        // FixedUpdate; the tour needs the button wired below.
        soda->bakingsodainference = true;
        if (soda->isPowderdala && soda->testtube1) soda->testtube1->Play("tube_Liquid color change", 1, 0);
        if (TourOn() && soda->Observaation) {
            soda->Observaation->SetActive(true);
            if (auto* b = soda->Observaation->GetComponentInChildren<engine::Button>(true)) {
                // The event can come again on the same button; without clearing, one click would
                // then open the inference twice.
                b->onClick.RemoveAllListeners();
                engine::Ref<BakingSodaController> s(soda);
                b->onClick.AddListener([s] {
                    if (s) s->InferencePanelInstruction();
                });
            }
        }
    }
    if (e == "Litmus_Paper_Red")
        if (auto* mg = BurningMagnesiumController::instance.get()) {
            mg->magnesiuminference = true;
            // The tour opens the panel right here, while free play leaves it to the flag and the
            // controller's delay.
            if (TourOn()) mg->InferencePanelInstruction();
        }
}

void ExperimentObject::backon() {
    auto* eggs = BoilingofeggsController::instance.get();
    if (!TourOn()) {
        if (eggs) {
            kit::Show(eggs->FirstBackGround.get(), true);
            eggs->buttonreset();
        }
        return;
    }
    int idx = currentObjectIndex();
    if (idx >= 0) {
        // Grows the list to reach the step: with 2 entries and idx 4 it becomes 5 long, the new
        // ones false.
        if (static_cast<int>(isDynamicSwitch.size()) <= idx) isDynamicSwitch.resize(idx + 1, false);
        isDynamicSwitch[idx] = true;
    }
    // In another experiment only the mark above is set.
    if (gameObject()->name != "Breaking of eggs" || !eggs || !eggs->Dummy) return;
    GameObject* dummy = eggs->Dummy.get();
    dummy->SetActive(true);
    GameObject* holder = kit::ChildPath(dummy, {0, 5, 2, 0});
    auto* button = holder ? holder->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        Log::Warning("the egg question's continue button is missing");
        return;
    }
    // The same panel serves several questions. Without clearing, the listeners would pile up and
    // the third question's click would call Advance three times.
    button->onClick.RemoveAllListeners();
    engine::Ref<ExperimentObject> self(this);
    engine::Ref<GameObject> d(dummy);
    button->onClick.AddListener([d] {
        if (d) d->SetActive(false);
    });
    // The question's step is a plain one again and the walk goes on (after the last step, to its end).
    button->onClick.AddListener([self] {
        if (!self) return;
        // The index is read at the click, and the range test covers a walk with no current step.
        if (self->currentObjectIndex() >= 0 &&
            self->currentObjectIndex() < static_cast<int>(self->isDynamicSwitch.size()))
            self->isDynamicSwitch[self->currentObjectIndex()] = false;
        self->Advance();
    });
}

// Unlocks the reset button and shows its first child, the prompt. The button inside that prompt,
// reached by child positions, reports the end of the egg experiment. Changing the order of the
// children would break the path.
void ExperimentObject::OfferNextExperiment() {
    if (!resetButton) return;
    resetButton->interactable = true;
    kit::Show(kit::Child(resetButton->gameObject(), 0), true);
    if (GameObject* h = kit::ChildPath(resetButton->gameObject(), {0, 2, 1}))
        if (auto* next = h->GetComponent<engine::Button>()) {
            next->onClick.RemoveAllListeners();
            next->onClick.AddListener(
                [] { EventManager::TriggerEvent("instructionEnd", std::string("Breaking of eggs")); });
        }
}

void ExperimentObject::showresetimages() { StartCoroutine(restimage()); }

// Holds the reset prompt back until the inference panel has closed and one more second has passed.
// It uses the reset button's second child, where OfferNextExperiment uses the first.
engine::Routine ExperimentObject::restimage() {
    while (InferencePanelSetText::PanelUp()) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1);
    if (!resetButton) co_return;
    kit::Show(kit::Child(resetButton->gameObject(), 1), true);
    if (GameObject* h = kit::ChildPath(resetButton->gameObject(), {1, 2, 1}))
        if (auto* b = h->GetComponent<engine::Button>()) {
            b->onClick.RemoveAllListeners();
            // The name is copied, so the click does not need this object to exist any more.
            std::string name = gameObject()->name;
            b->onClick.AddListener([name] { EventManager::TriggerEvent("resetExperiment", name); });
        }
}

// One ice-and-water bubble: at marker `marker`, its button closes it, calls the next bubble (after
// a delay, or at once), a tour panel, and uses the named bench part as the student would.
void ExperimentObject::IceBubble(const std::string& text, int marker, const char* next, float nextDelay,
                                 const char* part, int partIndex, const char* tab2Call) {
    auto* ice = IceWaterController::instance.get();
    engine::Vector3 anchor;
    // With no such marker the anchor keeps its default value and the bubble still opens.
    if (ice && marker < static_cast<int>(ice->locations.size()) && ice->locations[marker])
        anchor = ice->locations[marker]->transform()->position();
    engine::Button* button = nullptr;
    GameObject* bubble = OpenBubble(text, anchor, &button);
    if (!bubble || !button) return;
    engine::Ref<GameObject> b(bubble);
    engine::Ref<ExperimentObject> self(this);
    button->onClick.AddListener([b] {
        if (b) engine::World::Current().RequestDestroy(b.get());
    });
    if (next) {
        // Copied into a string that the listener owns, so the click does not depend on the
        // caller's pointer.
        std::string n = next;
        button->onClick.AddListener([self, n, nextDelay] {
            if (!self) return;
            // A delay of 0 calls the next bubble within the same click. Otherwise self is tested
            // again after the wait, since the bench may go away during it.
            if (nextDelay > 0)
                self->StartCoroutine(After(nextDelay, [self, n] {
                    if (self) self->CallByName(n);
                }));
            else
                self->CallByName(n);
        });
    }
    if (tab2Call) {
        std::string call = tab2Call;
        button->onClick.AddListener([call] {
            if (Tab2InstructionController::instance) Tab2InstructionController::instance->CallByName(call);
        });
    }
    std::string partName = part;
    button->onClick.AddListener([partName, partIndex] {
        auto* ice = IceWaterController::instance.get();
        // The part is looked up at the click rather than when the bubble opens; a missing part or
        // an index past the list makes the click skip it.
        if (!ice || partIndex >= static_cast<int>(ice->allintract.size()) || !ice->allintract[partIndex])
            return;
        if (auto* p = ice->allintract[partIndex]->GetComponent<intractiveIceandwaterobject>())
            p->Interact1(partName);
    });
}

// First of a chain: the burner bubble follows after 2 seconds, the tea bag bubble at once on the
// next click, and the last one 9.52 seconds after that. Each link is a method name given to
// CallByName, so renaming a method means changing its string too. This first bubble opens only if
// no other is up.
void ExperimentObject::Tab2BeakerupOnburner() {
    if (kit::HasChildren(experimentInstructionUIParent.get())) return;
    IceBubble("Click here to place it on the burner tripod stand", 0, "Tab2burnerOn", 2.f, "Beaker", 0,
              nullptr);
}
void ExperimentObject::Tab2burnerOn() {
    IceBubble("Click here to turn it on", 1, "Tab2TeaBag", 0.f, "Burner", 3, nullptr);
}
void ExperimentObject::Tab2TeaBag() {
    IceBubble("Click here to dip it into the water multiple times", 2, "Tab2BeakerDown", 9.52f, "Deeper1", 1,
              nullptr);
}
// Ends the chain, as it names no next bubble; its click also passes "TeacolorIntraction" to the
// second tab's controller.
void ExperimentObject::Tab2BeakerDown() {
    IceBubble("Click here to take it out", 3, nullptr, 0.f, "Beaker", 0, "TeacolorIntraction");
}
// Stands outside the tea chain: no other bubble names it as its next.
void ExperimentObject::Tab2Nitrogengas() {
    IceBubble(
        "Click here to pour it into water container and observe the changes<br><br>Click on the container to "
        "make it transparent.",
        4, nullptr, 0.f, "Nitrogen_Liquid", 2, "nitrogenIntraction");
}

// Counted from the call, the time lapse starts at 3 seconds, the water begins to sink at 6 and the
// lapse stops at 8. The sinking takes 2 seconds, so the two end at about the same time.
engine::Routine ExperimentObject::startclock() {
    co_await engine::WaitForSeconds(3);
    EventManager::TriggerEvent("TimeLapse", std::string("Start"));
    co_await engine::WaitForSeconds(3);
    StartCoroutine(waterleveldownBawl());
    co_await engine::WaitForSeconds(2);
    EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
}

engine::Routine ExperimentObject::waterleveldownBawl() {
    float t = 0;
    while (t < 2) {
        // Looked up again every frame, so the routine ends quietly if the bench or its water goes
        // away midway.
        auto* cr = CrystallizationController::instance.get();
        if (!cr || !cr->bawlwater) co_return;
        // A straight line from 2.5 down to 1.8 over 2 seconds: at t = 1 the height is 2.5 - 0.7 /
        // 2 = 2.15.
        cr->bawlwater->transform()->localScale = {1, 2.5f + (1.8f - 2.5f) * t / 2, 1};
        if (engine::Material* m = kit::FirstMaterial(cr->bawlwater.get())) m->SetFloat("_Metallic", 0.9f);
        t += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
}

// The speed is set before the "Start" event, so a clock started by it already has the new value.
// The ice melts during the 5 seconds between "Start" and "Stop".
engine::Routine ExperimentObject::startclock1() {
    if (clockSSController::instance) clockSSController::instance->speed = 358;
    EventManager::TriggerEvent("TimeLapse", std::string("Start"));
    if (auto* cr = CrystallizationController::instance.get(); cr && cr->icemelt)
        cr->icemelt->Play("ice_melting", -1, 0);
    co_await engine::WaitForSeconds(5);
    EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
    // Only one of the two is called: the controller steps in just when there is no trigger
    // instance.
    if (InteractiveObjectTrigger::instance)
        InteractiveObjectTrigger::instance->Crystalon();
    else if (CrystallizationController::instance)
        CrystallizationController::instance->crystalon();
}

// Opens a bubble at the target, unless one is already up or there is no target. The target only
// gives the position; the click goes to InteractiononAxe under the fixed name "Axe (1)".
void ExperimentObject::Wood(const std::string& text, GameObject* targetObject) {
    if (kit::HasChildren(experimentInstructionUIParent.get()) || !targetObject) return;
    engine::Button* button = nullptr;
    GameObject* bubble = OpenBubble(text, targetObject->transform()->position(), &button);
    if (!bubble || !button) return;
    engine::Ref<GameObject> b(bubble);
    button->onClick.AddListener([b] {
        if (b) engine::World::Current().RequestDestroy(b.get());
    });
    button->onClick.AddListener([] {
        if (InteractiononAxe::instance) InteractiononAxe::instance->Interact1("Axe (1)");
    });
}

// Works like Wood, except that the click acts on the target itself, through its
// Interation_Preventation component.
void ExperimentObject::Rust(const std::string& text, GameObject* targetObject) {
    if (kit::HasChildren(experimentInstructionUIParent.get()) || !targetObject) return;
    engine::Button* button = nullptr;
    GameObject* bubble = OpenBubble(text, targetObject->transform()->position(), &button);
    if (!bubble || !button) return;
    engine::Ref<GameObject> b(bubble);
    // Held as a Ref because the target may be destroyed while the bubble is still open.
    engine::Ref<GameObject> t(targetObject);
    button->onClick.AddListener([b] {
        if (b) engine::World::Current().RequestDestroy(b.get());
    });
    button->onClick.AddListener([t] {
        if (t)
            if (auto* part = t->GetComponent<Interation_Preventation>()) part->intract();
    });
}

// Adds to the sequencer's own reset, which runs first. Playing "Default" from time 0 takes both
// animations back to their beginning; a missing graph or meter is passed over.
void ExperimentObject::ResetTitration() {
    kit::BenchSequencer::ResetTitration();
    // The graph's animation (its own or the first child's that has one) and the pH meter's.
    if (graph)
        if (auto* a = graph->GetComponentInChildren<engine::Animator>(true)) a->Play("Default", 0, 0);
    if (GameObject* meter = GameObject::Find("Ph_Meter"))
        if (auto* a = meter->GetComponent<engine::Animator>()) a->Play("Default", 0, 0);
}

}  // namespace PhysicalAndChemicalChanges
