/*
 * Turns presses on the diver scene's controls into changes of the diver, the clock and the panels.
 * Mass and height go to Character through its shared instance, slow motion and pause go through
 * the global time scale, and pausing is also written to AppManager's game state. Handlers report
 * their step to the kit's guidance. When the guided mode is on they also hide their own hint, lock
 * their own button and open the next, in the order formula, mass, height, slow motion, dive, and
 * later pause, play, reset.
 */
#include "experiments/physics/peke/UIManager.h"

#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/peke/AppManager.h"
#include "experiments/physics/peke/Character.h"
#include "experiments/physics/peke/InstructionDataScriptPEKE.h"

namespace PEKE {

namespace {
// The flag says whether the control can be used: true unlocks it and false locks it. A missing
// control is passed over.
void Lock(engine::Selectable* s, bool usable) {
    if (s) s->interactable = usable;
}
// Null outside the guided mode, so each `if (auto* g = Guide())` block below runs in the tour
// alone.
InstructionDataScriptPEKE* Guide() {
    return InstructionDataScriptPEKE::IsOn() ? InstructionDataScriptPEKE::instance.get() : nullptr;
}
}  // namespace

void UIManager::Awake() {
    Thin::Awake();
    // The time scale is global and outlives a scene, so a pause or slow motion left by an earlier
    // one would otherwise carry over.
    engine::Time::timeScale = 1;
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && backButton)
        backButton->gameObject()->SetActive(false);
    // Has to be read before TintChosenMass first runs, since that overwrites the disabled colours.
    // The first button's tint stands for the whole row.
    if (!massButtons.empty() && massButtons[0]) massLockedTint = massButtons[0]->colors.disabledColor;
}

void UIManager::ToggleFormula() {
    enableMe = !enableMe;
    if (formulaAndValue) formulaAndValue->SetActive(enableMe);
    if (formulaAndValueContainer) formulaAndValueContainer->set_enabled(enableMe);
    // The tour moves on when the panel opens, not when it closes. It then unlocks the second mass
    // button, the one the tour has the student press.
    if (enableMe)
        if (auto* g = Guide()) {
            kit::Show(g->toggleFormulaI, false);
            Lock(formulaButton.get(), false);
            if (massButtons.size() > 1) Lock(massButtons[1].get(), true);
            kit::Show(g->massClickI, true);
        }
    kit::ReportStep(kFormulaShown);
}

// Takes the clicked button from the event system's current selection. With nothing selected, or
// something that is not a button, ChangeMassTo gets null and the row goes back to its unchosen
// look.
void UIManager::ChangeMass() {
    engine::GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    ChangeMassTo(selected ? selected->GetComponent<engine::Button>() : nullptr);
}

void UIManager::Start() {
    const Character* c = Character::instance.get();
    if (!c || !c->playerRb) return;
    for (auto& b : massButtons) {
        const engine::Text* t = kit::Caption(b.get());
        const auto kg = t ? engine::ParseFloat(t->text) : std::nullopt;
        // The caption is read as a number and compared exactly: a mass of 60 lights the button
        // whose caption parses to 60, while 60.5 would leave the row as the scene drew it.
        if (kg && *kg == c->playerRb->mass) TintChosenMass(b.get());
    }
}

// Resets the whole row first and colours the chosen button last, since that button is itself in
// the row. Null stops after the reset.
void UIManager::TintChosenMass(engine::Button* chosen) {
    for (auto& b : massButtons) {
        if (!b) continue;
        b->colors.normalColor = engine::Color::white();
        b->colors.highlightedColor = engine::Color::white();
        b->colors.selectedColor = engine::Color::white();
        b->colors.disabledColor = massLockedTint;
        if (auto* t = kit::Caption(b.get())) {
            t->color = engine::Color::black();
            t->fontStyle = engine::FontStyle::Normal;
        }
    }
    if (!chosen) return;
    // Colour channels run from 0 to 1: 0x58 is 88, and 88 / 255 gives about 0.345. The float
    // divisor matters, as integer division would make each channel 0.
    const engine::Color grey(0x58 / 255.f, 0x5E / 255.f, 0x55 / 255.f, 1);
    chosen->colors.normalColor = grey;
    chosen->colors.highlightedColor = grey;
    // A clicked button stays selected until the next click elsewhere: in the selected tint it
    // read white on white.
    chosen->colors.selectedColor = grey;
    // Locked during the dive, the chosen mass stays grey so its white caption can be read.
    chosen->colors.disabledColor = grey;
    if (auto* t = kit::Caption(chosen)) {
        t->color = engine::Color::white();
        t->fontStyle = engine::FontStyle::Bold;
    }
}

