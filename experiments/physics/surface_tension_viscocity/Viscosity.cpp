#include "experiments/physics/surface_tension_viscocity/Viscosity.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"
#include "experiments/physics/surface_tension_viscocity/Airplane.h"
#include "experiments/physics/surface_tension_viscocity/FilmBalance.h"
#include "experiments/physics/surface_tension_viscocity/SurfaceMath.h"

namespace Surface_Tension_Viscocity {

namespace {
constexpr engine::Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
void Play(const engine::Ref<engine::GameObject>& go, const std::string& state) {
    if (go) kit::PlayState(go.get(), state, 0);
}
void SetCamera(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go)
        if (auto* c = go->GetComponent<engine::Camera>()) c->set_enabled(on);
}
void Needle(const engine::Ref<engine::GameObject>& needle, float z) {
    if (needle) needle->transform()->SetLocalEulerAngles({0, 0, z});
}
void Colour(const engine::Ref<engine::Renderer>& r, engine::Color c) {
    if (r)
        if (auto m = r->material()) m->set_color(c);
}
// Zooms the orbit camera's slider, as the way between the two stages does.
void ZoomTo(float value) {
    if (MouseMovement* cam = MouseMovement::instance.get())
        if (cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->set_value(value);
}
void FrontView() {
    if (CameraSwitch* views = CameraSwitch::instance.get()) views->FrontView();
}
engine::Routine AwaitState(engine::Ref<engine::GameObject> go, std::string state) {
    engine::Ref<engine::Animator> a = go ? kit::AnimatorOf(go.get()) : nullptr;
    if (!a || !a->HasState(0, state)) co_return;
    auto entered = [a, state] { return !a || kit::StateName(a.get()) == state; };
    co_await engine::WaitUntil(entered);
    auto passed = [a] { return !a || kit::PastEnd(a.get()); };
    co_await engine::WaitUntil(passed);
    co_await engine::WaitUntil(passed);
}
}  // namespace

// ---- the stage switch ----

void ViscocityOfEngineoil::Update() {
    if (pref.size() < 2) return;
    if (g_o != 0) Controller::ShowCameraControls();
    kit::Show(pref[0], g_o == 0);
    kit::Show(pref[1], g_o != 0);
}

void ViscocityOfEngineoil::repeatHighway() {
    for (auto& b : buttons) Unlock(b, true);
    if (HighwayControllerCanvas* h = HighwayControllerCanvas::instance.get()) h->Resett();
}

void ViscocityOfEngineoil::repeatExperiment() { StartCoroutine(ResetLaboratoryLater()); }

engine::Routine ViscocityOfEngineoil::ResetLaboratoryLater() {
    co_await engine::WaitForSeconds(0.05f);
    if (ViscosityofOIlController* lab = ViscosityofOIlController::instance.get()) lab->resett();
}

void next::newnext() {
    ZoomTo(12);
    if (ViscocityOfEngineoil* stage = ViscocityOfEngineoil::instance.get()) {
        stage->g_o = 1;
        stage->repeatExperiment();
    }
}

// ---- the highway ----

void HighwayControllerCanvas::Start() {
    FrontView();
    if (!TourOn()) return;
    for (auto* b : {&Oil, &extractbutton, &View_car, &View_Engine, &High_temp, &Low_temp, &Case1, &Case2, &Case3})
        Unlock(*b, false);
    StartCoroutine(StartInstructions());
}

engine::Routine HighwayControllerCanvas::StartInstructions() {
    co_await engine::WaitForSeconds(1);
    Unlock(Oil, true);
    kit::Show(instruction1, true);
}

void HighwayControllerCanvas::Update() {
    if (camera)
        if (auto* c = camera->GetComponent<engine::Camera>(); c && c->enabled())
            if (engine::Camera* main = engine::Camera::main(); main && main != c) c->fieldOfView = main->fieldOfView;
    if (const ViscocityOfEngineoil* stage = ViscocityOfEngineoil::instance.get())
        if (const auto sample = OilSampleOf(stage->caseOil)) Colour(brakerliquid, {sample->r, sample->g, sample->b, 1});
}

void HighwayControllerCanvas::Bottledown() {
    kit::Show(OilBottle, true);
    Play(car, "oil");
    StartCoroutine(AfterOil());
    if (TourOn())
        kit::Show(instruction1, false);
    else
        kit::ReportStep(kOilPoured);
}

engine::Routine HighwayControllerCanvas::AfterOil() {
    co_await AwaitState(car, "oil");
    kit::Show(HighTempbutton, true);
    if (TourOn()) {
        kit::Show(instruction2, true);
        Unlock(View_car, true);
        Unlock(View_Engine, true);
    } else {
        for (auto* b : {&Case1, &Case2, &Case3}) Unlock(*b, true);
    }
}

void HighwayControllerCanvas::ZoomM(std::string) {
    Zoom = !Zoom;
    engine::GameObject* main = engine::GameObject::Find("Main");
    const Controller* frame = main ? main->GetComponent<Controller>() : nullptr;
    if (frame) {
        kit::Show(frame->ZoomSlider, !Zoom);
        kit::Show(frame->SwitchButtons, !Zoom);
    }
    kit::Show(uppereng, !Zoom);
    SetCameraRotate(camerarotate.get(), !Zoom);
    SetCamera(camera1, Zoom);
    SetCamera(camera, !Zoom);
    if (Zommtext) Zommtext->SetText(Zoom ? "Engine View" : "Car View");
    if (!TourOn()) {
        ClearGuidanceStep();
        return;
    }
    kit::Show(instruction2, false);
    kit::Show(instruction3, true);
    Unlock(View_car, false);
    Unlock(View_Engine, false);
    Unlock(Low_temp, true);
    Unlock(High_temp, true);
}

void HighwayControllerCanvas::temponoff(std::string) {
    if (TourOn()) {
        kit::Show(instruction3, false);
        kit::Show(instruction4, true);
        Unlock(Low_temp, false);
        Unlock(High_temp, false);
        for (auto* b : {&Case1, &Case2, &Case3}) Unlock(*b, true);
    } else {
        kit::ReportStep(kEngineTemperature);
    }
    hightemp = !hightemp;
    if (Tempaturetext) Tempaturetext->SetText(hightemp ? "High Temp" : "Low Temp");
}

void HighwayControllerCanvas::Buttonpress(std::string buttonName) {
    if (const std::optional<UseCase> use = UseCaseOf(buttonName)) {
        if (HighTempbutton)
            if (auto* b = HighTempbutton->GetComponent<engine::Button>()) b->interactable = false;
        ViscocityOfEngineoil* stage = ViscocityOfEngineoil::instance.get();
        // The sample is the last run's: a new case clears the others.
        casea = buttonName == "10";
        caseb = buttonName == "3";
        casec = buttonName == "1";
        if (stage) {
            stage->b1click = stage->b1click || casea;
            stage->b2click = stage->b2click || caseb;
            stage->b3click = stage->b3click || casec;
        }
        for (engine::Coroutine* c : {&currentRoutine_, &currentRoutinesec_, &currentRoutinetemp_, &currentRoutinetempdowb_})
            if (c->IsRunning()) StopCoroutine(*c);
        for (auto* b : {&Case1, &Case2, &Case3})
            if (*b && (*b)->gameObject()->name == buttonName) kit::Show(kit::ChildIfAny((*b)->gameObject(), 1), true);
        if (Sliders.size() >= 2 && Sliders[0] && Sliders[1]) {
            Sliders[0]->set_value(0);
            Sliders[1]->set_value(0);
            Sliders[0]->minValue = 0;
            Sliders[0]->maxValue = use->distanceMax;
            Sliders[1]->minValue = 0;
            Sliders[1]->maxValue = use->timeMax;
        }
        const char* labels[] = {"0 km", use->distanceEnd, use->timeStart, use->timeEnd};
        for (size_t i = 0; i < 4 && i < sliderLabels.size(); ++i)
            if (sliderLabels[i]) sliderLabels[i]->SetText(labels[i]);
        currentRoutinesec_ = StartCoroutine(Slidervaluemovesec(0, 40));
        currentRoutine_ = StartCoroutine(Slidervaluemove(0, use->drive, use->wait));
        currentRoutinetemp_ = StartCoroutine(Tempaturemeter(0, 10, 180, use->wait));
        currentRoutinetempdowb_ = StartCoroutine(Tempaturemeterdown(0, use->coolDown, use->coolFrom));
    }
    if (!TourOn()) {
        kit::ReportStep(kUseCaseRun);
        return;
    }
    kit::Show(instruction4, false);
    for (auto* b : {&Case1, &Case2, &Case3, &Low_temp, &High_temp, &View_car, &View_Engine}) Unlock(*b, false);
}

void HighwayControllerCanvas::SetOilLevel(float y) {
    if (!OIl) return;
    if (auto m = OIl->material()) m->SetVector("_up", {1, y, 0, 0});
    engine::Transform* oil = OIl->transform();
    if (!oilMeasured_) {
        // The oil as the scene sets it is the engine full.
        oilMeasured_ = true;
        oilFull_ = oil->localScale.y;
        oilFloor_ = oil->localPosition.y - oilFull_ / 2;
    }
    // A thin layer stays at the lowest level, so the oil never vanishes from the engine.
    const float height = oilFull_ * std::clamp(OilLevelFraction(y), 0.15f, 1.f);
    engine::Vector3 s = oil->localScale, p = oil->localPosition;
    s.y = height;
    p.y = oilFloor_ + height / 2;
    oil->localScale = s;
    oil->localPosition = p;
}

engine::Routine HighwayControllerCanvas::Slidervaluemove(float a, float b, float waitsecond) {
    co_await engine::WaitForSeconds(waitsecond);
    Play(car3, "New Animation");
    for (float o = 0; o < 1.5f; o += engine::Time::deltaTime) {
        SetOilLevel(Lerp(0.7f, -0.7f, o / 1.5f));
        co_await engine::NextFrame();
    }
    engine::Slider* distance = Sliders.empty() ? nullptr : Sliders[0].get();
    for (float t = a; t < b; t += engine::Time::deltaTime) {
        const float dt = engine::Time::deltaTime;
        if (car) car->transform()->Translate({0, 0, -(dt * t)}, true);
        for (auto& w : wheel)
            if (w) w->transform()->Rotate({dt * 200, 0, 0}, true);
        if (distance) distance->set_value(Lerp(distance->minValue, distance->maxValue, t / b));
        co_await engine::NextFrame();
    }
    if (distance) distance->set_value(distance->maxValue);
}

engine::Routine HighwayControllerCanvas::Slidervaluemovesec(float a, float b) {
    engine::Slider* time = Sliders.size() > 1 ? Sliders[1].get() : nullptr;
    for (float t = a; t < b; t += engine::Time::deltaTime) {
        if (time) time->set_value(Lerp(0, time->maxValue, t / b));
        co_await engine::NextFrame();
    }
}

engine::Routine HighwayControllerCanvas::Tempaturemeter(float a, float b, float c, float d) {
    co_await engine::WaitForSeconds(d);
    for (float t = a; t < b; t += engine::Time::deltaTime) {
        Needle(needle, -Lerp(0, c, t / b));
        co_await engine::NextFrame();
    }
}

engine::Routine HighwayControllerCanvas::Tempaturemeterdown(float a, float b, float d) {
    engine::Ref<engine::Slider> distance = Sliders.empty() ? nullptr : Sliders[0];
    auto nearEnd = [distance] { return !distance || distance->value() >= distance->maxValue - 1; };
    co_await engine::WaitUntil(nearEnd);
    for (float o = 0; o < 1.5f; o += engine::Time::deltaTime) {
        SetOilLevel(Lerp(-0.7f, 0.7f, o / 1.5f));
        co_await engine::NextFrame();
    }
    if (!hightemp) {
        kit::Show(fastforwardicon, true);
        for (float t = a; t < b; t += engine::Time::deltaTime) {
            Needle(needle, -Lerp(d, 45, t / b));
            co_await engine::NextFrame();
        }
    }
    kit::Show(fastforwardicon, false);
    Play(car3, "New State");
    kit::Show(Extractofoil, true);
    kit::ReportStep(kRunEnded);
    if (!TourOn()) co_return;
    kit::Show(instruction5, true);
    Unlock(extractbutton, true);
    for (auto* b : {&View_car, &View_Engine, &High_temp, &Low_temp}) Unlock(*b, false);
}

void HighwayControllerCanvas::extractpress() {
    Unlock(extractbutton, false);
    if (ViscocityOfEngineoil* stage = ViscocityOfEngineoil::instance.get())
        if (const std::optional<CaseOil> sample = SampleOfRun(casea, caseb, casec, hightemp))
            stage->caseOil = static_cast<int>(*sample);
    Play(car, "oil_Bottle");
    if (TourOn())
        kit::Show(instruction5, false);
    else
        ClearGuidanceStep();
}

void HighwayControllerCanvas::Resett() {
    Unlock(extractbutton, true);
    ZoomTo(12);
    if (HighTempbutton)
        if (auto* b = HighTempbutton->GetComponent<engine::Button>()) b->interactable = true;
    ShowAll(Threebuttons, false);
    kit::Show(HighTempbutton, false);
    kit::Show(OilBottle, false);
    Play(car, "New State");
    if (car) car->transform()->localPosition = carStart;
    kit::Show(uppereng, true);
    SetCameraRotate(camerarotate.get(), true);
    if (camera) {
        camera->transform()->localPosition = cameraStart;
        camera->transform()->SetLocalEulerAngles(cameraStartRotation);
    }
    if (Zommtext) Zommtext->SetText("Car View");
    kit::Show(Beaker, false);
    kit::Show(Extractofoil, false);
    if (!resetob.empty() && resetob[0])
        if (auto* b = resetob[0]->GetComponent<engine::Button>()) b->interactable = true;
    for (size_t i = 1; i < resetob.size(); ++i) kit::Show(resetob[i], false);
    for (auto& s : Sliders)
        if (s) s->set_value(0);
    Needle(needle, 0);
    hightemp = true;
    if (Tempaturetext) Tempaturetext->SetText("High Temp");
    casea = caseb = casec = false;
    Play(car3, "New State");
}

// ---- the laboratory's panel ----

void ViscocityCanvasController::Awake() {
    Thin::Awake();
    Dropppp();
    if (TourOn()) LockChoice(_Dropdown.get(), false);
}

void ViscocityCanvasController::Dropppp() {
    if (TourOn() && _Dropdown) {
        _Dropdown->SetValueWithoutNotify(0);
        LockChoice(_Dropdown.get(), false);
    }
    const int value = _Dropdown ? _Dropdown->value() : 0;
    const std::optional<float> density = BallDensity(value);
    if (!density) return;
    DensityofSolid = *density;
    ShowAll(diffBalls, false);
    if (static_cast<size_t>(value) < diffBalls.size()) kit::Show(diffBalls[static_cast<size_t>(value)], true);
}

void ViscocityCanvasController::Update() {
    const ViscocityOfEngineoil* stage = ViscocityOfEngineoil::instance.get();
    if (const auto sample = OilSampleOf(stage ? stage->caseOil : -1)) {
        DensityofOil = sample->density;
        Viscocity = sample->viscosity;
        if (static_cast<size_t>(sample->marker) < Buttons.size() && Buttons[static_cast<size_t>(sample->marker)])
            if (auto* img = Buttons[static_cast<size_t>(sample->marker)]->GetComponent<engine::Image>()) img->color = kGreen;
        const engine::Color oil{sample->r, sample->g, sample->b, 1};
        Colour(brakerliquid, oil);
        Colour(measuringCylinder, oil);
    }
    Terminal__viscocity_vt = TerminalVelocity(Radius, DensityofSolid, DensityofOil, Viscocity);
    Terminal__viscocity_vt_cm = engine::Round(Terminal__viscocity_vt * 100);
    find_viscoity = ViscosityFrom(Radius, DensityofSolid, DensityofOil, Terminal__viscocity_vt);
    if (rho) rho->SetText(engine::ToString(DensityofSolid));
    if (sigma) sigma->SetText(engine::ToString(DensityofOil));
    const HighwayControllerCanvas* highway = HighwayControllerCanvas::instance.get();
    if (temp) temp->SetText(highway && !highway->hightemp ? "Low" : "High");
}

void ViscocityCanvasController::dropdownonoff() {
    if (TourOn()) {
        kit::Show(instruction6, false);
        kit::Show(instruction7, true);
        Unlock(ballsize, true);
        Unlock(ballmaterial, false);
        return;
    }
    drop = !drop;
    if (drop) ShowAll(sliderss, false);
    if (_Dropdown) kit::Show(_Dropdown->gameObject(), drop);
    kit::ReportStep(kBallMaterial);
}

void ViscocityCanvasController::offall() { ShowAll(sliderss, false); }

void ViscocityCanvasController::Equationonoff() {
    eqon = !eqon;
    kit::Show(eqpanel, eqon);
}

void ViscocityCanvasController::submitpress() {
    if (inputField1 && !inputField1->text().empty()) {
        const std::optional<float> typed = engine::ParseFloat(inputField1->text());
        if (!typed) return;
        const bool right = find_viscoity - 0.01f < *typed && static_cast<double>(*typed) < find_viscoity + 0.01;
        if (right) inputField1->interactable = false;
        PaintField(inputField1.get(), right ? kGreen : kRed);
        inputField1->colors.disabledColor = right ? kGreen : kRed;
        kit::Show(tick, right);
        kit::Show(correct, right);
        kit::Show(untick, !right);
        kit::Show(wrong, !right);
    }
    if (!TourOn()) return;
    kit::Show(instruction9, false);
    Fire("instructionEnd", kViscosity);
}

void ViscocityCanvasController::hintt() {
    if (inputField1) inputField1->set_text(engine::ToString(find_viscoity));
}

void ViscocityCanvasController::EnableQuestion() {
    Unlock(ballsize, false);
    Unlock(ballmaterial, false);
    LockChoice(_Dropdown.get(), false);
    kit::Show(RadiusSlider, false);
}

void ViscocityCanvasController::DisableQuestion() {
    if (TourOn()) return;
    Unlock(ballsize, true);
    Unlock(ballmaterial, true);
    LockChoice(_Dropdown.get(), true);
}

void ViscocityCanvasController::Repeatexperiment() {
    if (ViscocityOfEngineoil* stage = ViscocityOfEngineoil::instance.get()) {
        stage->g_o = 0;
        stage->repeatHighway();
    }
}

// ---- the laboratory's bench ----

void ViscosityofOIlController::Start() {
    Controller::ShowCameraControls();
    FrontView();
    ViscocityCanvasController* panel = ViscocityCanvasController::instance.get();
    if (TourOn()) {
        if (panel)
            for (auto* b : {&panel->Question, &panel->Submitbutton, &panel->ballsize, &panel->ballmaterial,
                            &panel->ResetInstruction})
                Unlock(*b, false);
        StartCoroutine(StartInstructions());
        return;
    }
    kit::ReportStep(kLaboratoryOpened);
    SequenceOne();
}

engine::Routine ViscosityofOIlController::StartInstructions() {
    co_await engine::WaitForSeconds(1);
    if (ViscocityCanvasController* panel = ViscocityCanvasController::instance.get()) {
        kit::Show(panel->instruction6, true);
        Unlock(panel->ballmaterial, true);
    }
}

void ViscosityofOIlController::OnClicked(engine::GameObject*, const std::string& eventname) {
    // The stopwatch times the ball's fall from the moment it is let go.
    if (eventname == "Ball") Fire("StartClock", "Ball");
}

void ViscosityofOIlController::OnEntered(engine::GameObject*, const std::string& eventname) {
    if (eventname == "Ball")
        for (auto& b : Buttonoffballdrop) Unlock(b, false);
}

bool ViscosityofOIlController::DefersAdvance(const std::string& eventname) const { return eventname == "Ball"; }

void ViscosityofOIlController::OnEnded(engine::GameObject*, const std::string& eventname) {
    if (eventname == "Ball") {
        StartCoroutine(Fall(run()));
        return;
    }
    if (!TourOn()) {
        kit::ReportStep(kSamplePoured);
        return;
    }
    ExperimentObject* experiment = ExperimentObject::Above(gameObject());
    engine::GameObject* ballPart = Sequence.size() > 1 ? Sequence[1].get() : nullptr;
    if (!experiment || !ballPart) return;
    engine::Ref<engine::GameObject> b(ballPart);
    experiment->StepBubble("Click here to put it in the beaker containing the oil sample which we collected. Observe "
                           "the time taken and distance travelled by bearing in stopwatch and inset view",
                           ballPart->transform()->position() + engine::Vector3{0, bubbleHeight, 0}, [b] {
                               if (b)
                                   if (auto* p = b->GetComponent<interactionViscocity>()) p->Interact(b->name);
                           });
}

engine::GameObject* ViscosityofOIlController::TerminalMark() const {
    const ViscocityCanvasController* panel = ViscocityCanvasController::instance.get();
    if (!panel) return nullptr;
    const std::string name = engine::ToString(panel->terminalvelocity);
    engine::GameObject* found = nullptr;
    for (const auto& m : Scaleno)
        if (m && m->name == name) found = m.get();
    return found;
}

engine::Routine ViscosityofOIlController::Fall(int runAtStart) {
    engine::Ref<engine::GameObject> b = ball;
    if (!b) co_return;
    // The bottom mark is the twentieth; a shorter scale ends at its last mark.
    engine::GameObject* bottom = Scaleno.size() > 19 ? Scaleno[19].get() : Scaleno.empty() ? nullptr : Scaleno.back().get();
    engine::GameObject* mark = TerminalMark();
    if (!mark) {
        engine::Log::Warning("Surface_Tension_Viscocity: no scale mark names the terminal velocity; the ball speeds up "
                             "to the bottom mark");
        mark = bottom;
    }
    if (!mark) co_return;
    if (auto* a = b->GetComponent<engine::Animator>()) a->set_enabled(false);
    b->transform()->localPosition = ballDropAt;
    const engine::Vector3 target = mark->transform()->localPosition;
    float step = 0;
    while ((b->transform()->localPosition - target).magnitude() > 1e-6f) {
        if (run() != runAtStart || !b) co_return;
        if (engine::Time::timeScale > 0) {
            const float span = target.y - ballDropAt.y;
            norm = span != 0 ? (b->transform()->localPosition.y - ballDropAt.y) / span : 1;
            b->transform()->localPosition = engine::Vector3::MoveTowards(b->transform()->localPosition, target, step);
            step += Speed;
            Needle(needle, -Lerp(0, velocityrotsteto, norm));
        }
        co_await engine::NextFrame();
    }
    if (ViscocityCanvasController* panel = ViscocityCanvasController::instance.get())
        if (panel->inputField) panel->inputField->set_text(engine::ToString(panel->Terminal__viscocity_vt_cm));
    const engine::Vector3 end = bottom ? bottom->transform()->localPosition : target;
    while ((b->transform()->localPosition - end).magnitude() > 1e-6f) {
        if (run() != runAtStart || !b) co_return;
        if (engine::Time::timeScale > 0)
            b->transform()->localPosition = engine::Vector3::MoveTowards(b->transform()->localPosition, end, step);
        co_await engine::NextFrame();
    }
    if (clockSSController* clock = clockSSController::instance.get()) clock->stoptime();
    if (TourOn()) {
        if (ViscocityCanvasController* panel = ViscocityCanvasController::instance.get()) {
            kit::Show(panel->instruction8, true);
            Unlock(panel->Question, true);
        }
    } else {
        kit::ReportStep(kBallAtBottom);
    }
    Advance();
}

void ViscosityofOIlController::resett() {
    ViscocityCanvasController* panel = ViscocityCanvasController::instance.get();
    if (panel && panel->inputField) panel->inputField->set_text("");
    Controller::ShowCameraControls();
    FrontView();
    for (auto& b : Buttonoffballdrop) Unlock(b, true);
    if (ball)
        if (auto* a = ball->GetComponent<engine::Animator>()) a->set_enabled(true);
    if (TourOn()) return;
    if (Sequence.size() > 1 && Sequence[1]) Sequence[1]->transform()->localPosition = firstPartRest;
    if (panel)
        for (auto& m : panel->Buttons)
            if (m)
                if (auto* img = m->GetComponent<engine::Image>()) img->color = engine::Color::white();
    for (auto& p : Sequence) {
        if (!p) continue;
        kit::PlayState(p.get(), "Default", 0);
        if (auto* c = p->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
        StopBlinking(p.get());
    }
    Play(measuringCyclinder, "measuringcylender");
    NewRun();
    count = 0;
    if (panel && panel->_Dropdown) {
        panel->_Dropdown->SetValueWithoutNotify(0);
        panel->Dropppp();
    }
    if (Slideronoff* size = Slideronoff::instance.get()) {
        kit::Show(size->slider, false);
        size->on = false;
        if (size->silderre) size->silderre->set_value(0);
    }
    Needle(needle, 0);
    SequenceOne();
}

void interactionViscocity::OnMouseDown() { Interact(gameObject()->name); }

void interactionViscocity::Interact(std::string name) {
    if (name != gameObject()->name) return;
    ClearGuidanceStep();
    if (ViscosityofOIlController* lab = ViscosityofOIlController::instance.get()) lab->TriggerAnimation(gameObject(), eventname);
    if (auto* c = gameObject()->GetComponent<engine::CapsuleCollider>()) c->set_enabled(false);
    kit::SetOutline(gameObject(), false);
    Fire("instructionNext", "WorldSpaceInstruction(Clone)");
}

// ---- the ball-size slider ----

void Slideronoff::Update() {
    if (!silderre) return;
    const std::optional<BallSize> size = BallSizeOf(silderre->value());
    if (!size) return;
    ViscocityCanvasController* panel = ViscocityCanvasController::instance.get();
    ViscosityofOIlController* lab = ViscosityofOIlController::instance.get();
    if (panel) panel->Radius = size->radius;
    if (lab && lab->ball) lab->ball->transform()->localScale = engine::Vector3::one() * size->scale;
    if (proUGUI) proUGUI->SetText(size->readout);
    const ViscocityOfEngineoil* stage = ViscocityOfEngineoil::instance.get();
    if (lab)
        if (const auto sample = OilSampleOf(stage ? stage->caseOil : -1)) {
            lab->Speed = sample->speedGain;
            lab->velocityrotsteto = sample->gaugeAngle;
        }
}

void Beakercontroller::Filloil() {
    if (measuringCyclinder) kit::PlayState(measuringCyclinder.get(), "MeasuringCylinder", 0);
}

void Slideronoff::slideroff() {
    if (!TourOn()) {
        kit::ReportStep(kBallSizeStep);
        on = !on;
        kit::Show(slider, on);
        return;
    }
    ViscocityCanvasController* panel = ViscocityCanvasController::instance.get();
    ViscosityofOIlController* lab = ViscosityofOIlController::instance.get();
    if (panel) {
        kit::Show(panel->instruction7, false);
        Unlock(panel->ballsize, false);
    }
    if (!lab) return;
    engine::GameObject* part = lab->count >= 0 && lab->count < static_cast<int>(lab->Sequence.size())
                                   ? lab->Sequence[static_cast<size_t>(lab->count)].get()
                                   : nullptr;
    ExperimentObject* experiment = ExperimentObject::Above(lab->gameObject());
    if (experiment && part) {
        engine::Ref<engine::GameObject> p(part);
        experiment->StepBubble("Click here to check the viscosity of collected sample",
                               part->transform()->position() + engine::Vector3{0, lab->bubbleHeight, 0}, [p] {
                                   if (p)
                                       if (auto* i = p->GetComponent<interactionViscocity>()) i->Interact(p->name);
                               });
    }
    lab->SequenceOne();
}

// ---- the stopwatch ----

void clockSSController::Awake() {
    Thin::Awake();
    EventManager::StartListening("StartClock", [this](const std::any& a) { StartClock(kit::ArgText(a)); }, this);
    EventManager::StartListening("TimeLapse", [this](const std::any& a) { TimeLapse(kit::ArgText(a)); }, this);
}

void clockSSController::Start() { timerText = kit::FindTextComponent(gameObject()); }

void clockSSController::StartClock(std::string) {
    engine::Log::Info("starting");
    if (clockRoutine_.IsRunning()) StopCoroutine(clockRoutine_);
    clockRoutine_ = StartCoroutine(StartTimer());
}

void clockSSController::TimeLapse(std::string argument) {
    if (argument == "Start") {
        Fast = true;
        kit::Show(fastForward, true);
    } else if (argument == "Stop") {
        Fast = false;
        kit::Show(fastForward, false);
    }
}

void clockSSController::stoptime() {
    if (clockRoutine_.IsRunning()) StopCoroutine(clockRoutine_);
    clockRoutine_ = {};
}

engine::Routine clockSSController::StartTimer() {
    timer = 0;
    co_await engine::NextFrame();
    while (true) {
        timer += engine::Time::deltaTime * (Fast ? speed : 1);
        kit::SetText(timerText.get(), kit::ClockText(timer));
        co_await engine::NextFrame();
    }
}

}  // namespace Surface_Tension_Viscocity
