/*
 * Carries out an experiment's reaction lines when a part's event arrives. Each line either acts at
 * once or starts a routine that waits for an animation or a table row's delay. A line may also
 * name an object whose animation holds the running step open; the step's end and a reset both
 * clear it. The waiting routines carry the run number they started with and compare it on waking,
 * so that they do not act on a bench that has since been replaced.
 */
#include "experiments/chemistry/abs/ExperimentObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/Children.h"

namespace ABS {

using engine::GameObject;
using D = ReactionLine::Do;

// The bench copy is searched first, so an object of the same name elsewhere in the scene is taken
// only when the copy has none.
GameObject* ExperimentObject::BenchObject(const std::string& name) const {
    GameObject* go = kit::BelowIfAny(childObject(), name);
    // Else an active object of the scene (never the benches' templates, which are inactive).
    if (!go) go = GameObject::Find(name);
    if (!go)
        kit::ReportMissing("experiment '" + gameObject()->name + "' (" + ActiveExperiment + "): no object '" + name +
                               "' for its reaction",
                           this);
    return go;
}

void ExperimentObject::Play(const std::string& object, const std::string& state) {
    GameObject* go = BenchObject(object);
    if (!go) return;
    auto* animator = go->GetComponent<engine::Animator>();
    // The state is looked up on layer 0 first, so a wrong name is reported and the animator is
    // left as it was.
    if (!animator || !animator->HasState(0, state)) {
        kit::ReportMissing("experiment '" + gameObject()->name + "': '" + object + "' has no state '" + state + "'",
                           this);
        return;
    }
    animator->Play(state);
}

void ExperimentObject::RunLine(const ReactionLine& line, kit::InteractiveObjectTrigger* part) {
    switch (line.what) {
        case D::Play:
            Play(line.object, line.state);
            break;
        case D::AwaitAlso:
            // Nothing waits here: AwaitStep reads the object later, and a second such line
            // replaces the first.
            ObjReaction = BenchObject(line.object);
            break;
        case D::Fire:
            // For this kind `state` holds the event's name and `text` what is sent with it.
            EventManager::TriggerEvent(line.state, line.text);
            break;
        case D::Show:
        case D::Hide:
            kit::Show(BenchObject(line.object), line.what == D::Show);
            break;
        case D::ShowChild:
        case D::HideChild:
            if (GameObject* go = BenchObject(line.object))
                kit::Show(kit::Child(go, line.number, this), line.what == D::ShowChild);
            break;
        case D::ClockSpeed:
            // `number` depends on the kind of line: a child's index above, the clock's speed here,
            // the table's row below.
            if (GameObject* go = BenchObject(clock))
                if (auto* c = go->GetComponent<kit::ClockController>()) c->speed = static_cast<float>(line.number);
            break;
        case D::TableRow:
            StartCoroutine(TableRowAfter(line.number, run_));
            break;
        case D::After: {
            // An empty name means the pressed part. A named object is looked up without a report,
            // since FollowUp decides whether its absence matters.
            GameObject* awaited = line.object.empty() ? (part ? part->gameObject() : nullptr)
                                                      : kit::BelowIfAny(childObject(), line.object);
            StartCoroutine(FollowUp(line, awaited, awaited == nullptr, run_));
            break;
        }
    }
}

void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) {
    if (const auto* lines = ReactionFor(ActiveExperiment, eventName))
        for (const ReactionLine& line : *lines) RunLine(line, part);
}

void ExperimentObject::OnStepAnswered(kit::InteractiveObjectTrigger* part, int index) {
    kit::ReactionBenchSequencer::OnStepAnswered(part, index);
    // The step's formula takes the board: the observation table waits for its next row.
    kit::Show(kit::BelowIfAny(childObject(), observationTable), false);
}

engine::Routine ExperimentObject::AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName) {
    co_await kit::ReactionBenchSequencer::AwaitStep(part, eventName);
    // Read only after the base wait, so a reaction that runs during that wait can still name its
    // object.
    if (GameObject* reaction = ObjReaction.get()) {
        co_await AwaitAnimation(reaction->GetComponent<engine::Animator>());
        EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
    }
}

engine::Routine ExperimentObject::OnStepDone(engine::Ref<kit::InteractiveObjectTrigger>, std::string, bool*) {
    // Cleared before the pause, or the next step would wait for this step's object too.
    ObjReaction.reset();
    // A time lapse lasts as long as its step's animations.
    EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
    co_await engine::WaitForSeconds(0.5f);
}

// The line is taken by value because the routine outlives the call that started it, and a
// reference could dangle across the waits.
engine::Routine ExperimentObject::FollowUp(ReactionLine line, engine::Ref<GameObject> awaited, bool missing,
                                           int run) {
    if (missing && !line.actIfMissing) {
        kit::ReportMissing("experiment '" + gameObject()->name + "': no '" + line.object + "' to wait for", this);
        co_return;
    }
    // When the awaited object is missing but the line allows it, the follow-up states play without
    // any wait.
    if (!missing)
        if (auto* animator = awaited->GetComponent<engine::Animator>()) co_await AwaitAnimation(animator);
    // A reset or another experiment meanwhile: the new bench is not this one's.
    if (run != run_ || !isActiveAndEnabled()) co_return;
    for (const auto& [object, state] : line.then) Play(object, state);
    if (line.hideAwaited && awaited) awaited->SetActive(false);
    if (!line.showChildrenOf.empty())
        if (GameObject* holder = BenchObject(line.showChildrenOf))
            for (engine::Transform* c : holder->transform()->children()) c->gameObject()->SetActive(true);
}

engine::Routine ExperimentObject::EnableTableContents(int row) { return TableRowAfter(row, run_); }

engine::Routine ExperimentObject::TableRowAfter(int row, int run) {
    co_await engine::WaitForSeconds(TableRowDelay(row));
    if (run != run_ || !isActiveAndEnabled()) co_return;
    // Looked up after the wait and the run check, so the table belongs to the bench now in use.
    GameObject* table = BenchObject(observationTable);
    if (!table) co_return;
    UpdateSoftboard("");
    table->SetActive(true);
    // Earlier rows are not hidden, so the table fills up as rows are added.
    if (GameObject* rows = kit::Child(table, 0, this)) kit::Show(kit::Child(rows, row, this), true);
}

void ExperimentObject::PlaceBubble(GameObject* bubble, engine::Button*, kit::InteractiveObjectTrigger*) {
    GameObject* pointer = kit::ChildIfAny(bubble, 0);
    GameObject* panel = kit::ChildIfAny(bubble, 1);
    auto* rect = panel ? dynamic_cast<engine::RectTransform*>(panel->transform()) : nullptr;
    if (!pointer || !rect) return;
    // The rect's width is in local units; the scale brings it to those of the positions compared
    // below.
    const float width = rect->rect().width * rect->lossyScale().x;
    const engine::Vector3 at = pointer->transform()->position();
    const engine::Vector3 placed = rect->position();
    if (placed.x + width <= static_cast<float>(engine::Screen::width())) return;
    // The same distance from the pointer, on its left.
    const engine::Vector3 left{at.x - (placed.x - at.x) - width, placed.y, placed.z};
    rect->SetPosition(left);
    if (GameObject* actions = kit::ChildIfAny(bubble, 2)) actions->transform()->SetPosition(left);
}

void ExperimentObject::OnReset() {
    kit::ReactionBenchSequencer::OnReset();
    // Otherwise the first step after a reset could wait for an object of the earlier run.
    ObjReaction.reset();
}

}  // namespace ABS
