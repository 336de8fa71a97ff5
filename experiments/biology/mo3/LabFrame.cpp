// The module's small classes' bodies.
#include "experiments/biology/mo3/LabFrame.h"

#include "engine/core/Log.h"

namespace MO3 {

void AnimationHandler::OnLightingThunder() {
    engine::Log::Info("OnLightingThunder");
    Tell("OnThunderEnd");
}

}  // namespace MO3
