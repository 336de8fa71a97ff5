// Electrolysis's classes, by the names its scene uses ("Electrolysis.SlidingRod").
#include "engine/reflect/Reflect.h"
#include "experiments/chemistry/electrolysis/LabFrame.h"
#include "experiments/chemistry/electrolysis/Tour.h"

using namespace Electrolysis;

// The kit's bench registers its own classes first; the tour is the one class added here.
// LeadBromideDoneInstruction has an empty body, so its entry gives the scene a name to call that
// changes nothing.
QUILLET_REGISTER(ElectrolysisModule) {
    Bench::Register();
    kit::ClassOf<Lab, InstructionDataScriptElectrolysis>()
        .Method("BrassWithCopperInstruction", &InstructionDataScriptElectrolysis::BrassWithCopperInstruction)
        .Method("ObserveBrassWithCopper", &InstructionDataScriptElectrolysis::ObserveBrassWithCopper)
        .Method("LeadBromideLiquidInstruction", &InstructionDataScriptElectrolysis::LeadBromideLiquidInstruction)
        .Method("LeadBromideDoneInstruction", &InstructionDataScriptElectrolysis::LeadBromideDoneInstruction)
        .Method("BrineInstruction", &InstructionDataScriptElectrolysis::BrineInstruction);
}
