/*
 * Drives the two magnetising benches and the clock one of them uses. Rubbing is a loop: a click
 * lays the magnet on the bar, a full pull of the slider makes a stroke, a delayed AttractPins
 * shows its result, and the repeat button lifts the magnet back, up to three strokes. The electric
 * bench is driven from SwitchController::Update, which keeps the shared Timer ticking and starts
 * the attraction when its minutes reach ten. The managers open one bench at a time, and their
 * Hidden hooks call the bench's reset, which has to stop coroutines and delayed calls as well as
 * restore poses.
 */
#include "experiments/physics/fun_with_magnets/Magnetisation.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace funWithMagnets {

namespace {
const engine::Color kOn{0.15f, 0.8f, 0.25f, 1};
const engine::Color kOff{0.85f, 0.15f, 0.1f, 1};
}  // namespace

// ---- Timer ----

float Timer::ShownSeconds(float t) { return t <= 0 ? 0 : 1.5f * t * t + 3 * t; }

// Rounds down and does not wrap minutes into hours: 59.9 gives "00:59", 3600 gives "60:00". A
// negative time shows as "00:00".
std::string Timer::ClockText(float seconds) {
    const double s = seconds < 0 ? 0 : seconds;
    const long m = static_cast<long>(std::floor(s / 60));
    const long rest = static_cast<long>(std::floor(std::fmod(s, 60.0)));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", m, rest);
    return buffer;
}

void Timer::Start() {
    if (!timerText) timerText = gameObject()->GetComponentInChildren<engine::Text>(true);
}

// Needs both flags: runTimer, which SwitchController also sets directly, and ticking_, which only
// the Timer's own methods change. The shown time is worked out afresh from running_ each frame, so
// the quickening curve does not build up rounding errors: after 10 s it gives 150 + 30 = 180,
// shown as "03:00".
void Timer::Update() {
    if (!runTimer || !ticking_) return;
    running_ += engine::Time::deltaTime;
    timeToDisplay = ShownSeconds(running_) + added_;
    Show();
}

void Timer::Show() {
    minutes = std::floor(timeToDisplay / 60);
    kit::SetText(timerText.get(), ClockText(timeToDisplay));
}

void Timer::StartTimer() {
    runTimer = true;
    ticking_ = true;
}

void Timer::PauseTimer() {
    runTimer = false;
    ticking_ = false;
}

void Timer::ResumeTimer() {
    runTimer = true;
    ticking_ = true;
}

// Leaves runTimer alone, so a caller that has set it gets the clock started by the next
// SwitchController::Update. Clearing minutes matters too: a value of ten or more left from the
// last run would set off the attraction at once.
void Timer::ResetAndRunTimer() {
    ticking_ = false;
    running_ = 0;
    added_ = 0;
    timeToDisplay = 0;
    minutes = 0;
}

void Timer::StopRunTimer_Coroutine() { ticking_ = false; }

// The amount goes into added_ so that it survives the next Update, which recomputes timeToDisplay
// from scratch. The text and `minutes` follow only when the clock next ticks.
void Timer::IncrementTimer(float minutesToIncrement) {
    added_ += minutesToIncrement * 60;
    timeToDisplay += minutesToIncrement * 60;
    engine::Debug::Log("Should Increase.");
}

void Timer::ShowClock(bool on) { kit::Show(clockPanel, on); }

// Writes the zero as text only; the counted time stays until ResetAndRunTimer clears it at the
// next switch-on.
void Timer::ShowStopped() {
    runTimer = false;
    StopRunTimer_Coroutine();
    kit::SetText(timerText.get(), "00:00");
}

// ---- MagnetControllerM ----

void MagnetControllerM::Start() {
    if (dragSlider) {
        maxValue = dragSlider->maxValue;
        minValue = dragSlider->minValue;
    }
    // A copy, so that the magnet can be reset with the pins without joining `pins`, whose indices
    // must keep matching pinPos.
    std::vector<engine::Ref<engine::GameObject>> all = pins;
    all.emplace_back(gameObject());
    start_.Take(all);
}

// Null when the manager is not set or lacks the component. Any name other than "slider" or
// "repeat" gives the reset image.
engine::GameObject* MagnetControllerM::Part(const char* which) const {
    auto* m = rubbingManager ? rubbingManager->GetComponent<ByRubbingManager>() : nullptr;
    if (!m) return nullptr;
    const std::string w = which;
    if (w == "slider") return m->dragMagnetSlider.get();
    if (w == "repeat") return m->repeatButton.get();
    return m->resetImageGameObject.get();
}

