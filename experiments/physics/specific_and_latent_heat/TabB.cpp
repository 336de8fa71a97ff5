/*
 * Logs the shared model's getterSetter text before showing its game object; hiding it logs the
 * change and leaves the model alone.
 */
#include "experiments/physics/specific_and_latent_heat/TabB.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"

namespace SpecificAndLatentHeat {

void TabB::Enable() {
    engine::Log::Info("enabling tab b");
    engine::Log::Info(Model::Instance().getterSetter);
    gameObject()->SetActive(true);
}

void TabB::Disable() {
    engine::Log::Info("disabling tab b");
    gameObject()->SetActive(false);
}

}  // namespace SpecificAndLatentHeat
