#pragma once
// A carbon-compounds bench: the kit's reaction bench (apparatus copy, steps in order, the formula
// board) whose part events also finish the scene's guidance steps and play states on the bench's
// other parts, by the event table (CarbonEvents.h). Opening a bench sets the guidance to its first
// step, so each bench's guidance starts afresh however the student came to it.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/carbon_compounds/CarbonEvents.h"
#include "experiments/chemistry/carbon_compounds/LabFrame.h"
#include "experiments/kit/sequencer/ReactionBenchSequencer.h"

namespace ChemicalReactionsOfCarbonCompounds {

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::ReactionBenchSequencer, "ExperimentObject"> {
  public:
    ExperimentObject();

    // The bench whose steps a part event may finish: the activity's own name, noted on each opening.
    std::string objectName;
    // The acid tube the holder took, kept so that it can come back to the rack.
    engine::Ref<engine::GameObject> TempObjectDisabled;
    // Seconds after the holder's use that the spare tube and the acid tube go, and after the pour
    // that the acid tube comes back.
    float spareTubeHideSeconds = 1.5f, acidTubeHideSeconds = 2, tubeBackSeconds = 5;

    // The guidance step `step` of `experiment`: its place in the scene's guidance, or -1 when the
    // scene has no such experiment's steps.
    static int GuidanceIndex(const std::string& experiment, int step);

  protected:
    bool OnApparatusCreated() override;
    void OnEvent(const std::string& eventName) override;
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    void OnReset() override;

  private:
    void Report(const StepReport& r) const;
    void Apply(Effect effect);
    engine::GameObject* ShownBelow(const std::string& name) const;
    engine::Routine HideLater(engine::Ref<engine::GameObject> g, float seconds, int run);
    engine::Routine ShowLater(engine::Ref<engine::GameObject> g, std::string state, float seconds, int run);
};

// Takes every mesh outline off its object and everything below it, hidden objects included, on its
// first frame: apparatus that carries outlines of its own does not keep them lit on the bench.
class RemoveOutlineFromObjects
    : public Lab::Thin<RemoveOutlineFromObjects, engine::Behaviour, "RemoveOutlineFromObjects"> {
  public:
    int removed = 0;
    void Start() override;
};

}  // namespace ChemicalReactionsOfCarbonCompounds
