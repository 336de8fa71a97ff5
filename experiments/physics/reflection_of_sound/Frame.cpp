#include "experiments/physics/reflection_of_sound/Frame.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "experiments/kit/common/BenchClock.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/reflection_of_sound/Camera.h"
#include "experiments/physics/reflection_of_sound/Echo.h"
#include "experiments/physics/reflection_of_sound/Hall.h"
#include "experiments/physics/reflection_of_sound/Sonar.h"
#include "experiments/physics/reflection_of_sound/Tour.h"

namespace ReflectionOfSound {

void Tint(engine::GameObject* button, engine::Color colour) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->color = colour;
}

void Lock(engine::GameObject* control, bool locked) {
    if (!control) return;
    if (auto* s = control->GetComponent<engine::Selectable>()) s->interactable = !locked;
}

// ---- the activities ----

void SoundReflectionTypes::Start() { isEcho = true; }

void SoundReflectionTypes::DisableAllSelected() {
    if (auto* bench = UIManangerReflectionofSound::instance.get()) bench->ResetScene();
    isEcho = isReverberation = isSonar = false;
    for (auto* o : {echoObject.get(), reverberationObject.get(), sonarObject.get(), echoUICanvas.get(),
                    reverberationUICanvas.get(), sonarUICanvas.get()})
        kit::Show(o, false);
    engine::Color off = UIManangerReflectionofSound::instance ? UIManangerReflectionofSound::instance->unClickColor
                                                               : engine::Color{1, 1, 1, 1};
    for (auto* b : {echoButton.get(), reverberationButton.get(), sonarButton.get()}) Tint(b, off);
}

void SoundReflectionTypes::Choose(bool& flag, engine::GameObject* set, engine::GameObject* screen,
                                  engine::GameObject* button) {
    flag = true;
    kit::Show(set, true);
    kit::Show(screen, true);
    if (auto* bench = UIManangerReflectionofSound::instance.get()) Tint(button, bench->clickColor);
}

// Which side views an activity offers. A view with nothing to show keeps its name, greyed by its
// locked button: two buttons reading "X" looked like ways to close something.
static void ViewButtons(bool left, bool right, bool top) {
    auto* views = CameraSwitchReflectionSound::instance.get();
    if (!views) return;
    auto set = [](engine::Button* b, bool on, const char* caption, const char* lockedCaption) {
        if (!b) return;
        b->interactable = on;
        if (auto* go = b->gameObject()) kit::SetText(kit::FindTextComponent(go), on ? caption : lockedCaption);
    };
    set(views->leftButton.get(), left, "Left", "Left");
    set(views->rightButton.get(), right, "Under water", "Right");
    set(views->topButton.get(), top, "Top", "Top");
}

void SoundReflectionTypes::EchoSelected() {
    DisableAllSelected();
    Choose(isEcho, echoObject.get(), echoUICanvas.get(), echoButton.get());
    ViewButtons(false, false, true);
    if (auto* views = CameraSwitchReflectionSound::instance.get()) views->FrontView();
}

void SoundReflectionTypes::ReverberationSelected() {
    DisableAllSelected();
    Choose(isReverberation, reverberationObject.get(), reverberationUICanvas.get(), reverberationButton.get());
    ViewButtons(false, false, false);
    if (auto* views = CameraSwitchReflectionSound::instance.get()) views->FrontView();
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->ReverberationChosen();
}

void SoundReflectionTypes::SonarSelected() {
    DisableAllSelected();
    Choose(isSonar, sonarObject.get(), sonarUICanvas.get(), sonarButton.get());
    ViewButtons(false, true, true);
    if (auto* views = CameraSwitchReflectionSound::instance.get()) views->FrontView();
    if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->SonarChosen();
}

// ---- the bench ----

void UIManangerReflectionofSound::Start() { ShowSpeed(); }

