#pragma once
// The zoom buttons beside the viewer's zoom slider: each moves the slider by 2 (in lowers it, as
// the wheel does), the slider keeping its value within its range and zooming the camera.
#include "engine/core/GameObject.h"
#include "experiments/biology/fundamental_unit_cell/LabFrame.h"

namespace engine {
class Slider;
}

namespace FundamentalUnitCell {

class ZoomInOut : public Lab::Thin<ZoomInOut, engine::Behaviour, "ZoomInOut"> {
  public:
    engine::Ref<engine::Slider> zoom;

    void Start() override;
    void zoomIn();
    void zoomOut();

  private:
    void Move(float by);
};

}  // namespace FundamentalUnitCell
