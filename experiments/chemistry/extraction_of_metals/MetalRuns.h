#pragma once
// The metals of one extraction bench and the buttons that choose them. Each run is a record of the
// scene: the set-up it uses, the parts it awaits in order with their bubble texts and equations,
// the message that opens it, its inference, a mid-way inference (after roasting, before carbon
// reduction), the refining that may follow in place and the run after it in the tour. Choosing a
// metal or an ore stores it on the bench and resets the experiment, so a fresh apparatus copy
// starts it; refining starts on the same copy.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/extraction_of_metals/LabFrame.h"

namespace engine {
class Button;
}

namespace ExtractionOfMetals {

class ExperimentObject;

// What the tour asks the student to look at while a step's reaction plays.
struct Observation {
    int step = -1;
    std::string text;
    bool slider = false;  // also point at the heat slider
};

struct MetalRun {
    std::string name;  // the run's own name ("PB", "PBCarbonate", "PBElectro")
    std::string code;  // the metal the bench keeps for it ("PB")
    std::string ore;   // "sulphide" or "carbonate" for lead and zinc, else ""
    std::string setup;
    std::vector<std::string> steps, instructions, formulae;
    std::string message, heading, inference;
    int midwayStep = -1;  // the mid-way inference rises when so many steps are done
    std::string midwayMessage, midwayHeading, midwayInference;
    std::string refining;  // the run the refine button starts once this one is done
    std::string tourNext;  // in the tour, the run after this one ("" ends the experiment's part)
    std::vector<Observation> observations;
};

// A button that chooses a metal ("AU", "PB", ...).
struct MetalChoice {
    std::string code;
    engine::Ref<engine::Button> button;
};

class MetalRuns : public Lab::Thin<MetalRuns, engine::Behaviour, "MetalRuns"> {
  public:
    std::vector<MetalRun> runs;
    std::vector<MetalChoice> metals;
    engine::Ref<engine::Button> sulphide, carbonate, refine;
    // The chooser on the screen, shown with its experiment.
    engine::Ref<engine::GameObject> panel;
    float messageDelay = 0.5f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The bench has made its apparatus copy: the chosen run starts on it.
    void Begin(ExperimentObject& bench);
    // The run's last step is done.
    void RunEnded(ExperimentObject& bench);

    void Choose(const std::string& code);
    void ChooseOre(bool sulphideOre);
    void Refine();

    // The run for a metal and ore (the ore counts only for runs that name one), or null.
    const MetalRun* Find(const std::string& code, bool sulphideOre) const;
    const MetalRun* Named(const std::string& name) const;
    const MetalRun* Running() const { return Named(running_); }
    // The button that starts `run` from `after` (the refine button, an ore's or a metal's).
    engine::Button* ButtonFor(const MetalRun& run, const MetalRun* after) const;

  private:
    ExperimentObject* bench() const;
    void Start(const MetalRun& run);
    void Unlock(engine::Button* only);
    void Point(engine::Button* at, bool on);
    std::vector<engine::Button*> Buttons() const;
    engine::Routine ArmWhenRead(int serial);
    engine::Routine Midway(int serial);
    engine::Routine AfterInference(int serial);
    bool IsRefining(const MetalRun& run) const;

    std::string running_;
    bool midwayDone_ = false;
    bool tourStarted_ = false;
    int serial_ = 0;  // a new run ends the waits of the one before
};

}  // namespace ExtractionOfMetals
