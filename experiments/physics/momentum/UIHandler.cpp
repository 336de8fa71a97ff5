/*
 * Turns slider and button events into masses, velocities, a collision time and a mode, and shows
 * the results as readings. A play click has Physics_Handler calculate the run, fills the before
 * readings and then starts the cars; the collision calls back for the after readings. Start has to
 * run first, since it finds the handler, connects the controls and looks up the objects that later
 * methods show and hide. The handler's m_bStarted tells a new run from a resumed one, and a reset
 * clears it together with m_bPause.
 */
#include "experiments/physics/momentum/UIHandler.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/BenchClock.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/momentum/CameraSwitchMotor.h"
#include "experiments/physics/momentum/CarControl.h"
#include "experiments/physics/momentum/InstructionDataScriptMomentum.h"
#include "experiments/physics/momentum/Physics_Handler.h"

namespace Momentum {

namespace {
// Climbs the given number of parents and gives null if the component is missing or the chain ends
// early. The level counts passed below follow the scene's nesting, so moving a slider to another
// depth changes which object gets hidden.
engine::GameObject* Up(engine::Component* c, int levels) {
    engine::Transform* t = c ? c->transform() : nullptr;
    for (int k = 0; k < levels && t; ++k) t = t->parent();
    return t ? t->gameObject() : nullptr;
}
// A list that is too short gives null, which SetSlider ignores, so a missing bar is skipped.
engine::Slider* At(const std::vector<engine::Ref<engine::Slider>>& bars, size_t i) {
    return i < bars.size() ? bars[i].get() : nullptr;
}
void Usable(engine::Selectable* s, bool on) { kit::FirstVisitGuide::Usable(s, on); }
InstructionDataScriptMomentum* Guide() { return InstructionDataScriptMomentum::On(); }
}  // namespace

// The type is written Momentum::CarUI because the class has a method called CarUI, which hides the
// type's name inside it.
Momentum::CarUI* UIHandler::Car(int i) {
    return i >= 0 && i < static_cast<int>(m_UICars.size()) ? &m_UICars[static_cast<size_t>(i)] : nullptr;
}

engine::GameObject* UIHandler::CarObject(int i) const {
    CarControl* c = m_Physics_Handler ? m_Physics_Handler->Car(i) : nullptr;
    return c ? c->gameObject() : nullptr;
}

// The slider counts steps, not kilograms. With an initial mass of 1000 and a step of 250, a slider
// at 3 gives 1750, and one at 3.8 gives the same because the fraction is cut off. A missing slider
// gives the initial mass.
int UIHandler::GetMassSliderValue(int i) const {
    const engine::Slider* s = i >= 0 && i < static_cast<int>(m_UICars.size())
                                  ? m_UICars[static_cast<size_t>(i)].massSliderInput.get()
                                  : nullptr;
    return m_iMASS_INIT + m_iMASS_STEP * (s ? static_cast<int>(std::trunc(s->value())) : 0);
}

// The sign is the direction of travel, which SetVehicleRotation turns into the way the car faces.
float UIHandler::VelocitySliderValue(int i) const {
    const engine::Slider* s = i >= 0 && i < static_cast<int>(m_UICars.size())
                                  ? m_UICars[static_cast<size_t>(i)].velocitySliderInput.get()
                                  : nullptr;
    return s ? s->value() : 0;
}

float UIHandler::CollisionTime() const { return TimeSlider ? TimeSlider->value() : kShortestCollisionTime; }

// Sets a bar that only displays a value: no listener is told, so filling the readings cannot look
// like a student's change. An inactive bar loses its handle and its caption, which keeps "no
// reading yet" apart from a reading of 0.
void UIHandler::SetSlider(engine::Slider* bar, bool active, float value) {
    if (!bar) return;
    if (bar->handleRect) bar->handleRect->gameObject()->SetActive(active);
    bar->SetValueWithoutNotify(value);
    if (engine::Text* t = kit::Caption(bar)) t->text = active ? FormatReading(value) : "";
}

void UIHandler::Start() {
    // The time scale is global, so a bench reloaded while paused would otherwise open with time
    // standing still.
    engine::Time::timeScale = 1;
    m_Physics_Handler = Physics_Handler::instance;
    if (m_UICars.size() != 2) engine::Log::Error(std::string(kModule) + ": the bench's controls need two cars' controls");
    Reset_CarsUI();
    m_bPause = false;
    ShowTime();
    netforceParent = Up(At(m_NetForce_Slider, 0), 2);
    // Closed, the readings panel waits where the scene put it (off the screen).
    if (CenterUIDetails) centerClosed_ = CenterUIDetails->anchoredPosition;
    for (int i = 0; i < static_cast<int>(m_UICars.size()); ++i) {
        Momentum::CarUI& c = m_UICars[static_cast<size_t>(i)];
        // The labels are written directly and not through the change handlers, which would also
        // report a guidance step nobody has done.
        ShowMass(i);
        ShowVelocity(i);
        c.kineticParent = Up(At(c.m_Kinetic_Slider, 0), 2);
        c.OilDrums.clear();
        // The drums a car carries stand under its second child, one per mass step.
        if (engine::GameObject* drums = kit::Child(CarObject(i), 1, this))
            for (engine::Transform* d : drums->transform()->children()) {
                // The drums are kept in child order, and EnableDrums shows them from the front of
                // this list.
                d->gameObject()->SetActive(false);
                c.OilDrums.push_back(d->gameObject());
            }
        EnableDrums(i);
        SetVehicleRotation(i);
        // The listeners hold a Ref and test it, so an event that arrives after this object is gone
        // does nothing. The index is captured by value, which gives each car's listeners their own
        // number.
        auto self = engine::Ref<UIHandler>(this);
        if (c.massSliderInput) c.massSliderInput->onValueChanged.AddListener([self, i](float) {
            if (self) self->MassSlider_ValueChange(i);
        });
        if (c.mass_Minus_btn) c.mass_Minus_btn->onClick.AddListener([self, i] { if (self) self->DecreaseMass(i); });
        if (c.mass_Plus_btn) c.mass_Plus_btn->onClick.AddListener([self, i] { if (self) self->IncreaseMass(i); });
        if (c.velocitySliderInput) c.velocitySliderInput->onValueChanged.AddListener([self, i](float) {
            if (self) self->VelocitySlider_ValueChange(i);
        });
        if (c.velocity_Minus_btn)
            c.velocity_Minus_btn->onClick.AddListener([self, i] { if (self) self->DecreaseVelocity(i); });
        if (c.velocity_Plus_btn)
            c.velocity_Plus_btn->onClick.AddListener([self, i] { if (self) self->IncreaseVelocity(i); });
    }
    if (TimeSlider) {
        auto self = engine::Ref<UIHandler>(this);
        TimeSlider->onValueChanged.AddListener([self](float) {
            if (self) self->TimeSlider_ValueChange();
        });
    }
    ChangeBumperSize();
    // Index 0 is the elastic mode and the left car. Marks and flag are set here without calling
    // ElasticState or LeftClick, which would also save a resume step or report the follow step.
    MarkChosen(radiusButtons, 0);
    MarkChosen(CarFollowButtons, 0);
    Physics_UISet();
    isElastic = true;
}

// Clears both bars of each pair, before and after, and hides the force arrow until the next
// collision.
void UIHandler::Reset_CarsUI() {
    for (Momentum::CarUI& c : m_UICars)
        for (auto* bars : {&c.m_Velocity_Slider, &c.m_Momentum_Slider, &c.m_Kinetic_Slider})
            for (size_t k = 0; k < 2; ++k) SetSlider(At(*bars, k), false, 0);
    for (auto* bars : {&m_TotalMomentum_Slider, &m_TotalKinetic_energy_Slider, &m_NetForce_Slider})
        for (size_t k = 0; k < 2; ++k) SetSlider(At(*bars, k), false, 0);
    if (NetForceDirArrow) NetForceDirArrow->gameObject()->SetActive(false);
}

// Swaps the panels by mode: the second-law mode shows net force and collision time, the other two
// show kinetic energy. It reads the handler's mode, so it has to be called after each change of
// that mode.
void UIHandler::Physics_UISet() {
    const bool law = m_Physics_Handler && m_Physics_Handler->m_ePhysicsState == PHYSICS_STATE::NEWTONS_LAW2;
    for (Momentum::CarUI& c : m_UICars) kit::Show(c.kineticParent, !law);
    kit::Show(Up(At(m_TotalKinetic_energy_Slider, 0), 3), !law);
    kit::Show(Up(At(m_NetForce_Slider, 0), 3), law);
    kit::Show(Up(TimeSlider.get(), 2), law);
}

// Fills entry 0 of each pair from the values CalculatePhysics has just copied, so it must follow
// that call. The net force is left for the collision.
void UIHandler::SetUIValues_BeforeCollision() {
    if (!m_Physics_Handler) return;
    for (int i = 0; i < 2; ++i) {
        Momentum::CarUI* c = Car(i);
        CarControl* car = m_Physics_Handler->Car(i);
        if (!c || !car) continue;
        SetSlider(At(c->m_Velocity_Slider, 0), true, car->m_fBeforeVelocity);
        SetSlider(At(c->m_Momentum_Slider, 0), true, car->m_BeforeMomentum);
        SetSlider(At(c->m_Kinetic_Slider, 0), true, car->m_fBeforeKinetic);
    }
    SetSlider(At(m_TotalMomentum_Slider, 0), true, m_Physics_Handler->m_fBeforeTotalMomentum);
    SetSlider(At(m_TotalKinetic_energy_Slider, 0), true, m_Physics_Handler->m_fBeforeTotalKinetic);
}

// Fills entry 1 of each pair when the cars meet. In the second-law mode the velocity bars written
// here are then overwritten by Update_ChangeInVelocityUI as the velocity changes.
void UIHandler::SetUIValues_AfterCollision() {
    if (!m_Physics_Handler) return;
    for (int i = 0; i < 2; ++i) {
        Momentum::CarUI* c = Car(i);
        CarControl* car = m_Physics_Handler->Car(i);
        if (!c || !car) continue;
        SetSlider(At(c->m_Velocity_Slider, 1), true, car->m_fAfterVelocity);
        SetSlider(At(c->m_Momentum_Slider, 1), true, car->m_fAfterMomentum);
        SetSlider(At(c->m_Kinetic_Slider, 1), true, car->m_fAfterKinetic);
    }
    SetSlider(At(m_TotalMomentum_Slider, 1), true, m_Physics_Handler->m_fAfterTotalMomentum);
    SetSlider(At(m_TotalKinetic_energy_Slider, 1), true, m_Physics_Handler->m_fAfterTotalKinetic);
    // The bar shows the size of the force alone; the arrow gives the direction.
    const float force = std::fabs(m_Physics_Handler->m_fNetForce);
    SetSlider(At(m_NetForce_Slider, 1), true, force);
    if (!NetForceDirArrow) return;
    // Shown again first, because Reset_CarsUI hid it.
    NetForceDirArrow->gameObject()->SetActive(true);
    const float p0 = std::fabs(m_Physics_Handler->Car(0) ? m_Physics_Handler->Car(0)->m_BeforeMomentum : 0);
    const float p1 = std::fabs(m_Physics_Handler->Car(1) ? m_Physics_Handler->Car(1)->m_BeforeMomentum : 0);
    engine::Transform* t = NetForceDirArrow->transform();
    engine::Vector3 e = t->localEulerAngles();
    if (p0 == p1) {
        // Equal and opposite momenta: no direction to show.
        NetForceDirArrow->gameObject()->SetActive(false);
    } else {
        if (ArrowSprite) NetForceDirArrow->sprite = ArrowSprite;
        // The arrow is turned by comparing the sizes of the momenta. With 6000 for car 0 and 4000
        // for car 1 it gets 180 degrees; the other way round it gets 0.
        e.y = p0 < p1 ? 0.f : 180.f;
        t->localRotation = engine::Quaternion::Euler(e);
    }
    // The arrow grows in four steps, and each limit belongs to the larger one: 4999 gives 0.5,
    // 5000 gives 0.6, and 20000 or more gives full length.
    const float x = force < 5000 ? 0.5f : force < 10000 ? 0.6f : force < 20000 ? 0.7f : 1.f;
    t->localScale = {x, 1, 1};
}

// Both cars get the same value, because MoveOverSeconds moves them at one common velocity.
void UIHandler::Update_ChangeInVelocityUI(float v) {
    for (Momentum::CarUI& c : m_UICars) SetSlider(At(c.m_Velocity_Slider, 1), true, v);
}

void UIHandler::UI_Interactable(bool on) {
    // In guided mode the guide holds each control's lock.
    if (Guide()) return;
    for (size_t i = 0; i < radiusButtons.size(); ++i) Usable(radiusButtons[i].get(), on);
    std::vector<engine::Slider*> sliders;
    for (Momentum::CarUI& c : m_UICars) sliders.insert(sliders.end(), {c.massSliderInput.get(), c.velocitySliderInput.get()});
    sliders.push_back(TimeSlider.get());
    for (engine::Slider* s : sliders) {
        if (!s) continue;
        s->interactable = on;
        // The minus and plus buttons are found as children of the slider's parent, so they are
        // locked along with it without being listed.
        if (engine::GameObject* row = Up(s, 1))
            for (engine::Transform* k : row->transform()->children())
                if (auto* b = k->gameObject()->GetComponent<engine::Button>()) b->interactable = on;
        // The slider's third child is hidden while the controls are locked.
        if (engine::GameObject* handle = kit::ChildIfAny(s->gameObject(), 2)) handle->SetActive(on);
    }
}

void UIHandler::CarUI(bool show) { kit::ShowAll(UI_DisableList, show); }

void UIHandler::PlayPause_BtnClicked() {
    if (!m_Physics_Handler) return;
    // Read before CalculatePhysics sets m_bStarted, because the guide is told further down only
    // about a click that began a run.
    const bool starting = !m_Physics_Handler->m_bStarted;
    if (starting) {
        // The controls are locked before the values are read, so they cannot drift from the run on
        // show. The readings and the cars' start both need the calculated values and so come
        // after.
        UI_Interactable(false);
        m_Physics_Handler->CalculatePhysics();
        SetUIValues_BeforeCollision();
        m_Physics_Handler->StartVehicles();
    }
    engine::Text* caption = kit::Caption(playPauseButton.get());
    // m_bPause says what this click will do. The first click finds it false, runs time, shows
    // "Pause" and leaves it true; the second finds it true, stops time and shows "Play".
    if (m_bPause) {
        if (PlayPause && PlaySprite) PlayPause->sprite = PlaySprite;
        if (caption) caption->text = "Play";
        engine::Time::timeScale = 0;
    } else {
        if (PlayPause && PauseSprite) PlayPause->sprite = PauseSprite;
        if (caption) caption->text = "Pause";
        // Resuming sets full speed, so a slow motion chosen before the pause does not survive it.
        engine::Time::timeScale = 1;
        if (auto* g = Guide(); g && starting) g->Played();
    }
    m_bPause = !m_bPause;
    if (isElastic) {
        kit::ReportStep(kPlayStep);
        // The look at the panel is put off by observeDelayChelp seconds, which gives time to open
        // it.
        Invoke("ObserveVelocityPanel", static_cast<float>(observeDelayChelp));
    }
    if (isInelastic) kit::ReportStep(kInelasticStep);
    if (isNewtonsLaw) {
        kit::ReportStep(kLawPlayStep);
        Invoke("ObserveLawCHelp", static_cast<float>(observeDelayChelp));
    }
}

// With the panel closed nothing is reported here; CenterHandle_btnClicked reports the same step
// when it opens.
void UIHandler::ObserveVelocityPanel() {
    if (m_bIsHandlClicked) kit::ReportStepAtGate(kReadingsStep);
}

void UIHandler::ObserveLawCHelp() {
    // The run watched moves the guidance on to the force; the force counts read only with the
    // readings open. Opened already before this look (the readings step done by the press), the
    // look still sees them, or the guidance would wait on the force for good.
    if (kit::AtStep(kLawReadingsStep)) kit::ReportStep(kLawReadingsStep);
    if (m_bIsHandlClicked) kit::ReportStepAtGate(kNetForceStep);
}

// Each of these jumps to the step of the mode that follows the one just finished: elastic to
// inelastic, inelastic to second-law.
void UIHandler::ResetElasticDelayCHelp() { kit::JumpToStep(kInelasticStep); }
void UIHandler::ResetInElasticDelayCHelp() { kit::JumpToStep(kLawStep); }

void UIHandler::Reset_BtnClicked() {
    // A mode's steps done: the guidance goes on to the next mode a second after the reset.
    const int at = kit::GuidanceCounter();
    if (isElastic && at >= 0 && at > kit::StepIndex(kReadingsStep)) Invoke("ResetElasticDelayCHelp", 1);
    if (isInelastic && at >= 0 && at > kit::StepIndex(kInelasticStep)) Invoke("ResetInElasticDelayCHelp", 1);
    engine::Time::timeScale = 1;
    // Back at full speed, the "Slower" notice goes at once (it stayed up for its 4 s).
    if (speedMessage_.IsRunning()) StopCoroutine(speedMessage_);
    if (speedReduceMessage) speedReduceMessage->gameObject()->SetActive(false);
    // With m_bStarted and m_bPause both false, the next play click calculates a new run from the
    // current sliders.
    if (m_Physics_Handler) m_Physics_Handler->m_bStarted = false;
    m_bPause = false;
    if (PlayPause && PlaySprite) PlayPause->sprite = PlaySprite;
    if (engine::Text* caption = kit::Caption(playPauseButton.get())) caption->text = "Play";
    if (auto* views = CameraSwitchMotor::instance.get()) views->RestoreInitValues();
    if (m_Physics_Handler) m_Physics_Handler->Reset_Cars();
    // Follows Reset_Cars, which stops the routine that writes the after velocity; in the other
    // order the cleared bars could be filled again.
    Reset_CarsUI();
    UI_Interactable(true);
    if (auto* g = Guide()) g->BenchReset();
}

void UIHandler::Rewind_BtnClicked() {
    // Never while paused.
    if (kit::BenchClock::SlowDownByTenths()) {
        ShowSpeedReduceMessage();
        if (auto* g = Guide()) g->SlowedDown();
    }
}

void UIHandler::ShowSpeedReduceMessage() {
    // A second press restarts the wait, or the first routine would hide the notice before its full
    // time.
    if (speedMessage_.IsRunning()) StopCoroutine(speedMessage_);
    speedMessage_ = StartCoroutine(SpeedMessage());
}

engine::Routine UIHandler::SpeedMessage() {
    if (!speedReduceMessage) co_return;
    speedReduceMessage->gameObject()->SetActive(true);
    // Waits in real time because the notice appears just when time is slowed: at half speed, 4
    // scaled seconds would last 8.
    co_await engine::WaitForSecondsRealtime(4);
    // The text is tested again, as it may have gone during the wait.
    if (speedReduceMessage) speedReduceMessage->gameObject()->SetActive(false);
}

void UIHandler::MarkChosen(const std::vector<engine::Ref<engine::Button>>& buttons, int chosen) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        engine::Button* b = buttons[i].get();
        if (!b) continue;
        const bool on = static_cast<int>(i) == chosen;
        b->colors.normalColor = on ? clickColor : unClickColor;
        // Hover and selection get the same colour, so pointing at a button cannot make it look
        // chosen or not chosen.
        b->colors.highlightedColor = b->colors.selectedColor = b->colors.normalColor;
        if (engine::Image* img = b->image()) img->color = b->colors.normalColor;
        if (engine::Text* t = kit::Caption(b)) {
            t->color = on ? engine::Color::white() : engine::Color::black();
            t->fontStyle = engine::FontStyle::Normal;
        }
    }
}