void MagnetControllerM::OnMouseDown() {
    TurnOnAnimator();
    // Off until ResetByRubbing, so a second click cannot start another Lay while the magnet moves
    // or is being stroked.
    TurnOnOffBoxCollider(false);
    AdvanceCards();
    kit::ReportStep(kClickRubbingMagnet);
}

void MagnetControllerM::InclineMagnetOnIronBar() {
    TurnOnAnimator();
    TurnOnOffBoxCollider(false);
}

void MagnetControllerM::TurnOnAnimator() {
    magnetAnim = true;
    StartCoroutine(Lay());
}

// The magnet tilts down onto the bar's end, ready for the first stroke.
engine::Routine MagnetControllerM::Lay() {
    if (startPos) {
        engine::DOMove(transform(), startPos->transform()->position(), 1.2f);
        engine::DORotateQuaternion(transform(), startPos->transform()->rotation(), 1.2f);
    }
    // Matches the length of the two tweens, so the slider appears only once the magnet lies on the
    // bar.
    co_await engine::WaitForSeconds(1.2f);
    TurnOffAnimator();
}

void MagnetControllerM::TurnOffAnimator() {
    magnetAnim = false;
    kit::Show(Part("slider"), true);
}

void MagnetControllerM::RubMagnet() {
    if (!dragSlider || !dragSlider->interactable) return;
    sliderValue = dragSlider->value();
    // Only a full pull makes a stroke. With a range of 0 to 1, a value of 0.9 is just recorded,
    // and 1 calls DragMagnet, which locks the slider so that the same pull cannot count twice.
    if (sliderValue == maxValue) {
        DragMagnet();
        AdvanceCards();
    }
}

void MagnetControllerM::DragMagnet() {
    if (endPos) engine::DOMove(transform(), endPos->transform()->position(), 3);
    if (dragSlider) dragSlider->set_interactable(false);
    ++dragCount;
    // As long as the move to endPos, so the result shows when the stroke is finished. AttractPins
    // reads dragCount then, which is why the count goes up before this call.
    Invoke("AttractPins", 3);
    // The three flags are not cleared by ResetByRubbing, so each stroke's step is reported once
    // even if the activity is done again.
    if (dragCount == 1 && !isContextualHelpHidden1) {
        isContextualHelpHidden1 = true;
        kit::ReportStep(kStroke1);
    } else if (dragCount == 2 && !isContextualHelpHidden2) {
        isContextualHelpHidden2 = true;
        kit::ReportStep(kStroke2);
    } else if (dragCount == 3 && !isContextualHelpHidden3) {
        isContextualHelpHidden3 = true;
        kit::ReportStep(kStroke3);
    }
}

// Shows the result of the stroke just finished. The first attracts no pins and only shows its
// message, the second sends up some, the third the rest. After a reset dragCount is 0 and nothing
// happens.
void MagnetControllerM::AttractPins() {
    switch (dragCount) {
        case 1:
            kit::Show(message1, true);
            kit::Show(Part("repeat"), true);
            kit::Show(Part("slider"), false);
            break;
        case 2:
            kit::Show(message1, false);
            kit::Show(message2, true);
            // Pins 0 to 3.
            Fly(pins, pinPos, 10, 0, 1, 4);
            kit::Show(Part("repeat"), true);
            kit::Show(Part("slider"), false);
            break;
        case 3:
            kit::Show(message2, false);
            kit::Show(message3, true);
            // From index 3 to the end; pin 3 is in both ranges and has the same target in each.
            Fly(pins, pinPos, 10, 3);
            kit::Show(Part("slider"), false);
            kit::Show(Part("repeat"), false);
            Invoke("ResetPopUp", 6);
            break;
        default: break;
    }
}

void MagnetControllerM::OnClickRepeat() {
    // A locked slider means a stroke has been made; while it is still free there is nothing to
    // repeat.
    if (!dragSlider || dragSlider->interactable) return;
    magnetAnim = true;
    StartCoroutine(Lift());
    kit::Show(Part("repeat"), false);
    TurnOffMessages();
    if (dragCount == 1) kit::ReportStep(kRepeat1);
    else if (dragCount == 2) kit::ReportStep(kRepeat2);
}

// The magnet lifts off the bar and goes back to its start for the next stroke.
engine::Routine MagnetControllerM::Lift() {
    if (startPos) {
        // Raised clear of the bar before going back, so the return is made through the air and
        // each stroke runs the same way. The three legs take 0.5 + 0.8 + 0.4 = 1.7 s before the
        // slider is offered again.
        engine::Vector3 up = transform()->position() + engine::Vector3(0, 0.08f, 0);
        engine::DOMove(transform(), up, 0.5f);
        co_await engine::WaitForSeconds(0.5f);
        engine::DOMove(transform(), startPos->transform()->position() + engine::Vector3(0, 0.08f, 0), 0.8f);
        co_await engine::WaitForSeconds(0.8f);
        engine::DOMove(transform(), startPos->transform()->position(), 0.4f);
        co_await engine::WaitForSeconds(0.4f);
    }
    SliderEvent();
}

