/*
 * Turns step and card names into positions and drives the scene's guidance and tour with them.
 * Names are declared per module into static maps; CheckNamesInScene later compares them with the
 * names gathered from the scene's components. The calls by name go through StepIndex or CardIndex,
 * which log an unknown name and return -1, and act only on a position of 0 or more. The calls by
 * position fetch the guidance instance anew each time and do nothing without one.
 */
#include "experiments/kit/common/GuidanceSteps.h"

#include <algorithm>
#include <map>

#include "engine/core/ComponentClass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "experiments/kit/common/Children.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/HighligtingObjectsData.h"
#include "framework/instructions/InstructionsManager.h"

namespace kit {

namespace {

using Declared = std::map<std::string, std::vector<std::string>>;  // module -> names

// The maps are local statics so that they are built on first use: the name constants register from
// their constructors during static initialisation, when a map at namespace scope might not exist
// yet.
Declared& DeclaredOf(NameKind kind) {
    static Declared steps, cards;
    return kind == NameKind::Step ? steps : cards;
}

const char* KindText(NameKind kind) { return kind == NameKind::Step ? "guidance step" : "tour card"; }

// Once per scene load: the active scene's first object stands for the load.
void ErrorOnce(const std::string& line) {
    static std::map<std::string, engine::Ref<engine::GameObject>> told;
    engine::GameObject* load = SceneLoadMarker();
    auto it = told.find(line);
    // The same line is held back only while the marker is unchanged; without a marker it is logged
    // each time.
    if (it != told.end() && load && it->second.get() == load) return;
    told[line] = load;
    engine::Log::Error(line);
}

std::string SceneName() { return engine::SceneManager::GetActiveScene().name; }

// The scene's names of each kind, in one pass over its components: every step of its guidance trees
// and step lists, every card of its tours. Each tour is a list of its own (a name may recur in two
// tours, not in one).
struct SceneNames {
    // One inner list per component found, kept apart so that a repeat can be counted within a
    // single list.
    std::vector<std::vector<std::string>> steps, cards;
    std::vector<std::vector<std::string>>& Of(NameKind kind) {
        return kind == NameKind::Step ? steps : cards;
    }
};
SceneNames NamesIn(const engine::Scene& scene) {
    SceneNames out;
    for (const auto& go : scene.objects)
        for (const auto& c : go->components()) {
            // Casts found once per class: a lab has thousands of components and only a few hold names.
            if (c->IsDestroyRequested()) continue;
            if (auto* help = engine::CastByClass<framework::ContextualHelpSystem>(c.get())) {
                out.steps.push_back(framework::TabTreeStepNames(help->mainTabs));
            } else if (auto* data = engine::CastByClass<framework::HighligtingObjectsData>(c.get())) {
                std::vector<std::string> names;
                for (const auto& step : data->highlightingData_List) names.push_back(step.objectName);
                out.steps.push_back(std::move(names));
            } else if (auto* tour = engine::CastByClass<framework::InstructionsManager>(c.get())) {
                std::vector<std::string> names;
                for (const auto& card : tour->allInstructions) names.push_back(card.name);
                out.cards.push_back(std::move(names));
            }
        }
    return out;
}

}  // namespace

// A repeated declaration is dropped, so the scene check handles each name once per module and
// kind.
void DeclareName(NameKind kind, const std::string& module, const std::string& name) {
    auto& names = DeclaredOf(kind)[module];
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::vector<std::string> DeclaredNames(NameKind kind, const std::string& module) {
    auto& all = DeclaredOf(kind);
    // Looked up with find, as operator[] would add an empty entry for a module that declared
    // nothing.
    auto it = all.find(module);
    return it == all.end() ? std::vector<std::string>{} : it->second;
}

void CheckNamesInScene(const char* module, const engine::GameObject* go) {
    if (!go || !go->scene() || go->scene()->objects.empty()) return;
    if (DeclaredNames(NameKind::Step, module).empty() && DeclaredNames(NameKind::Card, module).empty())
        return;
    // Once per module and scene load: the scene's first object stands for the load.
    static std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> checked;
    auto& loads = checked[module];
    // Marks whose object is gone are dropped, so the list does not grow with every load. It is a
    // list and not a single mark so that scenes present together can each count as checked.
    std::erase_if(loads, [](const auto& r) { return !r; });
    engine::GameObject* first = go->scene()->objects.front().get();
    if (std::any_of(loads.begin(), loads.end(), [&](const auto& r) { return r.get() == first; })) return;
    // Marked before the scan, so later objects of the same module and load return above without
    // walking the components again.
    loads.emplace_back(first);

    const engine::Scene& scene = *go->scene();
    SceneNames all = NamesIn(scene);
    for (NameKind kind : {NameKind::Step, NameKind::Card}) {
        const auto& lists = all.Of(kind);
        // Lists that exist but are all empty count as no guidance (or no tour).
        bool any = std::any_of(lists.begin(), lists.end(), [](const auto& l) { return !l.empty(); });
        // A scene without guidance (or without a tour) of its own is one of the module's other
        // scenes: its names are not looked for there.
        if (!any) continue;
        for (const std::string& name : DeclaredNames(kind, module)) {
            bool found = false;
            for (const auto& list : lists) {
                // Counted list by list: a name once in each of two tours gives 1 and 1 and passes,
                // while twice in one tour gives 2 and is logged. A repeated name still counts as
                // found, so it does not also get the "is not in scene" error.
                auto n = std::count(list.begin(), list.end(), name);
                if (n > 1)
                    ErrorOnce(std::string(KindText(kind)) + " '" + name + "' that module " + module +
                              " names is in scene '" + scene.name + "' " + std::to_string(n) +
                              " times; the code reaches the first");
                found = found || n > 0;
            }
            if (!found)
                ErrorOnce(std::string(KindText(kind)) + " '" + name + "' that module " + module +
                          " names is not in scene '" + scene.name + "'");
        }
    }
}

// ---- guidance steps ----

int StepIndex(std::string_view step) {
    auto* help = framework::ContextualHelpSystem::instance.get();
    // No guidance engine gives -1 silently; only an engine that lacks the step leads to an error.
    if (!help) return -1;
    int k = help->IndexOfStep(std::string(step));
    if (k < 0) ErrorOnce("guidance step '" + std::string(step) + "' is not in scene '" + SceneName() + "'");
    return k;
}

void ReportStep(std::string_view step) {
    // The int `k` selects the overload by position. The test keeps -1 from reaching the engine;
    // the other calls by step name work the same way.
    if (int k = StepIndex(step); k >= 0) ReportStep(k);
}

void ReportStepAtGate(std::string_view step) {
    if (int k = StepIndex(step); k >= 0) ReportStepAtGate(k);
}

void JumpToStep(std::string_view step) {
    if (int k = StepIndex(step); k >= 0) JumpToStep(k);
}

void SaveResumeStep(std::string_view step, bool reload) {
    if (int k = StepIndex(step); k >= 0) SaveResumeStep(k, reload);
}

void ResumeHereAfterReload(std::string_view step) {
    // Leaves before anything is saved unless the step is current, so a position saved below is a
    // real one.
    if (!AtStep(step)) return;
    if (auto* help = framework::ContextualHelpSystem::instance.get())
        help->SaveLastIndexIfSceneGointgToRestart(StepIndex(step));
}

bool AtStep(std::string_view step) {
    int k = StepIndex(step);
    // The `k >= 0` test matters without an engine: StepIndex and GuidanceCounter then both return
    // -1, and comparing them alone would call any step current.
    return k >= 0 && GuidanceCounter() == k;
}

void ReportStep(int k) {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StopIfShowingAndMoveToShowNext(k);
}

void ReportStepAtGate(int k) {
    // Without an engine a `k` of -1 passes this comparison, but ReportStep then finds no instance
    // and does nothing.
    if (GuidanceCounter() == k) ReportStep(k);
}

void JumpToStep(int k) {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->StopAndShowByTabButtons(k);
}

void SaveResumeStep(int k, bool reload) {
    if (auto* help = framework::ContextualHelpSystem::instance.get())
        help->OnClick_ResetButton_SaveStatusBeforeReset(k, reload);
}

int GuidanceCounter() {
    auto* help = framework::ContextualHelpSystem::instance.get();
    return help ? help->indexCounter : -1;
}

// ---- tour cards ----

framework::InstructionsManager* SceneTour() {
    // An object of that name without the manager component does not end the search; the active
    // scene's objects are then tried in order.
    if (auto* go = engine::GameObject::Find("InstructionsManager"))
        if (auto* m = go->GetComponent<framework::InstructionsManager>()) return m;
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    for (const auto& go : scene.objects)
        if (auto* m = go->GetComponent<framework::InstructionsManager>()) return m;
    return nullptr;
}

// Having no tour gives -1 without an error; only a tour that lacks the card is logged. With
// recurring names the first position wins.
int CardIndex(std::string_view card, const framework::InstructionsManager* tour) {
    if (!tour) tour = SceneTour();
    if (!tour) return -1;
    const auto& cards = tour->allInstructions;
    for (size_t n = 0; n < cards.size(); ++n)
        if (cards[n].name == card) return static_cast<int>(n);
    ErrorOnce("tour card '" + std::string(card) + "' is not in the tour of '" + tour->gameObject()->name +
              "' in scene '" + SceneName() + "'");
    return -1;
}

void JumpTourToCard(std::string_view card, framework::InstructionsManager* tour) {
    // Resolved here and not left to CardIndex, because the tour is used below. If it is still
    // null, CardIndex returns -1 and the function leaves before touching it.
    if (!tour) tour = SceneTour();
    int k = CardIndex(card, tour);
    if (k < 0) return;
    // One short of the target, since ShowNextInstruction does the move: for the card at 3 the
    // counter becomes 2, for the first card -1.
    tour->instructionCounter = k - 1;
    tour->ShowNextInstruction();
}

bool AtCard(std::string_view card, const framework::InstructionsManager* tour) {
    if (!tour) tour = SceneTour();
    int k = CardIndex(card, tour);
    // `k >= 0` also proves that `tour` is not null, so it must stay the first operand.
    return k >= 0 && tour->instructionCounter == k;
}

}  // namespace kit
