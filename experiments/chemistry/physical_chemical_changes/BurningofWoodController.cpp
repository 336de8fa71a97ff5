/*
 * Runs the wood experiment as a chain of steps held in index, apart from the sequencer's own walk.
 * EventOccure starts whatever belongs to the current index, and that step ends in MoveOn, from its
 * routine, a judged quiz or a continue button, which adds one and calls EventOccure again. Free
 * play and the tour share the chain but differ in the quizzes, the hints and the way the inference
 * panel opens. The last step only sets a flag, which FixedUpdate turns into a delayed call.
 */
#include "experiments/chemistry/physical_chemical_changes/BurningofWoodController.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/AnswerCheck.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

using engine::GameObject;

namespace {
const char* kWoodInference =
    "Cutting a branch from the tree is a physical activity since there is no change in the chemical "
    "composition of "
    "the wood. However, when it is burned, carbon reacts with surrounding oxygen to produce CO<sub>2</sub> "
    "which is "
    "a new chemical compound altogether.";
}

void BurningofWoodController::Start() {
    instance = this;
    kit::Show(StartguidentText.get(), true);
    // Free play enters step 0 at once; the tour holds it back until the button in the start guide
    // is clicked.
    if (!TourOn()) {
        EventOccure();
    } else if (StartguidentText) {
        if (auto* b = StartguidentText->GetComponentInChildren<engine::Button>(true)) {
            engine::Ref<BurningofWoodController> self(this);
            b->onClick.AddListener([self] {
                if (self) self->EventOccure();
            });
        }
    }
}

// Stopping the earlier routine first keeps two of them from both reaching MoveOn, which would
// raise index by 2 and skip a step.
void BurningofWoodController::RunStep(engine::Routine r) {
    if (step_.IsRunning()) StopCoroutine(step_);
    step_ = StartCoroutine(std::move(r));
}

// A step's routine ends right after this: the next step starts its own.
void BurningofWoodController::MoveOn() {
    ++index;
    EventOccure();
}

// Acts on index without changing it, so the caller has to have set the step already. An index
// above 6 does nothing.
void BurningofWoodController::EventOccure() {
    const bool tour = TourOn();
    switch (index) {
        case 0:
            AxeOutline_Collideron();
            break;
        case 1:
            RunStep(Woodbroken());
            break;
        case 2:
            RunStep(WoodAnimation_twoSec());
            break;
        case 3:
            if (!tour) {
                kit::Show(Quiz.get(), true);
                // submit passes Answer to the judge at the click, so each quiz step sets its own:
                // the same Quiz object and buttons serve steps 3 and 5.
                Answer = "Physical Change";
            } else {
                kit::Show(Quizedummy.get(), true);
                // The continue action stays attached for the second quiz.
                if (DummyButton && !dummyWired_) {
                    // Step 5 relies on this same listener. A second one would make a single click
                    // call Dummyoff twice and carry index from 3 to 5, past the fire.
                    dummyWired_ = true;
                    engine::Ref<BurningofWoodController> self(this);
                    DummyButton->onClick.AddListener([self] {
                        if (self) self->Dummyoff();
                    });
                }
            }
            break;
        case 4:
            kit::Show(CreateFire.get(), true);
            if (tour && createfireinstruction) {
                createfireinstruction->SetActive(true);
                if (GameObject* h = kit::ChildPath(createfireinstruction.get(), {2, 0}))
                    if (auto* b = h->GetComponent<engine::Button>()) {
                        engine::Ref<BurningofWoodController> self(this);
                        b->onClick.AddListener([self] {
                            if (self) self->Createfiremethgod();
                        });
                    }
            }
            break;
        case 5:
            // The second quiz reuses the first one's buttons, so their colours go back to white
            // before it opens.
            selectedbutton();
            kit::Show(CreateFire.get(), false);
            if (!tour) {
                kit::Show(Quiz.get(), true);
                Answer = "Chemical Change";
            } else {
                kit::Show(Quizedummy.get(), true);
            }
            break;
        case 6:
            if (!tour)
                burningwoodinference = true;
            else
                burningwoodinferenceInstruction = true;
            break;
        default:
            break;
    }
}

// The axe can be used only from here on. The waiting routine is started along with it, and in the
// tour a bubble placed at the axe offers the same action.
void BurningofWoodController::AxeOutline_Collideron() {
    if (Axe) {
        kit::SetColliders(Axe.get(), true);
        kit::SetOutline(Axe.get(), true);
    }
    RunStep(Switchtonext(Axe, "Axe"));
    if (TourOn())
        if (ExperimentObject* e = ExperimentObject::Current())
            e->Wood("Click here to cut a branch of a tree", Axe.get());
}

// Waits in two stages: until the animator has entered state b1, which happens when the axe is
// used, and then until that state has played out. Without the first stage, the end of the state
// before it would count as the cut. With no animator the routine ends and index stays where it is.
engine::Routine BurningofWoodController::Switchtonext(engine::Ref<GameObject> a, std::string b1) {
    engine::Ref<engine::Animator> anim = a ? kit::AnimatorOf(a.get()) : nullptr;
    if (!anim) co_return;
    while (anim && kit::StateName(anim.get()) != b1) co_await engine::NextFrame();
    if (TourOn()) kit::DestroyFirstChildOf("ExperimentInstructions");
    while (!(kit::PastEnd(anim.get()))) co_await engine::NextFrame();
    MoveOn();
}

