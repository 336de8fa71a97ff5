#pragma once
// The bench camera: orbit round the bench, zoom by the wheel, the slider and the zoom buttons
// (field of view 20 to 100). In the tour, the end of the orbit lesson starts the ice run's cards.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement();

  protected:
    void FrontViewForTour() override;
};

}  // namespace SpecificAndLatentHeat
