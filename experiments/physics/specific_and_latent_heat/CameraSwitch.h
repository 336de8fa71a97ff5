#pragma once
// The bench's view switch: the kit's four views, and the close view of the graph tablet that the
// graph-enlarge button opens and closes.
#include "engine/core/GameObject.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {
  public:
    engine::Ref<engine::GameObject> camGraphClosePos;
    engine::Ref<engine::GameObject> miniMapTex;
    engine::Ref<engine::GameObject> graphEnlarge;
    bool isGraphCloseV = false;

    void GraphCloseView();
    // Leaves the close view for the front view, the overview picture and the enlarge button hidden.
    void LeaveGraphCloseView();
};

}  // namespace SpecificAndLatentHeat
