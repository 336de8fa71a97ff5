/*
 * Leads the student through an experiment's steps in a fixed order. An inStart method gathers the
 * parts of the bench and its panel, builds interactionSequence from the positions in sequence and
 * arms the first part. TriggerEvent then plays the clips of the parts that carry an event's name,
 * SwitchToNext waits for them and moves the index on, and InitSequence arms the next part and runs
 * that step's actions. CompleteStep moves on without waiting for a clip. Both sequence and
 * SetButtons count positions in refObjects, so the order in which parts are gathered matters
 * throughout.
 */
#include "experiments/chemistry/ck/Exp_Object.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/ck/ClockController.h"
#include "experiments/chemistry/ck/InteractiveObjectTrigger.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/instructions/InstructionsManager.h"

namespace CK {

using engine::GameObject;
using engine::Log;

// Keeps the first match and ignores later ones; the result is null when no visited object has the
// component.
template <class T>
T* FindInScene() {
    T* found = nullptr;
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            if (!found)
                if (auto* c = go->GetComponent<T>()) found = c;
        },
        false);
    return found;
}
// The template's body is visible only in this source file, so other sources can link only against
// the types listed here; a new type needs its own line.
template EffectofConcUIController* FindInScene<EffectofConcUIController>();
template EffectofConcHCLUIController* FindInScene<EffectofConcHCLUIController>();
template EffectofConcController* FindInScene<EffectofConcController>();
template EffectofHclConcController* FindInScene<EffectofHclConcController>();
template EffectOfTempController* FindInScene<EffectOfTempController>();
template EffectofConcState* FindInScene<EffectofConcState>();
template ClockController* FindInScene<ClockController>();
template EffectofTempUI* FindInScene<EffectofTempUI>();

namespace {
// The part's own animation, or its nearest parent's.
engine::Animator* AnimatorOf(GameObject* g) {
    return g ? g->GetComponentInParent<engine::Animator>() : nullptr;
}
}  // namespace

// Null before a set-up and once the index has passed the last step, so callers have to check the
// result.
InteractiveObjectTrigger* Exp_Object::Current() const {
    if (currentObjectIndex < 0 || currentObjectIndex >= static_cast<int>(interactionSequence.size()))
        return nullptr;
    return interactionSequence[currentObjectIndex].get();
}

// Finds the experiment's panel part under the holder of the nearest ExperimentObject. Failures are
// logged and give null, with which SetUp carries on using the bench's own parts alone.
GameObject* Exp_Object::PanelSubtree(const char* which, int child, bool temperature) {
    experimentObject = GetComponentInParent<ExperimentObject>();
    GameObject* holder = experimentObject ? experimentObject->ExperimentUIDuplicate.get() : nullptr;
    if (!holder) {
        Log::Error(std::string("Exp_Object ") + which +
                   ": no experiment holder with a panel holder above it");
        return nullptr;
    }
    engine::Transform* h = holder->transform();
    // The temperature panel is returned whole, and child plays no part. With two panels under the
    // holder the second is taken, with one the first.
    if (temperature) {
        Log::Info(std::to_string(h->childCount()) + "count");
        // The panel of the previous opening is still there until the end of its frame.
        engine::Transform* panel = h->GetChild(h->childCount() != 1 ? 1 : 0);
        return panel ? panel->gameObject() : nullptr;
    }
    engine::Transform* panel = h->childCount() > 0 ? h->GetChild(0) : nullptr;
    engine::Transform* part = panel && panel->childCount() > child ? panel->GetChild(child) : nullptr;
    if (!part) {
        Log::Error(std::string("Exp_Object ") + which + ": the panel has no child " + std::to_string(child));
        return nullptr;
    }
    return part->gameObject();
}

