#pragma once
// A pendulum of the lab: the object turns about its own z axis at its pivot, the string (a holder
// stretched to the length) and the bob (at `PivotForBob`, the string's lower end) hang from it. It
// swings under its own gravity (`setGravity`), damped by its friction, on every physics step. The
// student presses the bob and drags it round the pivot: the bob follows the pointer in the swing's
// plane (up to 90 degrees either side), held still, and swings from there when let go; with
// `DragBoth` the other pendulum of the bench is held at the same angle and let go with it. The
// length, mass and friction sliders act on it when `ToggleConstraints` is set.
//
// `TrailMoment` is the period trace: a trail that follows the bob, lifted a little at each turning
// point so that the two halves of a swing lie apart, cleared after every full oscillation so that
// it shows the last one.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/pendulum/LabFrame.h"
#include "experiments/physics/pendulum/Swing.h"

namespace engine {
class Slider;
class TrailRenderer;
}  // namespace engine

namespace Pendulum {

class PendulumController : public Lab::Thin<PendulumController, engine::Behaviour, "PendulumController"> {
  public:
    engine::Ref<engine::Slider> LengthSlider, MassSlider, FrictionSlider;
    engine::Ref<engine::GameObject> StringHolder;  // stretched along y to the length
    engine::Ref<engine::GameObject> PivotForBob;   // the string's lower end; holds the bob
    engine::Ref<engine::GameObject> Bob;           // scaled by the mass
    engine::Ref<PendulumController> SecondPendulum;
    bool ToggleConstraints = false;
    bool DragBoth = false;
    bool draggable = true;           // the student may drag it (a wave's pendulums are moved by their bench)
    bool MouseScriptToggle = true;   // the orbit camera rests while the bob is dragged
    engine::Vector3 setGravity{0, -9.8f, 0};
    float length = 1;        // metres
    float drag = 0;          // per second
    float maxAngle = 90;     // the drag's limit either side
    float lengthPerStep = 10;  // the length slider's steps per metre

    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    void ChangeLength(float metres);
    void ChangeMass(float value);
    void ChangeFriction(float value);
    void SetGravity(float g);

    // Held still at `angle` degrees (a bench's slider, the drag); Release lets it swing from there.
    void Hold(float angle);
    void Release();
    // Back at rest, hanging straight down.
    void ResetSwing();

    float gravity() const { return -setGravity.y; }
    float angle() const { return swing_.angle; }
    float angularSpeed() const { return swing_.speed; }
    // The bob's speed along its path, m/s.
    float BobSpeed() const;
    bool held() const { return held_; }
    bool beingDragged() const { return dragging_; }
    // Whether the student has dragged it since it was made, and how many times it was let go.
    bool WasDragged() const { return dragged_; }
    int Releases() const { return releases_; }
    // The period measured on the swing: the time between two passes of the lowest point in the
    // same direction (0 until it has swung once through).
    float MeasuredPeriod() const { return measured_; }

  private:
    void Apply();
    float PointerAngle() const;
    Swing swing_;
    bool held_ = false, dragging_ = false, dragged_ = false;
    int releases_ = 0;
    float sinceCrossing_ = -1, measured_ = 0;
};

class TrailMoment : public Lab::Thin<TrailMoment, engine::Behaviour, "TrailMoment"> {
  public:
    engine::Ref<PendulumController> String;  // the pendulum traced
    float lift = 0.015f;                     // metres raised at each turning point
    int TrailCounter = 0;                    // turning points since the trace began
    bool Right = false, Left = false;        // the side of the trace's first swing

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    // A new trace from where the bob is now.
    void Restart();
    int Traces() const { return traces_; }

  private:
    engine::TrailRenderer* Trail() const;
    float lastSpeed_ = 0;
    int traces_ = 0;
};

}  // namespace Pendulum