// The index is the button's place in radiusButtons: 0 elastic, 1 inelastic, 2 second-law. The
// three flags and the handler's mode are set together here, and they have to stay in step because
// the play click reads the flags and the physics reads the mode.
void UIHandler::ChooseMode(int index) {
    isElastic = index == 0;
    isInelastic = index == 1;
    isNewtonsLaw = index == 2;
    MarkChosen(radiusButtons, index);
    if (m_Physics_Handler)
        m_Physics_Handler->m_ePhysicsState = index == 0   ? PHYSICS_STATE::ELASTIC
                                             : index == 1 ? PHYSICS_STATE::INELASTIC
                                                          : PHYSICS_STATE::NEWTONS_LAW2;
    Physics_UISet();
    // Where the guidance takes the mode up again after a reset: its run, its run, its time.
    kit::SaveResumeStep(index == 0 ? kPlayStep : index == 1 ? kInelasticStep : kTimeStep, false);
}

void UIHandler::ElasticState() { ChooseMode(0); }

void UIHandler::InelasticState() {
    ChooseMode(1);
    if (auto* g = Guide()) g->InelasticChosen();
}

void UIHandler::NewtonsSecoundLawState() {
    ChooseMode(2);
    // Choosing this mode is a guidance step in itself, while the inelastic step is reported only
    // when a run is played.
    kit::ReportStep(kLawStep);
    if (auto* g = Guide()) g->LawChosen();
}

