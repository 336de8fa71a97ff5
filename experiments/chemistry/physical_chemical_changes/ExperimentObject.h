#pragma once
// The step sequencer of one experiment activity. Enabling it makes a fresh copy of the apparatus,
// orders its parts by `sequence` and awaits one part at a time (only that part's collider is on;
// its outline lights after 5 s idle; in the tour a bubble points at it). A part's event plays its
// animation, runs this module's reactions (ExperimentEvents.cpp) and, once the animation has run
// past its end twice in a row, awaits the next part. After the last step the reset hint (free
// mode) or the tour's next prompt shows. Disable drops the copy and every pending routine.
#include <memory>
#include <string>
#include <vector>

#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/HeatingApparatus.h"
#include "experiments/kit/sequencer/BenchSequencer.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

// `instance`: the experiment object awoken last, and from its activation on the running one.
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::BenchSequencer, "ExperimentObject"> {
  public:
    engine::Ref<engine::GameObject> backGroundimage;
    std::vector<engine::Ref<engine::GameObject>> InstionGuidtext;
    std::vector<InstructionInstance> instructionInstances;

    void Update() override;
    void FixedUpdate() override;

    void Enable() override;
    void Disable() override;
    void NextCurrentobjecyindex() { Advance(); }

    engine::Routine DisableGameObject(engine::Ref<engine::GameObject> g, float time);
    engine::Routine enableGameObjectAfterDelay(float timeInSeconds, engine::Ref<engine::GameObject> obj);

    // Guided bubbles of the experiments with their own controllers.
    void Wood(const std::string& text, engine::GameObject* target);
    void Rust(const std::string& text, engine::GameObject* target);

    // The module's event script.
    void backon();
    void showresetimages();
    engine::Routine restimage();
    void Tab2BeakerupOnburner();
    void Tab2burnerOn();
    void Tab2TeaBag();
    void Tab2BeakerDown();
    void Tab2Nitrogengas();
    engine::Routine startclock();
    engine::Routine startclock1();
    engine::Routine waterleveldownBawl();
    // The kit's, and the graph's and the pH meter's animations back to the start.
    void ResetTitration() override;

    // The running experiment object (the one showing an apparatus), else the last created one.
    static ExperimentObject* Current();

  protected:
    // The camera's place, and in the tour the start prompt of the experiments that have one.
    bool OnApparatusCreated() override;
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button,
                     kit::InteractiveObjectTrigger* part) override;
    // In the tour the step's bubble goes.
    void OnEvent(const std::string& eventName) override;
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    engine::Routine AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part,
                              std::string eventName) override;
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    void OnSequenceEnd() override;
    void OnReset() override;

  private:
    kit::BurnerSpeed burnerSpeed_;
    // This lab's own effects of its parts' events (the heating bench's are the kit's).
    void RunFirstTable(const std::string& e);
    engine::Routine AfterAnimation(std::string e, bool* advance);
    // In the tour, after the egg's last question: the reset button offers the next experiment.
    void OfferNextExperiment();
    void IceBubble(const std::string& text, int marker, const char* next, float nextDelay, const char* part,
                   int partIndex, const char* tab2Call);
};

}  // namespace PhysicalAndChemicalChanges