void MagnetControllerM::SliderEvent() {
    magnetAnim = false;
    kit::Show(Part("slider"), true);
    if (dragSlider) {
        // Put back before the slider is unlocked, and without notifying, so that RubMagnet does
        // not find it still at the maximum and count a stroke nobody made.
        dragSlider->SetValueWithoutNotify(minValue);
        dragSlider->set_interactable(true);
    }
}

void MagnetControllerM::TurnOffMessages() {
    kit::Show(message1, false);
    kit::Show(message2, false);
    kit::Show(message3, false);
}

void MagnetControllerM::ResetPopUp() { RaisePopUp(Part("reset")); }

void MagnetControllerM::TurnOnOffBoxCollider(bool val) { SetCollider(gameObject(), val); }

void MagnetControllerM::ResetByRubbing() {
    // First, because a Lay or Lift still waiting would otherwise wake after the reset, show the
    // slider and start new tweens.
    StopAllCoroutines();
    TurnOnOffBoxCollider(true);
    magnetAnim = false;
    start_.Restore();
    kit::Show(Part("slider"), false);
    if (dragSlider) {
        dragSlider->SetValueWithoutNotify(minValue);
        dragSlider->set_interactable(true);
    }
    kit::Show(Part("repeat"), false);
    kit::Show(Part("reset"), false);
    TurnOffMessages();
    dragCount = 0;
    // A stroke's result may be up to 3 s away and the pop-up up to 6 s; neither may appear on a
    // bench that has been reset.
    CancelInvoke("AttractPins");
    CancelInvoke("ResetPopUp");
}

// ---- SwitchController ----

void SwitchController::Start() { start_.Take(pins); }

void SwitchController::Paint(bool on) {
    if (lamp)
        if (auto m = lamp->material()) m->set_color(on ? kOn : kOff);
}

void SwitchController::OnMouseDown() {
    TurnSwitchOnOff();
    AdvanceCards();
}

// isSwitchOn is not set by the click. It turns true at the end of AttractPins, so the first branch
// serves the click that starts the current and the second the click after the pins have been
// drawn. The collider is off in between, which keeps a click from restarting the clock midway.
void SwitchController::TurnSwitchOnOff() {
    Timer* timer = Timer::instance.get();
    if (!isSwitchOn) {
        kit::Show(switchOnPopUp, false);
        kit::Show(arrow, true);
        Paint(true);
        if (timer) {
            // Set before the reset of the clock, which leaves it alone; Update below sees it and
            // calls StartTimer.
            timer->runTimer = true;
            timer->ResetAndRunTimer();
        }
        SetCollider(gameObject(), false);
        if (Guided())
            if (UIManager* ui = UIManager::instance.get()) ui->ToggleNextInstructionButtons(false);
        kit::ReportStep(kSwitchOn);
    } else {
        kit::Show(switchOffPopUp, false);
        kit::Show(arrow, false);
        Paint(false);
        SetCollider(gameObject(), false);
        // With the 10 s AttractPins has already waited, this makes up the 20 s the pins take to
        // rise, so they have arrived before they are sent down.
        Invoke("FallPins", 10);
        if (Guided())
            if (UIManager* ui = UIManager::instance.get()) SetInteractable(ui->resetButton.get(), true);
        kit::ReportStep(kSwitchOff);
    }
}

// One attraction, started once when the clock first shows ten minutes.
void SwitchController::Update() {
    Timer* timer = Timer::instance.get();
    // Once isSwitchOn is true this stops looking at the clock, which goes on ticking by itself
    // until FallPins clears runTimer.
    if (!timer || !timer->runTimer || isSwitchOn) return;
    timer->StartTimer();
    // `attracting` holds the coroutine to one start: the minutes stay at ten or more for many
    // frames before isSwitchOn ends this check.
    if (timer->minutes >= 10 && !attracting) {
        attracting = true;
        StartCoroutine(AttractPins());
    }
}

engine::Routine SwitchController::AttractPins() {
    Fly(pins, attractedPinPos, 20);
    co_await engine::WaitForSeconds(10);
    if (Guided()) {
        kit::Show(switchOffPopUp, false);
        if (UIManager* ui = UIManager::instance.get()) ui->ToggleNextInstructionButtons(true);
    } else {
        kit::Show(switchOffPopUp, true);
    }
    isSwitchOn = true;
    SetCollider(gameObject(), true);
}