void UIHandler::LeftClick() {
    MarkChosen(CarFollowButtons, 0);
    if (auto* views = CameraSwitchMotor::instance.get()) {
        views->m_bFollowLeftCar = true;
        views->SetViewPoint();
    }
    kit::ReportStep(kFollowStep);
}

void UIHandler::RightClick() {
    MarkChosen(CarFollowButtons, 1);
    if (auto* views = CameraSwitchMotor::instance.get()) {
        views->m_bFollowLeftCar = false;
        views->SetViewPoint();
    }
    kit::ReportStep(kFollowStep);
    // Only following the right car is passed to the guide; LeftClick just reports the shared
    // follow step.
    if (auto* g = Guide()) g->FollowedRight();
}

void UIHandler::CenterHandle_btnClicked() {
    m_bIsHandlClicked = !m_bIsHandlClicked;
    // Slides over 1 second between the shown position and the closed one remembered in Start.
    if (CenterUIDetails)
        engine::DOAnchorPos(CenterUIDetails.get(), m_bIsHandlClicked ? readingsShownAt : centerClosed_, 1);
    if (engine::Text* caption = kit::Caption(upperButton.get()))
        caption->text = m_bIsHandlClicked ? "Hide readings" : "Readings";
    if (auto* g = Guide()) g->PanelOpened();
    // Closing the panel reports no step; what follows concerns opening only.
    if (!m_bIsHandlClicked) return;
    if (!isNewtonsLaw) {
        kit::ReportStepAtGate(kReadingsStep);
    } else if (kit::AtStep(kNetForceStep)) {
        // The run already watched: the readings now show its force.
        kit::ReportStep(kNetForceStep);
    } else {
        kit::ReportStepAtGate(kLawReadingsStep);
    }
}

