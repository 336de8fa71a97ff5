#pragma once
// Small components the lab's scenes attach to single objects: an answer range check, clicks that
// close a formula pop-up or hide their own object, a render-order setting, a thrust test and an
// empty placeholder.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class InputField;
class Rigidbody;
}  // namespace engine

namespace Work_Power_And_Energy {

// Empties the answer field when its number is below 10 or above 3000.
class CheckAnswerValid : public Lab::Thin<CheckAnswerValid, engine::Behaviour, "CheckAnswerValid"> {
  public:
    engine::Ref<engine::InputField> answer;
    void valuecheck();
};

// A press of the primary button closes the formula pop-up (and tells the car experiment).
class CheckMouseClick : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Formulapopup;
    void Update() override;
};

// Removes any "Blocker" object, and a press of the primary button closes the formula pop-up.
class FormulaoffonClickcanvas : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Formulapopup;
    void Update() override;
};

// A press of the primary button hides this object.
class UiClick : public engine::Behaviour {
  public:
    void Update() override;
};

// Draws this object's material after the transparent queue (3002).
class NewBehaviourScript : public engine::Behaviour {
  public:
    void Start() override;
};

// While "Jump" is held, pushes the body forward with m_Thrust.
class Example : public engine::Behaviour {
  public:
    float m_Thrust = 200;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    void Start() override;
    void FixedUpdate() override;
};

class Goalpopup : public engine::Behaviour {};

// Empty components of the car scene's graphs.
class VsGraph : public engine::Behaviour {};
class FrictonGraphController : public engine::Behaviour {};
class KEGraphController : public engine::Behaviour {};

}  // namespace Work_Power_And_Energy
