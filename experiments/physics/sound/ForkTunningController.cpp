/*
 * Lets the student strike one of several tuning forks and watch the resulting wave. A strike
 * command stores hitIndex and triggers a hammer animation; the hammer's event handlers then play
 * the tone and, on completion, show the wave. Tone and wave are both picked from forkSize and
 * hitIndex, so strikes and fork changes are refused while hammerAnimRunning is set. Pausing and
 * the comparison graph both freeze the wave through its animator speed, and the Paused flag tells
 * the two apart.
 */
#include "experiments/physics/sound/ForkTunningController.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/sound/UIManager.h"

namespace Sound {

namespace {
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Gives null for an index outside the list, negative ones included, so callers can pass an index
// that matches no entry.
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void SortingOrderOf(engine::GameObject* o, int order) {
    if (!o) return;
    // The order belongs to the whole canvas, so whatever else is drawn on it moves forward or back
    // as well.
    if (auto* canvas = o->GetComponentInParent<engine::Canvas>()) canvas->sortingOrder = order;
}
}  // namespace

void ForkTunningController::Start() {
    instance = this;
    HideWaves();
    HideGraph();
    if (auto* ui = UIManager::instance.get()) {
        ui->SetActivityButtonSelected(kPlayground);
        ui->HideCameraDirectionControl();
        ui->HideResetButton();
    }
    showFork(0);
    SelectFork1();
}

void ForkTunningController::OnDisable() {
    // Leaving the playground mid-strike stops the hammer's swing before its end event: without
    // this every later strike and fork change would be refused.
    hammerAnimRunning = false;
    // The hammer is put back hanging at rest: its idle state writes no pose, so a swing cut short
    // left it held up in the air, pulled back, until the next strike.
    for (engine::GameObject* hammer : {hammerSlow.get(), hammerFast.get()}) {
        if (!hammer) continue;
        if (auto* a = hammer->GetComponent<engine::Animator>()) {
            a->ResetTrigger("start");
            a->Play("Idle", 0, 0);
        }
        hammer->transform()->SetLocalEulerAngles({0, 0, 0});
    }
    StopTone();
    // The comparison is the forks': left open, it stood over the park and the concept video.
    kit::Show(Graph, false);
    SortingOrderOf(Graph.get(), 0);
}

void ForkTunningController::SelectFork1() {
    if (auto* b = engine::GameObject::Find("Fork1")) engine::EventSystem::SetSelectedGameObject(b);
}

void ForkTunningController::OnUIUpdate(const std::string& command) {
    if (!gameObject()->activeInHierarchy()) return;
    const std::string c = Upper(command);
    if (c == "HITSOFTLY" || c == "HITHARDLY") {
        if (hammerAnimRunning) return;
        HideWaves();
        // Set before HitHammer, which chooses the hammer from it, and read again by PlayForkSFX
        // and ShowWave when the animation events arrive.
        hitIndex = c == "HITSOFTLY" ? 0 : 1;
        HitHammer();
    } else if (c == "SHOW_LAB_FORK_SMALL" || c == "SHOW_LAB_FORK_MEDIUM" || c == "SHOW_LAB_FORK_LARGE") {
        const int index = c == "SHOW_LAB_FORK_SMALL" ? 0 : c == "SHOW_LAB_FORK_MEDIUM" ? 1 : 2;
        const engine::GameObject* shown = At(forks, index);
        // Choosing the fork already on show is ignored, since showFork would stop its tone and
        // hide its wave.
        if (hammerAnimRunning || (shown && shown->activeSelf() && forkSize == index)) return;
        showFork(index);
    } else if (c == "PLAY") {
        PlayAnimation();
    } else if (c == "PAUSE") {
        PauseAnimation();
    } else if (c == "COMPAREGRAPH") {
        showGraph();
    } else if (c == "CLOSEGRAPH") {
        HideGraph();
    }
}

void ForkTunningController::ResetForTuningWindow() {
    SelectFork1();
    // Sent as a command, so it is subject to the same refusals: it does nothing mid-swing or when
    // the small fork is already showing. The tone, graph and waves are therefore cleared
    // separately below.
    OnUIUpdate("show_lab_fork_small");
    StopTone();
    // HideGraph restores the wave's speed only while waveAnimRunning holds, and HideWaves clears
    // that flag, so the graph goes first.
    HideGraph();
    HideWaves();
    if (auto* handler = UIEventHandler::instance.get()) handler->SetCameraViewFrontIn(0.01f);
}

void ForkTunningController::StopTone() {
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    if (source && source->isPlaying()) source->Stop();
}

bool ForkTunningController::Ringing() const {
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    // A tone held by PauseAnimation does not count as ringing, hence the separate check for a
    // paused source.
    return source && source->isPlaying() && !source->isPaused();
}

void ForkTunningController::HitHammer() {
    if (hammerAnimRunning) return;
    hammerAnimRunning = true;
    StopTone();
    // Index 0 is the soft strike with the slow hammer; index 1 is the hard strike with the fast
    // one.
    const bool hard = hitIndex != 0;
    kit::Show(hammerFast, hard);
    kit::Show(hammerSlow, !hard);
    engine::GameObject* hammer = hard ? hammerFast.get() : hammerSlow.get();
    if (auto* a = hammer ? hammer->GetComponent<engine::Animator>() : nullptr) a->SetTrigger("start");
}

void ForkTunningController::PlayForkSFX() {
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    // ShowWave uses the same index, so `sfx_fork` and `waves` must list their entries in the same
    // order. Without a matching clip the strike is silent, but its wave still appears.
    const int i = ForkWaveIndex(forkSize, hitIndex);
    if (!source || i < 0 || i >= static_cast<int>(sfx_fork.size())) return;
    source->set_clip(sfx_fork[static_cast<size_t>(i)]);
    source->Play();
}

void ForkTunningController::ShowWave() {
    waveIndex = ForkWaveIndex(forkSize, hitIndex);
    for (size_t i = 0; i < waves.size(); ++i) kit::Show(waves[i], static_cast<int>(i) == waveIndex);
    waveAnimRunning = true;
    Paused = false;
    kit::Show(PlayPause, true);
    // A new wave starts out running, so the pause button is the one offered.
    ShowPlayButton(false);
}

void ForkTunningController::ShowPlayButton(bool play) {
    if (!PlayPause) return;
    kit::Show(kit::BelowIfAny(PlayPause.get(), "PlayButton"), play);
    kit::Show(kit::BelowIfAny(PlayPause.get(), "PauseButton"), !play);
}

void ForkTunningController::HideWaves() {
    kit::ShowAll(waves, false);
    // With the flag cleared, play and pause commands are ignored until the next wave is shown.
    waveAnimRunning = false;
    kit::Show(PlayPause, false);
}

void ForkTunningController::showFork(int index) {
    StopTone();
    // Clamped so that forkSize always names one of the kForks sizes: -1 becomes 0, and anything
    // too large becomes the last one.
    forkSize = std::clamp(index, 0, kForks - 1);
    for (size_t i = 0; i < forks.size(); ++i) kit::Show(forks[i], static_cast<int>(i) == forkSize);
    HideWaves();
    const char* names[kForks] = {"Fork1", "Fork2", "Fork3"};
    // Marks the chosen fork's button and returns the others to the default sprite; a button that
    // is not found is passed over.
    for (int i = 0; i < kForks; ++i) {
        auto* o = engine::GameObject::Find(names[i]);
        auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
        if (image) image->sprite = i == forkSize ? buttonSelectedSprite : buttonDefaultSprite;
    }
}

// Reaches only the wave last chosen by ShowWave: 0 freezes its animation and 1 runs it at normal
// speed.
void ForkTunningController::SetWaveSpeed(float speed) {
    if (auto* w = At(waves, waveIndex))
        if (auto* a = w->GetComponent<engine::Animator>()) a->speed = speed;
}

void ForkTunningController::PauseAnimation() {
    if (!waveAnimRunning) return;
    Paused = true;
    // Paused rather than stopped, so that PlayAnimation can resume the tone where it was held.
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->Pause();
    ShowPlayButton(true);
    SetWaveSpeed(0);
}

void ForkTunningController::PlayAnimation() {
    if (!waveAnimRunning) return;
    Paused = false;
    if (auto* source = gameObject()->GetComponent<engine::AudioSource>()) source->UnPause();
    SetWaveSpeed(1);
    ShowPlayButton(false);
}

void ForkTunningController::showGraph() {
    // Freezes the wave without setting Paused, so HideGraph can tell this freeze from the
    // student's own pause. The tone is left as it is.
    if (waveAnimRunning && !Paused) SetWaveSpeed(0);
    SortingOrderOf(Graph.get(), 2);
    kit::Show(Graph, true);
}

void ForkTunningController::HideGraph() {
    // A wave the student had paused before opening the graph stays frozen when it closes.
    if (waveAnimRunning && !Paused) SetWaveSpeed(1);
    kit::Show(Graph, false);
    SortingOrderOf(Graph.get(), 0);
}

void HammerAnimationEvents::PlaySFX() {
    if (auto* f = fork.get()) f->PlayForkSFX();
}

void HammerAnimationEvents::onComplete() {
    if (auto* f = fork.get()) {
        // ShowWave reads forkSize and hitIndex, so it runs before the hammer is reported as
        // finished and new strikes or fork changes may alter them.
        f->ShowWave();
        f->SetHammerAnimation(false);
    }
}

void ForkAnimationEvents::onComplete() {
    if (auto* f = fork.get()) f->SetForkAnimation(false);
}

}  // namespace Sound
