/*
 * Runs the airplane activity through hangar, runway and sky, and turns the camera rigs for it and
 * for the highway. The hangar works out the wing area from the student's settings, and
 * DesignofAirplaneController copies those figures while a hangar instance exists, so the later
 * stages read them from there. Its statee selects the stage on show; the take-off and result
 * buttons change it. The runway compares the typed area with the computed one and, after a good
 * first run, lets the student tune the wing. The resulting lift-off speed is passed on to the sky.
 */
#include "experiments/physics/surface_tension_viscocity/Airplane.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/physics/surface_tension_viscocity/SurfaceMath.h"
#include "experiments/physics/surface_tension_viscocity/Viscosity.h"

namespace Surface_Tension_Viscocity {

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
using State = DesignofAirplaneController::State;

// One generator, seeded on first use and shared by the density and altitude draws.
std::mt19937& Draws() {
    static std::mt19937 draws{std::random_device{}()};
    return draws;
}
void Write(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}
void FrontView() {
    if (CameraSwitch* views = CameraSwitch::instance.get()) views->FrontView();
}
// on is the interactable state itself: true frees the control and false locks it.
void Lock(const engine::Ref<engine::Slider>& s, bool on) {
    if (s) s->interactable = on;
}
void Lock(const engine::Ref<engine::InputField>& f, bool on) {
    if (f) f->interactable = on;
}
DesignofAirplaneController* Shared() { return DesignofAirplaneController::instance.get(); }
// The wing's span at a blend weight, as a share of its span at the middle weight (50): the window
// draws no blend shapes, so the span shows the student's wing (0 the largest, 100 the smallest).
float SpanAt(float w) { return 1.25f - std::clamp(w, 0.f, 100.f) / 200.f; }

// Sets both shapes to one weight and rescales x by the ratio of new to old span, so repeated calls
// do not pile up. Going from 50 to 100 multiplies x by 0.75 / 1; going on to 0 multiplies it by
// 1.25 / 0.75. This holds as long as the present scale matches the weight stored in shape 0, so
// set the weights through here.
void Blend(const engine::Ref<engine::SkinnedMeshRenderer>& r, float w) {
    if (!r) return;
    const float before = r->GetBlendShapeWeight(0);
    r->SetBlendShapeWeight(0, w);
    r->SetBlendShapeWeight(1, w);
    engine::Transform* t = r->transform();
    engine::Vector3 s = t->localScale;
    s.x *= SpanAt(w) / SpanAt(before);
    t->localScale = s;
}
void Marks(bool right, const engine::Ref<engine::GameObject>& tick, const engine::Ref<engine::GameObject>& correct,
           const engine::Ref<engine::GameObject>& untick, const engine::Ref<engine::GameObject>& wrong) {
    kit::Show(tick, right);
    kit::Show(correct, right);
    kit::Show(untick, !right);
    kit::Show(wrong, !right);
}
}  // namespace

// ---- the shared state ----

void DesignofAirplaneController::Update() {
    // Without a hangar instance the last copied figures stay. costheata receives b, the cosine of
    // the take-off angle and not the angle.
    if (const HangerController* h = HangerController::instance.get()) {
        Speed = h->Speed;
        Wingarea = h->wingArea;
        WingareaUserinput = h->wingareaUserinput;
        densityofair = h->densityofAir;
        fractiondiff = h->fractiondiffrence;
        deltaP = h->deltaP;
        mg = h->mg;
        costheata = h->b;
    }
    // The position in games is the stage number, so the list has to follow the order of the State
    // values.
    for (size_t i = 0; i < games.size(); ++i) kit::Show(games[i], static_cast<int>(statee) == static_cast<int>(i));
    if (Activecamera)
        if (auto* c = Activecamera->GetComponent<engine::Camera>())
            if (engine::Camera* main = engine::Camera::main(); main && main != c) c->fieldOfView = main->fieldOfView;
}

// The stages call this from OnEnable with their own camera and four views, and from OnDisable with
// nulls. CameraSwitch::ApplyRig() finds the rig to turn through Activecamera.
void DesignofAirplaneController::UseStageCamera(engine::GameObject* camera, engine::GameObject* f, engine::GameObject* l,
                                                engine::GameObject* r, engine::GameObject* t) {
    Activecamera = camera;
    front = f;
    left = l;
    right = r;
    top = t;
}

