/*
 * Runs the micrometer from one value, the gap in millimetres. A drag on the thimble sets the gap
 * directly, while Turn and Back set a velocity that Update applies frame by frame. Both ways hold
 * the gap between the asked size and the instrument's range, then pose the parts through
 * PlaceSpindle. Start draws the opening gap before it resets, because the reset reads that draw.
 */
#include "experiments/physics/measuring_tools/Micrometer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/measuring_tools/Bench.h"
#include "experiments/physics/measuring_tools/Guide.h"
#include "experiments/physics/measuring_tools/Views.h"

namespace MeasuringTools {

namespace {
// Scene units per millimetre along the tool's axis: a gap of 10.25 mm puts the spindle at x =
// 0.1025.
constexpr float kMm = 0.01f;
}

// A nonzero seed repeats the same draw; zero takes a fresh one from the random device.
void Micrometer::Start() {
    std::mt19937 rng(seed ? static_cast<unsigned>(seed) : std::random_device{}());
    startCase = rotValRod.empty() ? 0
                                  : std::uniform_int_distribution<int>(0, static_cast<int>(rotValRod.size()) - 1)(rng);
    engine::Log::Info("start of micrometer : " + std::to_string(startCase) + " : " +
                      std::to_string(rotValRod.empty() ? 0.f : rotValRod[startCase]));
    ResettingMicrometer();
}

float Micrometer::Closest() const {
    UIManager* ui = UIManager::instance.get();
    if (!ui || ToolSelection::InUse() != Tool::Micrometer) return 0;
    return ui->AskedSizeMm().value_or(0.f);
}

void Micrometer::PlaceSpindle() {
    // The spindle's face and the thimble's edge move with the gap; the thimble turns once per
    // half millimetre, its lines passing the sleeve's datum.
    if (spindle) spindle->transform()->localPosition.x = gapMm * kMm;
    if (thimble) thimble->transform()->localPosition.x = gapMm * kMm;
    const float turn = -readings::ThimbleDegrees(gapMm);
    if (thimbleScale) thimbleScale->transform()->SetLocalEulerAngles({turn, 0, 0});
    // Only the numbers facing the student near the datum: round the thimble's sides they would be
    // foreshortened past reading.
    if (!thimbleFigures) return;
    for (engine::Transform* t : thimbleFigures->transform()->children()) {
        const std::string& name = t->gameObject()->name;
        if (name.rfind("Thimble", 0) != 0) continue;
        const float line = std::strtof(name.c_str() + 7, nullptr);
        const float at = std::remainder(line * 360.f / readings::kThimbleDivisions + turn, 360.f);
        t->gameObject()->SetActive(std::fabs(at) <= figuresWithin);
    }
}

void Micrometer::SetGap(float mm) {
    gapMm = std::clamp(mm, Closest(), readings::kMicrometerRangeMm);
    PlaceSpindle();
}

void Micrometer::Update() {
    if (velocity == 0) return;
    const float lo = Closest();
    gapMm = std::clamp(gapMm + velocity * engine::Time::deltaTime, lo, readings::kMicrometerRangeMm);
    // The direction is tested along with the limit because a run usually begins at one: closing
    // from the open gap would otherwise stop on its first frame.
    if ((velocity < 0 && gapMm <= lo) || (velocity > 0 && gapMm >= OpenGap())) velocity = 0;
    PlaceSpindle();
}

float Micrometer::OpenGap() const {
    return rotValRod.empty() ? 10.f : rotValRod[std::clamp(startCase, 0, static_cast<int>(rotValRod.size()) - 1)];
}

void Micrometer::LeftDragM() {
    // The ratchet turns the thimble until the spindle meets the object; without one, nothing.
    if (!MeasuredObject::Chosen(Tool::Micrometer)) return;
    velocity = -turnSpeed;
    if (auto* g = InstructionMeasuringTools::On()) g->ThimbleTurned();
    kit::ReportStep(kTurnThimble);
}

void Micrometer::RightDragM() { velocity = turnSpeed; }

void Micrometer::ResettingMicrometer() {
    engine::Log::Info("reseting micrometer");
    velocity = 0;
    // An object wider than the open gap holds the spindle at its own size, so a reset does not put
    // the spindle inside it.
    gapMm = std::max(OpenGap(), Closest());
    PlaceSpindle();
}

void Micrometer::OnMouseDown() {
    lastY_ = engine::Input::mousePosition.y;
    dragging_ = true;
    // Ends a Turn or Back run, which Update would otherwise keep adding to the drag.
    velocity = 0;
    kit::PartGrab::Take(this);  // the thimble turns, not the view
}

void Micrometer::OnMouseDrag() {
    if (!dragging_) return;
    const float y = engine::Input::mousePosition.y;
    // A drag up turns the thimble in, closing the spindle; down opens it.
    SetGap(gapMm - (y - lastY_) * mmPerPixel);
    // Updated even when the gap was clamped, so reversing the drag moves the spindle at once. By
    // default 100 pixels make 0.2 mm, or 144 degrees of thimble.
    lastY_ = y;
}

void Micrometer::OnMouseUp() {
    // The small margin absorbs float rounding; a release short of the object reports nothing.
    if (dragging_ && MeasuredObject::Chosen(Tool::Micrometer) && gapMm <= Closest() + 1e-4f) {
        if (auto* g = InstructionMeasuringTools::On()) g->ThimbleTurned();
        kit::ReportStep(kTurnThimble);
    }
    dragging_ = false;
    kit::PartGrab::Let(this);
}

void Micrometer::ZoomInMicrometer() {
    kit::Show(zoomInMB_Micrometer, false);
    kit::Show(zoomOutMB_Micrometer, true);
    if (auto* v = CameraSwitchVernierCaliper::instance.get()) v->MicrometerCloseView();
    if (auto* g = InstructionMeasuringTools::On()) g->MicrometerCloseView();
    kit::ReportStep(kMicrometerClose);
}

void Micrometer::ZoomOutMicrometer() {
    kit::Show(zoomInMB_Micrometer, true);
    kit::Show(zoomOutMB_Micrometer, false);
    if (auto* v = CameraSwitchVernierCaliper::instance.get()) v->FrontCameraView();
}

}  // namespace MeasuringTools
