#pragma once
// The conductivity bench's info panel, and its animation events: a cell filled.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace AcidBases {

class AllCasesScript : public Lab::Thin<AllCasesScript, engine::Behaviour, "AllCasesScript"> {
  public:
    engine::Ref<engine::GameObject> infoPanel1;
    void Start() override;
    void OnFilledFirstContainerConductivity();
    void OnFilledSecondContainer();
    void OnFilledThirdContainer();
};

}  // namespace AcidBases
