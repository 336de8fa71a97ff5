/*
 * Runs a bench of this lab: opening it, showing hints, deciding after each step between a
 * follow-up and the reversible quiz, and closing the run with the inference. A part's event first
 * goes through the reactions; when the step is done, OnStepDone runs the follow-up or shows the
 * quiz and holds until it is closed. Every way to the end leads into ShowEndOfRun, which isExpOver
 * gates. The timed actions are coroutines that wait, test their object and then act.
 */
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/changes_around_us/ExperimentObjectQuestionaire.h"
#include "experiments/chemistry/changes_around_us/ShowGuidedText.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/labframe/TabbedLabUI.h"

namespace ChangesAroundUs {

using engine::GameObject;
using engine::Log;

bool TourOn() { return kit::GuidedTour::IsOn(EventManager::kChannel); }

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = EventManager::kChannel;
    s.logInstructionNext = false;  // this lab removes its tour bubbles without a log line
    s.tourSequence = {
        "Making pizza base",  "Weighing objects",           "Filtering sand",
        "Melting & Freezing", "Evaporation & Condensation", "Expansion & Contraction: Cartwheel",
        kRailTracks};
    s.outdoorExperiments = {kRailTracks};
    s.hideBackButtonInBrowser = true;
    s.closeRowsOnChoice = true;
    s.closeRowsOnChoiceInTour = true;
    s.controlPanelName = "TitrationSpeedController";
    s.quizName = "TemperatureQuiz";
    s.eventsAfterLastStep = true;
    s.timedDynamicSteps = false;
    s.stepWaitsOnAnyState = true;
    // The heating bench's objects, by the names this lab's scenes give them.
    s.heating = kit::HeatingBench::Standard();
    return s;
}

// The lab and the inference panel are set up only while the bench has no child object yet; opening
// it again with one in place goes straight to OnActivate. The guided text is handed over last,
// after the bench has been activated.
void ExperimentObject::Enable() {
    gameObject()->SetActive(true);
    DisableUI();
    if (!childObject()) {
        EnableSimulationLab();
        // The inference is the student's to find: the panel shows it at the end of the run only.
        if (InferencePanel) {
            InferencePanel->UP = false;
            if (auto* a = InferencePanel->GetComponent<engine::Animator>()) a->SetBool("Up", false);
            InferencePanel->gameObject()->SetActive(false);
        }
    }
    OnActivate();
    if (ShowGuidedText::instance) ShowGuidedText::instance->guidedText = currentGuidedText;
}

// With four instructions, steps 1 to 3 give a hint and step 0 does not. The upper bound also
// covers a bench with more steps than instructions.
void ExperimentObject::OnStepShown(kit::InteractiveObjectTrigger*, int index) {
    ShowGuidedText* hint = ShowGuidedText::instance.get();
    // The first step has the bench's opening hint, which waits for the student's first click.
    if (TourOn() || !hint || index <= 0 || index >= static_cast<int>(instructionSequence.size())) return;
    // A later step's hint comes a second without a click after the step does.
    hint->ShowGuidedTextWithDelay(1, instructionSequence[index]);
}

// The quiz is a separate object, so it is put away here before the base class closes the bench.
void ExperimentObject::Disable() {
    if (ReversableQuiz) ReversableQuiz->SetActive(false);
    kit::StepSequencer::Disable();
}

void ExperimentObject::DisableUI() {
    for (auto& g : UIElementsOFCameraToDisable)
        if (g) g->SetActive(false);
}

void ExperimentObject::EnableSimulationLab() { ShowSimulationLab(currentSimulationLab.get()); }

void ExperimentObject::ShowReversableQuiz() {
    if (ReversableQuiz) ReversableQuiz->SetActive(true);
}

void ExperimentObject::WOExpOver() { StartCoroutine(ShowEndOfRun()); }

