#include "experiments/physics/laws_of_motion/VelocityGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace LawsOfMotion {

namespace {
constexpr char kGraphInference[] =
    "<b>Inference</b> \n\nThe slope of the velocity-time graph provides acceleration of a body moving under the "
    "influence of a force. A steeper slope implies higher acceleration which suggests that the object is under the "
    "influence of a large force.";
}  // namespace

std::vector<float> VelocityPoints(int initial, int final, int seconds) {
    std::vector<float> points;
    if (seconds <= 0) return points;
    const float d = static_cast<float>(std::abs(initial - final)) / seconds * (initial < final ? 1 : -1);
    for (int i = 0; i <= seconds; ++i) points.push_back(initial == 0 && final == 0 ? 0 : initial + i * d);
    return points;
}

// About the tyre's axle: the scene's tyres are turned meshes whose axle is their own y.
void WheelRotate::Update() { transform()->Rotate({0, -speed * 3, 0}); }

// ---- GraphController -----------------------------------------------------------------------------

std::vector<engine::Selectable*> GraphController::TourSteps() const {
    return {InitialVel.get(), FinalVel.get(), TimeSlider.get(), PlotButton.get()};
}

void GraphController::Start() {
    if (Controller* c = Controller::instance.get()) kit::Show(c->MainCameraObject(), false);
    kit::Show(MainPanel, true);
    for (auto& w : wheels)
        if (w) w->set_enabled(false);
    if (TourOn()) ShowTourStep(TourSteps(), tourIndex = 0);
    SetValue();
}

void GraphController::Update() {
    if (Controller* c = Controller::instance.get())
        if (engine::GameObject* main = c->MainCameraObject(); main && main->activeSelf()) main->SetActive(false);
    SetValue();
}

void GraphController::SetValue() {
    if (!InitialVel || !FinalVel || !TimeSlider || !ValueInitial || !ValueFinal || !TimeText) return;
    ValT = static_cast<int>(TimeSlider->value());
    valI = static_cast<int>(InitialVel->value());
    valF = static_cast<int>(FinalVel->value());
    kit::SetText(ValueInitial.get(), std::to_string(valI) + " m/s");
    kit::SetText(ValueFinal.get(), std::to_string(valF) + " m/s");
    kit::SetText(TimeText.get(), std::to_string(ValT) + " s");
}

void GraphController::Clicknext() {
    if (!TourOn() || plotted_) return;
    const auto steps = TourSteps();
    // Only the awaited slider moves the tour on (the sliders' changes while locked do not count).
    if (tourIndex >= 3) return;
    ShowTourStep(steps, ++tourIndex);
}

float GraphController::Scroll() const {
    // The road runs past at the car's own velocity that second (counted up from the acceleration
    // alone, it ran slower for a car speeding up from 4 m/s than for one keeping 4 m/s, and on after
    // a car had slowed to rest).
    if (Points.empty()) return 0;
    return Points[std::min(static_cast<size_t>(count), Points.size() - 1)];
}

void GraphController::PlotGraph() {
    if (plotted_) return;  // one plot an opening: the inputs stay locked until a reset
    plotted_ = true;
    if (TourOn()) ShowTourStep(TourSteps(), -1);
    SetValue();
    if (ValT <= 0) ValT = 1;  // a time of 0 leaves no slope to draw
    count = 0;
    for (engine::Selectable* s : TourSteps())
        if (s) s->interactable = false;
    if (BackGround && BGTransform) BackGround->transform()->SetPosition(BGTransform->transform()->position());
    Points = VelocityPoints(valI, valF, ValT);
    if (valI != 0 || valF != 0) Move = true;
    StartCoroutine(DrawGraph());
    StartCoroutine(StopMove());
}

void GraphController::CalculateAcceleration() {
    if (count < ValT) count += 1;
}

engine::Routine GraphController::DrawGraph() {
    auto* graph = GraphObject ? GraphObject->GetComponentInChildren<LineGraphManager>(true) : nullptr;
    kit::Show(GraphObject, true);
    std::vector<float> values, xs;
    for (size_t k = 0; k < Points.size(); ++k) {
        co_await engine::WaitForSeconds(1);
        if (k > 0) CalculateAcceleration();
        values.push_back(Points[k]);
        xs.push_back(static_cast<float>(k));
        if (graph) graph->ShowGraphfloat(values, xs, {}, true);
    }
}

void GraphController::FixedUpdate() {
    if (!Move || !BackGround) return;
    const float s = Scroll();
    engine::Vector3 p = BackGround->transform()->localPosition;
    float x = p.x + s / 15;
    const float start = BGTransform ? BGTransform->transform()->localPosition.x : 0;
    if (wrapLength > 0 && x - start > wrapLength) x -= wrapLength;
    BackGround->transform()->localPosition = {x, p.y, p.z};
    WheelRotate::speed = s;
    for (auto& w : wheels)
        if (w) w->set_enabled(true);
}

engine::Routine GraphController::StopMove() {
    co_await engine::WaitForSeconds(static_cast<float>(ValT + 3));
    if (TourOn()) EventManager::TriggerEvent("instructionEnd", std::string(kVelocityTimeGraph));
    Move = false;
    for (auto& w : wheels)
        if (w) w->set_enabled(false);
    WriteInference("Velocity Time Graph", kGraphInference, 0);
    if (ExperimentObject* holder = ExperimentObject::Above(gameObject())) holder->EndOfRun();
}

}  // namespace LawsOfMotion
