/*
 * Ties the quiz's life to childObject: Enable fills it from the template, and Disable hides the
 * control panel and lets Reset empty it.
 */
#include "experiments/physics/heat/ExperimentObjectQuestionaire.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "experiments/kit/labframe/ControlUIObject.h"

namespace Heat {

void ExperimentObjectQuestionaire::Enable() {
    gameObject()->SetActive(true);
    // A second Enable keeps the quiz already there instead of adding another.
    if (childObject) return;
    engine::Log::Info("Init Objects " + gameObject()->name);
    if (!ExperimentPrefab) {
        engine::Log::Warning("quiz activity '" + gameObject()->name + "' has no quiz template");
        return;
    }
    childObject = engine::Instantiate(ExperimentPrefab.get(), transform());
    childObject->SetActive(true);
}

void ExperimentObjectQuestionaire::Disable() {
    // Tested before Reset clears it: without a quiz no hide event is sent.
    if (childObject)
        EventManager::TriggerEvent("ShowHideControlUI",
                                   kit::ControlUIObject{false, Settings().controlPanelName});
    gameObject()->SetActive(false);
    Reset();
}

void ExperimentObjectQuestionaire::Reset() {
    if (!childObject) return;
    engine::World::Current().DestroyImmediate(childObject.get());
    // The emptied reference is what lets the next Enable build again.
    childObject.reset();
}

}  // namespace Heat
