/*
 * Runs the wedge bench by recomputing the forces from the sliders on every frame and moving the
 * wedge once a push is strong enough. Start saves the wedge's and cabinet's starting poses and
 * scales, and the change handlers and ResetAll work from those saved values, so they must be read
 * before the first ChangeAngle. Update refreshes thresholdForce through CanculateMinimumForce;
 * AddForce compares the push with it and sets Move, which Update then carries out. A change of
 * mass or angle ends in ResetAll, which cancels the movement and unlocks the force slider.
 */
#include "experiments/physics/inclined_plane/PlayGroundController.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Arrows.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/inclined_plane/BenchHelpers.h"

namespace InclinedPlane {

namespace {
// A slider that is not assigned reads as the fallback, so the force arithmetic still runs with
// some sliders missing.
float Value(const engine::Ref<engine::Slider>& s, float fallback = 0) { return s ? s->value() : fallback; }
}  // namespace

bool PlayGroundController::TourOn() const { return kit::GuidedTour::IsOn(kModule); }

void PlayGroundController::OnEnable() {
    // The wedge and the cabinet are low and small: the camera goes to this bench's own front at once.
    HandBenchCamera({CamTarget.get(), FrontPos.get(), LeftPos.get(), RightPos.get(), TopPos.get(), true});
}

void PlayGroundController::Start() {
    initialAngle = 20;
    if (MassSliderCabinet)
        MassSliderCabinet->onValueChanged.AddListener([this](float v) { ChangeMassCabinet(v); });
    if (MassSliderWedge) MassSliderWedge->onValueChanged.AddListener([this](float v) { ChangeMassWedge(v); });
    if (AngleSlider) AngleSlider->onValueChanged.AddListener([this](float v) { ChangeAngle(v); });
    if (Wedge) {
        wedgeStart_ = Wedge->transform()->localPosition;
        wedgeRotation_ = Wedge->transform()->localEulerAngles();
        wedgeScale_ = Wedge->transform()->localScale;
    }
    if (Cabinet) {
        cabinetRotation_ = Cabinet->transform()->localEulerAngles();
        cabinetScale_ = Cabinet->transform()->localScale;
    }
    // Locked until a push outside the tour reaches the threshold; ResetAll locks it again.
    if (ComponentButton) ComponentButton->interactable = false;
    if (!Components.empty() && Components[0]) componentPos_ = Components[0]->transform()->localPosition;
    // Brings the slope, the component arrows and the positions in line with the slider's starting
    // value. It comes after the poses are saved, because ResetAll writes them back.
    ChangeAngle(Value(AngleSlider));
}

void PlayGroundController::Update() {
    bool moving = false;
    if (Move && Wedge && Target) {
        // Local positions are compared directly, so Target and Wedge need parents with the same
        // space.
        engine::Vector3 to = Target->transform()->localPosition;
        to.y = Wedge->transform()->localPosition.y;  // along the floor
        moving = StepTowards(Wedge->transform(), to, speed * engine::Time::deltaTime);
        Move = moving;  // under the cabinet it stops, as the end trigger also says
    }
    kit::Show(Hand, moving);
    // Done on every frame, moving or not, so the friction sliders take effect without a listener
    // here.
    CanculateMinimumForce();
}

void PlayGroundController::CanculateMinimumForce() {
    const WedgeForces w = WedgeFor(Value(MassSliderCabinet), Value(MassSliderWedge), Value(AngleSlider),
                                   Value(M1Slider), Value(M2Slider), Gravity);
    angle = w.theta;
    N1 = w.N1;
    N2 = w.N2;
    Fx = w.Fx;
    Fy = w.Fy;
    thresholdForce = w.threshold;
    if (ForceSlider) {
        ForceSlider->minValue = 0;
        // At least 0.5, so the range has a width even when the computed top is zero or negative,
        // and strechConstant below stays above zero.
        ForceSlider->maxValue = std::max(w.sliderMax, 0.5f);
        ForceSlider->SetValueWithoutNotify(ForceSlider->value());
    }
    const float v = Value(ForceSlider);
    if (F_Slider) {
        F_Slider->minValue = 0;
        F_Slider->maxValue = ForceSlider ? ForceSlider->maxValue : w.sliderMax;
        F_Slider->SetValueWithoutNotify(v);
    }
    // The weight and the normal reaction on the same scale as the push.
    const float top = std::max(F_Slider ? F_Slider->maxValue : w.sliderMax, w.weight);
    // F_Slider first takes the force slider's range and is then widened if the weight is larger.
    // One shared top lets the bars' heights be compared: masses of 500 and 100 weigh 490 + 98 =
    // 588 N, so the top is at least 588.
    for (auto* bar : {F_Slider.get(), mg_Slider.get(), N_Slider.get()})
        if (bar) bar->maxValue = top;
    if (mg_Slider) mg_Slider->SetValueWithoutNotify(w.weight);
    if (N_Slider) N_Slider->SetValueWithoutNotify(w.normal);
    if (F_Slider) F_Slider->SetValueWithoutNotify(v);
    char buf[32];
    for (auto [text, value] :
         {std::pair{FvalText.get(), v}, {WvalText.get(), w.weight}, {NvalText.get(), w.normal}})
        if (text) {
            std::snprintf(buf, sizeof buf, "%.1f", value);
            kit::SetText(text, buf);
        }
    // One hundredth of the slider's range. With a range of 200 and a push of 50 this is 2, the
    // push is 25 hundredths of the range, and the arrow is a quarter of arrowFull, 0.1.
    strechConstant = ForceSlider ? (ForceSlider->maxValue - ForceSlider->minValue) / 100 : 1;
    if (Arrow && strechConstant > 0) kit::SetArrowLength(Arrow.get(), arrowFull * (v / strechConstant) / 100);
    if (Arrow && Arrow->activeInHierarchy())
        if (auto* a = Arrow->GetComponent<engine::Animator>())
            a->Play(v > thresholdForce ? "Arrow_Green" : "Arrow_Red");
}

// Takes the raw slider value, not degrees: 25 turns the slope to 31 degrees. The rotation is set
// before UpdateCollider, so the collider is refreshed for the new slope.
void PlayGroundController::ChangeAngle(float a) {
    // The wedge's slope turns with the angle (its blend weight); its collider follows.
    angle = WedgeAngle(a);
    if (WedgeSlope) {
        WedgeSlope->transform()->SetLocalEulerAngles({0, 0, static_cast<float>(angle)});
        if (auto* c = WedgeSlope->GetComponent<ApplyColliderToMesh>()) c->UpdateCollider();
    }
    if (!Components.empty() && Components[0]) {
        // Offset from the saved position, not the current one, so repeated changes do not add up.
        engine::Vector3 p = componentPos_;
        p.y += 0.00022f * a;
        Components[0]->transform()->localPosition = p;
    }
    ResetAll();
}

void PlayGroundController::ChangeMassWedge(float w) {
    // Only the width changes, and a mass of 50 gives the scale saved in Start: 0.004 * 50 + 0.8 =
    // 1.
    if (Wedge)
        Wedge->transform()->localScale = {wedgeScale_.x * (0.004f * w + 0.8f), wedgeScale_.y, wedgeScale_.z};
    ResetAll();
}

void PlayGroundController::ChangeMassCabinet(float c) {
    if (Cabinet) {
        // A mass of 0 gives 0.6 and 1000 gives 1.4, each applied to the saved scale so that
        // changes do not compound.
        const float s = (0.002f * c + 1.5f) / 2.5f;  // 1 at 500 kg
        Cabinet->transform()->localScale = {cabinetScale_.x * s, cabinetScale_.y * s, cabinetScale_.z};
    }
    ResetAll();
}

// Shared by the reset button and the mass and angle handlers. It puts the poses and the push back
// but leaves the mass, angle and friction sliders as the student set them.
void PlayGroundController::ResetAll() {
    Move = false;
    if (Wedge) {
        Wedge->transform()->localPosition = wedgeStart_;
        Wedge->transform()->SetLocalEulerAngles(wedgeRotation_);
    }
    if (Cabinet && CabinetTarget) {
        engine::Vector3 p = CabinetTarget->transform()->localPosition;
        Cabinet->transform()->localPosition = p;
        Cabinet->transform()->SetLocalEulerAngles(cabinetRotation_);
    }
    if (ForceSlider) {
        ForceSlider->interactable = true;
        ForceSlider->SetValueWithoutNotify(ForceSlider->minValue);
    }
    if (F_Slider) F_Slider->SetValueWithoutNotify(F_Slider->minValue);
    if (ComponentButton) ComponentButton->interactable = false;
    // In the tour the button is enabled by AddForce, so a reset moves the sequence on just when a
    // push came before it. Disabling the button keeps a second call from advancing again.
    if (TourOn() && ResetBtn && ResetBtn->interactable) {
        kit::Show(kit::ChildIfAny(ResetBtn->gameObject(), 0), false);
        ResetBtn->interactable = false;
        if (auto* e = GetComponentInParent<ExperimentObject>()) e->Advance();
    }
    if (!Components.empty() && kit::Shown(Components[0])) {
        kit::ShowAll(Components, false);
        if (ComponentButton)
            kit::SetText(kit::FindTextComponent(ComponentButton->gameObject()), "Show Components");
    }
}

void PlayGroundController::AddForce(float value) {
    // Uses the threshold from the latest CanculateMinimumForce. The slider is locked while the
    // wedge travels and stays locked until ResetAll.
    if (ForceSlider && value >= thresholdForce) {
        Move = true;
        ForceSlider->interactable = false;
        if (!TourOn() && ComponentButton) ComponentButton->interactable = true;
    }
    if (!TourOn()) return;
    // In the tour one push is allowed, strong or weak; the reset button then becomes the way on.
    if (ForceSlider) ForceSlider->interactable = false;
    kit::Show(ForceHint, false);
    if (ResetBtn) {
        kit::Show(kit::ChildIfAny(ResetBtn->gameObject(), 0), true);
        ResetBtn->interactable = true;
    }
}

void PlayGroundController::ToggleComponents() {
    // The first component stands for the whole list, and an empty list counts as hidden. The label
    // names what the next press will do.
    const bool shown = !Components.empty() && kit::Shown(Components[0]);
    kit::ShowAll(Components, !shown);
    if (ComponentButton)
        kit::SetText(kit::FindTextComponent(ComponentButton->gameObject()),
                     shown ? "Show Components" : "Hide Components");
}

void PlayGroundController::PushWedge() {
    WedgeSet = true;
    if (Wedge)
        if (auto* a = Wedge->GetComponent<engine::Animator>()) a->set_enabled(true);
    if (PushWedgeBtn) PushWedgeBtn->interactable = false;
}

}  // namespace InclinedPlane