void Exp_Object::SetUp(GameObject* uiSubtree) {
    refObjects1.clear();
    if (uiSubtree)
        for (auto* t : uiSubtree->GetComponentsInChildren<InteractiveObjectTrigger>(false))
            refObjects1.emplace_back(t);
    refObjects.clear();
    for (auto* t : gameObject()->GetComponentsInChildren<InteractiveObjectTrigger>(false))
        refObjects.emplace_back(t);
    // The bench's parts come first, the panel's after them. With four parts on the bench, position
    // 4 in sequence is the panel's first part; adding a bench part therefore shifts every panel
    // position.
    refObjects.insert(refObjects.end(), refObjects1.begin(), refObjects1.end());
    // A set-up starts the sequence afresh: set up again (the panel's Left and Right), it would
    // otherwise run the steps twice over from a stale index.
    interactionSequence.clear();
    currentObjectIndex = 0;
    // A position may occur more than once, which makes the same part serve several steps. A bad
    // position is dropped, so the steps after it move up by one and no longer match the step
    // numbers in StepActions.
    for (int p : sequence) {
        if (p >= 0 && p < static_cast<int>(refObjects.size()))
            interactionSequence.push_back(refObjects[p]);
        else
            Log::Error("Exp_Object " + gameObject()->name + ": no part at position " + std::to_string(p));
    }
    Log::Info("Init Objects " + gameObject()->name);
}

// The scene's blackboard. The bench's controller writes the whole board (its recipe, then the
// equations) as it sets up, which can be before this engine starts: the board is found when first
// asked for, and an engine's start leaves what is written.
engine::GameObject* Exp_Object::Blackboard() {
    if (!blackboard) blackboard = GameObject::Find("WorldCanvas/BackBoardText");
    WorldBlackboard = blackboard;
    return blackboard.get();
}

void Exp_Object::inStartNa2() {
    temp = PanelSubtree("1.1.1", 2, false);
    SetUp(temp.get());
    if (TourOn())
        if (auto* m = kit::SceneInstructions()) m->instructionCounter = 7;
    // Looked up before InitSequence, whose StepActions shows the first hint through this
    // controller's guidance line.
    effectofConcUIController = FindInScene<EffectofConcUIController>();
    InitSequence();
    Blackboard();
}

void Exp_Object::inStartHcl() {
    temp2 = PanelSubtree("1.1.2", 3, false);
    SetUp(temp2.get());
    effectofConcUIController = FindInScene<EffectofConcUIController>();
    InitSequence();
    Blackboard();
}

void Exp_Object::inStartTemp() {
    temp2 = PanelSubtree("1.2.1", 0, true);
    SetUp(temp2.get());
    // This experiment has its own panel class, and StepActions takes the guidance line from it; it
    // too must be found before InitSequence.
    effectofTempUI = FindInScene<EffectofTempUI>();
    InitSequence();
    Blackboard();
}

// Locks both positions, then opens the one given by on, so at most one of the pair can be pressed.
// Positions without a part or a button are passed over.
void Exp_Object::SetButtons(int first, int second, int on) {
    auto button = [&](int p) -> engine::Button* {
        if (p < 0 || p >= static_cast<int>(refObjects.size()) || !refObjects[p]) return nullptr;
        return refObjects[p]->GetComponent<engine::Button>();
    };
    for (int p : {first, second})
        if (auto* b = button(p)) b->interactable = false;
    if (auto* b = button(on)) b->interactable = true;
}

void Exp_Object::ShowStepHint(GameObject* guidance, int step) {
    // The tour has its own cards, so no hint shows during it; a step beyond the last hint leaves
    // the line as it was.
    if (!guidance || TourOn() || step < 0 || step >= static_cast<int>(stepHints.size())) return;
    kit::SetText(kit::FindTextComponent(guidance), stepHints[step]);
    guidance->SetActive(true);
}

