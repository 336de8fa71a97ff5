#pragma once
// Gravitation: four cylinders, one each for the Earth, Mars, the Moon and space. Every 2 s a small
// ball is released at the top of each and moves under its place's gravity (its template's body and
// constant force); each ball goes after 8 s, or when it reaches the bottom. A sideways drag turns
// the set of cylinders round.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/forces/LabFrame.h"

namespace engine {
class Button;
class ConstantForce;
class Rigidbody;
}  // namespace engine

namespace forces {

class GravitationHandler : public Lab::Thin<GravitationHandler, engine::Behaviour, "GravitationHandler"> {
  public:
    engine::Ref<engine::GameObject> _obj_GravitationCylinders;
    engine::Ref<engine::GameObject> _obj_Earth_0, _obj_Mars_0, _obj_Moon_0, _obj_Space_0;  // the balls' parents
    engine::Ref<engine::GameObject> _obj_Earth_1, _obj_Mars_1, _obj_Moon_1, _obj_Space_1;  // release points
    engine::Ref<engine::GameObject> _obj_Earth_2, _obj_Mars_2, _obj_Moon_2, _obj_Space_2;  // templates
    float rotationSpeed = 10;
    bool isHiddenGravityCyliderContextualHelp = false;

    void OnEnable() override;
    void Update() override;
    engine::Routine StartForEarth(float countdownValue);
    engine::Routine StartForMars(float countdownValue);
    engine::Routine StartForMoon(float countdownValue);
    engine::Routine StartForSpace(float countdownValue);
    void SetSelectedButton(engine::Button* button, engine::Color color);
    // One turn of the set by a horizontal pointer movement (the drag's frame).
    void Turn(float mouseX);

  private:
    // The set's turn as the scene placed it: the tab opens on the four cylinders side by side again,
    // however a last visit left them.
    engine::Quaternion facing_;
    bool facingKnown_ = false;
    template <class Body>
    engine::Routine Release(engine::GameObject* parent, engine::GameObject* point, engine::GameObject* body,
                            float countdownValue);
};

// A released ball: gone 8 s after it came, or as soon as its place is hidden.
class GravityBody : public engine::Behaviour {
  public:
    engine::Routine StartDestroying(float countdownValue);
    void OnDisable() override;

  protected:
    // The random push of a ball that has its gravity: 2 N in its own axes, along a random direction.
    void Push();
};

// A ball of a place with gravity: its body and its constant force taken, the random push, its life.
class PushedBody : public GravityBody {
  public:
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::ConstantForce> gravity;
    void OnEnable() override;
};
class EarthGravitation : public Lab::Thin<EarthGravitation, PushedBody, "EarthGravitation"> {};
class MarsGravitation : public Lab::Thin<MarsGravitation, PushedBody, "MarsGravitation"> {};
class MoonGravitation : public Lab::Thin<MoonGravitation, PushedBody, "MoonGravitation"> {};
class SpaceGravitation : public Lab::Thin<SpaceGravitation, GravityBody, "SpaceGravitation"> {
  public:
    void OnEnable() override;
};

// The bottom of a cylinder: a ball that reaches it is gone.
class GravitationBasedController
    : public Lab::Thin<GravitationBasedController, engine::Behaviour, "GravitationBasedController"> {
  public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace forces
