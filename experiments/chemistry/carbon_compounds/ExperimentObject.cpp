/*
 * Drives one carbon-compounds bench and keeps the scene's guidance in step with it. Opening the
 * bench notes the activity's name and jumps the guidance to that experiment's first step. A part
 * event is then looked up in the event table: its reports finish guidance steps, its passes play
 * states on the bench's parts or hide them, and a closing effect handles what needs named objects
 * or a delay. Delayed effects carry the run number they began in, so they do nothing once that
 * number has changed. A reset drops the remembered tube and returns time to normal speed.
 */
#include "experiments/chemistry/carbon_compounds/ExperimentObject.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshOutline.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace ChemicalReactionsOfCarbonCompounds {

using engine::GameObject;
using engine::Log;

namespace {

// Matches by the step's own name, which is the experiment's name. A name outside these seven gives
// null, and callers then leave the guidance alone.
const Lab::Step* FirstStepOf(const std::string& experiment) {
    for (const Lab::Step* s : {&kCombustionStart, &kOxidationStart, &kAdditionStart, &kSubstitutionStart,
                               &kEthanoicAcidStart, &kEthanolStart, &kEsterificationStart})
        if (s->name() == experiment) return s;
    return nullptr;
}

}  // namespace

ExperimentObject::ExperimentObject() {
    // The board follows the steps: an empty entry puts it away, "image" shows its picture.
    profile.boardShowsAndHides = true;
    // The burner's heat control comes with a lit burner.
    profile.controlShownBy = {"onBunsen"};
}

// Adds the offset to the place of the experiment's first step: with that step at 8, offset 3 gives
// 11. The base is tested before adding, because -1 + 3 would otherwise pass for the valid index 2.
int ExperimentObject::GuidanceIndex(const std::string& experiment, int step) {
    const Lab::Step* first = FirstStepOf(experiment);
    if (!first) return -1;
    const int base = kit::StepIndex(*first);
    return base < 0 ? -1 : base + step;
}

// The name is taken before the base class runs, so objectName already fits this bench for anything
// that reports from there on. An activity whose name is no experiment still opens, only without a
// guidance jump.
bool ExperimentObject::OnApparatusCreated() {
    objectName = gameObject()->name;
    kit::ReactionBenchSequencer::OnApparatusCreated();
    if (const Lab::Step* first = FirstStepOf(objectName)) kit::JumpToStep(*first);
    return true;
}

// Reports meant for another bench are dropped here, so one event name can serve several
// experiments in the table without moving the wrong guidance.
void ExperimentObject::Report(const StepReport& r) const {
    if (r.experiment != objectName) return;
    const int k = GuidanceIndex(r.experiment, r.step);
    if (k >= 0) kit::ReportStepAtGate(k);
}

void ExperimentObject::OnEvent(const std::string& eventName) {
    Log::Info("TRIGGER EVENT: 1 : " + eventName);
    kit::ReactionBenchSequencer::OnEvent(eventName);
}

// The order matters: the branch's own reports go first, then the passes one after another over the
// whole part list, then the effect. A later pass therefore acts on what the earlier ones left on
// every part.
void ExperimentObject::OnPartEvent(kit::InteractiveObjectTrigger*, const std::string& eventName) {
    const EventBranch* branch = BranchOf(eventName);
    if (!branch) return;
    for (const StepReport& r : branch->reports) Report(r);
    const auto parts = refObjects;  // a play may hide a part, never change the list
    for (const auto& pass : branch->passes)
        for (const auto& part : parts) {
            if (!part) continue;
            for (const PartPlay& play : pass) {
                // Parts are matched by their first trigger name, so one play reaches each part
                // that carries that name, and its reports are sent once for each such part.
                if (part->Trigger(1) != play.part) continue;
                for (const StepReport& r : play.report) Report(r);
                if (play.hide) {
                    Log::Info("Disable bead here");
                    part->gameObject()->SetActive(false);
                } else if (!kit::PlayState(part->gameObject(), play.state)) {
                    kit::ReportMissing("an animator for '" + play.state + "' on '" + part->gameObject()->name + "'",
                                       this);
                }
            }
        }
    Apply(branch->effect);
}

