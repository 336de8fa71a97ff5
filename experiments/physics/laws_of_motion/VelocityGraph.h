#pragma once
// The second law's "Velocity time graph": the student sets an initial velocity, a final velocity
// and a time on three sliders and presses Plot. A car then moves for that time along a scrolling
// road, speeding up, slowing down or keeping its speed, its wheels turning, while the line graph
// of velocity against time is drawn one point a second; when the motion ends the inference explains
// the slope.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/graphs/LineGraph.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace LawsOfMotion {

// The velocity at each whole second from `initial` to `final` over `seconds` (seconds + 1 values);
// no seconds, no values.
std::vector<float> VelocityPoints(int initial, int final, int seconds);

// Turns its object (a tyre) about its axle while enabled, all turners at one shared speed.
class WheelRotate : public Lab::Thin<WheelRotate, engine::Behaviour, "WheelRotate"> {
  public:
    static inline float speed = 0;
    void Update() override;
};

// The graph of velocity against time.
class LineGraphManager : public Lab::Thin<LineGraphManager, kit::LineGraph, "LineGraphManager"> {};

class GraphController : public Lab::Thin<GraphController, engine::Behaviour, "GraphController"> {
  public:
    engine::Ref<engine::Slider> InitialVel, FinalVel, TimeSlider;
    engine::Ref<engine::Component> ValueInitial, ValueFinal, TimeText;
    int valI = 0, valF = 0, ValT = 6;
    std::vector<float> Points;
    float count = 0;  // seconds of the run so far
    bool Move = false;
    engine::Ref<engine::GameObject> BackGround, BGTransform, GraphObject, MainPanel, camera, mainParent;
    std::vector<engine::Ref<WheelRotate>> wheels;
    engine::Ref<engine::Button> PlotButton;
    // The road repeats every `wrapLength` metres: it scrolls on without end (0: it never wraps).
    float wrapLength = 0;
    // The tour's steps: the three sliders, then Plot (each with its hint, child 1).
    int tourIndex = 0;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void SetValue();
    void PlotGraph();
    void CalculateAcceleration();
    // A slider was changed (in the tour its step is done).
    void Clicknext();
    // The scroll speed now.
    float Scroll() const;

  private:
    engine::Routine StopMove();
    engine::Routine DrawGraph();
    std::vector<engine::Selectable*> TourSteps() const;
    bool plotted_ = false;
};

}  // namespace LawsOfMotion
