/*
 * Turns presses of the ride's controls into changes of the sliders, the global time scale and the
 * shared Force object. Handlers also refresh the readouts, report guidance steps and tell the
 * guide when guided mode is on. The hidden...Contextual flags let the mass, speed, radius and slow
 * motion steps be reported once per UIManager, while play/pause, formula and reset report at each
 * press. A seat press goes from the button's caption through ChangeRadiusTo into Force. Reset and
 * the lesson panel both end in ReloadRide, which loads the active scene again.
 */
#include "experiments/physics/centripetal_force/UIManager.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/BenchClock.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/centripetal_force/Force.h"
#include "experiments/physics/centripetal_force/InstructionDataScript.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace CentripetalForce {

namespace {
// Null while guided mode is off, so callers test the pointer before telling the guide anything.
InstructionDataScript* Guide() { return InstructionDataScript::IsOn() ? InstructionDataScript::instance.get() : nullptr; }
}  // namespace

void UIManager::Awake() {
    Thin::Awake();
    // The time scale is global and a pause leaves it at 0, so the ride sets it back before it
    // starts.
    engine::Time::timeScale = 1;
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && backButton)
        backButton->gameObject()->SetActive(false);
}

void UIManager::Start() {
    // Index 0 is the inner seat, the same numbering ChangeRadiusTo uses.
    MarkRadiusButtons(0);
    // The method is named by text here, so renaming it means changing this string too.
    Invoke("ResetContextualByResetButton", 1);
}

void UIManager::ResetContextualByResetButton() { kit::JumpToStep(kTopViewStep); }

// Paints the button at index `chosen` as picked and the others as not picked. An unset button is
// skipped but keeps its index, so the rest still match their seats.
void UIManager::MarkRadiusButtons(int chosen) {
    for (size_t i = 0; i < radiusButtons.size(); ++i) {
        engine::Button* b = radiusButtons[i].get();
        if (!b) continue;
        bool on = static_cast<int>(i) == chosen;
        b->colors.normalColor = on ? clickColor : unClickColor;
        // The highlighted and selected states take the same colour, otherwise hovering over or
        // pressing a button would hide which seat is chosen.
        b->colors.highlightedColor = b->colors.normalColor;
        b->colors.selectedColor = b->colors.normalColor;
        if (engine::Image* img = b->image()) img->color = b->colors.normalColor;
        if (engine::Text* t = kit::Caption(b)) t->color = on ? engine::Color::white() : engine::Color::black();
    }
}

// Flips the pause state and then brings the button, this behaviour and the time scale in line with
// it. The button names what the next press does: "Play" while paused, "Pause" while running.
void UIManager::PlayPause() {
    kit::ReportStep(kPlayPauseStep);
    isPaused = !isPaused;
    engine::Image* img = playPauseButton ? playPauseButton->image() : nullptr;
    engine::Text* caption = kit::Caption(playPauseButton.get());
    if (isPaused) {
        engine::Log::Info("disable script");
        set_enabled(false);
        if (img && play) img->sprite = play;
        if (caption) caption->text = "Play";
        engine::Time::timeScale = 0;
    } else {
        engine::Log::Info("enable script");
        set_enabled(true);
        if (img && pause) img->sprite = pause;
        if (caption) caption->text = "Pause";
        engine::Time::timeScale = 1;
    }
    if (auto* g = Guide()) g->Paused(isPaused);
}

void UIManager::Rewind() {
    // Never while paused (a time scale of 0).
    if (kit::BenchClock::SlowDownByTenths()) ShowSpeedReduceMessage();
    if (auto* g = Guide()) g->SlowedDown();
    // The flag goes up at the first press, so later presses still slow the ride but do not report
    // the step again.
    if (!hiddenRewindContextual) {
        hiddenRewindContextual = true;
        kit::ReportStep(kSlowMotionStep);
    }
}

void UIManager::ShowSpeedReduceMessage() {
    // A routine started from its value is not found by its name: held, the earlier press's end no
    // longer slides the notice away under the later one.
    if (speedMessage_.IsRunning()) StopCoroutine(speedMessage_);
    speedMessage_ = StartCoroutine(SpeedMessage());
}

// Slides the notice in, waits and slides it out. Without a notice the routine ends at once.
engine::Routine UIManager::SpeedMessage() {
    if (!speedReduceMessage) co_return;
    // Hung from the top by its lower edge, it comes to rest under the title, the formula line and the
    // guided banner (210 to 274 below the top of the 1920 x 1080 layout): at 144 it covered the
    // formula's words.
    engine::DOAnchorPos(speedReduceMessage.get(), {0, -274}, 1);
    // The slide in is not awaited, so these 4 seconds begin with it and include the time it takes.
    co_await engine::WaitForSeconds(4);
    // At 144 above the top edge the notice's lower edge is outside the layout, which hides it.
    engine::DOAnchorPos(speedReduceMessage.get(), {0, 144}, 1);
}

void UIManager::IncreaseMass() {
    if (!massSlider) return;
    massSlider->set_value(massSlider->value() + 1);
    // Read back from the slider, so the text shows the value the slider holds after the write.
    kit::SetText(massValue.get(), engine::FormatFixed(massSlider->value(), 1) + " Kg");
    // Only the first press that ends above 20 reports the step: going from 20 to 21 does, ending
    // on 20 does not.
    if (!hiddenMassSliderContextual && massSlider->value() > 20) {
        hiddenMassSliderContextual = true;
        kit::ReportStep(kMassStep);
    }
    if (auto* g = Guide()) g->MassIncreased();
}

