#pragma once
// The "Playground" bench: a block of mass m on a floor of cement, granite, a water film or grease,
// pulled by a rope (F > 0) or pushed by a hand (F < 0) at theta above the horizontal. Each physics
// step computes N = 10 m - F sin(theta) and f = mu_s N, shows F, F cos(theta), F sin(theta), N and
// f, and pushes the block's body on when the part along the floor beats the friction (or up when
// the pull's upward part beats the weight). The 3D and 2D free-body arrows follow the force.
// `ForceController` watches the block leave its start and offers the reset;
// `InstructionControllerPlayground` is the bench's part of the guided tour.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/static_kinetic_friction/Cards.h"
#include "experiments/physics/static_kinetic_friction/FrictionMath.h"
#include "experiments/physics/static_kinetic_friction/LabFrame.h"

namespace engine {
class BoxCollider;
class Button;
class Rigidbody;
class Slider;
}  // namespace engine

namespace Static_Kinetic_Friction {

struct PlaygroundSurface {
    float staticMu, kineticMu;
    std::vector<int> overlays;  // the floor overlays shown
};
// [0] cement, [1] granite, [2] water, [3] grease.
PlaygroundSurface PlaygroundSurfaceOf(int index);

class PlaygroundController
    : public Lab::Thin<PlaygroundController, engine::Behaviour, "PlaygroundController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> SlabsGO;
    cards::Buttons AllButtons;  // [0..3] surfaces, [4] free body, [5] reset, [6] mass lock, [7] angle lock
    cards::Sliders Allslider;   // [0] mass, [1] angle, [2] force
    engine::Ref<engine::GameObject> Block;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::GameObject> Rope, RF, LF;  // the rope, the pulling hand, the pushing hand
    float Mass = 50, angle = 0, force = 0, f = 0, N = 0;
    float co_static = 0, co_kinetic = 0;
    bool liftup = false, liftdown = false, arrowOn = false;
    engine::Ref<engine::GameObject> Righyaroow;
    std::vector<engine::Ref<engine::GameObject>> PullFreeBody, PushFreebody;
    engine::Ref<engine::GameObject> TwoDpanel, TwoDpull, TwoDPush, pullForce, pushForce;
    engine::Ref<engine::Component> TextForce, TextCos, Fsin, Nu, Fu, at, theata;
    float extraforce = 398;
    float arrowFull = 1250;    // the force the 3D arrows are scaled against
    float arrowLength = 0.3f;  // their length up to 0.3 of it
    int surface = 0;

    // The block's poses: on the floor, and stood against the wall at 90 degrees.
    engine::Vector3 floorPosition{-3.119f, 1.939946f, -15.073f}, floorRotation{90, 0, -90};
    engine::Vector3 resetPosition{-3.119f, 1.97f, -15.073f};
    engine::Vector3 wallPosition{-2.626f, 1.974856f, -15.075f}, wallRotation{180, -90, -180};
    float blockScale = 2.32372f;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    void Cement() { ChooseSurface(0); }
    void Granate() { ChooseSurface(1); }
    void Water() { ChooseSurface(2); }
    void Greese() { ChooseSurface(3); }
    void rrset();
    void SetMassOfblock();
    void SetAngle();
    void setForce();
    void SetMassOfblockInstruction();
    void SetAngleInstruction();
    void setForceInstruction();
    void allArrowActive();

    const PlaygroundForces& last() const { return last_; }

  private:
    void ChooseSurface(int index);
    void TurnForce();
    void WriteReadouts();
    bool TourOn() const;
    void PlaceBlock(engine::Vector3 pos, engine::Vector3 euler);
    PlaygroundForces last_;
};

// Watches the block leave its start zone (x outside -3.2 .. -2.626, or lifted above 1.98): once per
// reset, outside the tour, the force slider locks and the reset hint offers to start again.
class ForceController : public Lab::Thin<ForceController, engine::Behaviour, "ForceController"> {
  public:
    engine::Ref<engine::Rigidbody> rb;
    bool doonce = false;
    float minX = -3.2f, maxX = -2.626f, maxY = 1.98f;
    void Update() override;
};

class InstructionControllerPlayground
    : public Lab::Thin<InstructionControllerPlayground, engine::Behaviour, "InstructionControllerPlayground"> {
  public:
    int count = 1;
    cards::Cards instructions;
    cards::Buttons Allbuttons;
    cards::Sliders allSliders;  // [0] mass, [1] angle, [2] force

    void Start() override;
    void Eventoccurs();
    void InstructionoffNO(int n) { cards::HideCard(instructions, n); }
    void AllbutonandSlideroff() { cards::LockAll(Allbuttons, allSliders); }
    void Countplus() { ++count; }
    void tapA();
    void tapB();
};

}  // namespace Static_Kinetic_Friction
