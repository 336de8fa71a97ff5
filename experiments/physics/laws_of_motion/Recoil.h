#pragma once
// The third law's "Recoil of gun": a rifle, a rocket launcher and a tank, one shown at a time (the
// switcher animator's state says which: "RifleIdle", "LauncherIdle", "TankIdL"). Three buttons
// switch between them, Fire fires the one shown, and the launcher has a second fire button that
// fires it with its blast to the rear, which cuts the recoil. Each shot plays the weapon's recoil
// (its own animator's "Fire", or "FireRear" for the rear blast, with its flash) and writes the
// inference with the recoil velocity.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Button;
}  // namespace engine

namespace LawsOfMotion {

class Recoil : public Lab::Thin<Recoil, engine::Behaviour, "Recoil"> {
  public:
    static constexpr char kRifleIdle[] = "RifleIdle";
    static constexpr char kLauncherIdle[] = "LauncherIdle";
    static constexpr char kTankIdle[] = "TankIdL";

    engine::Ref<engine::GameObject> rifle, Tank, Launcher, MainPanel, mainParent;
    engine::Ref<engine::Button> rifleBtn, LauncherBtn, TankBtn, fireBtn, Fire2Btn;
    // The shots' sounds: the rifle's own source (on the rifle, which the sound button leaves to this
    // script: it is muted while the bench is quiet), and the tank's and the launcher's clips, played
    // in turn on `FireSound`.
    engine::Ref<engine::AudioSource> rifleFire, FireSound;
    std::shared_ptr<engine::AudioClip> TankFire, LauncherFire;
    // The tour's steps: the launcher's button, then Fire.
    int tourIndex = 0;

    void Start() override;
    void Update() override;
    void Rifle();
    void Launcher_();
    void Tanker();
    void Fire();
    void FireRPG2();
    // The state of the switcher (the weapon shown), "" without one.
    std::string checkActiveState() const;

  private:
    engine::Animator* Switcher() const;
    void Shoot(engine::GameObject* weapon, const std::string& state);
    void TourStep(engine::Button* done);
    void Sound(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace LawsOfMotion