// ---- the hangar's panel ----

void slideronoffhanger::Awake() {
    Thin::Awake();
    constexpr float kDensities[] = {1.1f, 1.2f};
    // Either density is equally likely. It is drawn once here and then held in range, so the
    // hangar's answer does not shift by itself.
    range = kDensities[std::uniform_int_distribution<int>(0, 1)(Draws())];
    Write(Densityoair, engine::ToString(range) + " kg/m<sup>3</sup>");
}

void slideronoffhanger::Update() {
    const DesignofAirplaneController* shared = Shared();
    HangerController* h = HangerController::instance.get();
    // Once the stage is no longer the hangar, the sliders stop writing, which keeps the settings
    // the plane took off with.
    if (!h || (shared && shared->statee != State::Hanger)) return;
    h->densityofAir = range;
    Write(R_Densityoair, engine::ToString(range) + " kg/m<sup>3</sup>");
    if (silderre) h->angle = silderre->value();
    if (LiftSpeed) h->Speed = LiftSpeed->value();
    if (FractionDiffSlider) h->fractiondiffrence = FractionDiffSlider->value();
    const std::string angle = engine::ToString(h->angle) + "\u00b0", speed = engine::ToString(h->Speed),
                      fraction = engine::ToString(h->fractiondiffrence) + "%";
    Write(proUGUI, angle);
    Write(R_TakeOffAngle, angle);
    Write(LiftspeedText, speed);
    Write(R_LiftSpeed, speed);
    Write(FractionDiffText, fraction);
    Write(R_FractionDiffText, fraction);
}

// Toggles the angle slider and closes the other two, clearing their flags so that their next press
// opens them. In the tour the press also moves on one step: this button is locked, the lift speed
// button is freed and the second card replaces the first.
void slideronoffhanger::slideroff() {
    on1 = on2 = false;
    on = !on;
    kit::Show(LiftSpeedslider, false);
    kit::Show(FractionDiff, false);
    kit::Show(slider, on);
    HangerController* h = HangerController::instance.get();
    if (!TourOn()) {
        kit::ReportStep(kTakeOffAngle);
    } else if (h) {
        Unlock(h->TakeOffBtn, false);
        kit::Show(h->instruction1, false);
        kit::Show(h->instruction2, true);
        Unlock(h->LiftSpeed, true);
    }
}

// Works like slideroff() for the lift speed; its tour step frees the pressure difference button
// next.
void slideronoffhanger::LiftSpeedslideroff() {
    on = on2 = false;
    on1 = !on1;
    kit::Show(slider, false);
    kit::Show(FractionDiff, false);
    kit::Show(LiftSpeedslider, on1);
    HangerController* h = HangerController::instance.get();
    if (!TourOn()) {
        kit::ReportStep(kLiftSpeed);
    } else if (h) {
        kit::Show(h->instruction2, false);
        kit::Show(h->instruction3, true);
        Unlock(h->LiftSpeed, false);
        Unlock(h->Difference, true);
    }
}

// The last of the three settings: in the tour it frees the question, since the wing area now has
// all its inputs.
void slideronoffhanger::FractionDiffslideroff() {
    on = on1 = false;
    on2 = !on2;
    kit::Show(slider, false);
    kit::Show(LiftSpeedslider, false);
    kit::Show(FractionDiff, on2);
    HangerController* h = HangerController::instance.get();
    if (!TourOn()) {
        kit::ReportStep(kPressureDifference);
    } else if (h) {
        kit::Show(h->instruction3, false);
        kit::Show(h->instruction4, true);
        Unlock(h->Difference, false);
        Unlock(h->Question, true);
    }
}

// ---- the hangar ----

void HangerController::Awake() {
    Thin::Awake();
    // Set in code, so a mass assigned before Awake() is replaced. The weight, the wing area and
    // the sky's mass readout all follow from it.
    mass = 70000;
}

void HangerController::OnEnable() {
    if (DesignofAirplaneController* shared = Shared())
        shared->UseStageCamera(camerar.get(), front.get(), left.get(), right.get(), top.get());
    if (TourOn()) {
        // The tour starts with everything locked; StartInstructions() frees the first button after
        // one second, and the later steps free one another.
        for (auto* b : {&TakeOffBtn, &LiftSpeed, &Difference, &Question, &NextExp}) Unlock(*b, false);
        Lock(_InputField, false);
        StartCoroutine(StartInstructions());
    }
    FrontView();
}