engine::Routine BurningofWoodController::Woodbroken() {
    kit::PlayState(Cutpart.get(), "Cut_Part");
    engine::Ref<engine::Animator> cut = kit::AnimatorOf(Cutpart.get());
    while (!(kit::PastEnd(cut.get()))) co_await engine::NextFrame();
    kit::PlayState(brokenbranch.get(), "Branch");
    engine::Ref<engine::Animator> branch = kit::AnimatorOf(brokenbranch.get());
    while (!(kit::PastEnd(branch.get()))) co_await engine::NextFrame();
    // The branch has to be past its end on two checks a frame apart, so a reading that holds only
    // on the first one does not finish the step.
    co_await engine::NextFrame();
    while (!(kit::PastEnd(branch.get()))) co_await engine::NextFrame();
    MoveOn();
}

engine::Routine BurningofWoodController::WoodAnimation_twoSec() {
    if (engine::Animator* a = kit::AnimatorOf(BurningWood.get())) {
        // Jumps to 0.2 of the clip, a fifth of the way in, and freezes there with speed 0.
        // Createfiremethgod sets the speed to 1 again, so the burning goes on from this picture.
        a->Play("burning_Wood", 0, 0.2f);
        a->speed = 0;
    }
    co_await engine::WaitForSeconds(3);
    MoveOn();
}

void BurningofWoodController::submit(engine::Button* a) {
    engine::Ref<BurningofWoodController> self(this);
    StartCoroutine(kit::JudgeAnswer(a, buttons, sprites, Answer, {0.5f, 2.f}, [self] {
        if (!self) return;
        kit::Show(self->Quiz.get(), false);
        // A finished judgement leads from step 3 to the fire, or from step 5 to the inference.
        self->MoveOn();
    }));
}

void BurningofWoodController::selectedbutton() {
    for (auto& b : buttons) {
        if (!b) continue;
        b->colors.normalColor = engine::Color(1, 1, 1, 1);
        b->colors.highlightedColor = engine::Color(1, 1, 1, 1);
        b->colors.pressedColor = engine::Color(1, 1, 1, 1);
    }
}

// Closes the quiz and moves on without judging an answer.
void BurningofWoodController::indexadd() {
    kit::Show(Quiz.get(), false);
    MoveOn();
}

void BurningofWoodController::Dummyoff() {
    kit::Show(Quizedummy.get(), false);
    MoveOn();
}

void BurningofWoodController::Createfiremethgod() {
    // With its button off, the fire cannot be lit a second time from here while the wood burns.
    if (CreateFire)
        if (auto* b = CreateFire->GetComponent<engine::Button>()) b->interactable = false;
    if (TourOn()) kit::Show(createfireinstruction.get(), false);
    kit::Show(Flame.get(), true);
    if (engine::Animator* a = kit::AnimatorOf(BurningWood.get())) a->speed = 1;
    RunStep(waitforburn());
}

// Ends the step when the clip released by Createfiremethgod has run out, again on two checks a
// frame apart. The flame is put out before MoveOn, so the second quiz opens without it.
engine::Routine BurningofWoodController::waitforburn() {
    engine::Ref<engine::Animator> a = kit::AnimatorOf(BurningWood.get());
    while (!(kit::PastEnd(a.get()))) co_await engine::NextFrame();
    co_await engine::NextFrame();
    while (!(kit::PastEnd(a.get()))) co_await engine::NextFrame();
    kit::Show(Flame.get(), false);
    MoveOn();
}

// Runs beside the steps and leaves index alone: the "Start" and "Stop" events are 15 seconds
// apart.
engine::Routine BurningofWoodController::clockstart() {
    EventManager::TriggerEvent("TimeLapse", std::string("Start"));
    co_await engine::WaitForSeconds(15);
    EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
}

// Each flag has its own latch, because the flags stay true and every later tick would otherwise
// queue the panel again.
void BurningofWoodController::FixedUpdate() {
    if (burningwoodinference && !DoOnce) {
        Invoke("InferencePanel", 1);
        DoOnce = true;
    } else if (burningwoodinferenceInstruction && !DoOnceagain) {
        Invoke("InferencePanelInstruction", 1);
        DoOnceagain = true;
    }
}

void BurningofWoodController::InferencePanel() {
    if (TourOn()) return;
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->ShowInference("Burning of wood", kWoodInference, 0);
        panel->FirstClick = true;
    }
    if (ExperimentObject* e = ExperimentObject::Current()) e->showresetimages();
}

// The tour's way out is the "instructionEnd" event from resetIns, where free play gets the reset
// prompt.
void BurningofWoodController::InferencePanelInstruction() {
    if (!TourOn()) return;
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->ShowInference("Burning of wood", kWoodInference, 0);
        panel->FirstClick = true;
    }
    StartCoroutine(resetIns());
}

void BurningofWoodController::InstructionReset() { StartCoroutine(resetIns()); }

engine::Routine BurningofWoodController::resetIns() {
    while (InferencePanelSetText::PanelUp()) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1);
    EventManager::TriggerEvent("instructionEnd", std::string("Burning of wood"));
}

}  // namespace PhysicalAndChemicalChanges
