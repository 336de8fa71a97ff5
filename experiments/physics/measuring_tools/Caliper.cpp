/*
 * Moves the caliper's slide and chooses its scale, with gapMm as the one figure behind the slide's
 * place. Set and Reset give a velocity that Update applies frame by frame, while the grip and the
 * arrows go through SetGap; PlaceSlide then turns the gap into the slide's local x. The limits are
 * worked out afresh from the dimension the bench asks for. The zero error never enters gapMm: it
 * shifts the vernier's lines and the reading taken from them.
 */
#include "experiments/physics/measuring_tools/Caliper.h"

#include <cmath>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/measuring_tools/Bench.h"
#include "experiments/physics/measuring_tools/Guide.h"
#include "experiments/physics/measuring_tools/Views.h"

namespace MeasuringTools {

using engine::Vector3;
using readings::JawMode;

namespace {
constexpr float kMm = 0.01f;  // scene units per millimetre
UIManager* Ui() { return UIManager::instance.get(); }
InstructionMeasuringTools* Guided() { return InstructionMeasuringTools::On(); }
// A scale button lit when chosen, plain otherwise.
void Lit(const engine::Ref<engine::GameObject>& button, bool on) {
    if (!button) return;
    if (auto* r = button->GetComponent<engine::Renderer>())
        if (auto m = r->material())
            m->set_color(on ? engine::Color{1.0f, 0.8f, 0.2f, 1} : engine::Color{0.85f, 0.86f, 0.88f, 1});
}
}  // namespace

// A non-zero seed repeats the same draw on each load. With no cases listed the index is 0 and the
// zero error reads as 0.
void VernierCaliper::Start() {
    std::mt19937 rng(seed ? static_cast<unsigned>(seed) : std::random_device{}());
    indexCollider = colliderDetails.empty()
                        ? 0
                        : std::uniform_int_distribution<int>(0, static_cast<int>(colliderDetails.size()) - 1)(rng);
    engine::Log::Info("colliderDetails : " + std::to_string(indexCollider));
    engine::Log::Info("colliderDetails[indexCollider].value : " + std::to_string(ZeroErrorCm()));
    UseZeroErrorCase(indexCollider);
    MiliMeterScaleslected();
    gapMm = openGapMm;
    // Set to locked so that the toggle on the next line leaves the slide free and writes the
    // matching button text; starting from false would lock it.
    isFreezVC = true;
    FreezVernierC();
    PlaceSlide();
}

// An index outside the list leaves the current case and the vernier's place as they were. A case
// of 0.03 cm is 0.3 mm, so the lines move 0.003 scene units.
void VernierCaliper::UseZeroErrorCase(int index) {
    if (index < 0 || index >= static_cast<int>(colliderDetails.size())) return;
    indexCollider = index;
    // The vernier's lines stand off the slide's zero by the zero error of this load.
    if (vernierPrint) vernierPrint->transform()->localPosition.x = ZeroErrorMm() * kMm;
}

float VernierCaliper::ZeroErrorMm() const {
    if (indexCollider < 0 || indexCollider >= static_cast<int>(colliderDetails.size())) return 0;
    return colliderDetails[indexCollider].value * 10.f;
}

// Outside jaws are the fallback while there is no bench or no dimension asked for.
JawMode VernierCaliper::Mode() const {
    UIManager* ui = Ui();
    const Dimension* d = ui ? ui->Asked() : nullptr;
    return d ? d->mode : JawMode::Outside;
}

// Not kept between calls, because the limits change with the placed object and the dimension asked
// for.
readings::GapRange VernierCaliper::Range() const {
    UIManager* ui = Ui();
    return readings::SlideRange(Mode(), ui ? ui->AskedSizeMm() : std::nullopt);
}

void VernierCaliper::PlaceSlide() {
    if (vernierScaleSlideGO) vernierScaleSlideGO->transform()->localPosition.x = gapMm * kMm;
}

void VernierCaliper::Update() {
    if (velocity == 0 || isFreezVC) return;
    const readings::GapRange r = Range();
    // Each limit is tested below only against motion towards it, so a slide resting on r.lo can
    // still be driven open.
    gapMm = readings::MoveSlide(gapMm, velocity, engine::Time::deltaTime, r);
    // Stopped where it meets the object or the end of its travel.
    if ((velocity < 0 && gapMm <= r.lo) || (velocity > 0 && gapMm >= r.hi)) velocity = 0;
    PlaceSlide();
}

void VernierCaliper::Run(float mmPerSecond) {
    // A press on a locked slide is dropped, not stored, so the slide does not start by itself once
    // unlocked.
    if (isFreezVC) return;
    velocity = mmPerSecond;
}

// A negative speed closes the jaws: with slideSpeed 20, Set runs at -20, or at +20 when
// isSetResetToggle is on. The guide moves on at the press, not when the slide arrives.
void VernierCaliper::LeftClick() {
    isLeftDrag = true;
    isRightDrag = false;
    Run(isSetResetToggle ? slideSpeed : -slideSpeed);
    if (auto* g = Guided()) g->JawsSet();
    kit::ReportStepAtGate(kCloseJaws);
}

void VernierCaliper::RightClick() {
    isLeftDrag = false;
    isRightDrag = true;
    Run(isSetResetToggle ? -slideSpeed : slideSpeed);
}

void VernierCaliper::FreezVernierC() {
    isFreezVC = !isFreezVC;
    // Without this an interrupted run would go on as soon as the slide was unlocked.
    if (isFreezVC) velocity = 0;
    kit::SetText(freezText.get(), isFreezVC ? "Unfreeze to Unlock" : "Freeze to Lock");
}

void VernierCaliper::ZoomInVC() {
    if (auto* v = CameraSwitchVernierCaliper::instance.get()) v->VernierCaliperCloseView();
    kit::Show(zoomInB_Vernier, false);
    kit::Show(zoomOutB_Vernier, true);
    CameraSwitchVernierCaliper::Orbit(false);
    if (auto* g = Guided()) g->CaliperCloseView();
    kit::ReportStep(kCaliperClose);
}

void VernierCaliper::ZoomOutVC() {
    if (auto* v = CameraSwitchVernierCaliper::instance.get()) v->FrontCameraView();
    kit::Show(zoomInB_Vernier, true);
    kit::Show(zoomOutB_Vernier, false);
}

// Only the numbering changes; gapMm stays in millimetres under either scale.
void VernierCaliper::MiliMeterScaleslected() {
    isCMSelected = false;
    kit::SetText(cmAndmmText.get(), "mm");
    kit::Show(cmScale, false);
    kit::Show(mmScale, true);
    Lit(cmButton, false);
    Lit(mmButton, true);
}

void VernierCaliper::CentimeterScaleSelected() {
    isCMSelected = true;
    kit::SetText(cmAndmmText.get(), "cm");
    kit::Show(cmScale, true);
    kit::Show(mmScale, false);
    Lit(cmButton, true);
    Lit(mmButton, false);
    if (auto* g = Guided()) g->CentimetresChosen();
}

// Stops any run too, or Update would carry the slide on from the place just set. A gap beyond the
// limits ends on the nearer one: 18 mm against a low limit of 20 gives 20. The lock is not tested
// here, so the arrows and the grip test it first. std::clamp needs r.lo to be no greater than
// r.hi.
void VernierCaliper::SetGap(float mm) {
    const readings::GapRange r = Range();
    gapMm = std::clamp(mm, r.lo, r.hi);
    velocity = 0;
    PlaceSlide();
}

void VernierCaliper::StepClose() {
    if (!isFreezVC) SetGap(gapMm - stepMm);
}
void VernierCaliper::StepOpen() {
    if (!isFreezVC) SetGap(gapMm + stepMm);
}

// Acts on a locked slide too and leaves the lock as it is. For outside jaws a 24 mm object gives a
// gap of 36, an unknown size gives 12, and kCaliperRangeMm is the cap.
void VernierCaliper::ResetVernierScale() {
    UIManager* ui = Ui();
    const std::optional<float> size = ui ? ui->AskedSizeMm() : std::nullopt;
    velocity = 0;
    // Outside jaws wide enough to take the object; inside jaws and rod closed, to go into it.
    if (Mode() == JawMode::Outside)
        gapMm = std::min(readings::kCaliperRangeMm, (size ? *size : 0.f) + 12.f);
    else
        gapMm = 0;
    PlaceSlide();
}

// ---- the scale buttons, the grip and the arrows ------------------------------------------------

void CentimeterScale::OnMouseDown() {
    UIManager* ui = Ui();
    if (ui && ui->isSubmitPressed) return;  // the unit stays until the next object is chosen
    if (auto* vc = VernierCaliper::instance.get()) vc->CentimeterScaleSelected();
}

// False also when there is no caliper, so false alone does not mean centimetres.
bool MiliMeterSelection::isMMSelected() const {
    auto* vc = VernierCaliper::instance.get();
    return vc && !vc->isCMSelected;
}

void MiliMeterSelection::OnMouseDown() {
    UIManager* ui = Ui();
    if (ui && ui->isSubmitPressed) return;
    if (auto* vc = VernierCaliper::instance.get()) vc->MiliMeterScaleslected();
}

std::optional<float> PointerAlongBeam(engine::Transform* beam) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !beam) return std::nullopt;
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition);
    // The plane through the beam's origin facing along its z.
    const Vector3 n = beam->TransformDirection(Vector3::forward());
    // Near 0 the ray runs along the plane and the division for t would blow up. With the beam 2
    // units off along n and this at 0.5, t is 4.
    const float along = Vector3::Dot(ray.direction, n);
    if (std::fabs(along) < 1e-5f) return std::nullopt;
    const float t = Vector3::Dot(beam->position() - ray.origin, n) / along;
    const Vector3 hit = ray.origin + ray.direction * t;
    // Taken in the beam's own frame, so the answer holds however the caliper is turned; a local x
    // of 0.25 is 25 mm.
    return beam->InverseTransformPoint(hit).x / kMm;
}