void ExperimentObject::StartShowingInstrutions() {
    // An experiment without steps (the rail tracks) has no last part to report its end to the
    // tour, which would otherwise offer the same experiment again and never reach its end.
    if (TourOn()) EventManager::TriggerEvent("instructionEnd", gameObject()->name);
    StartCoroutine(ShowEndOfRun());
}

void ExperimentObject::Awake() {
    // The base class wakes first, then the rows are checked once, so unknown acts are logged
    // before any event comes.
    Thin::Awake();
    CheckReactions();
}

void ExperimentObject::Update() { kit::RecordPickAtViewCentre(); }

// Places a tour bubble once, on the first late update that finds it, and leaves it there. Bubbles
// are known by the prefab's name plus "(Clone)", the name an instance gets, and placedBubble_
// keeps the last one from being placed again each frame.
void ExperimentObject::LateUpdate() {
    if (!TourOn() || !instructionPrefab || !experimentInstructionUIParent) return;
    int index = currentObjectIndex();
    if (index >= static_cast<int>(interactionSequence.size()) || !interactionSequence[index]) return;
    const std::string name = instructionPrefab->name + "(Clone)";
    engine::Transform* holder = experimentInstructionUIParent->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        GameObject* bubble = holder->GetChild(i)->gameObject();
        if (bubble->name != name || bubble == placedBubble_.get()) continue;
        // Pointer, text panel and button all start at the part's screen point; the panel's clamp
        // then keeps the text on the screen.
        engine::Vector3 s = kit::ScreenPoint(interactionSequence[index]->transform()->position());
        GameObject* pointer = kit::Child(bubble, 0);
        // The turn is read from the pointer before the loop and given to all three children, so
        // panel and button end up turned like the pointer.
        engine::Quaternion turn = pointer ? pointer->transform()->rotation() : engine::Quaternion();
        for (int k = 0; k < 3; ++k)
            if (GameObject* c = kit::Child(bubble, k)) {
                c->transform()->SetPosition(s);
                c->transform()->SetRotation(turn);
            }
        placedBubble_ = bubble;
    }
}

// The list may be shorter than the sequence, as entries are added only when a flag is raised; a
// step past its end counts as not reversible.
bool ExperimentObject::Reversable() const {
    int i = CurrentObjectIndex();
    return i >= 0 && i < static_cast<int>(isReversable.size()) && isReversable[i];
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) {
    // The reactions run first, so the objects they show or hide at once are in place before the
    // tour's quiz on the thermometers opens.
    Reactions(part, eventName);
    if (TourOn() && (eventName == "NobTurnLabOff" || eventName == "NobTurnClinicalOff")) {
        StartCoroutine(EnableThermometerQuiz());
        kit::Show(kit::Child(kit::FindActive("TemperatureQuiz"), 1), true);
    }
}

engine::Routine ExperimentObject::AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part,
                                            std::string eventName) {
    // A dynamic step without an animation takes the time of its follow-up.
    if (part && !kit::AnimatorOf(part->gameObject()) && DynamicStep() && !TourOn()) co_return;
    co_await kit::StepSequencer::AwaitStep(part, eventName);
}

// Dynamic steps outside the tour get either a follow-up or the quiz; all others just clear
// ObjReaction. Because it waits for the quiz to close, a caller that awaits it does not go on
// while the question is open.
engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>,
                                             std::string eventName, bool*) {
    if (!DynamicStep() || TourOn()) {
        ObjReaction = nullptr;
        co_return;
    }
    bool showQuiz = true;
    co_await FollowUp(eventName, &showQuiz);
    if (!showQuiz) co_return;
    co_await engine::WaitForSeconds(1);
    ShowReversableQuiz();
    // The quiz is taken to be the first child of UICanvas, so the order of children there matters.
    // A missing quiz counts as closed, which keeps the wait from lasting forever.
    co_await engine::WaitUntil([] {
        GameObject* quiz = kit::Child(GameObject::Find("UICanvas"), 0);
        return !quiz || !quiz->activeInHierarchy();
    });
}