void UIHandler::ShowTime() {
    if (TimeSlider) kit::SetText(TimeValue.get(), FormatGrouped(TimeSlider->value(), 0) + " sec");
}

// Moves the slider by 1 and rewrites the label. The bumper size and the guidance step belong to
// TimeSlider_ValueChange, the slider's listener.
void UIHandler::IncreaseCollisionTime() {
    if (!TimeSlider) return;
    TimeSlider->set_value(TimeSlider->value() + 1);
    ShowTime();
    if (auto* g = Guide()) g->TimeIncreased();
}

void UIHandler::DecreaseCollisionTime() {
    if (!TimeSlider) return;
    TimeSlider->set_value(TimeSlider->value() - 1);
    ShowTime();
}

void UIHandler::TimeSlider_ValueChange() {
    ShowTime();
    ChangeBumperSize();
    kit::ReportStep(kTimeStep);
}

// A longer collision time gives larger bumpers: up to 1 second the scale is 1.13, 2 seconds give
// 1.4 and 3 give 2.1. At most two bumpers per car are scaled, equally on all axes.
void UIHandler::ChangeBumperSize() {
    const float t = CollisionTime();
    const float s = t <= 1 ? 1.13f : t * 0.7f;
    for (Momentum::CarUI& c : m_UICars)
        for (size_t k = 0; k < c.Bumpers.size() && k < 2; ++k)
            if (c.Bumpers[k]) c.Bumpers[k]->transform()->localScale = {s, s, s};
}

