/*
 * Runs a sequence of clicks on six weights, where a click decides which weights can be clicked
 * next. A weight's OnMouseDown passes its current trigger to HandleObjects, which locks that
 * series and opens the next choices; it then plays the animations and may ask for the quiz. A
 * weight is open when its outline and capsule collider are on. Once both series are over,
 * EndAfterTheQuestion reports the end to ExperimentObject, after a quiz that is still on its way.
 */
#include "experiments/chemistry/changes_around_us/WeightExpController.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineEffect.h"
#include "engine/ui/EventSystem.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/kit/bench/BenchParts.h"

namespace ChangesAroundUs {

using engine::GameObject;

namespace {
void SetCapsule(GameObject* go, bool on) {
    if (go)
        if (auto* c = go->GetComponent<engine::CapsuleCollider>()) c->set_enabled(on);
}
template <class T>
T* FindByType() {
    T* found = nullptr;
    engine::World::Current().ForEachObject(
        [&found](GameObject* go) {
            if (!found) found = go->GetComponent<T>();
        },
        false);
    return found;
}
}  // namespace

void WeightExpController::Awake() {
    // Before the weights' first frame, which applies these.
    if (TourOn()) return;
    if (instructionDummy) instructionDummy->SetActive(false);
    for (ComponentTracker* t : {&rubber100g, &rubber200g, &rubber500g, &spring100g, &spring200g, &spring500g})
        *t = ComponentTracker{true, true};
}

// The camera's outline effect is off while the blocking panel is up, so the weights are not
// highlighted at a time when clicks are held back.
void WeightExpController::Update() {
    bool blocked = panelToBlockClick && panelToBlockClick->activeInHierarchy();
    if (engine::Camera* cam = engine::Camera::main())
        if (auto* effect = cam->gameObject()->GetComponent<engine::OutlineEffect>())
            effect->set_enabled(!blocked);
}

void WeightExpController::SetOutlineAndColiderForAll() {
    const ComponentTracker* t[6] = {&rubber100g, &rubber200g, &rubber500g,
                                    &spring100g, &spring200g, &spring500g};
    for (int i = 0; i < 6; ++i) {
        // Children 0, 1 and 2 of a series must be the 100 g, 200 g and 500 g weights: i = 4 pairs
        // child 1 of springWeights with spring200g.
        GameObject* w = kit::Child(i < 3 ? rubberWeights.get() : springWeights.get(), i % 3);
        if (!w) continue;
        kit::SetOutline(w, t[i]->oo);
        SetCapsule(w, t[i]->cc);
    }
}

void WeightExpController::Lock(GameObject* series) {
    for (int k = 0; k < 3; ++k) {
        GameObject* w = kit::Child(series, k);
        kit::SetOutline(w, false);
        SetCapsule(w, false);
    }
}

void WeightExpController::Open(GameObject* series, int k, float after) {
    GameObject* w = kit::Child(series, k);
    if (!w) return;
    // Without a delay the weight opens within this call, so the callers run Lock first; the other
    // way round, Lock would close it again.
    if (after <= 0) {
        kit::SetOutline(w, true);
        SetCapsule(w, true);
        return;
    }
    StartCoroutine(EnableOutlineAfterDelay(after, w));
    StartCoroutine(EnableCapsuleColliderAfterDelay(after, w));
}

void WeightExpController::HandleObjects(const std::string& e) {
    // Both handlers get the event, and the prefix test in each makes it ignore the other series.
    HandleRubberObjects(e);
    HandleSpringObjects(e);
    if (isSpringExpOver && isRubberExpOver) {
        engine::Log::Info("Showing instructions");
        ShowResetInstructionIfOver();
    }
}

// The 100 g weight reopens 6 s after it is hung so that it can be taken off, and taking it off
// opens the two heavier ones at once. Hanging either of those ends the series and leaves all three
// locked.
void WeightExpController::HandleRubberObjects(const std::string& e) {
    GameObject* s = rubberWeights.get();
    if (e.rfind("Rubber_Move", 0) != 0) return;
    Lock(s);
    if (e == "Rubber_Move100GM") Open(s, 0, 6);
    if (e == "Rubber_Move100GM_RE") {
        Open(s, 1, 0);
        Open(s, 2, 0);
    }
    if (e == "Rubber_Move200GM" || e == "Rubber_Move500GM") isRubberExpOver = true;
}

// A spring weight reopens itself 6 s after it is hung. Taking off 100 g opens 200 g and 500 g;
// taking off 200 g opens 500 g, and also 100 g if that one has not been hung yet. The series ends
// when 500 g is taken off.
void WeightExpController::HandleSpringObjects(const std::string& e) {
    GameObject* s = springWeights.get();
    if (e.rfind("Spring_Move", 0) != 0) return;
    Lock(s);
    if (e == "Spring_Move100GM") {
        isSpring100gmDone = true;
        Open(s, 0, 6);
    }
    if (e == "Spring_Move100GM_RE") {
        Open(s, 1, 0);
        Open(s, 2, 0);
    }
    if (e == "Spring_Move200GM") Open(s, 1, 6);
    if (e == "Spring_Move200GM_RE") {
        if (!isSpring100gmDone) Open(s, 0, 6);
        Open(s, 2, 6);
    }
    if (e == "Spring_Move500GM") Open(s, 2, 6);
    if (e == "Spring_Move500GM_RE") isSpringExpOver = true;
}

void WeightExpController::ShowResetInstructionIfOver() { StartCoroutine(EndAfterTheQuestion()); }

engine::Routine WeightExpController::EndAfterTheQuestion() {
    co_await engine::NextFrame();  // the click that ended the weighing asks its question after this
    while (quizComing_) co_await engine::NextFrame();
    if (auto* eo = FindByType<ExperimentObject>()) eo->WOExpOver();
}

engine::Routine WeightExpController::EnableOutlineAfterDelay(float t, engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(t);
    kit::SetOutline(obj.get(), true);
}

engine::Routine WeightExpController::EnableCapsuleColliderAfterDelay(float t, engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(t);
    SetCapsule(obj.get(), true);
}

void WeightExpController::EnableQuiz() {
    // Set before the coroutine starts, so that EndAfterTheQuestion, which resumes a frame after
    // the same click, already finds it true and waits.
    quizComing_ = true;
    StartCoroutine(EnableQuizAfterDelay());
}

engine::Routine WeightExpController::EnableQuizAfterDelay() {
    co_await engine::WaitForSeconds(4);
    if (quizWindow) quizWindow->SetActive(true);
    quizComing_ = false;
}

// ---- the weights ----

void InteractiveObjectTriggerWeighingObject::Start() {
    currentAnimationTrigger = animationTrigger;
    // A controller that is already set wins, then one on a parent, then the first one found in the
    // world.
    if (!wxc) wxc = gameObject()->GetComponentInParent<WeightExpController>();
    if (!wxc) wxc = FindByType<WeightExpController>();
    if (wxc) wxc->SetOutlineAndColiderForAll();
}

void InteractiveObjectTriggerWeighingObject::OnMouseDown() {
    if (engine::EventSystem::IsPointerOverGameObject()) return;
    auto* cap = gameObject()->GetComponent<engine::CapsuleCollider>();
    // The capsule is what Lock and Open switch, so a click on a locked weight stops here.
    if (!cap || !cap->enabled()) return;
    const std::string e = currentAnimationTrigger;
    engine::Log::Info("EventName: " + e);
    if (wxc) wxc->HandleObjects(e);
    kit::PlayState(gameObject(), e);
    if (panelToBlockClick) panelToBlockClick->SetActive(true);
    bool first = e == animationTrigger;
    const std::string& n = gameObject()->name;
    bool isRubber = n.rfind("Rubber_", 0) == 0;
    engine::Ref<GameObject> band = isRubber ? rubber : spring;
    // For "Rubber_100G" this gives "100G", then "100g", and so the band's state "Rubber100g".
    std::string grams = n.substr(n.find('_') + 1);  // "100G"
    grams.back() = 'g';
    auto quiz = [this](const char* answer) {
        if (!wxc) return;
        wxc->correctAnswer = answer;
        wxc->EnableQuiz();
    };
    if (first) {
        StartCoroutine(PlayAnimationAfterDelay(2, band, (isRubber ? "Rubber" : "Spring") + grams));
        // The rubber's 200 g and 500 g weights are asked about as soon as they hang, since their
        // series ends there without a take-off. Other first clicks lower the panel again after 4
        // s; where a quiz is asked, this method leaves the panel up.
        bool irreversibleHang = isRubber && grams != "100g";
        if (irreversibleHang)
            quiz("Irreversible");
        else
            StartCoroutine(DisableAfterDelay(4, panelToBlockClick));
    } else if (e == animationTrigger2) {
        // The spring does not retract after 500 g, which fits the answer "Irreversible" below;
        // after 100 g and 200 g it does, and the answer is "Reversible".
        if (n != "Spring_500G")
            StartCoroutine(
                PlayAnimationAfterDelay(0.01f, band, isRubber ? "RubberRetract" : "SpringRetract"));
        if (n == "Rubber_100G" || n == "Spring_100G" || n == "Spring_200G") quiz("Reversible");
        if (n == "Spring_500G") quiz("Irreversible");
    }
    // From the second click on the weight keeps its take-off trigger, so `first` is true once,
    // provided the two triggers differ.
    if (first) currentAnimationTrigger = animationTrigger2;
}

engine::Routine InteractiveObjectTriggerWeighingObject::PlayAnimationAfterDelay(float t,
                                                                                engine::Ref<GameObject> obj,
                                                                                std::string state) {
    engine::Ref<engine::Animator> a = kit::AnimatorOf(obj.get());
    co_await engine::WaitForSeconds(t);
    if (a) a->Play(state);
}

engine::Routine InteractiveObjectTriggerWeighingObject::DisableAfterDelay(float t,
                                                                          engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(t);
    if (obj) obj->SetActive(false);
}

engine::Routine InteractiveObjectTriggerWeighingObject::EnableOutlineAfterDelay(float t,
                                                                                engine::Ref<GameObject> obj) {
    co_await engine::WaitForSeconds(t);
    kit::SetOutline(obj.get(), true);
}

}  // namespace ChangesAroundUs
