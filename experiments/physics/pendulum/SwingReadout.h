#pragma once
// Two small parts of the benches. `PendulumBehaviour` shows a pendulum's swinging angle (0..90
// degrees either side, negative to the left) on a 3D text beside the bob and on a screen text,
// every frame; a bob at rest reads 0. `RotateOnDrag` turns its object with the pointer while a press on it lasts (the orbit
// camera rests meanwhile): the cradle turned round on its base.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/pendulum/LabFrame.h"

namespace Pendulum {

class PendulumBehaviour : public Lab::Thin<PendulumBehaviour, engine::Behaviour, "PendulumBehaviour"> {
  public:
    engine::Ref<engine::Component> text, ab;  // the 3D text and the screen text
    engine::Ref<engine::GameObject> pivot;     // turns about z
    float curangle = 0;

    void Update() override;
    // The pivot's turn about z (0..360) as the swing's angle, -90..90.
    static float CalculateAngle(float theta);
    static std::string Caption(float angle);
};

class RotateOnDrag : public Lab::Thin<RotateOnDrag, engine::Behaviour, "RotateOnDrag"> {
  public:
    float _sensitivity = 0.4f;  // degrees per pixel
    bool x = false, y = true, z = false;
    bool invert = false;
    bool MouseScriptToggle = true;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    // The turn for a pointer movement: (dx + dy) x sensitivity on each axis turned about, or
    // (dx - dy) inverted.
    engine::Vector3 TurnFor(engine::Vector3 offset) const;
    bool rotating() const { return _isRotating; }

  private:
    engine::Vector3 _mouseReference;
    bool _isRotating = false;
};

}  // namespace Pendulum
