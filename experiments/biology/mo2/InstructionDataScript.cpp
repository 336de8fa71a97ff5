/*
 * Turns a reported step name into scene changes by way of a table row. Report picks the row by
 * name and flags, checks that a panel it hides is up and locks the controls. Apply records the
 * step and takes its panels down, then Rest, at once or after the delay, sets colliders, controls,
 * buttons and flags and puts the new panels up. Flags set by one row decide which row a later name
 * selects, so the order inside Rest matters.
 */
#include "experiments/biology/mo2/InstructionDataScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/mo2/MO2UIStateBridge.h"
#include "experiments/kit/common/Children.h"

namespace MO2 {

namespace {
template <class T>
T* ByName(const std::vector<engine::Ref<T>>& list, const std::string& name) {
    // Empty references are skipped, and the first match in list order wins.
    for (auto& r : list)
        if (r && r->gameObject()->name == name) return r.get();
    return nullptr;
}
engine::GameObject* ObjectByName(const std::vector<engine::Ref<engine::GameObject>>& list, const std::string& name) {
    for (auto& r : list)
        if (r && r->name == name) return r.get();
    return nullptr;
}
void Interactable(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->interactable = on;
    if (auto* s = go->GetComponent<engine::Slider>()) s->interactable = on;
}
}  // namespace

void InstructionDataScript::Miss(const std::string& what) {
    // insert reports true only for a text not yet in the set, so each missing name is logged once.
    if (warned_.insert(what).second) engine::Log::Warning("InstructionDataScript: the scene has no " + what);
}

engine::GameObject* InstructionDataScript::Panel(const std::string& name) {
    auto* p = ObjectByName(panels, name);
    if (!p) Miss("panel " + name);
    return p;
}

engine::GameObject* InstructionDataScript::Target(const std::string& name) {
    // An entry with the right name but no object counts as missing, and the search goes on past
    // it.
    for (auto& t : targets)
        if (t.name == name && t.target) return t.target.get();
    Miss("target " + name);
    return nullptr;
}

engine::Button* InstructionDataScript::Next(const std::string& name) {
    auto* b = ByName(nexts, name);
    if (!b) Miss("next button " + name);
    return b;
}

namespace {
const char* SplitName(SimulationCount mode) {
    // Indexed by the enum's value, so the names must stay in the order of SimulationCount:
    // Simulation2 is 2 and gives "Simulation2".
    static const char* kNames[] = {"Original", "Simulation1", "Simulation2", "Simulation3"};
    return kNames[static_cast<int>(mode)];
}
}  // namespace

bool InstructionDataScript::Flag(const std::string& name) const {
    // The split's name is true without being stored, so SetFlag cannot turn it off.
    return flags_.count(name) > 0 || name == SplitName(SplitManager::Mode());
}

void InstructionDataScript::SetFlag(const std::string& name, bool on) {
    if (on)
        flags_.insert(name);
    else
        flags_.erase(name);
}

std::string InstructionDataScript::CurrentPanel() {
    for (auto& p : panels)
        if (p && p->activeSelf()) return p->name;
    return "";
}

const TourStep* InstructionDataScript::RowFor(const std::string& step) const {
    // The first row that passes wins, so a row with conditions must stand before an unconditional
    // one of the same name. The pointer returned points into `steps` and holds only while that
    // vector is unchanged.
    for (const TourStep& row : steps) {
        if (row.name != step) continue;
        if (!row.ifFlag.empty() && !Flag(row.ifFlag)) continue;
        if (!row.unlessFlag.empty() && Flag(row.unlessFlag)) continue;
        return &row;
    }
    return nullptr;
}

void InstructionDataScript::disableAllUI() {
    if (!isInstructionClick) return;
    MouseMovement::Enable(false);
    for (auto* go : {oneBack.get(), fullBack.get(), zoomInButton.get(), zoomOutButton.get(), resetButton.get(),
                     restartButton.get(), tagButton.get(), slider.get()})
        Interactable(go, false);
    kit::Show(quadCamrera, false);
}

void InstructionDataScript::Report(const std::string& step) {
    const TourStep* row = RowFor(step);
    if (!row) {
        // Only a name absent from the table is warned about; one whose rows are all ruled out by
        // flags is passed over quietly.
        if (std::none_of(steps.begin(), steps.end(), [&](const TourStep& s) { return s.name == step; }))
            Miss("tour step " + step);
        return;
    }
    auto always = [&] {
        for (auto& c : row->alwaysControlsOn) Control(c, true);
        Buttons(row->alwaysButtons);
    };
    if (!isInstructionClick) {
        always();
        return;
    }
    // A step that is not the one on show (a second press, a report out of order) moves nothing.
    if (!row->hide.empty()) {
        // One visible panel of the row's list is enough. A row that hides nothing skips this test
        // and is accepted whenever it is reported.
        bool current = false;
        for (auto& h : row->hide)
            if (auto* p = Panel(h); p && p->activeSelf()) current = true;
        if (!current) return;
    }
    // The lock comes first because the row then frees what the next step needs; locking later
    // would undo that. It also stops the orbit camera, which stays off unless the row asks for it.
    disableAllUI();
    // A card that waits (for a page to come out of the splash) frees its controls with it: a press
    // before the card is up would be a step the tour does not count.
    if (row->delay <= 0) always();
    Apply(*row);
}

void InstructionDataScript::Apply(const TourStep& row) {
    engine::Log::Info("Tour step " + row.name);
    reports_.push_back(row.name);
    // Panels go down before any delay, so the same step reported again during the wait finds them
    // down and is dropped.
    for (auto& h : row.hide) kit::Show(Panel(h), false);
    if (row.delay > 0)
        StartCoroutine(Later(row));
    else
        Rest(row);
}

// The row is taken by value, so the coroutine owns its copy across the wait.
engine::Routine InstructionDataScript::Later(TourStep row) {
    co_await engine::WaitForSeconds(row.delay);
    Rest(row);
}

void InstructionDataScript::Rest(const TourStep& row) {
    // Report held these back for a delayed row; without a delay it has already applied them.
    if (row.delay > 0 && isInstructionClick) {
        for (auto& c : row.alwaysControlsOn) Control(c, true);
        Buttons(row.alwaysButtons);
    }
    // Off runs before on here, so a target in both lists ends up clickable. For the controls below
    // the order is reversed and off wins.
    for (auto& t : row.targetsOff) Collider(t, false);
    for (auto& t : row.targetsOn) Collider(t, true);
    for (auto& c : row.controlsOn) Control(c, true);
    for (auto& c : row.controlsOff) Control(c, false);
    Buttons(row.buttons);
    // Flags change before `then` is looked up, so the chained row is chosen by the new flags.
    for (auto& f : row.setFlags) SetFlag(f, true);
    for (auto& f : row.clearFlags) SetFlag(f, false);
    // The default of -1 leaves the camera as it is.
    if (row.orbit >= 0) MouseMovement::Enable(row.orbit == 1);
    if (row.name == "OnAHEnd") inHarmful = true;
    if (row.name == "OnAHSceneEnd") inHarmful = false;
    if (!row.split.empty()) {
        // These patterns run after the row's general ones and so override them for the same
        // button.
        if (row.split == SplitName(SplitManager::Mode())) {
            Buttons(row.splitButtons);
            for (auto& h : row.splitHide) kit::Show(Panel(h), false);
            for (auto& s : row.splitShow) kit::Show(Panel(s), true);
        }
    }
    for (auto& s : row.show) kit::Show(Panel(s), true);
    // The chained row enters at Apply, without Report's panel check or lock. Undelayed rows chain
    // by recursion, so the table must not form a loop of them.
    if (!row.then.empty())
        if (const TourStep* next = RowFor(row.then)) Apply(*next);
}

void InstructionDataScript::Control(const std::string& name, bool on) {
    engine::GameObject* go = nullptr;
    // The four fixed names are tested first, so a target of the same name is not reached through
    // here.
    if (name == "fullBack") go = fullBack.get();
    else if (name == "oneBack") go = oneBack.get();
    else if (name == "tag") go = tagButton.get();
    else if (name == "slider") go = slider.get();
    else go = Target(name);
    Interactable(go, on);
}

void InstructionDataScript::Collider(const std::string& name, bool on) {
    if (auto* t = Target(name))
        if (auto* c = t->GetComponent<engine::Collider>()) c->set_enabled(on);
}

void InstructionDataScript::Buttons(const std::vector<std::string>& patterns) {
    auto* bridge = MO2UIStateBridge::instance.get();
    if (!bridge) return;
    for (const std::string& p : patterns) {
        if (p.size() < 2) continue;
        char which = p[0];
        for (size_t i = 1; i < p.size(); ++i) {
            // Each character after the letter stands for one position: "A100" switches algae's
            // first button on and the next two off. Characters other than '1' mean off, and
            // positions beyond the pattern are untouched.
            bool on = p[i] == '1';
            int j = static_cast<int>(i) - 1;
            engine::Button* b = nullptr;
            if (which == 'G') b = bridge->ButtonAt({j, 1});
            else if (which == 'E') b = bridge->ExampleButton(j);
            else {
                // Letters other than A and P fall to group 2. "P01" thus sets {1, 0, 0, 1} off and
                // {1, 0, 1, 1} on.
                int group = which == 'A' ? 0 : which == 'P' ? 1 : 2;
                b = bridge->ButtonAt({group, 0, j, 1});
            }
            if (b) b->interactable = on;
        }
    }
}

void InstructionDataScript::LockTopicButtons() { Buttons({"G000"}); }

void InstructionDataScript::AfterOrbitLesson() {
    // From here on HoldsOrbitLesson can hold the lesson back while `inHarmful` is set.
    orbitLessonDone_ = true;
    kit::Show(cubeClickI, false);
    switch (SplitManager::Mode()) {
        case SimulationCount::Simulation1:
            kit::Show(Panel("algaeConceptI"), true);
            break;
        case SimulationCount::Simulation2:
            kit::Show(Panel("protozoaConceptI"), true);
            break;
        // Original and Simulation3 both come here, and "G100" frees only the first group's button.
        default:
            kit::Show(Panel("algaeSelectI"), true);
            Buttons({"G100"});
            break;
    }
}

}  // namespace MO2