void HangerController::OnDisable() {
    if (DesignofAirplaneController* shared = Shared()) shared->UseStageCamera(nullptr, nullptr, nullptr, nullptr, nullptr);
}

engine::Routine HangerController::StartInstructions() {
    engine::Log::Info("Inside Instruction init");
    co_await engine::WaitForSeconds(1);
    Unlock(TakeOffBtn, true);
    kit::Show(instruction1, true);
}

void HangerController::Update() {
    // Gravity is taken as 10, so 70000 kg weighs 700000 N. The sky divides by the same 10 to show
    // the mass again; change both together.
    mg = mass * 10;
    // Converts km/h to m/s: 180 becomes 50. It must come before deltaP, which uses it twice.
    speed_ms = Speed * 5 / 18;
    b = std::cos(angle * 3.1415927f / 180);
    // The difference is a percentage, hence the division by 100. At 50 m/s, 10 % and a density of
    // 1.2 this gives 50 * (10 * 1.2 * 50) / 100 = 300.
    deltaP = speed_ms * (fractiondiffrence * densityofAir * speed_ms) / 100;
    wingArea = WingArea(mass, Speed, fractiondiffrence, densityofAir);
}

void HangerController::Takeoff() {
    kit::Show(QuestionPanel, false);
    kit::Show(takeoffbutton, false);
    // Only the state changes here; DesignofAirplaneController::Update() then swaps the stage
    // objects.
    if (DesignofAirplaneController* shared = Shared()) shared->statee = State::Runway;
    if (!TourOn()) ClearGuidanceStep();
}

// Locks the three settings and hides their sliders while the question is open, so the expected
// area does not move under the student's answer.
void HangerController::QuestionClicked() {
    for (auto* b : {&TakeOffBtn, &LiftSpeed, &Difference}) Unlock(*b, false);
    if (slidercontroller) {
        kit::Show(slidercontroller->slider, false);
        kit::Show(slidercontroller->LiftSpeedslider, false);
        kit::Show(slidercontroller->FractionDiff, false);
    }
}

void HangerController::QuestionClosed() {
    // In the tour the steps decide what is unlocked, so closing the question must not free the
    // settings.
    if (TourOn()) return;
    for (auto* b : {&TakeOffBtn, &LiftSpeed, &Difference}) Unlock(*b, true);
}

void QuestionHanger::Update() {
    if (const HangerController* h = HangerController::instance.get()) answer = h->wingArea;
}

void QuestionHanger::Submitpress() {
    HangerController* h = HangerController::instance.get();
    if (!h || !_InputField) return;
    if (!_InputField->text().empty()) {
        const std::optional<float> typed = engine::ParseFloat(_InputField->text());
        // Text that is not a number ends the call with no mark, no guidance step and no change to
        // the wing. An empty field skips this block and still moves the guidance on.
        if (!typed) return;
        const bool right = WithinBand(answer, *typed, 5);
        // A wrong area is stored as well: RunwayController::Takeoff() uses it to choose how the
        // run ends. Only a right one locks the field.
        h->wingareaUserinput = *typed;
        if (right) {
            _InputField->interactable = false;
            if (DesignofAirplaneController* shared = Shared()) shared->ansercorrect = true;
        }
        PaintField(_InputField.get(), right ? kGreen : kRed);
        Marks(right, tick, correct, untick, wrong);
    }
    if (TourOn()) {
        kit::Show(h->instruction5, true);
        Unlock(h->Question, false);
        Unlock(h->NextExp, true);
    } else {
        kit::ReportStep(kWingAnswered);
    }
    const float u = h->wingareaUserinput, w = answer;
    // Shows the student's wing: weight 100 is the smallest and 0 the largest. For an answer of
    // 280, 270 gives 100, 290 gives 0 and 282 gives 50.
    Blend(h->planewing, u < w - 5 ? 100.0f : u > w + 5 ? 0.0f : 50.0f);
}

// Fills in the answer but does not submit it.
void QuestionHanger::hint() {
    if (_InputField) _InputField->set_text(engine::ToString(answer));
}

// ---- the runway ----