void SwitchController::FallPins() {
    Fly(pins, fallenPinPos, 20);
    kit::Show(inference, true);
    if (Timer* timer = Timer::instance.get()) timer->runTimer = false;
    Invoke("ResetPopUp", 5);
}

void SwitchController::ResetPopUp() { RaisePopUp(resetPopUp.get()); }

// Both isSwitchOn and attracting must be cleared, or the next run would take the wrong branch or
// never draw the pins. ShowStopped clears runTimer, which keeps Update from starting the clock
// again.
void SwitchController::ResetSwitchController() {
    StopAllCoroutines();
    if (Timer* timer = Timer::instance.get()) timer->ShowStopped();
    isSwitchOn = false;
    attracting = false;
    SetCollider(gameObject(), true);
    Paint(false);
    start_.Restore();
    for (auto* go : {resetPopUp.get(), switchOffPopUp.get(), arrow.get(), inference.get()}) kit::Show(go, false);
    kit::Show(switchOnPopUp, !Guided());
    // Without a name, to drop both delayed calls, FallPins and ResetPopUp.
    CancelInvoke();
}

// ---- the managers ----

void MagnetisationManager::Shown() {
    Panel::Shown();
    kit::Show(magnetisationSubTabs, true);
}

void MagnetisationManager::Hidden() {
    Colour(byRubbingTabButton.get(), false);
    Colour(byElectricityButton.get(), false);
    kit::Show(magnetisationSubTabs, false);
    kit::Show(byRubbing, false);
    kit::Show(byElectricity, false);
    Panel::Hidden();
}

void MagnetisationManager::onClickMagnetisation() {
    OpenAlone();
    if (Guided()) {
        SetInteractable(tabButton.get(), false);
        // The tour takes rubbing first; electricity stays locked until
        // ByRubbingManager::GuidedAfterRestart opens it.
        SetInteractable(byRubbingTabButton.get(), true);
        SetInteractable(byElectricityButton.get(), false);
    }
    // The hint follows the tab the student is on, whichever tab comes first.
    kit::JumpToStep(kMagnetisationTab);
    kit::SaveResumeStep(kPastLastStep, false);
}

void ByRubbingManager::Hidden() {
    if (magnet) magnet->ResetByRubbing();
    isInfoClicked = false;
    kit::Show(infoImage, false);
    Panel::Hidden();
}

void ByRubbingManager::onClickByRubbing() {
    if (auto* m = MagnetisationManager::instance.get()) {
        Colour(m->byElectricityButton.get(), false);
        kit::Show(m->byElectricity, false);
    }
    kit::Show(gameObject(), true);
    Colour(tabButton.get(), true);
    BecomeActiveTab();
    LockOwnTabIfGuided();
    kit::ReportStep(kByRubbingTab);
    kit::SaveResumeStep(kClickRubbingMagnet, false);
}

void ByRubbingManager::OnClickInfo() {
    kit::Show(infoImage, !isInfoClicked);
    isInfoClicked = !isInfoClicked;
}

void ByRubbingManager::GuidedAfterRestart() {
    // ResetByRubbing has just made the magnet clickable again; in the tour the next click belongs
    // to the electricity tab.
    if (magnet) magnet->TurnOnOffBoxCollider(false);
    if (auto* m = MagnetisationManager::instance.get()) SetInteractable(m->byElectricityButton.get(), true);
}

void ByElectricityManager::Shown() {
    Panel::Shown();
    if (Timer* timer = Timer::instance.get()) timer->ShowClock(true);
    // The invitation to the first click; the tour's card asks for it instead.
    if (switchController) kit::Show(switchController->switchOnPopUp, !Guided());
}

void ByElectricityManager::Hidden() {
    if (switchController) switchController->ResetSwitchController();
    if (Timer* timer = Timer::instance.get()) timer->ShowClock(false);
    Panel::Hidden();
}

void ByElectricityManager::onClickByElectricity() {
    if (auto* m = MagnetisationManager::instance.get()) {
        Colour(m->byRubbingTabButton.get(), false);
        kit::Show(m->byRubbing, false);
    }
    kit::Show(gameObject(), true);
    Colour(tabButton.get(), true);
    BecomeActiveTab();
    LockOwnTabIfGuided();
    kit::ReportStep(kByElectricityTab);
    kit::SaveResumeStep(kSwitchOn, false);
}

void ByElectricityManager::GuidedAfterRestart() {
    if (switchController) SetCollider(switchController->gameObject(), false);
    // The second of the advanced sub-tabs, next in the tour.
    SetInteractable(ChildOf(advanceSubTabs.get(), 1), true);
}

}  // namespace funWithMagnets
