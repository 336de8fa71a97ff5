#pragma once
// The conductor and insulator tester: a cell and a bulb whose circuit has a gap; an everyday object
// set in the gap lights the bulb when it conducts.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace engine {
class Collider;
class Light;
class Text;
}  // namespace engine

namespace electricCkt {

class ObjectSelectionCI;

class ConductorInsulatorC : public Lab::Thin<ConductorInsulatorC, engine::Behaviour, "ConductorInsulatorC"> {
  public:
    engine::Ref<engine::Text> conInsInferenceText;
    std::vector<engine::Ref<engine::GameObject>> conInsCktArrows;
    engine::Ref<engine::GameObject> bulbGlowCI;
    engine::Ref<engine::Light> bulbLightConIns;
    std::vector<engine::Ref<engine::Collider>> objectsList;  // in the test order
    std::vector<engine::Ref<ObjectSelectionCI>> objectAnim;  // the objects' moves, in the same order

    void BulbGlowsConInsu();
    void BulbNotGlowsConInsu();
    void ResetConductorIns();
    void ConInsInstructionClick();
    bool Glowing() const { return glowing_; }

  private:
    bool glowing_ = false;
};

}  // namespace electricCkt
