/*
 * Opens and closes a question-only activity around one piece of state, `childObject`, the
 * apparatus copy. Enable goes through OnActivate, which builds the copy if there is none; Disable
 * ends in Reset, which destroys it, so the next Enable starts from a new one. WOExpOver starts a
 * separate chain of waits that ends in PointAtResetButton.
 */
#include "experiments/chemistry/changes_around_us/ExperimentObjectQuestionaire.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/labframe/TabbedLabUI.h"

namespace ChangesAroundUs {

using engine::GameObject;
using engine::Log;

namespace {
// Gives null for a null object or an index past the last child, so it can be chained onto a failed
// Find. `index` must not be negative.
GameObject* ChildOf(GameObject* go, int index) {
    if (!go || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->GetChild(index)->gameObject();
}
}  // namespace

void ShowSimulationLab(GameObject* lab) {
    auto labs = kit::TabbedLabUI::FindInActiveObjectsByTag("Labs");
    // The wanted room may itself carry the tag, so hiding comes first and showing second.
    for (auto* l : labs) l->SetActive(false);
    if (lab)
        lab->SetActive(true);
    else if (!labs.empty())
        labs.front()->SetActive(true);
}

// Looks every 2 seconds, so the prompt can come up to about 2 seconds after the quiz has gone.
engine::Routine PointAtResetButton(engine::Ref<engine::Button> resetButton) {
    while (GameObject::Find("TemperatureQuiz")) co_await engine::WaitForSeconds(2);
    if (!resetButton) co_return;
    GameObject* hint = ChildOf(resetButton->gameObject(), TourOn() ? 0 : 1);
    if (TourOn()) resetButton->interactable = true;
    if (hint) hint->SetActive(true);
}

void ExperimentObjectQuestionaire::Enable() {
    gameObject()->SetActive(true);
    OnActivate();
}

void ExperimentObjectQuestionaire::OnActivate() {
    EnableSimulationLab();
    DisableUI();
    // With a copy still in place the activity keeps it; the room and the panels above are set
    // again all the same.
    if (childObject) return;
    Log::Info("Init Objects " + gameObject()->name);
    if (!ExperimentPrefab) {
        Log::Warning("question activity '" + gameObject()->name + "' has no apparatus template");
        return;
    }
    childObject = engine::Instantiate(ExperimentPrefab.get(), transform());
    childObject->SetActive(true);
    // Depends on the scene object's exact name: a renamed object would leave the flag as it was.
    if (gameObject()->name == "Weighing objects") isWeigingObjectsEnabled = true;
}

void ExperimentObjectQuestionaire::EnableSimulationLab() { ShowSimulationLab(currentSimulationLab.get()); }

void ExperimentObjectQuestionaire::DisableUI() {
    for (auto& g : UIElementsOFCamera)
        if (g) g->SetActive(false);
}

void ExperimentObjectQuestionaire::Disable() {
    // Has to come before Reset, which clears `childObject`; an activity without a copy sends no
    // event.
    if (childObject)
        EventManager::TriggerEvent("ShowHideControlUI",
                                   kit::ControlUIObject{false, Lab::Settings().controlPanelName});
    gameObject()->SetActive(false);
    Reset();
}

void ExperimentObjectQuestionaire::Reset() {
    if (!childObject) return;
    engine::World::Current().DestroyImmediate(childObject.get());
    childObject.reset();
}

void ExperimentObjectQuestionaire::WOExpOver() { StartCoroutine(ShowResetInstruction()); }

// The prompt comes 15 seconds after the call at the earliest (5 + 10). A popup closed at 3 s still
// gives 15 s, one closed at 8 s gives about 18 s, and an open temperature quiz adds its own wait.
engine::Routine ExperimentObjectQuestionaire::ShowResetInstruction() {
    co_await engine::WaitForSeconds(5);
    co_await PauseWhile([] {
        GameObject* popup = ChildOf(GameObject::Find("Canvas"), 1);
        // A missing popup counts as closed, so the chain goes on without one.
        return !popup || !popup->activeInHierarchy();
    });
    Log::Info("Gonna SHow instruction now");
    co_await engine::WaitForSeconds(10);
    co_await PointAtResetButton(resetButton);
}

// Despite its name it waits until `condition` becomes true, so callers pass the state they are
// waiting for. An empty function returns at once.
engine::Routine ExperimentObjectQuestionaire::PauseWhile(std::function<bool()> condition) {
    if (!condition) co_return;
    co_await engine::WaitUntil(condition);
}

}  // namespace ChangesAroundUs
