#pragma once
// One experiment of the acids, bases and salts lab: the kit's reaction bench (apparatus copy, steps
// in order, the formula board, the side hints and the inference) with this lab's reactions. Each
// step's event runs the experiment's reaction lines (Reactions.h, chosen by `ActiveExperiment`):
// other objects of the bench play their states, the clock starts or speeds up, the burner's sign
// shows, a follow-up waits for an animation and starts the next one, and in the indicator test the
// observation table fills row by row. A step whose reaction names a "reaction object" also waits
// for that object's animation before it ends.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/abs/LabFrame.h"
#include "experiments/chemistry/abs/Reactions.h"

namespace ABS {

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::ReactionBenchSequencer, "ExperimentObject"> {
  public:
    std::string ActiveExperiment;
    // Below the bench copy: the observation table (child 0 holds the rows, row k its child k) and
    // the clock.
    std::string observationTable = "ObservationTable";
    std::string clock = "Clock";
    // The object whose animation the running step also waits for (set by a reaction).
    engine::Ref<engine::GameObject> ObjReaction;

    // Row `row` of the observation table shows after its wait (6 s, or 25 s for the drops), the
    // board's formula giving way to the table.
    engine::Routine EnableTableContents(int row);
    // The bench object of that name (inactive ones included), or null, reported.
    engine::GameObject* BenchObject(const std::string& name) const;
    // Runs one reaction line for the pressed part.
    void RunLine(const ReactionLine& line, kit::InteractiveObjectTrigger* part);

  protected:
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    void OnStepAnswered(kit::InteractiveObjectTrigger* part, int index) override;
    engine::Routine AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName) override;
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    void OnReset() override;
    // A bubble whose words would run off the right edge of the screen turns to the left of its part.
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button, kit::InteractiveObjectTrigger* part) override;

  private:
    engine::Routine FollowUp(ReactionLine line, engine::Ref<engine::GameObject> awaited, bool missing, int run);
    engine::Routine TableRowAfter(int row, int run);
    void Play(const std::string& object, const std::string& state);
};

}  // namespace ABS
