#pragma once
// The guided tour of the electrolysis bench: after the camera lesson it leads through the copper
// plating of the brass key, then molten lead bromide melted over the burner with its bromine
// collected, then brine with its two gas tests, one hint at a time. Its chain is data (Tour.cpp);
// the hints' own buttons take their step for the student.
#include "experiments/chemistry/electrolysis/LabFrame.h"

namespace Electrolysis {

class InstructionDataScriptElectrolysis
    : public Lab::Thin<InstructionDataScriptElectrolysis, kit::ElectroTour, "InstructionDataScriptElectrolysis"> {
  public:
    InstructionDataScriptElectrolysis();
    void BrassWithCopperInstruction();
    void ObserveBrassWithCopper();
    void LeadBromideLiquidInstruction();
    void LeadBromideDoneInstruction() {}
    void BrineInstruction();

  protected:
    void AfterFlagSet() override;
};

}  // namespace Electrolysis