void RunwayController::OnEnable() {
    DesignofAirplaneController* shared = Shared();
    if (shared) {
        // The lift speed is copied once per visit to the runway, while Update() refreshes the two
        // areas continually.
        Speed = shared->Speed;
        if (shared->ansercorrect) Unlock(NextExp, true);
        shared->UseStageCamera(camerar.get(), front.get(), left.get(), right.get(), top.get());
    }
    FrontView();
    if (TourOn()) {
        firststartclick = false;
        // Comes after the unlock for a correct answer, so in the tour NextExp is locked again
        // until its step.
        for (auto* b : {&NextExp, &StartBtn, &FastFwdBtn}) Unlock(*b, false);
        StartCoroutine(StartInstructions());
    }
    FrontView();
    // The density with its unit as a superscript (the tags written without spaces, so they show as one).
    if (densityair && shared) densityair->SetText(engine::ToString(shared->densityofair) + " kg/m<sup>3</sup>");
}

void RunwayController::OnDisable() {
    if (DesignofAirplaneController* shared = Shared()) shared->UseStageCamera(nullptr, nullptr, nullptr, nullptr, nullptr);
}

engine::Routine RunwayController::StartInstructions() {
    co_await engine::WaitForSeconds(1);
    kit::Show(instruction6, true);
    Unlock(StartBtn, true);
}

void RunwayController::Update() {
    DesignofAirplaneController* shared = Shared();
    if (shared) {
        WingArea = shared->Wingarea;
        WingAreainput = shared->WingareaUserinput;
    }
    // Equal bounds would divide by zero. The weight runs against the area: with bounds 240 and
    // 360, a slider at 360 gives 0, at 300 gives 50 and at 240 gives 100.
    if (slider && slider->minValue != slider->maxValue)
        Blend(plane, (slider->value() - slider->maxValue) / (slider->minValue - slider->maxValue) * 100);
    // The lift-off figures for the tuned wing are computed only after a first run with an area
    // inside the band has set finalapttempt.
    if (!finalapttempt || !slider || !shared) return;
    const float area = slider->value();
    shared->SliderLastvalue = area;
    deltaP = (shared->mg / shared->costheata) / area;
    // Solves the hangar's pressure formula for the speed squared: 300 * 100 / (1.2 * 10) = 2500,
    // so FindSpeed is 50 m/s.
    FindSpeedSqure = deltaP * 100 / (shared->densityofair * shared->fractiondiff);
    FindSpeed = std::sqrt(FindSpeedSqure);
    speedinkph = LiftOffSpeed(shared->mg, shared->costheata, area, shared->densityofair, shared->fractiondiff);
}

// Allows 20 % either way around the computed area: 300 gives 240 to 360. The value is set after
// the bounds, and a slider left at 100 moves up to 240.
void RunwayController::SetRange() {
    if (!slider) return;
    slider->minValue = WingArea - 0.2f * WingArea;
    slider->maxValue = WingArea + 0.2f * WingArea;
    slider->set_value(std::clamp(slider->value(), slider->minValue, slider->maxValue));
}

// Chooses the animation from how far the typed area is from the computed one. With 300 computed,
// 305 or more lifts early, 295 or less does not lift, and anything between is a good run. The
// first good run sets finalapttempt; later ones take the wing from the slider instead. The last
// argument of Speedometer() selects what is shown at the end.
void RunwayController::Takeoff() {
    if (TourOn()) {
        kit::Show(instruction6, false);
        Unlock(StartBtn, false);
    }
    // A new run ends the speedometer of an earlier one.
    ++run_;
    // The needle is held to 320 for the runs at the hangar's speed; the final try uses speedinkph
    // uncapped.
    const float A = WingArea, a = WingAreainput, capped = std::min(Speed, 320.0f);
    // Exactly 5 m2 off counts as off, as the hangar's question counts it.
    if (a >= A + 5) {
        kit::PlayState(Airplane.get(), "Plane_Up+er", 0);
        kit::Show(Incraesevalue, false);
        StartCoroutine(Speedometer("Plane_Up+er", capped, 0.75f, 1, 1));
    } else if (a <= A - 5) {
        kit::PlayState(Airplane.get(), "Plane", 0);
        kit::Show(Incraesevalue, false);
        StartCoroutine(Speedometer("Plane", capped, 0.8f, 0.8f, 0));
    } else if (!finalapttempt) {
        kit::PlayState(Airplane.get(), "Plane_Up", 0);
        finalapttempt = true;
        StartCoroutine(Speedometer("Plane_Up", capped, 0.75f, 1, 2));
    } else {
        kit::Show(Incraesevalue, true);
        SetRange();
        const float s = slider ? slider->value() : A;
        // 150 m2 or more off lifts early (too large) or late (too small).
        const char* state = std::abs(s - A) < 150 ? "Plane_Up" : s < A ? "Plane_Up+late" : "Plane_Up+er";
        kit::PlayState(Airplane.get(), state, 0);
        StartCoroutine(Speedometer(state, speedinkph, 0.75f, 1, 3));
    }
    StartCoroutine(SetOffCameraRotation());
}

