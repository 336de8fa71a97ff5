#pragma once
// The titration bench: the kit's reaction bench (apparatus copy, steps in order, board, inference
// panel, the speed control shown while the burette runs) with the titration itself. Three flasks
// of acid are titrated in one pass of the steps: a fill event measures the flask's acid, a start
// event opens the burette (the base runs in at `deliveryMlPerSecond` of game time), the stop event
// closes it, a reset event empties the flask, puts the curve away and sums the flask up in the
// inference panel. While the base runs the pH meter reads the flask (TitrationCurve.h), the
// indicator colours the liquid, the burette's level falls and the curve grows point by point,
// its end at the meter's reading.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "experiments/chemistry/titration/LabFrame.h"
#include "experiments/chemistry/titration/TitrationCurve.h"
#include "experiments/kit/sequencer/ReactionBenchSequencer.h"

namespace Titration {

// One flask of the pass: its events and how much acid it holds.
struct Flask {
    std::string label;  // "A"
    std::string fill, start, reset;
    float acidMl = 10;
};

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::ReactionBenchSequencer, "ExperimentObject"> {
  public:
    bool weakAcid = false, weakBase = false;
    float acidMolarity = 0.1f, baseMolarity = 0.1f;
    std::string acidName = "hydrochloric acid", baseName = "sodium hydroxide";
    bool methylOrange = false;  // else phenolphthalein
    std::vector<Flask> flasks;
    // The parts awaited, in order, by name below the apparatus copy.
    std::vector<std::string> stepParts;
    std::string stopEvent = "StopTitration";
    float deliveryMlPerSecond = 0.5f;
    float buretteMl = 50;
    float pointEveryMl = 0.5f;  // the curve takes a point this often
    // Objects below the apparatus copy, by name: the flask's liquid, the burette's, the meter.
    std::string flaskLiquid = "FlaskLiquid", buretteLiquid = "BuretteLiquid", meter = "Ph_Meter";
    // The stream from the burette's tip, shown while base runs in (optional).
    std::string buretteStream = "BuretteStream";
    float flaskCapacityMl = 100;
    // The graph panel (its GraphViewer) and its line graph.
    engine::Ref<GraphViewer> graph;
    engine::Ref<Graph> curve;

    Pair pair() const { return {weakAcid, weakBase, acidMolarity, baseMolarity}; }
    // The flask being titrated (-1 before the first is filled), the base run into it, its pH.
    int flask() const { return flask_; }
    float baseMl() const { return baseMl_; }
    float ph() const { return ph_; }
    bool running() const { return running_; }
    // What the reset of a flask says of it: a stop near the end point is the end point only once
    // the indicator shows it (the flask's colour and the words agree).
    static std::string Conclusion(const Pair& pair, const Flask& flask, float baseMl, const std::string& acid,
                                  const std::string& base, Indicator indicator);
    // The same judgement in one line, for the pair's summary of its three flasks: the tray under the
    // pair's heading holds three lines, and the full conclusions took six, the last below the screen.
    static std::string SummaryLine(const Pair& pair, const Flask& flask, float baseMl, Indicator indicator);

    void Update() override;

  protected:
    bool OnApparatusCreated() override;
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    void OnSequenceEnd() override;
    void OnReset() override;

  private:
    engine::GameObject* Below(const std::string& name) const;
    void Show();  // meter, liquid colour and levels for the current state
    void Fill(int flask);
    void Stop();
    void DrawCurve();
    void Empty();
    int flask_ = -1;
    float baseMl_ = 0, ph_ = 7;
    bool running_ = false, filled_ = false;
    std::vector<float> volumes_, phs_;
    std::string drawnReading_;  // the meter's reading where the curve last ended
    std::vector<std::string> summaries_;  // one line a flask emptied, for the pair's summary
};

}  // namespace Titration
