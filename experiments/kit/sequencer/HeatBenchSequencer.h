#pragma once
// The experiment object of the heat bench (thermometers over a burner, conduction rods with wax
// nails, convection in a bowl of water, a bulb heating two cans): the bench sequencer with the
// effects of the bench's events and the fixed waits of its timed steps.
//
// - Each event first plays its effects (the flame, the mercury rise, the bowl's colour, the bulb,
//   the cans' labels, the soft board), then its part's own animation state.
// - Timed steps outside the tour wait `timedStepSeconds[event]`, then act by their event: the
//   knobs light the flame; turning a knob off checks the mercury (below its top mark the knob's step
//   comes again) and opens the temperature quiz (the clinical one only between 35 and 42 degrees);
//   the convection knob's step renames the arrows' button, its off step hides the arrows; the
//   thermometer's return starts the bench clock and hides the vapour.
// - Every idle step shows its side hint; answering the last hinted step asks for the inference.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "experiments/kit/bench/HeatingApparatus.h"
#include "experiments/kit/sequencer/BenchSequencer.h"
#include "framework/guidance/GuidanceRecords.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace kit {

class HeatBenchSequencer : public BenchSequencer {
  public:
    // The side hint of each step (by step), and the inference asked for once the last hinted step
    // is answered, `inferenceWaitTime` seconds later.
    std::vector<framework::TovikGuidanceText> guidanceText1;
    std::string inferenceText;
    float inferenceWaitTime = 10;

    HeatBenchSequencer();
    void Update() override;
    void FixedUpdate() override;
    void Disable() override;

  protected:
    bool OnApparatusCreated() override;
    void OnIdle(InteractiveObjectTrigger* part, int index) override;
    void OnStepAnswered(InteractiveObjectTrigger* part, int index) override;
    // The tour's bubble points at the awaited part, its text beside it: never over the part.
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button, InteractiveObjectTrigger* part) override;
    void OnPartEvent(InteractiveObjectTrigger* part, const std::string& eventName) override;
    engine::Routine AwaitStep(engine::Ref<InteractiveObjectTrigger> part, std::string eventName) override;
    engine::Routine OnStepDone(engine::Ref<InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    void OnReset() override { ResetThermometerUI(); }

  private:
    bool TimedStep() const;
    void KnobOff(const std::string& eventName, bool* advance);

    BurnerSpeed burner_;
};

}  // namespace kit
