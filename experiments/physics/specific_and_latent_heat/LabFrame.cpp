/*
 * Chooses the guidance step that matches the current run: water once the UI manager exists and its
 * water flag is set, otherwise ice.
 */
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

#include "experiments/physics/specific_and_latent_heat/UIManager.h"

namespace SpecificAndLatentHeat {

void ReportRunStep(const Lab::Step& ice, const Lab::Step& water) {
    const bool waterRun = UIManager::instance && UIManager::instance->isWaterBeakerClicked;
    kit::ReportStep(waterRun ? water : ice);
}

}  // namespace SpecificAndLatentHeat