void UIHandler::ResetScene() {
    // The bench's own reload opens on the bench; only the lab's opening shows the lesson's panel.
    kit::LessonPanel::OpenNextOnBench();
    engine::SceneManager::ReloadActiveScene();
}

// Shows the mass the run will use, not the slider's step count.
void UIHandler::ShowMass(int i) {
    if (Momentum::CarUI* c = Car(i)) kit::SetText(c->massValue.get(), FormatGrouped(GetMassSliderValue(i), 0) + " kg");
}

void UIHandler::ShowVelocity(int i) {
    if (Momentum::CarUI* c = Car(i)) kit::SetText(c->velocityValue.get(), FormatGrouped(VelocitySliderValue(i), 0) + " m/s");
}

void UIHandler::IncreaseMass(int i) {
    Momentum::CarUI* c = Car(i);
    if (!c || !c->massSliderInput) return;
    c->massSliderInput->set_value(c->massSliderInput->value() + 1);
    ShowMass(i);
    // The guide listens for the first car only, so raising the other car's mass does not count.
    if (auto* g = Guide(); g && i == 0) g->MassIncreased();
}

void UIHandler::DecreaseMass(int i) {
    Momentum::CarUI* c = Car(i);
    if (!c || !c->massSliderInput) return;
    c->massSliderInput->set_value(c->massSliderInput->value() - 1);
    ShowMass(i);
}