// Waits for the part of the run between 70 % and 80 %, then stops camera dragging and fast
// forward. The animator is held as a Ref, so if it goes away the wait ends instead of reading a
// dead object.
engine::Routine RunwayController::SetOffCameraRotation() {
    engine::Ref<engine::Animator> a = Airplane ? kit::AnimatorOf(Airplane.get()) : nullptr;
    auto late = [a] {
        if (!a) return true;
        const float t = kit::NormalizedTime(a.get());
        return t > 0.7f && t < 0.8f;
    };
    co_await engine::WaitUntil(late);
    SetCameraRotate(CameraRotateScript.get(), false);
    Unlock(FastFwdBtn, false);
}

// Drives the needle from the animation's progress, not from a clock, so it keeps pace in fast
// forward. target is the speed shown, rise the share of the run at which it is reached, and end
// the share at which the result appears. outcome 0 to 2 is an index into dialogbox; 3 is the final
// try, which has no box.
engine::Routine RunwayController::Speedometer(std::string awaited, float target, float rise, float end, int outcome) {
    const int run = run_;
    engine::Ref<engine::Animator> a = Airplane ? kit::AnimatorOf(Airplane.get()) : nullptr;
    if (!a) co_return;
    auto entered = [a, awaited] { return !a || kit::StateName(a.get()) == awaited; };
    // Until the awaited state is entered, the progress read would belong to the previous
    // animation.
    co_await engine::WaitUntil(entered);
    auto setNeedle = [this](float z) {
        if (needle) needle->transform()->SetLocalEulerAngles({0, 180, engine::Round(z)});
    };
    while (a && run == run_ && kit::NormalizedTime(a.get()) < end) {
        // One degree stands for one km/h. With target 240 and rise 0.75, progress 0.375 puts the
        // needle at 120.
        setNeedle(target * std::clamp(kit::NormalizedTime(a.get()) / rise, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    // A newer take-off has raised run_, so this older run leaves without showing its result.
    if (run != run_ || !a) co_return;
    DesignofAirplaneController* shared = Shared();
    if (outcome == 3) {
        setNeedle(target);
        Unlock(Nexxt, true);
        kit::Show(Nexxt ? Nexxt->gameObject() : nullptr, true);
        if (!TourOn()) {
            Lock(AdjustWings, true);
            kit::ReportStep(kFinalTry);
        }
        // SkyController::Start() sets its needle from this value.
        if (shared) shared->lastspeedkmphl = speedinkph;
        co_return;
    }
    ShowAll(dialogbox, false);
    if (static_cast<size_t>(outcome) < dialogbox.size()) kit::Show(dialogbox[static_cast<size_t>(outcome)], true);
    // The take-off's step is done once the plane has lifted off with the student's wing: the hint to
    // tune the wing comes with the box that offers it, not while the plane still runs, nor after a
    // wing that did not lift it (whose box sends the student back to the hangar).
    if (outcome == 2 && !TourOn()) kit::ReportStep(kTakeOffPressed);
    if (outcome != 0) {
        setNeedle(target);
        co_return;
    }
    // The plane that did not lift slows down: the needle back to 0 over the rest of the run.
    while (a && run == run_ && kit::NormalizedTime(a.get()) > 0.8f && kit::NormalizedTime(a.get()) < 1) {
        // Falls in a straight line between 80 % and 100 % of the run: at 90 % half the target is
        // left.
        setNeedle(target * (1 - std::clamp((kit::NormalizedTime(a.get()) - 0.8f) / 0.2f, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    setNeedle(0);
}

void RunwayController::FastForwardPlane() {
    // Resett() puts the speed back to 1; without that the next run would also play three times as
    // fast.
    if (Airplane)
        if (auto* a = kit::AnimatorOf(Airplane.get())) a->speed = 3;
}

void RunwayController::correctclick() {
    // Cleared before Resett(), whose tour branch would otherwise lock the wing slider and move on
    // to card 8.
    firststartclick = false;
    Resett();
    kit::Show(reapptemp, false);
    kit::Show(Incraesevalue, true);
    if (TourOn()) {
        kit::Show(instruction7, true);
        Lock(AdjustWings, true);
        // The final try is the tour's next step: its take-off is unlocked with the wing's slider.
        Unlock(StartBtn, true);
    }
    SetRange();
}

// Returns the plane, needle, playback speed and result boxes to the start of a run. finalapttempt
// is left set, so a later good take-off uses the slider's area. Outside the tour it frees the
// controls; in the tour it moves on only if FirstClickTrue() was called before.
void RunwayController::Resett() {
    if (Airplane)
        if (auto* a = kit::AnimatorOf(Airplane.get())) a->speed = 1;
    if (needle) needle->transform()->SetLocalEulerAngles({0, 0, 0});
    if (!TourOn()) {
        Lock(AdjustWings, true);
        Unlock(Start_, true);
        Unlock(FastFwdBtn, true);
        SetCameraRotate(CameraRotateScript.get(), true);
    } else if (firststartclick) {
        Lock(AdjustWings, false);
        kit::Show(instruction7, false);
        Unlock(NextExp, true);
        kit::Show(instruction8, true);
    }
    ShowAll(dialogbox, false);
    kit::Show(reapptemp, false);
    kit::PlayState(Airplane.get(), "Default", 0);
}

void RunwayController::Reappemt() {
    Resett();
    if (DesignofAirplaneController* shared = Shared()) shared->statee = State::Hanger;
}

// Resets the runway first, then selects the sky and ends the guidance.
void RunwayController::Nextt() {
    Resett();
    if (DesignofAirplaneController* shared = Shared()) shared->statee = State::Skye;
    FinishGuidance();
}

void RunwayController::FirstClickTrue() { firststartclick = true; }

// ---- the sky ----

void SkyController::Awake() {
    Thin::Awake();
    DrawAltitude();
}

void SkyController::Start() {
    // Read once, at the first start of the sky stage; without shared state the needle stays at 0.
    if (needle) needle->transform()->SetLocalEulerAngles({0, 0, Shared() ? Shared()->lastspeedkmphl : 0});
}

// A negative index draws at random, and one past the end takes the last entry: with four
// altitudes, 9 gives the fourth. An empty list changes nothing.
void SkyController::DrawAltitude(int index) {
    if (Altitude.empty()) return;
    const int i = index >= 0 ? index : std::uniform_int_distribution<int>(0, static_cast<int>(Altitude.size()) - 1)(Draws());
    height = Altitude[static_cast<size_t>(std::min<int>(i, static_cast<int>(Altitude.size()) - 1))];
    // A height without a known density keeps the previous density.
    if (const std::optional<float> rho = AirDensityAt(height)) Densityofair = *rho;
}

void SkyController::OnEnable() {
    if (DesignofAirplaneController* shared = Shared())
        shared->UseStageCamera(camerar.get(), front.get(), left.get(), right.get(), top.get());
    if (TourOn()) {
        Unlock(QB, false);
        StartCoroutine(StartInstructions());
    }
    FrontView();
}

void SkyController::OnDisable() {
    if (DesignofAirplaneController* shared = Shared()) shared->UseStageCamera(nullptr, nullptr, nullptr, nullptr, nullptr);
}

engine::Routine SkyController::StartInstructions() {
    co_await engine::WaitForSeconds(1);
    Unlock(QB, true);
    kit::Show(instructon9, true);
}

void SkyController::Update() {
    const DesignofAirplaneController* shared = Shared();
    if (!shared) return;
    // The order matches the slots of info: mass, wing area, density, pressure difference. A
    // shorter info list simply shows fewer.
    const std::string texts[] = {engine::ToString(shared->mg / 10) + " kg", engine::ToString(shared->Wingarea) + " m<sup>2</sup>",
                                 engine::ToString(Densityofair) + " kg/m<sup>3</sup>",
                                 engine::ToString(shared->fractiondiff) + " %"};
    for (size_t i = 0; i < 4 && i < info.size(); ++i) Write(info[i], texts[i]);
    Write(highttext, "h = " + engine::ToString(height));
    // Uses the computed wing area, not the student's, and no take-off angle.
    deltaP = shared->mg / shared->Wingarea;
    SpeedSqure = deltaP * 100 / (Densityofair * shared->fractiondiff);
    Speed_ms = std::sqrt(SpeedSqure);
    // The expected answer is a whole number of km/h: 100 m/s becomes 360.
    speedkmph = engine::Round(Speed_ms * 3.6f);
    if (!miniumSpeedInput) return;
    const std::string& t = miniumSpeedInput->text();
    if (t.empty()) {
        Write(M_per_S_Val, "0 m/s");
        return;
    }
    const std::optional<float> typed = engine::ParseFloat(t);
    // Only whole numbers are converted, and the result is cut, not rounded: 100 km/h shows 27 m/s.
    // Other input leaves the last text in place.
    if (typed && *typed == std::floor(*typed))
        Write(M_per_S_Val, std::to_string(static_cast<int>(*typed / 3.6f)) + " m/s");
}

void SkyController::Submitpress() {
    if (!miniumSpeedInput) return;
    const std::optional<float> typed = engine::ParseFloat(miniumSpeedInput->text());
    // Zero and text that is not a number are ignored, so the panel stays open for another try.
    if (!typed || *typed == 0) return;
    const float x = *typed, s = speedkmph;
    const bool right = WithinBand(s, x, 3);
    if (right) miniumSpeedInput->interactable = false;
    PaintField(miniumSpeedInput.get(), right ? kGreen : kRed);
    Marks(right, tick, correct, untick, wrong);
    // Only a speed too low makes the plane drop. With 360 expected, 350 crashes, while 370 is
    // marked wrong and just closes the panel.
    StartCoroutine(!right && x < s - 3 ? PlainCrash() : DisableQuestionPanel());
}

void SkyController::hint() {
    if (miniumSpeedInput) miniumSpeedInput->set_text(engine::ToString(speedkmph));
}

// The marks stay in view for two seconds before the panel closes and the restart is offered.
engine::Routine SkyController::DisableQuestionPanel() {
    co_await engine::WaitForSeconds(2);
    Write(M_per_S_Val, "0 m/s");
    kit::Show(QuestionPanel, false);
    Unlock(RestartActivity, true);
}

// The panel closes first, and the drop starts half a second later with the plane in view.
engine::Routine SkyController::PlainCrash() {
    co_await engine::WaitForSeconds(2);
    Write(M_per_S_Val, "0 m/s");
    kit::Show(QuestionPanel, false);
    co_await engine::WaitForSeconds(0.5f);
    kit::PlayState(Plane.get(), "plane_Drop", 0);
    Unlock(RestartActivity, true);
}

// Draws a new altitude, which changes the density and so the expected speed. The restart stays
// locked until the next answer is submitted.
void SkyController::ResetActivity() {
    kit::PlayState(Plane.get(), "Default", 0);
    DrawAltitude();
    Unlock(RestartActivity, false);
}

// Hands the tour back; outside the tour it does nothing.
void SkyController::EndInstruction() {
    if (!TourOn()) return;
    Unlock(QB, false);
    kit::Show(instructon9, false);
    Fire("instructionEnd", kAirplane);
}

}  // namespace Surface_Tension_Viscocity

namespace Surface_Tension_Viscocity {

void SetCameraRotate(engine::GameObject* holder, bool on) {
    if (holder)
        if (auto* r = holder->GetComponent<CameraRotate>()) r->set_enabled(on);
}

void RotateBackground::Update() {
    const engine::Vector3 e = transform()->eulerAngles();
    // Scaling by the frame time makes speed degrees per second at any frame rate.
    transform()->SetLocalEulerAngles({e.x, e.y + engine::Time::deltaTime * speed, e.z});
}

// Starts from the rig's present turn, so the first drag does not jump.
void CameraRotate::Start() { y = transform()->localEulerAngles().y; }

void CameraRotate::Update() {
    // Turns only while the left button is held and the module's pointer flag is not set.
    if (!engine::Input::GetMouseButton(0) || kit::PointerFlag::IsSet(kModule)) return;
    const float perPixel = kit::OrbitCamera::kDragFrame;  // the same turn for a pixel at any frame rate
    x -= engine::Input::GetAxis("Mouse Y") * perPixel * xSpeed;
    y += engine::Input::GetAxis("Mouse X") * perPixel * xSpeed;
    const CameraSwitch* views = CameraSwitch::instance.get();
    // The tilt comes from CameraSwitch, which keeps it from the last view chosen, so dragging
    // sideways from the top view does not lose it.
    transform()->SetLocalEulerAngles(
        DragRotation(DesignofAirplaneController::instance.get(), views ? views->x : 0.f, y));
}

engine::Vector3 DragRotation(const DesignofAirplaneController* design, float tilt, float y) {
    if (!design) return {0, y, 0};
    // The hangar is seen from in front of the plane: its tilt pitches the rig; the runway's and the
    // sky's rigs ride beside the plane, and theirs rolls them over it.
    if (design->statee == State::Hanger) return {tilt, y, 0};
    return {0, y, tilt};
}

// Gives the rotation to turn to, followed by the x and y that CameraRotate continues from. The top
// view depends on the stage: a pitch of 20 in the hangar, a roll of -70 on the runway and 90 in
// the sky.
RigView AirplaneRigView(kit::CameraView view, State state) {
    switch (view) {
        case kit::CameraView::Front:
            return {{0, 0, 0}, 0, 0};
        case kit::CameraView::Right:
            return {{0, -90, 0}, 1, -90};
        case kit::CameraView::Left:
            return {{0, 90, 0}, 26, 90};
        case kit::CameraView::Top:
            break;
    }
    if (state == State::Hanger) return {{20, 0, 0}, 0, 0};
    return {{0, 0, state == State::Runway ? -70.f : 90.f}, 0, 0};
}

// The y values are the same turns written between 0 and 360: -90 is 270 and -270 is 90. Right and
// top share one view.
RigView HighwayRigView(kit::CameraView view) {
    switch (view) {
        case kit::CameraView::Front:
            return {{0, 180, 0}, 11, 180};
        case kit::CameraView::Left:
            return {{0, -90, 0}, 21, 270};
        case kit::CameraView::Right:
        case kit::CameraView::Top:
            break;
    }
    return {{0, -270, 0}, 21, 90};
}

// Turns the rig, the parent of the active stage's camera, to the chosen view. The airplane's state
// is looked for first and the highway's only if there is none.
void CameraSwitch::ApplyRig(kit::CameraView view) {
    kit::ViewSwitch::ApplyRig(view);
    engine::GameObject* camera = nullptr;
    RigView turn;
    if (const DesignofAirplaneController* design = DesignofAirplaneController::instance.get()) {
        // The front view leaves a stage that is not shown as it is.
        if (view == kit::CameraView::Front && !design->gameObject()->activeInHierarchy()) return;
        turn = AirplaneRigView(view, design->statee);
        // Keeps the top view's tilt for DragRotation(): the pitch in the hangar, the roll
        // elsewhere. The other views clear it.
        x = view == kit::CameraView::Top ? (design->statee == State::Hanger ? turn.euler.x : turn.euler.z) : 0.f;
        camera = design->Activecamera.get();
    } else if (const HighwayControllerCanvas* road = HighwayControllerCanvas::instance.get()) {
        turn = HighwayRigView(view);
        camera = road->camera.get();
    } else {
        return;
    }
    engine::Transform* rig = camera ? camera->transform()->parent() : nullptr;
    if (!rig) return;
    engine::DOLocalRotate(rig, turn.euler, camMoveSpeed);
    if (auto* rotator = rig->gameObject()->GetComponent<CameraRotate>()) {
        // Without these two the next drag would start from the old angles and throw the rig out of
        // the chosen view.
        rotator->x = turn.x;
        rotator->y = turn.y;
    }
}

// Puts the stored position and rotation back at each update, undoing local moves made in between.
void cameranomove::Update() {
    transform()->localPosition = campos;
    transform()->SetLocalEulerAngles(comres);
}

}  // namespace Surface_Tension_Viscocity