// Lowering the mass tells the guide but reports no step; that belongs to the increase.
void UIManager::DecreaseMass() {
    if (!massSlider) return;
    massSlider->set_value(massSlider->value() - 1);
    kit::SetText(massValue.get(), engine::FormatFixed(massSlider->value(), 1) + " Kg");
    if (auto* g = Guide()) g->MassDecreased();
}

void UIManager::IncreaseVelocity() {
    if (!velocitySlider) return;
    // 0.1 has no exact float, so repeated steps can drift a little; the one decimal in the readout
    // hides it.
    velocitySlider->set_value(velocitySlider->value() + 0.1f);
    kit::SetText(velocityValue.get(), engine::FormatFixed(velocitySlider->value(), 1) + " m/s");
    // A first press from 2.5 to 2.6 is above 1.5 and reports the step.
    if (!hiddenVelocitySliderContextual && velocitySlider->value() > 1.5f) {
        hiddenVelocitySliderContextual = true;
        kit::ReportStep(kSpeedStep);
    }
    if (auto* g = Guide()) g->SpeedIncreased();
}

void UIManager::DecreaseVelocity() {
    if (!velocitySlider) return;
    velocitySlider->set_value(velocitySlider->value() - 0.1f);
    kit::SetText(velocityValue.get(), engine::FormatFixed(velocitySlider->value(), 1) + " m/s");
    if (auto* g = Guide()) g->SpeedDecreased();
}

// Works from the event system's current selection, so it has to run while the pressed button is
// still selected. With no captioned button selected it logs a warning and leaves the seat alone.
void UIManager::ChangeRadius() {
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    engine::Button* b = selected ? selected->GetComponent<engine::Button>() : nullptr;
    engine::Text* caption = kit::Caption(b);
    if (!caption) {
        engine::Log::Warning("ChangeRadius without a pressed radius button");
        return;
    }
    char* end = nullptr;
    float r = std::strtof(caption->text.c_str(), &end);
    // An end pointer still at the start means no number was read, and !(r > 0) turns away zero,
    // negatives and NaN alike. Text after the number is ignored, so "3.5 m" gives 3.5.
    if (end == caption->text.c_str() || !(r > 0)) {
        engine::Log::Warning("the radius button's caption \"" + caption->text +
                           "\" is no radius");
        return;
    }
    ChangeRadiusTo(r);
}

// Moves the ride to the seat for radius r: the value in Force, the visible rider, the marked
// button and the guidance change together.
void UIManager::ChangeRadiusTo(float r) {
    Force* force = Force::instance.get();
    // Once a rider is falling the seat stays as it is, so the radius cannot change in the middle
    // of a fall.
    if (!force || force->falling) return;
    force->radius = r;
    engine::Log::Info("radius changed : " + engine::ShortestFloat(r));
    // The small margin keeps a radius of 2 on the inner seat despite float rounding; 3.5 is well
    // past it.
    bool outer = r > 2.f + 1e-3f;
    // Both riders must be in the list, inner first, since one is hidden as the other is shown.
    if (characterAtDifferentRadius.size() > 1) {
        kit::Show(characterAtDifferentRadius[0], !outer);
        kit::Show(characterAtDifferentRadius[1], outer);
    }
    MarkRadiusButtons(outer ? 1 : 0);
    if (outer && !hiddenRadiusContextual) {
        hiddenRadiusContextual = true;
        kit::ReportStep(kRadiusStep);
    }
    if (outer)
        if (auto* g = Guide()) g->OuterSeatChosen();
    // Called last, when Force already holds the new radius.
    force->ChangeMass();
}

// Shows or hides the formula together with its backing image. The guide hears only of the showing,
// while the step is reported both ways.
void UIManager::ToggleFormula() {
    enableMe = !enableMe;
    kit::Show(formulaAndValue, enableMe);
    if (formulaAndValueContainer) formulaAndValueContainer->set_enabled(enableMe);
    if (enableMe)
        if (auto* g = Guide()) g->FormulaShown();
    kit::ReportStep(kFormulaStep);
}

void UIManager::ResetScene() {
    // The help system is called before the reload, while this scene's instance is still there.
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->SaveLastIndexIfSceneGointgToRestart();
    kit::ReportStep(kResetStep);
    ReloadRide();
}

// Unlike ResetScene, this asks the help system for the game plan and reports no reset step, then
// takes the same reload.
void ComponentButtonClickCentripetalForce::ResetBench() {
    if (auto* help = framework::ContextualHelpSystem::instance.get()) help->ResetToShowGamePlan();
    if (UIManager::instance) UIManager::instance->ReloadRide();
}

void UIManager::ReloadRide() {
    // Set before the load, so the reloaded scene already finds the request to open on the ride.
    kit::LessonPanel::OpenNextOnBench();
    // A reset pressed during a pause would otherwise carry the 0 time scale into the new scene.
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

// Entries are null for controls that are not set, so callers check each pointer.
std::vector<engine::Selectable*> UIManager::SpeedAndMassControls() const {
    std::vector<engine::Selectable*> out = {massSlider.get(), velocitySlider.get(), massIncrement.get(),
                                            massDecrement.get(), velocityIncrement.get(), velocityDecrement.get()};
    for (auto& b : radiusButtons) out.push_back(b.get());
    return out;
}

// The first active rider wins. If none is active the first entry is returned, and an empty list
// gives null.
engine::GameObject* UIManager::SeatedRider() const {
    for (auto& r : characterAtDifferentRadius)
        if (r && r->activeSelf()) return r.get();
    return characterAtDifferentRadius.empty() ? nullptr : characterAtDifferentRadius[0].get();
}

}  // namespace CentripetalForce