// The end is this module's own (gated by isExpOver).
void ExperimentObject::OnSequenceEnd() { StartCoroutine(ShowEndOfRun()); }

// isExpOver is read after the wait, so what counts is its value when the quiz closes, not when the
// routine was started. The ten seconds and the pointer at the reset button follow even when there
// is no inference to show.
engine::Routine ExperimentObject::ShowEndOfRun() {
    co_await engine::WaitUntil([] {
        GameObject* quiz = kit::Child(GameObject::Find("UICanvas"), 0);
        return !quiz || !quiz->activeInHierarchy();
    });
    if (!isExpOver) co_return;
    Log::Info("Gonna SHow instruction now");
    if (!InferenceText.empty() && InferencePanel) {
        InferencePanel->gameObject()->SetActive(true);
        InferencePanel->ShowInference(InferenceHeader, InferenceText, 1);
        InferencePanel->FirstClick = true;
    }
    co_await engine::WaitForSeconds(10);
    co_await PointAtResetButton(resetButton);
}

// ---- timed actions ----

engine::Routine ExperimentObject::StartTimeLapseAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    EventManager::TriggerEvent("TimeLapse", std::string("Start"));
}

engine::Routine ExperimentObject::StopTimeLapseAfterDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
}

engine::Routine ExperimentObject::StartBoiling() {
    co_await engine::WaitForSeconds(6);
    // Looked up after the six seconds, so it is the beaker active at that moment that boils, not
    // the one present when the burner was lit.
    GameObject* beaker = kit::FindActive("Beaker");
    kit::PlayState(beaker, "Boilling");
    kit::Show(kit::Child(beaker, 4), true);
}

engine::Routine ExperimentObject::StartClockAfter() {
    co_await engine::WaitForSeconds(8);
    kit::PlayState(kit::FindActive("Beaker"), "Beaker_Water_Color");
    EventManager::TriggerEvent("TimeLapse", std::string("Start"));
}

// Resumes as soon as the condition returns true. An empty function is turned away first, since
// calling one would throw.
engine::Routine ExperimentObject::PauseWhile(std::function<bool()> condition) {
    if (!condition) co_return;
    co_await engine::WaitUntil(condition);
}

namespace {
// Switches each renderer found on the object, whereas MeshOn in the event script switches a single
// mesh renderer.
void SetRenderers(GameObject* go, bool on) {
    if (!go) return;
    for (auto* r : go->GetComponents<engine::Renderer>()) r->set_enabled(on);
}
}  // namespace

// The object is held by reference across the wait and tested only afterwards; the same holds for
// the hide below.
engine::Routine ExperimentObject::EnableGameObjectAfterDelay(float t, engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(t);
    if (obj) obj->SetActive(true);
}
engine::Routine ExperimentObject::DisableGameObjectAfterDelay(float t, engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(t);
    if (obj) obj->SetActive(false);
}
engine::Routine ExperimentObject::EnableRendererAfterDelay(float t, engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(t);
    SetRenderers(obj.get(), true);
}
engine::Routine ExperimentObject::DisableRendererAfterDelay(float t, engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(t);
    SetRenderers(obj.get(), false);
}
engine::Routine ExperimentObject::PlayAnimationAfterDelay(float t, engine::Ref<GameObject> obj,
                                                          std::string state) {
    co_await engine::WaitForSeconds(t);
    kit::PlayState(obj.get(), state);
}

// ---- heating bench leftovers ----

void ExperimentObject::FixedUpdate() {
    // Stepped on every physics tick, whether the flame is on or off: isFlameOn is handed over as a
    // value and is no condition for the call.
    burnerSpeed_.PhysicsStep(isFlameOn, BurnerSpeedUI.get(), settings.heating);
}

}  // namespace ChangesAroundUs