// Runs once as each step begins and chooses its actions by the object's name and the step index. A
// renamed object, or one with another name, gets its hint but none of the actions below.
void Exp_Object::StepActions() {
    const std::string& n = gameObject()->name;
    int k = currentObjectIndex;
    // The line goes away at the student's next press on the bench (the panel's own rule) and comes
    // back with the next step's words.
    if (n == "1.2.1(Clone)")
        ShowStepHint(effectofTempUI ? effectofTempUI->Guidence.get() : nullptr, k);
    else
        ShowStepHint(effectofConcUIController ? effectofConcUIController->Guidence.get() : nullptr, k);
    auto showEnd = [&](engine::GameObject* guidance) {
        if (guidance) guidance->SetActive(true);
        // The note panel is looked up through the thiosulphate controller on this same object the
        // first time it is needed, then kept.
        if (!Notetime)
            for (auto& c : gameObject()->components())
                if (auto* t = dynamic_cast<ThiosulphateController*>(c.get()))
                    if (NoteTimeController* n = t->Notes()) Notetime = n->gameObject();
        if (Notetime) Notetime->SetActive(true);
    };
    // Steps 3, 4 and 5 open the buttons at positions 3, 4 and 3 in turn, and step 6 ends the
    // experiment. The other two branches follow the same pattern one step earlier, with positions
    // 2 and 3.
    if (n == "1.1.1") {
        if (k == 3 || k == 5) SetButtons(3, 4, 3);
        if (k == 4) SetButtons(3, 4, 4);
        if (k == 6) showEnd(effectofConcUIController ? effectofConcUIController->Guidence.get() : nullptr);
    } else if (n == "1.1.2") {
        if (k == 2 || k == 4) SetButtons(2, 3, 2);
        if (k == 3) SetButtons(2, 3, 3);
        if (k == 5) showEnd(effectofConcUIController ? effectofConcUIController->Guidence.get() : nullptr);
    } else if (n == "1.2.1(Clone)") {
        if (k == 2) {
            SetButtons(2, 3, 2);
            colliderclicked = true;
            // The jump chooses the card itself, so the flag is dropped; otherwise the shared block
            // below would move the tour one card further.
            if (TourOn()) {
                JumpTourToCard(kTemperaturePourAcid);
                colliderclicked = false;
            }
        }
        if (k == 3) SetButtons(2, 3, 3);
        if (k == 4) SetButtons(2, 3, 2);
        if (k == 5) showEnd(effectofTempUI ? effectofTempUI->Guidence.get() : nullptr);
    } else {
        return;
    }
    // Clearing the flag makes one press advance the tour by one card, however many steps begin
    // afterwards.
    if (TourOn() && colliderclicked) {
        Log::Info("hehe");
        if (auto* m = kit::SceneInstructions()) m->ShowNextInstruction();
        colliderclicked = false;
    }
}

namespace {
// The part is held by reference and checked again after the wait, since it may be gone by then.
engine::Routine OutlineAfter(engine::Ref<GameObject> g, float waitTimeSeconds) {
    co_await engine::WaitForSeconds(waitTimeSeconds);
    if (g)
        if (auto* o = g->GetComponent<engine::MeshOutline>()) o->set_enabled(true);
}
}  // namespace

// Opens the part for clicking at once and, outside the tour, outlines it five seconds later as a
// reminder. A part without a capsule collider is left alone. The routine's handle goes into blink
// so that the reminder can be cancelled.
void ArmPart(engine::Behaviour& engine, GameObject* part, engine::Coroutine& blink) {
    auto* c = part ? part->GetComponent<engine::CapsuleCollider>() : nullptr;
    if (!c) return;
    c->set_enabled(true);
    if (engine.isActiveAndEnabled() && !TourOn()) blink = engine.StartCoroutine(OutlineAfter(part, 5));
}

void StopPartOutline(engine::Behaviour& engine, GameObject* part, engine::Coroutine& blink) {
    if (part)
        if (auto* o = part->GetComponent<engine::MeshOutline>()) o->set_enabled(false);
    // ArmPart starts no reminder in the tour, so there is none to stop.
    if (!TourOn()) engine.StopCoroutine(blink);
}

void Exp_Object::InitSequence() {
    // With no current part nothing is armed, yet StepActions still runs, so a step past the last
    // part can show the ending.
    if (InteractiveObjectTrigger* t = Current()) ArmPart(*this, t->gameObject(), blinkingRoutine);
    StepActions();
}

void Exp_Object::CompleteStep() {
    ++currentObjectIndex;
    // Called even when the index has passed the last part, unlike in SwitchToNext. The flag is
    // cleared only afterwards, because StepActions reads it to move the tour.
    InitSequence();
    colliderclicked = false;
}

