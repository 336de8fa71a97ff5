#pragma once
// The beaker of the mass bench. Once a substance is picked it waits for a press (its hand and hint
// point at it): the press plays its move onto the digital scale, and two seconds later the scale
// reads the empty beaker's 4.0 g and the hint points at the zero button.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/mole/LabFrame.h"

namespace engine {
class Text;
}

namespace Mole {

class DigitalScaleController;

class BeakerController : public Lab::Thin<BeakerController, engine::Behaviour, "BeakerController"> {
  public:
    engine::Ref<DigitalScaleController> digitalScaleController;
    bool isBeakerClicked = false;  // a substance is picked and the beaker waits to go on the scale
    engine::Ref<engine::GameObject> beaker, handImage, zeroImage, OnclickBeakerImage;
    engine::Ref<engine::Text> scaleText;
    float updateScaleText = 4;  // the empty beaker's mass
    engine::Vector3 savedPosition, savedScale;

    static constexpr char kMoveState[] = "Beaker";

    void Start() override;
    void OnMouseDown() override;
    void ChangeScaleText();
    // The bench's reset: off the scale, its hints as the bench opens.
    void ResetToStart();
};

}  // namespace Mole
