#pragma once
// The third law's "Jumping of man from a boat": a man stands on a floating boat beside a wooden
// platform. The student sets the man's size and the boat's size, may tie the boat with a chain, and
// presses Jump: the man jumps along a curved path onto the platform while the boat is pushed
// backwards (harder by a heavier man, less for a bigger boat), unless the chain holds it; the
// inference then explains the result.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/laws_of_motion/LabFrame.h"

namespace engine {
class Button;
class Slider;
class Toggle;
}  // namespace engine

namespace LawsOfMotion {

// The boat's push at the jump: k x p x p / b, with k 40 when the chain is on, 100 when it is off
// (p the man's size, b the boat's; a boat of size 0 takes no push).
float BoatPush(float p, float b, bool chained);
// B(t) = (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
engine::Vector3 CalculateQuadraticBezierPoint(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);

class JumpManager : public Lab::Thin<JumpManager, engine::Behaviour, "JumpManager"> {
  public:
    engine::Ref<engine::GameObject> Puppet, Target, jumpFinalPos, Boat, BoatBody, Rope, MainPanel, camera, mainParent;
    engine::Ref<engine::Toggle> RopeToggle;
    engine::Ref<engine::Slider> SliderPuppet, SliderBoat;
    engine::Ref<engine::Button> JumpButton;
    engine::Ref<engine::GameObject> point1;  // the jump's highest control point
    engine::Ref<engine::Component> ValuePuppet, ValueBoat;  // the two sizes' readouts
    bool BoatTied = false, jumpClicked = false;
    float scaleValx = 1;
    // The boat's mass and the water's drag (per second) on it.
    float boatMass = 20, waterDrag = 0.6f;
    float boatSpeed = 0;  // along x, negative backwards

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnValueChangeBoat();
    void OnValueChangePuppet();
    void Jump1();

  private:
    engine::Routine StartJump(engine::Vector3 from, engine::Vector3 to);
    engine::Routine LevelBoat();
};

}  // namespace LawsOfMotion
