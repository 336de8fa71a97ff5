/*
 * Runs a recoil demonstration for three weapons, with the current state name of the switcher
 * animator as the only record of which one is shown. The button handlers read that name to decide
 * whether a switch is allowed, and Fire reads it to pick the text, animation and sound. Update
 * reads it too, and sets which buttons can be pressed. In the tour Update leaves the buttons
 * alone, and TourStep moves on only when the awaited button is pressed: the launcher's, then Fire.
 */
#include "experiments/physics/laws_of_motion/Recoil.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace LawsOfMotion {

namespace {
// The velocities in these four texts are fixed wording; no code here measures or computes them, so
// a changed animation needs its text changed by hand.
constexpr char kRifleInference[] =
    "<b>Inference</b> \n\nWhen the bullet is fired from the gun, both the gun and the bullet apply equal and opposite "
    "force on each other, hence the gun experiences a recoil.\n\nRecoil velocity of Machine Gun: 2m/s.";
constexpr char kLauncherInference[] =
    "<b>Inference</b> \n\nWhen a projectile is fired from the rocket-launcher, both objects apply equal and opposite "
    "force on each other, hence the weapon experiences a recoil.\n\nRecoil velocity of rocket launcher: 2.5m/s.";
constexpr char kTankInference[] =
    "<b>Inference</b> \n\nWhen a shell is fired from the tank, both the tank and the shell apply equal and opposite "
    "force on each other, hence the tank experiences a recoil.\n\nRecoil velocity of Tank : 4.2 m/s.";
constexpr char kRearBlastInference[] =
    "<b>Inference</b> \n\nWhen a projectile is fired from the rocket-launcher, both objects apply equal and opposite "
    "force on each other. A significant impact of this force gets absorbed by propelling blast to the rear, hence the "
    "weapon experiences smaller recoil.\n\nRecoil veloicty of rocket launcher with fire on rear: 0.5 m/s.";
}  // namespace

engine::Animator* Recoil::Switcher() const { return gameObject()->GetComponent<engine::Animator>(); }

// Without an animator the empty string equals none of the three idle names, so switching and Fire
// do nothing and Update leaves the buttons as they are.
std::string Recoil::checkActiveState() const {
    engine::Animator* a = Switcher();
    return a ? a->GetCurrentAnimatorStateInfo(0).name : "";
}

void Recoil::Start() {
    if (Controller* c = Controller::instance.get()) kit::Show(c->MainCameraObject(), false);
    kit::Show(MainPanel, true);
    if (Fire2Btn) kit::Show(Fire2Btn->gameObject(), false);
    if (TourOn()) {
        tourIndex = 0;
        // The step list must hold the same buttons in the same order as the one in TourStep, since
        // tourIndex counts through both.
        ShowTourStep({LauncherBtn.get(), fireBtn.get()}, tourIndex);
        for (engine::Button* b : {rifleBtn.get(), TankBtn.get(), Fire2Btn.get()})
            if (b) b->interactable = false;
    }
}

void Recoil::Update() {
    // Tested every frame, not only in Start, so a main camera turned on later goes off again; the
    // activeSelf test skips the call when it is already off.
    if (Controller* c = Controller::instance.get())
        if (engine::GameObject* main = c->MainCameraObject(); main && main->activeSelf()) main->SetActive(false);
    if (rifleFire) {
        AudioMAnager* audio = AudioMAnager::Find();
        // A true flag mutes the rifle; with no audio manager the source stays audible.
        rifleFire->mute = audio && audio->sound;
    }
    if (TourOn()) return;  // the tour leaves the buttons as it set them
    // The two other weapons' buttons are live; the rear-blast button only for the launcher.
    const std::string state = checkActiveState();
    // The names are compared exactly, so the constants must match the animator's states. With
    // "LauncherIdle" the rifle and tank buttons become live, the launcher's own is locked and the
    // rear-blast button appears.
    const bool rifleShown = state == kRifleIdle, launcherShown = state == kLauncherIdle, tankShown = state == kTankIdle;
    if (!rifleShown && !launcherShown && !tankShown) return;  // a switch in progress
    if (rifleBtn) rifleBtn->interactable = !rifleShown;
    if (LauncherBtn) LauncherBtn->interactable = !launcherShown;
    if (TankBtn) TankBtn->interactable = !tankShown;
    if (Fire2Btn) kit::Show(Fire2Btn->gameObject(), launcherShown);
}

void Recoil::TourStep(engine::Button* done) {
    if (!TourOn()) return;
    const std::vector<engine::Selectable*> steps = {LauncherBtn.get(), fireBtn.get()};
    // The range test comes first because it guards the index. At index 0 a press of Fire is
    // ignored; the launcher's button gives 1, then Fire gives 2, which equals the list size and
    // ends the tour.
    if (tourIndex >= static_cast<int>(steps.size()) || steps[tourIndex] != done) return;
    ShowTourStep(steps, ++tourIndex);
    if (tourIndex >= static_cast<int>(steps.size())) {
        if (Fire2Btn) kit::Show(Fire2Btn->gameObject(), false);
        EventManager::TriggerEvent("instructionEnd", std::string(kRecoilOfGun));
    }
}

void Recoil::Rifle() {
    const std::string s = checkActiveState();
    // The trigger is set only from another weapon's idle state, so a press during a switch, or
    // with the rifle already shown, leaves no trigger behind.
    if (s == kLauncherIdle || s == kTankIdle)
        if (engine::Animator* a = Switcher()) a->SetTrigger("ToRifle");
}

void Recoil::Launcher_() {
    TourStep(LauncherBtn.get());
    const std::string s = checkActiveState();
    if (s == kRifleIdle || s == kTankIdle)
        if (engine::Animator* a = Switcher()) a->SetTrigger("ToLauncher");
}

void Recoil::Tanker() {
    TourStep(TankBtn.get());
    const std::string s = checkActiveState();
    if (s == kLauncherIdle || s == kRifleIdle)
        if (engine::Animator* a = Switcher()) a->SetTrigger("ToTank");
}

void Recoil::Shoot(engine::GameObject* weapon, const std::string& state) {
    if (!weapon) return;
    if (auto* a = weapon->GetComponent<engine::Animator>()) a->Play(state);
}

void Recoil::Sound(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!FireSound || !clip || !FireSound->isActiveAndEnabled()) return;  // switched off by the sound button
    FireSound->set_clip(clip);
    FireSound->Play();
}

void Recoil::Fire() {
    // Read once, so that the text, the animation and the sound belong to the same weapon.
    const std::string s = checkActiveState();
    if (s == kRifleIdle) {
        WriteInference("Gun", kRifleInference, 3);
        Shoot(rifle.get(), "Fire");
        if (rifleFire) rifleFire->Play();
    } else if (s == kLauncherIdle) {
        WriteInference("Rocket Launcher", kLauncherInference, 1);
        Shoot(Launcher.get(), "Fire");
        Sound(LauncherFire);
    } else if (s == kTankIdle) {
        WriteInference("Tank", kTankInference, 1);
        Shoot(Tank.get(), "Fire");
        Sound(TankFire);
    }
    TourStep(fireBtn.get());
}

void Recoil::FireRPG2() {
    // This shot also counts as the tour's Fire step. The state is not tested here: outside the
    // tour, Update shows the button only in the launcher's idle state.
    TourStep(fireBtn.get());
    WriteInference("Rocket Launcher", kRearBlastInference, 1);
    Shoot(Launcher.get(), "FireRear");
    Sound(LauncherFire);
}

}  // namespace LawsOfMotion
