/*
 * Holds the benches' event rules as data: one table, built on first use, that is read in two
 * directions. BranchOf goes from an event to what it sets off, and ReportedSteps goes from an
 * experiment to the events that finish its steps. Nothing here plays a state or moves the
 * guidance; callers get the rules and act on them.
 */
#include "experiments/chemistry/carbon_compounds/CarbonEvents.h"

#include <algorithm>
#include <map>

namespace ChemicalReactionsOfCarbonCompounds {

namespace {

// Experiments are matched by exact text, so the table uses these constants rather than repeating
// the strings, where one misspelt entry would silently drop out of ReportedSteps.
const char* const kCombustion = "Combustion reaction";
const char* const kOxidation = "Oxidation reaction";
const char* const kAddition = "Addition reaction";
const char* const kSubstitution = "Substitution reaction";
const char* const kEthanoicAcid = "Ethanoic acid";
const char* const kEthanol = "Ethanol";
const char* const kEsterification = "Esterification";

// Keeps the table short: most plays need only a part and a state. Hiding a part takes an empty
// state and true, as TurnOffHydro does with Magnetic_Bead.
PartPlay P(std::string part, std::string state, bool hide = false, std::vector<StepReport> report = {}) {
    return {std::move(part), std::move(state), hide, std::move(report)};
}

// Each row gives the event, its reports, its passes and, where there is one, its effect; a row
// without the last keeps Effect::None. In the third column the outer braces hold passes and the
// inner ones the plays of a pass. High_Valve has one pass with two plays, while Pipette has two
// passes with one play each, so moving a brace changes how the bench's parts are gone over.
std::vector<EventBranch> MakeTable() {
    return {
        {"A_Test_Tube", {{kEthanoicAcid, 3}}, {}},
        {"BalloonMove", {{kAddition, 8}}, {}},
        {"Beaker", {{kAddition, 15}}, {}},
        {"Beaker_Plate", {{kEsterification, 1}}, {}},
        {"Bend_Glass_Pipe", {{kSubstitution, 3}}, {}},
        {"Bend_Tube", {{kEthanoicAcid, 14}}, {{P("Test_Tube_Holder", "B_Test_Tube_Change_Color")}}},
        {"C_Test_Tube", {{kEthanoicAcid, 0}}, {}},
        {"C_Test_Tube_To_Stand_Again", {{kEthanoicAcid, 11}}, {}},
        {"Chlorine_Gas_Chamber",
         {{kSubstitution, 4}},
         {{P("Chlorine_Gas_Chamber_Tap", "Chlorine_Gas_Chamber_Tap_Reverse")}}},
        {"Chlorine_Gas_Chamber_Tap", {{kSubstitution, 2}}, {}},
        {"Conical_Flask",
         {{kAddition, 14}},
         {{P("Beaker", "BeakerFillLiquid"), P("Filter_Funnel", "FilterFunnelMoveAgain")}},
         Effect::PourThroughFilter},
        {"Cork", {{kAddition, 6}}, {}},
        {"Ethanoic_Acide_Test_Tube", {{kEsterification, 0}}, {}},
        {"Ethanol_Acide_Test_Tube", {{kEthanol, 0}}, {}},
        {"Ethanol_Test_Tube", {{kOxidation, 0}}, {}},
        {"Filter_Funnel", {{kAddition, 7}}, {}},
        {"Filter_Funnel_Use_a_Filter", {{kAddition, 13}}, {}, Effect::FoldFilterPaper},
        {"Forcep", {{kEthanol, 1}}, {{P("Ethanol_Acide_Test_Tube", "Ethnol_Acid_Test_Tube_Sodium")}}},
        {"Gas_Tap_Open", {{kSubstitution, 0}}, {}},
        {"Heat_ON", {{kAddition, 16}}, {{P("Beaker", "BeakerLiquidSolid")}}},
        {"High_Valve",
         {{kAddition, 10}, {kAddition, 12}},
         {{P("BalloonMove", "Balloon"), P("Conical_Flask", "LiquidColorChange")}}},
        {"Litmus_to_bowl_blue", {{kEthanoicAcid, 9}}, {}},
        {"Litmus_to_bowl_red", {{kEthanoicAcid, 7}}, {}},
        {"Low_Valve", {{kAddition, 9}}, {{P("BalloonMove", "BalloonDeflate")}}},
        {"Magnetic_Bead", {{kAddition, 3}}, {}},
        {"Olive_Oil_Bottel_Cap", {{kAddition, 0}}, {}},
        {"Olive_Oil_Bottle", {{kAddition, 1}}, {{P("Conical_Flask", "fillLiquidC")}}},
        {"onBunsen", {{kEsterification, 5}, {kOxidation, 7}}, {{P("Ethanol_Test_Tube", "Ethanol_Heating")}}},
        {"Phenolphthalein_Bottel_Cap", {{kEthanoicAcid, 1}}, {}},
        {"Pipette",
         {{kEsterification, 2}, {kOxidation, 1}, {kEthanoicAcid, 2}, {kEthanoicAcid, 4}},
         {{P("C_Test_Tube", "C_Test_Tube_Fill_Liquid")}, {P("Ethanol_Test_Tube", "Ethanol_Drop_KMnO4")}}},
        {"Pipette_1", {{kOxidation, 3}}, {{P("Ethanol_Test_Tube", "Ethanol_Drop_KMnO4_2")}}},
        {"Pipette_2", {{kOxidation, 5}}, {{P("Ethanol_Test_Tube", "Ethanol_Drop_KMnO4_3")}}},
        {"Pipette_H2So4", {{kEsterification, 3}}, {}},
        {"Pipette_Use_Litmus_Paper_blue",
         {{kEthanoicAcid, 10}},
         {{P("Litmus_to_bowl_blue", "Litmus_change_color")}}},
        {"Pipette_Use_Litmus_Paper_red",
         {{kEthanoicAcid, 8}},
         {{P("Litmus_to_bowl_red", "Litmus_change_color")}}},
        {"Spatula",
         {{kAddition, 2}, {kCombustion, 0}, {kEthanoicAcid, 12}},
         {{P("Conical_Flask", "PowderInConicalFlask")}, {P("C_Test_Tube", "C_Test_Tube_Add_Powder")}}},
        {"Spatula_1", {{kCombustion, 3}}, {}},
        {"Spatula_2", {{kCombustion, 6}}, {}},
        {"Splinter",
         {{kOxidation, 2}, {kEthanoicAcid, 5}, {kEthanol, 2}},
         {{P("Ethanol_Test_Tube", "Ethanol_Add_KMnO4")},
          {P("Bend_Glass_Pipe", "Light_up", false, {{kSubstitution, 1}})},
          {P("A_Test_Tube", "A_Test_Tube_reverse"), P("C_Test_Tube", "C_Test_Tube_Turn_Pink")}}},
        {"Splinter_1", {{kOxidation, 4}}, {{P("Ethanol_Test_Tube", "Ethanol_Add_KMnO4_2")}}},
        {"Splinter_2", {{kOxidation, 6}}, {{P("Ethanol_Test_Tube", "Ethanol_Add_KMnO4_3")}}},
        {"StirrerOn", {{kAddition, 4}}, {{P("Magnetic_Bead", "MagneticBeadStirrerOn")}}},
        {"Test_Tube_Beaker_to_water", {{kEsterification, 6}}, {}, Effect::TubeBackToRack},
        {"Test_Tube_Holder", {{kEsterification, 4}, {kEthanoicAcid, 13}}, {}, Effect::HolderTakesTube},
        {"TurnOffHydro",
         {{kAddition, 12}},
         {{P("BalloonMove", "BalloonFullDeflate"), P("Filter_Funnel", "Filter_Default"),
           P("Cork", "CorkRemove"), P("Magnetic_Bead", "", true)}},
         Effect::TimeBackToOne},
    };
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid.
const std::vector<EventBranch>& EventTable() {
    static const std::vector<EventBranch> table = MakeTable();
    return table;
}

// A linear search by exact name, so the order of the rows does not matter to it. The pointer
// belongs to the table and must not be deleted.
const EventBranch* BranchOf(const std::string& event) {
    for (const EventBranch& b : EventTable())
        if (b.event == event) return &b;
    return nullptr;
}

// Turns the table round for one experiment. For "Addition reaction", step 12 gets High_Valve and
// TurnOffHydro, in table order, because both rows report it. An experiment that no row names gives
// an empty list.
std::vector<ReportedStep> ReportedSteps(const std::string& experiment) {
    // The ordered map groups events by step and also sorts the steps, whatever order the rows come
    // in.
    std::map<int, std::vector<std::string>> steps;
    auto note = [&](const std::vector<StepReport>& reports, const std::string& event) {
        for (const StepReport& r : reports)
            if (r.experiment == experiment) steps[r.step].push_back(event);
    };
    // Steps can be reported in two places, by the event itself and by a play on another part, so
    // both are gathered. Step 1 of "Substitution reaction" appears only in Splinter's play on
    // Bend_Glass_Pipe; without the inner loops the result would run 0, 2, 3, 4.
    for (const EventBranch& b : EventTable()) {
        note(b.reports, b.event);
        for (const auto& pass : b.passes)
            for (const PartPlay& p : pass) note(p.report, b.event);
    }
    std::vector<ReportedStep> out;
    // Only steps that some event reports are listed, so the numbers can have gaps: "Combustion
    // reaction" gives 0, 3 and 6. Read the step field rather than the position in the list.
    for (auto& [step, events] : steps) out.push_back({step, events});
    return out;
}

}  // namespace ChemicalReactionsOfCarbonCompounds
