#pragma once
// What each part event of the carbon-compounds benches does besides playing its own state: the
// guidance steps it finishes (per experiment, numbered from that experiment's first step; a step is
// finished only while the guidance stands at it and only for the bench that is up), the states it
// plays on the bench's other parts (found by their first trigger), and the few effects of its own.
#include <string>
#include <vector>

namespace ChemicalReactionsOfCarbonCompounds {

// A guidance step of one experiment, counted from the experiment's first step.
struct StepReport {
    std::string experiment;
    int step = 0;
};

// The bench's parts whose first trigger is `part` play `state` (or are hidden); with `report`
// each such part first finishes that step.
struct PartPlay {
    std::string part;
    std::string state;
    bool hide = false;
    std::vector<StepReport> report;
};

enum class Effect {
    None,
    PourThroughFilter,  // the filtrate's pipe swaps in, the filter paper goes back
    FoldFilterPaper,    // the filter paper is put in the funnel
    HolderTakesTube,    // the spare lime-water tube and the acid tube go into the holder
    TubeBackToRack,     // the acid tube returns to the rack after the ester is poured
    TimeBackToOne,      // the game clock back to normal speed
};

struct EventBranch {
    std::string event;
    // Tried in this order; each reads the guidance as the one before left it.
    std::vector<StepReport> reports;
    // Each pass goes over the bench's parts once, trying its plays part by part.
    std::vector<std::vector<PartPlay>> passes;
    Effect effect = Effect::None;
};

// The branch of a part event; null for an event with none.
const EventBranch* BranchOf(const std::string& event);
// Every branch, in the order of their events.
const std::vector<EventBranch>& EventTable();
// The steps of `experiment` some event finishes, each with the events that finish it.
struct ReportedStep {
    int step = 0;
    std::vector<std::string> events;
};
std::vector<ReportedStep> ReportedSteps(const std::string& experiment);

}  // namespace ChemicalReactionsOfCarbonCompounds