void UIManangerReflectionofSound::ShowSpeed() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Speed x %.2f", engine::Time::timeScale);
    kit::SetText(speedText.get(), buf);
}

void UIManangerReflectionofSound::ResetScene() {
    kit::BenchClock::Run();
    ShowSpeed();
    auto* kinds = SoundReflectionTypes::instance.get();
    auto* tour = InstructionReflectionOfSoundData::instance.get();
    if (kinds && kinds->isEcho) {
        if (auto* c = CharacterYelling::instance.get()) c->ResetEcho();
        if (tour) tour->EchoReset();
    } else if (kinds && kinds->isReverberation) {
        if (auto* c = ReverberationCharacterYelling::instance.get()) c->ResetReverberation();
        if (tour) tour->HallReset();
    } else if (kinds && kinds->isSonar) {
        if (auto* s = ShipController::instance.get()) s->ResetSonar();
        if (tour) tour->SonarReset();
    }
    // One restart pending at a time, however often Reset is pressed.
    CancelInvoke("ResetContextualHelp");
    Invoke("ResetContextualHelp", 1);
}

void UIManangerReflectionofSound::ResetContextualHelp() {
    auto* kinds = SoundReflectionTypes::instance.get();
    if (!kinds) return;
    int at = kit::GuidanceCounter();
    if (at < 0) return;
    // The guidance follows the live activity to its first step, also from another activity's steps:
    // left in the echo's steps, the sonar asked to "Press Top to look down on the ground", which its
    // own top view never answers. Run past its last step, the guidance stays done in the echo and the
    // hall; the sonar's reset takes it back to the sonar's first step, as it always did.
    const bool inSteps = at <= kit::StepIndex(kFormula);
    if (kinds->isEcho && inSteps) {
        kit::JumpToStep(kShoutFirst);
    } else if (kinds->isReverberation && inSteps) {
        kit::JumpToStep(kSoftWalls);
    } else if (kinds->isSonar) {
        kit::JumpToStep(kUnderWater);
    }
}

void UIManangerReflectionofSound::PlayPuaseScene() {
    const bool wasPaused = !kit::BenchClock::TogglePause(isPause);
    auto* kinds = SoundReflectionTypes::instance.get();
    engine::GameObject* button = kinds && kinds->isSonar ? playPauseButtonSonar.get() : playPauseButton.get();
    if (button) kit::SetText(kit::FindTextComponent(button), wasPaused ? pauseCaption : playCaption);
    // Both buttons tell the same state: a switch of activity while paused must not show "Pause".
    engine::GameObject* other = button == playPauseButton.get() ? playPauseButtonSonar.get() : playPauseButton.get();
    if (other) kit::SetText(kit::FindTextComponent(other), wasPaused ? pauseCaption : playCaption);
    ShowSpeed();
}

void UIManangerReflectionofSound::Slowspeed() {
    if (isPause) return;  // a slowed bench that is paused would wake up at a speed the student never chose
    const bool slowed = kit::BenchClock::SlowDown();
    ShowSpeed();
    if (slowed)
        if (auto* tour = InstructionReflectionOfSoundData::instance.get()) tour->SlowedDown();
}

void UIManangerReflectionofSound::FastSpeed() {
    if (isPause) return;
    kit::BenchClock::FastForward();
    ShowSpeed();
}

void UIManangerReflectionofSound::SoundPlayMute() {
    bool wasMuted = isSoundMute;
    isSoundMute = !isSoundMute;
    if (soundMuteButton) kit::SetText(kit::FindTextComponent(soundMuteButton.get()), wasMuted ? soundOnCaption
                                                                                                 : soundOffCaption);
    if (auto* ship = ShipController::instance.get()) {
        if (ship->sonarAudio) ship->sonarAudio->set_volume(wasMuted ? 0.5f : 0.f);
        kit::Show(ship->bgHighlightImage, false);
    }
    kit::ReportStep(kSonarSound);
}

}  // namespace ReflectionOfSound
