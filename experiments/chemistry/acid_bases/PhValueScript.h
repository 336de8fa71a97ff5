#pragma once
// The pH bench's info panel: shown on its first frame exactly when the visit is guided.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace AcidBases {

class PhValueScript : public Lab::Thin<PhValueScript, engine::Behaviour, "PhValueScript"> {
  public:
    engine::Ref<engine::GameObject> infoPanel1;
    void Start() override;
};

}  // namespace AcidBases