// Listener of the mass slider, connected in Start; it keeps the label and the drums in line with
// the slider.
void UIHandler::MassSlider_ValueChange(int i) {
    ShowMass(i);
    EnableDrums(i);
    kit::ReportStep(kMassStep);
}

void UIHandler::EnableDrums(int i) {
    Momentum::CarUI* c = Car(i);
    if (!c) return;
    // Turns the mass back into steps: (1750 - 1000) / 250 is 3, so drums 0, 1 and 2 show. A step
    // of 0 is replaced by 1 to avoid dividing by zero; the mass is then the initial one and no
    // drum shows.
    const int k = (GetMassSliderValue(i) - m_iMASS_INIT) / (m_iMASS_STEP ? m_iMASS_STEP : 1);
    for (size_t d = 0; d < c->OilDrums.size(); ++d) kit::Show(c->OilDrums[d], static_cast<int>(d) < k);
}

void UIHandler::IncreaseVelocity(int i) {
    Momentum::CarUI* c = Car(i);
    if (!c || !c->velocitySliderInput) return;
    c->velocitySliderInput->set_value(c->velocitySliderInput->value() + 1);
    // The car is turned at once, since a step across zero reverses its direction.
    SetVehicleRotation(i);
    ShowVelocity(i);
    if (auto* g = Guide(); g && i == 0) g->VelocityIncreased();
}

void UIHandler::DecreaseVelocity(int i) {
    Momentum::CarUI* c = Car(i);
    if (!c || !c->velocitySliderInput) return;
    c->velocitySliderInput->set_value(c->velocitySliderInput->value() - 1);
    SetVehicleRotation(i);
    ShowVelocity(i);
}

void UIHandler::VelocitySlider_ValueChange(int i) {
    SetVehicleRotation(i);
    ShowVelocity(i);
    kit::ReportStep(kVelocityStep);
}

// Only the y angle is replaced; the others are kept. A velocity of 0 counts as positive, so 0 and
// 5 give 90 degrees and -1 gives -90.
void UIHandler::SetVehicleRotation(int i) {
    engine::GameObject* car = CarObject(i);
    if (!car) return;
    engine::Vector3 e = car->transform()->localEulerAngles();
    e.y = VelocitySliderValue(i) >= 0 ? 90.f : -90.f;
    car->transform()->localRotation = engine::Quaternion::Euler(e);
}

}  // namespace Momentum
