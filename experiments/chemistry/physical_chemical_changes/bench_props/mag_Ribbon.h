/*
 * Keeps a list of ribbon pieces to show and a single ribbon object to hide, each with its own
 * method, so the caller decides when one replaces the other.
 */
#pragma once
// The magnesium ribbon and its burnt pieces.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace PhysicalAndChemicalChanges {

class mag_Ribbon : public Lab::Thin<mag_Ribbon, engine::Behaviour, "mag_Ribbon"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> ribbon;
    engine::Ref<engine::GameObject> magneshiumribbun;
    void ribbonon();
    void magneshiummribbinoff();
};

}  // namespace PhysicalAndChemicalChanges
