#pragma once
// The guided tour of the cells bench: after the camera lesson it leads through the galvanic cell
// (the salt bridge, the stand lowered, the bulb lit by the cell's own reaction, the stand raised)
// and then the electrolytic cell (the salt, the electrodes, the supply, the close view, the zinc on
// the raised cathode), one hint at a time. Its chain is data (Tour.cpp).
#include "experiments/chemistry/electroletic_cells/LabFrame.h"

namespace ElectroleticCells {

class InstructionDataScriptElectroletic
    : public Lab::Thin<InstructionDataScriptElectroletic, kit::ElectroTour, "InstructionDataScriptElectroletic"> {
  public:
    InstructionDataScriptElectroletic();
    void observeGalvenic();
    void ObserveElectrolyticInst();
    // Leaving the tour: the bench's own name for it.
    void ResetScene() { ExitInstructionMode(); }

  protected:
    void AfterFlagSet() override;
};

}  // namespace ElectroleticCells
