/*
 * Shows or hides its own game object as the tab is switched, logging each change, and hands every
 * update to the kit's pick recorder.
 */
#include "experiments/physics/specific_and_latent_heat/TabA.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "experiments/kit/bench/HeatingApparatus.h"

namespace SpecificAndLatentHeat {

void TabA::Enable() {
    engine::Log::Info("enabling tab a");
    gameObject()->SetActive(true);
}

void TabA::Disable() {
    engine::Log::Info("disabling tab a");
    gameObject()->SetActive(false);
}

void TabA::Update() { kit::RecordPickAtViewCentre(); }

}  // namespace SpecificAndLatentHeat