// Gives the object only if it is active together with all its parents; null covers both a missing
// and a hidden one.
GameObject* ExperimentObject::ShownBelow(const std::string& name) const {
    GameObject* found = childObject() ? kit::BelowIfAny(childObject(), name) : nullptr;
    return found && found->activeInHierarchy() ? found : nullptr;
}

void ExperimentObject::Apply(Effect effect) {
    // Unlike ShownBelow, this lookup accepts hidden objects and reports a missing one, so a wrong
    // name in the scene shows up in the log while the rest of the effect still runs.
    auto below = [this](const std::string& name) -> GameObject* {
        GameObject* found = childObject() ? kit::BelowIfAny(childObject(), name) : nullptr;
        if (!found) kit::ReportMissing("'" + name + "' on the bench", this);
        return found;
    };
    switch (effect) {
        case Effect::None:
            break;
        case Effect::PourThroughFilter:
            if (GameObject* pipes = below("Pipes")) kit::Show(kit::BelowIfAny(pipes, "Pipe3"), true);
            if (GameObject* pipe = below("Pipe2")) pipe->SetActive(false);
            if (GameObject* paper = below("Filter_Paper")) kit::PlayState(paper, "Filter_Paper_Retern");
            break;
        case Effect::FoldFilterPaper:
            if (GameObject* paper = below("Filter_Paper")) kit::PlayState(paper, "Filter_Paper");
            break;
        case Effect::HolderTakesTube:
            // On the bench that is up: the templates hold hidden objects of the same names.
            if (GameObject* spare = ShownBelow("B_Test_Tube"))
                StartCoroutine(HideLater(spare, spareTubeHideSeconds, run_));
            if (GameObject* tube = ShownBelow("Ethanoic_Acide_Test_Tube")) {
                // Remembered before the delayed hide, since TubeBackToRack has no other way to
                // find the tube it must show again.
                TempObjectDisabled = tube;
                StartCoroutine(HideLater(tube, acidTubeHideSeconds, run_));
            }
            break;
        case Effect::TubeBackToRack:
            // The tube the holder took comes back to the rack once the ester has been poured out.
            if (TempObjectDisabled && objectName == "Esterification")
                StartCoroutine(ShowLater(TempObjectDisabled, "ResetTube", tubeBackSeconds, run_));
            break;
        case Effect::TimeBackToOne:
            engine::Time::timeScale = 1;
            break;
    }
}

// The object and the run number are both tested after the wait: the bench may have been reset
// meanwhile, and a hide from the earlier run must not touch the new one.
engine::Routine ExperimentObject::HideLater(engine::Ref<GameObject> g, float seconds, int run) {
    co_await engine::WaitForSeconds(seconds);
    if (g && run == run_) g->SetActive(false);
}

engine::Routine ExperimentObject::ShowLater(engine::Ref<GameObject> g, std::string state, float seconds, int run) {
    co_await engine::WaitForSeconds(seconds);
    if (!g || run != run_) co_return;
    // Made active before the state is played, because an animator on an inactive object does not
    // play.
    g->SetActive(true);
    kit::PlayState(g.get(), state);
}

void ExperimentObject::OnReset() {
    kit::ReactionBenchSequencer::OnReset();
    TempObjectDisabled.reset();
    engine::Time::timeScale = 1;
}

// Walks the tree depth first from its own object and counts in `removed` what it destroys. The
// walker is a named std::function captured by reference so that it can call itself.
void RemoveOutlineFromObjects::Start() {
    std::function<void(engine::Transform*)> strip = [&](engine::Transform* t) {
        for (auto* outline : t->gameObject()->GetComponents<engine::MeshOutline>()) {
            engine::Destroy(outline);
            ++removed;
        }
        for (engine::Transform* c : t->children()) strip(c);
    };
    strip(transform());
}

}  // namespace ChemicalReactionsOfCarbonCompounds
