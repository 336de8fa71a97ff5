#pragma once
// The three setup buttons of the circuit lab: bulb and cell, working torch, conductors and
// insulators. Choosing one resets the scene and shows that setup alone.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace electricCkt {

class SelectElectricCktTypes : public Lab::Thin<SelectElectricCktTypes, engine::Behaviour, "SelectElectricCktTypes"> {
  public:
    engine::Ref<engine::GameObject> bulbCellB, workingTorchB, conductorInsulatorB;
    engine::Ref<engine::GameObject> bulbCellObject, torchObject, conductorInsulatorObject;
    std::vector<engine::Ref<engine::GameObject>> inferences;
    engine::Color clickColor{0.72f, 0.3f, 0.02f, 1}, unClickColor{0.18f, 0.42f, 0.8f, 1};
    bool isBulbBat = false, isTorch = false, isConductorInsulator = false;

    void Start() override;
    void BulbCellSelected();
    void TorchSlected();
    void ConductorInsuSelected();
    void CommonSelection();
    // The guidance back at the first step of the setup shown (the scene's reset does this too).
    void RestartGuidance();

  private:
    void Colour(const engine::Ref<engine::GameObject>& button, const engine::Color& c);
};

}  // namespace electricCkt
