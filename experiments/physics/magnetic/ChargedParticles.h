#pragma once
// The motion of charged particles: a board stands for a region of magnetic field; the student picks
// an electron, a proton or a neutron, launches it from outside or inside the field, and flips the
// board to reverse the field. The electron and the proton bend to opposite sides, both the other way
// on the board's back face; the neutron goes straight.
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/magnetic/LabFrame.h"

namespace Magnetic {

inline constexpr const char* kChargedParticlesConclusion =
    "Proton and Electron move in the opposite direction due to their opposite charges. However, Neutron "
    "being chargeless passes straight through the magnetic field region.";

enum class Particle { Electron, Proton, Neutron };
// The path state a launch (1: from outside the field, 2: from inside) plays on the board's face.
std::string PathState(Particle particle, int launch, bool boardFlipped);

class MotionChardeController
    : public Lab::Thin<MotionChardeController, engine::Behaviour, "MotionChardeController"> {
  public:
    engine::Ref<engine::GameObject> Electron, Proton, Neutron, Board, GizmoFront, GizmoBack;
    engine::Ref<engine::GameObject> E_option1, E_option2, P_option1, P_option2, N_option1, N_option2;
    bool boardFliped = false;
    bool electron = false, proton = false, neutron = false;
    bool eop1 = false, eop2 = false, pop1 = false, pop2 = false, nop1 = false, nop2 = false;
    bool endd = false, click = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ElectronShowEvent();
    void ProtonShowEvent();
    void NeutonShowEvent();
    void EOption1Event() { Launch(Particle::Electron, 1); }
    void EOption2Event() { Launch(Particle::Electron, 2); }
    void POption1Event() { Launch(Particle::Proton, 1); }
    void POption2Event() { Launch(Particle::Proton, 2); }
    void NOption1Event() { Launch(Particle::Neutron, 1); }
    void NOption2Event() { Launch(Particle::Neutron, 2); }
    void flipboardevent(const std::string& side);
    // The tour's first link: the particle panel with the electron button's hint.
    void StartMethod();
    void end();
    void ConclutionMe();
    void reset();

  private:
    void Launch(Particle particle, int launch);
    void Choose(Particle particle);
    engine::Routine After(float seconds, void (MotionChardeController::*step)());
};

// The particle and flip buttons: each publishes its event; the flip says "on", "off", "on", ...
class MotionChargedPressed
    : public Lab::Thin<MotionChargedPressed, engine::Behaviour, "MotionChargedPressed"> {
  public:
    bool click = false;
    void electronClicked() { EventManager::TriggerEvent("ElectronButonClicked", std::string("kk")); }
    void ProtonClicked() { EventManager::TriggerEvent("ProtonButonClicked", std::string("kk")); }
    void NeutonClicked() { EventManager::TriggerEvent("NeutonButonClicked", std::string("kk")); }
    void Flip();
};

}  // namespace Magnetic
