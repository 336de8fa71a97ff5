/*
 * Fills in the tour's chain for three of the bench's cases: copper plating, lead bromide and
 * brine. Conditions find the bench's parts through the module's bus name and read the run's clock
 * or the gas bowl. The hint methods first check that the chain awaits their step, then push the
 * case, the bowl or the clock forward so that the tour can go on.
 */
#include "experiments/chemistry/electrolysis/Tour.h"

namespace Electrolysis {

using kit::ElectroCase;
using kit::ElectroParts;
using kit::HintWait;

InstructionDataScriptElectrolysis::InstructionDataScriptElectrolysis() {
    // A local copy, which the conditions below capture by value: they are kept in the chain and
    // run after this constructor has returned.
    const std::string bus = settings.bus;
    auto over = RunIsOver();
    auto dissolved = SaltDissolved();
    auto gasFlowing = [bus] {
        auto* clock = ElectroParts::Clock(bus);
        return clock && clock->timerCount >= clock->settings.marks.gasOn;
    };
    // Either way out will do, so a student who never collects the gas is not held here: the step
    // also passes once the clock reaches gasOff.
    auto gasDone = [bus] {
        auto* bowl = ElectroParts::Bowl(bus);
        auto* clock = ElectroParts::Clock(bus);
        return (bowl && bowl->collected) || (clock && clock->timerCount >= clock->settings.marks.gasOff);
    };
    const std::string supply = "PowerSupplyCase", lower = "LowerElectrodes", raise = "RaiseElectrodes",
                      close = "CloseViewButton";
    // The lead bromide and brine parts each start from the list again, which is why each case
    // before them ends with a Reset step. Entries with an empty hint name wait on their condition
    // without a hint of their own.
    chain = {
        {{"camLeftClickI", "View:Left", {"LeftViewButton"}}},
        {{"camFrontClickI", "View:Front", {"FrontViewButton"}}},
        {{"cameraZoomI", "Zoom"}},
        {{"cameraOrbitI", "Orbit"}},
        // Copper plating of the brass key.
        {{"electroplatingClickI", "OpenPlating", {"ElectroplatingHeader"}}},
        {{"brassWithCopperClickI", "Case:Copper", {"Case0"}}},
        {{"clickPlateI", "PlateTipped", {"PlateDish"}}},
        {{"", "SolutionReady", {}, dissolved}},
        {{"slidingRodI", "RodDown", {lower}}},
        {{"clickPowerSupplyeI", "PowerOn", {supply}}},
        {{"beakerClickI", "BeakerClose", {close}}},
        {{"beakerZoomOutClickI", "BeakerBack", {close}}},
        {{"observeBrassWithCopperI", "RunEnded", {}, over}},
        {{"slidingRodUpI", "RodUp", {raise}}},
        {{"resetClickI", "Reset", {"ResetButton"}}},
        // Molten lead bromide.
        {{"electrolysisClickI", "OpenElectrolysis", {"ElectrolysisHeader"}}},
        {{"leadBromideClickI", "Case:LeadBromide", {"Case2"}}},
        {{"slidingRodI", "RodDown", {lower}}},
        {{"clickPowerSupplyeI", "PowerOn", {supply}}},
        {{"burnerClickI", "BurnerOn", {"BurnerFoot"}}},
        {{"observeSolidToLiquidCI", "Molten"}},
        {{"bowlCloseViewI", "BowlClose", {close}}},
        {{"bowlZoomoutViewI", "BowlBack", {close}}},
        {{"", "GasOn", {}, gasFlowing}},
        {{"collectGasI", "GasCollected|GasOff", {"CollectGas"}, gasDone}},
        {{"", "RunEnded", {}, over}},
        {{"slidingRodUpI", "RodUp", {raise}}},
        {{"resetClickI", "Reset", {"ResetButton"}}},
        // Brine and its two gases.
        {{"electrolysisClickI", "OpenElectrolysis", {"ElectrolysisHeader"}}},
        {{"brineClickI", "Case:Brine", {"Case4"}}},
        {{"clickPowerSupplyeI", "PowerOn", {supply}}},
        {{"observeBrineI", "RunEnded", {}, over}},
        {{"anodeTestClickI", "AnodeTest", {"BrineAnodeTest"}}, {"cathodeClickI", "CathodeTest", {"BrineCathodeTest"}}},
        // The last hint stays until the student leaves the tour.
        {{"instructionDoneI", "", {}}},
    };
    lessonDoneAt = "electroplatingClickI";
    // Case1, Case3 and Case5 are the cases the chain does not visit.
    alwaysLocked = {"ZoomSlider", "TopViewButton", "RightViewButton", "Case1", "Case3", "Case5", "BrineCathodeTest",
                    "WaterAnodeTest", "WaterCathodeTest"};
}

// Copper is selected on entry, before the chain reaches its own Case:Copper step.
void InstructionDataScriptElectrolysis::AfterFlagSet() {
    if (auto* cases = ElectroParts::Cases(settings.bus)) cases->BrassWithCopperFun();
}

void InstructionDataScriptElectrolysis::BrassWithCopperInstruction() {
    if (!Awaits("Case:Copper")) return;
    if (auto* cases = ElectroParts::Cases(settings.bus)) cases->BrassWithCopperFun();
}

void InstructionDataScriptElectrolysis::ObserveBrassWithCopper() {
    // The plating finished at once, as if its run had gone its length.
    if (Awaits("RunEnded")) RunClockTo(settings.marks.copperEnd);
}

// The Molten entry has no condition, unlike RunEnded, so it is the bowl that is moved on here and
// not the clock.
void InstructionDataScriptElectrolysis::LeadBromideLiquidInstruction() {
    if (!Awaits("Molten")) return;
    if (auto* bowl = ElectroParts::Bowl(settings.bus)) bowl->SolidLeadToLiquidMolten();
}

void InstructionDataScriptElectrolysis::BrineInstruction() {
    if (!Awaits("RunEnded")) return;
    // The gas starts collecting at its mark, then the run goes to its end.
    auto* clock = ElectroParts::Clock(settings.bus);
    // Stopping one count short leaves the mark itself to the next call: with a mark of 300 and the
    // clock at 120, this goes to 299. A clock already at or past the mark skips the jump, so it is
    // not sent back.
    if (clock && clock->timerCount < settings.marks.cellGas) RunClockTo(settings.marks.cellGas - 1);
    RunClockTo(settings.marks.brineEnd);
}

}  // namespace Electrolysis
