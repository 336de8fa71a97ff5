#pragma once
// The heat-transfer lesson's components the lab carries for a scene that binds them: the kit's
// heat-transfer quiz on this lab's bus, its clock, graph viewer and pH readout, and the guidance
// framework's thermometer and wax nails.
#include <string>

#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/PHMeter.h"
#include "experiments/kit/quiz/HeatTransferQuiz.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"
#include "framework/helpers/ThermometerUtils.h"
#include "framework/helpers/WaxNailHandler.h"

namespace Surface_Tension_Viscocity {

class QuizController : public Lab::Thin<QuizController, kit::HeatTransferQuiz, "QuizController"> {
  protected:
    std::string Channel() const override { return kModule; }
};
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {};
class GraphViewer : public Lab::Thin<GraphViewer, kit::GraphViewer, "GraphViewer"> {};
class PHMeter : public Lab::Thin<PHMeter, kit::PHMeter, "PHMeter"> {};
class ThermometerUtils : public Lab::Thin<ThermometerUtils, framework::ThermometerUtils, "ThermometerUtils"> {};
class WaxNailHandler : public Lab::Thin<WaxNailHandler, framework::WaxNailHandler, "WaxNailHandler"> {};

}  // namespace Surface_Tension_Viscocity