void Exp_Object::TriggerEvent(const std::string& eventName) {
    Log::Info("EVENT: " + eventName);
    InteractiveObjectTrigger* cur = Current();
    if (!cur || !cur->GetComponent<engine::MeshOutline>())
        Log::Error("Interaction sequence array out of bound");
    // Stops the reminder before the clips start; otherwise the outline could come on over a part
    // that has already been used.
    if (cur) StopBlinking(cur->gameObject());
    std::vector<engine::Ref<GameObject>> parts;
    for (auto& r : refObjects) {
        // Matches by trigger name over all gathered parts, not just the current one, so one event
        // can animate several parts together.
        if (!r || r->animationTrigger != eventName) continue;
        if (auto* a = AnimatorOf(r->gameObject()))
            a->Play(eventName, 0, 0);
        else
            Log::Info("No Animation required");
        // A part without an animator is added too: SwitchToNext does not wait for it, but the step
        // still moves on.
        parts.emplace_back(r->gameObject());
    }
    // One routine for the event, however many parts carry it: the step moves on once.
    if (!parts.empty()) StartCoroutine(SwitchToNext(eventName, parts));
}

// Both parameters are taken by value because the routine outlives the call in TriggerEvent, whose
// local list is gone after the first wait.
engine::Routine Exp_Object::SwitchToNext(std::string eventName, std::vector<engine::Ref<GameObject>> parts) {
    // The clips run side by side while the waits come one after another, so the step lasts about
    // as long as the longest clip. The 30 s limit counts afresh for each part.
    for (auto& g : parts) {
        engine::Animator* a = AnimatorOf(g.get());
        if (!a) continue;
        engine::Ref<engine::Animator> anim(a);
        // A clip that never plays through (a missing state, a switched-off animator) waits no longer
        // than 30 s, so the bench cannot stick.
        float waited = 0;
        // The time is added up inside the condition itself, one frame's worth per check. waited
        // can be captured by reference because it lives in the suspended routine.
        auto done = [anim, &waited] {
            waited += engine::Time::deltaTime;
            return !anim || !anim->isActiveAndEnabled() ||
                   anim->GetCurrentAnimatorStateInfo(0).normalizedTime > 1.f || waited > 30.f;
        };
        co_await engine::WaitUntil(done);
        co_await engine::NextFrame{};
    }
    if (eventName == "Measuring_Cylinder_Hcl") {
        if (effectofConcUIController && effectofConcUIController->Pour5MLHcl)
            effectofConcUIController->Pour5MLHcl->interactable = true;
        // Out of the tour the bench's guidance line has a step per part: the acid's own place.
        if (!TourOn()) kit::ReportStep(currentObjectIndex);
    }
    // With four steps, index 3 moves to 4 and nothing more is armed; a further event then finds
    // the index at the end and leaves it there. After Reset both are zero, so a routine still
    // waiting does not advance either.
    if (currentObjectIndex < static_cast<int>(interactionSequence.size())) {
        ++currentObjectIndex;
        if (currentObjectIndex < static_cast<int>(interactionSequence.size())) InitSequence();
    }
}

void Exp_Object::StopBlinking(GameObject* g) {
    if (g)
        if (auto* o = g->GetComponent<engine::MeshOutline>()) o->set_enabled(false);
    // Stops the reminder in the tour as well, unlike StopPartOutline.
    StopCoroutine(blinkingRoutine);
}

void Exp_Object::Reset() {
    interactionSequence.clear();
    refObjects.clear();
    // With the sequence empty, Current() gives null until the next set-up fills it again.
    currentObjectIndex = 0;
}

// One routine serves the three delayed calls below: action 0 shows the object, 1 hides it and 2
// plays state on its animator. An object gone by the end of the wait is skipped.
engine::Routine Exp_Object::After(float seconds, engine::Ref<GameObject> obj, int action, std::string state) {
    co_await engine::WaitForSeconds(seconds);
    if (!obj) co_return;
    if (action == 0) obj->SetActive(true);
    if (action == 1) obj->SetActive(false);
    if (action == 2)
        if (auto* a = obj->GetComponent<engine::Animator>()) a->Play(state);
}

void Exp_Object::EnableObjectAfterDelay(float s, GameObject* obj) { StartCoroutine(After(s, obj, 0, {})); }
void Exp_Object::DisableObjectAfterDelay(float s, GameObject* obj) { StartCoroutine(After(s, obj, 1, {})); }
void Exp_Object::PlayAnimationAfterDelay(float s, GameObject* obj, const std::string& name) {
    StartCoroutine(After(s, obj, 2, name));
}

}  // namespace CK