void DragObject::OnMouseDown() {
    auto* vc = VernierCaliper::instance.get();
    if (!vc || vc->isFreezVC) return;
    const std::optional<float> at = PointerAlongBeam(vc->transform());
    if (!at) return;
    // Keeps the slide from jumping to the pointer: gripped at 42 mm with the gap at 30, the offset
    // is 12, and a pointer at 45 then asks for a gap of 33.
    grabOffsetMm_ = *at - vc->gapMm;
    dragging_ = true;
    kit::PartGrab::Take(this);  // the slide moves, not the view
}

void DragObject::OnMouseDrag() {
    auto* vc = VernierCaliper::instance.get();
    // The lock is tested on every move as well, so freezing in mid-drag holds the slide.
    if (!dragging_ || !vc || vc->isFreezVC) return;
    if (const std::optional<float> at = PointerAlongBeam(vc->transform())) vc->SetGap(*at - grabOffsetMm_);
}

void DragObject::OnMouseUp() {
    dragging_ = false;
    kit::PartGrab::Let(this);
}

void LeftArrow::OnMouseDown() {
    if (auto* vc = VernierCaliper::instance.get()) vc->StepClose();
}
void RightArrow::OnMouseDown() {
    if (auto* vc = VernierCaliper::instance.get()) vc->StepOpen();
}

}  // namespace MeasuringTools
