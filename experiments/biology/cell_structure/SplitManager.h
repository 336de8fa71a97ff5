#pragma once
// Which part of the cell chapter the scene holds: the whole chapter, or one of its parts alone. Only
// the whole chapter differs in behaviour: the tour and the stepping topics lock and free the chapter's
// entries only there, and the tour's first hint depends on it.
#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

enum class SimulationCount { Original = 0, CellStructure = 1, Number = 2, Shape = 3, Size = 4 };

class SplitManager : public Lab::Thin<SplitManager, engine::Behaviour, "SplitManager"> {
  public:
    SimulationCount Simulation = SimulationCount::Original;

    void Split() {}
    void SplitCondition() {}
    // The scene's part, the whole chapter when the scene has no split setting.
    static SimulationCount Mode() { return instance ? instance->Simulation : SimulationCount::Original; }
};

}  // namespace CellStructure
