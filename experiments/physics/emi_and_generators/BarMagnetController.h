#pragma once
// The size and polarity controls of the bar magnet on the rod bench and on the two generators:
// the change shows on the magnet and goes to whichever bench is live (its size and polarity
// flags, its needle time, its right-hand model), with the guidance steps of that bench.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace emiAndgenerators {

class BarMagnetController : public Lab::Thin<BarMagnetController, engine::Behaviour, "BarMagnetController"> {
  public:
    bool isMagnetRot = false, isMagnetSizeC = false, isFluxDisable = false;
    engine::Ref<engine::Component> magnetSizeBText;
    engine::Ref<engine::Button> magnetSizeB, magnetRotB;
    engine::Ref<engine::GameObject> magnetP, smallMagnet, largeMagnet;

    void OnDestroy() override;
    void IncreaseBarMagnet();
    void RoatateBarMagnet();
    void FluxEnableDisable();
    // A bench's reset: the small magnet, the normal orientation, no guidance report.
    void ForceSmallAndNormal();
};

}  // namespace emiAndgenerators
