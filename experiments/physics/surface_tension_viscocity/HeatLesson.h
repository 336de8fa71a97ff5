#pragma once
// The heat-transfer lesson's components the lab carries for a scene that binds them: the kit's
// heat-transfer quiz on this lab's bus, its clock, graph viewer and pH readout, and the wax nails
// that drop as heat reaches them along the rods.
#include <string>

#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/PHMeter.h"
#include "experiments/kit/quiz/HeatTransferQuiz.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"

namespace Surface_Tension_Viscocity {

class QuizController : public Lab::Thin<QuizController, kit::HeatTransferQuiz, "QuizController"> {
  protected:
    std::string Channel() const override { return kModule; }
};
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {};
class GraphViewer : public Lab::Thin<GraphViewer, kit::GraphViewer, "GraphViewer"> {};
class PHMeter : public Lab::Thin<PHMeter, kit::PHMeter, "PHMeter"> {};

// The wax nails on the conduction rods: each operation drops its nail ("Wax_Nail_<n>" plays
// "Wax_Nail_<n>_Drop"); the soft board's text is written at once.
class WaxNailHandler : public Lab::Thin<WaxNailHandler, engine::Behaviour, "WaxNailHandler"> {
  public:
    void DropNailGold();
    void DropNailSilver();
    void DropNailIron();
    void DropNailAluminium();
    void UpdateSoftBoardText(std::string text);

  private:
    void Drop(int nail);
};

}  // namespace Surface_Tension_Viscocity