// The button's caption is itself the mass handed to the diver, so changing the text changes the
// physics.
void UIManager::ChangeMassTo(engine::Button* clicked) {
    TintChosenMass(clicked);
    if (auto* t = kit::Caption(clicked))
        if (auto* c = Character::instance.get()) c->UpdateMassValue(t->text);
    if (auto* g = Guide()) {
        if (massButtons.size() > 1) Lock(massButtons[1].get(), false);
        kit::Show(g->massClickI, false);
        kit::Show(g->heightClickI, true);
        Lock(heightIncreaseButton.get(), true);
    }
    kit::ReportStep(kMassChosen);
}

void UIManager::ChangeHeight() {
    // The slider's value is the index of a height record, cut towards zero: 2.9 picks record 2.
    // Without a slider, -1 fails the range test and the diver stays put, though the step is still
    // reported.
    float v = heightSlider ? heightSlider->value() : -1;
    int index = static_cast<int>(std::trunc(v));
    if (index >= 0 && index <= 4)
        if (auto* c = Character::instance.get())
            if (index < static_cast<int>(c->characterProperties.size()))
                StoreAndReflectValue(index, c->characterProperties[index].height);
    kit::ReportStep(kHeightChosen);
}

// `index` moves the diver and `height` feeds the readout, so both have to come from the same
// record.
void UIManager::StoreAndReflectValue(int index, float height) {
    if (auto* c = Character::instance.get()) c->SetMyPosition(index);
    if (heightValue) kit::SetText(heightValue.get(), engine::ShortestFloat(height) + " m");
}

void UIManager::IncreaseHeight() {
    // Just the slider is moved here; placing the diver and writing the readout belong to
    // ChangeHeight.
    if (heightSlider) heightSlider->set_value(heightSlider->value() + 1);
    kit::ReportStep(kHeightChosen);
    if (auto* g = Guide()) {
        kit::Show(g->heightClickI, false);
        Lock(heightIncreaseButton.get(), false);
        kit::Show(g->slowSpeedI, true);
        Lock(slowMotionButton.get(), true);
    }
}

void UIManager::DecreaseHeight() {
    if (heightSlider) heightSlider->set_value(heightSlider->value() - 1);
    kit::ReportStep(kHeightChosen);
}

void UIManager::Rewind() {
    // Each press slows time by a quarter: 1, 0.75, 0.5, 0.25. There 0.25 is not above 0.26, so
    // further presses change nothing and slow motion cannot reach the 0 that means paused.
    if (engine::Time::timeScale > 0.26f) engine::Time::timeScale -= 0.25f;
    if (auto* g = Guide()) {
        if (massButtons.size() > 1) Lock(massButtons[1].get(), false);
        Lock(slowMotionButton.get(), false);
        kit::Show(g->slowSpeedI, false);
        kit::Show(g->diveClickI, true);
        Lock(diveButton.get(), true);
    }
}

void UIManager::PlayPause() {
    // Flipped first, so everything below reads the new state.
    isPaused = !isPaused;
    engine::Image* img = playPauseButton ? playPauseButton->image() : nullptr;
    if (playPauseButton)
        kit::SetText(kit::Caption(playPauseButton.get()),
                     isPaused ? playCaption : pauseCaption);
    if (!isPaused) {
        if (img && pause) img->sprite = pause;
        if (AppManager::instance) AppManager::instance->gameState = States::Play;
        // Resuming goes back to full speed, whatever slow motion was set before the pause.
        engine::Time::timeScale = 1;
        if (auto* g = Guide()) {
            kit::Show(g->playGameI, false);
            kit::Show(g->resetGameI, true);
            Lock(resestButton.get(), true);
            Lock(playPauseButton.get(), false);
        }
        // The method is named by text, so renaming it means changing this string and its
        // registered name together.
        if (kit::AtStep(kImageShown)) Invoke("ShowContextualHelpForImage", 10);
    } else {
        if (img && play) img->sprite = play;
        if (AppManager::instance) AppManager::instance->gameState = States::Pause;
        engine::Time::timeScale = 0;
        if (auto* g = Guide()) {
            kit::Show(g->pauseGameI, false);
            kit::Show(g->playGameI, true);
        }
    }
    kit::ReportStepAtGate(kPaused);
}

void UIManager::ResetScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    // Reloading the scene does not touch the global time scale, which may still be 0 from a pause.
    engine::Time::timeScale = 1;
}

void UIManager::ShowContextualHelpForImage() { kit::ReportStep(kImageShown); }

}  // namespace PEKE
