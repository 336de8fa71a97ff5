#pragma once
// The beaker's tap and drain: a click on "FillKnob" starts or stops the tap, "EmptyKnob" drains the
// beaker (and takes the sediment away); the water's height eases to full or empty. While the beaker
// is full and the tap off (`col` on) a salt may be clicked; drained below a tenth, the water is
// clear again and the salts are locked. A click on anything but a knob leaves the tap as it is.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace AcidBases {

class FillEmptyWater : public Lab::Thin<FillEmptyWater, engine::Behaviour, "FillEmptyWater"> {
  public:
    std::string RaycastReturn;
    engine::Ref<engine::GameObject> FoundObject;
    engine::Ref<engine::Transform> liquid;
    float rate = 1;
    bool fill = false;
    engine::Ref<engine::Renderer> liqMat;
    engine::Color initColor{0.8f, 0.9f, 0.97f, 0.5f};
    engine::Ref<engine::GameObject> waterStream, Sediment;
    engine::Ref<engine::Collider> col;

    void Update() override;
    void ToggleFill();
    // Kept for the scene's bindings: reads the level and changes nothing.
    void ResetLiquid() {}
};

}  // namespace AcidBases
