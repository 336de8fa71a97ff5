#pragma once
#include <vector>
// Small components the lab's scenes attach to single objects: an answer range check, clicks that
// close a formula pop-up or hide their own object, a render-order setting, a thrust test, the
// note shown while no experiment is open and an empty placeholder.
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
class CheckMouseClick : public Lab::Thin<CheckMouseClick, engine::Behaviour, "CheckMouseClick"> {
  public:
    engine::Ref<engine::GameObject> Formulapopup;
    void Update() override;
};

// Removes any "Blocker" object, and a press of the primary button closes the formula pop-up.
class FormulaoffonClickcanvas
    : public Lab::Thin<FormulaoffonClickcanvas, engine::Behaviour, "FormulaoffonClickcanvas"> {
  public:
    engine::Ref<engine::GameObject> Formulapopup;
    void Update() override;
};

// A press of the primary button hides this object.
class UiClick : public Lab::Thin<UiClick, engine::Behaviour, "UiClick"> {
  public:
    void Update() override;
};

// Draws this object's material after the transparent queue (3002).
class NewBehaviourScript : public Lab::Thin<NewBehaviourScript, engine::Behaviour, "NewBehaviourScript"> {
  public:
    void Start() override;
};

// While "Jump" is held, pushes the body forward with m_Thrust.
class Example : public Lab::Thin<Example, engine::Behaviour, "Example"> {
  public:
    float m_Thrust = 200;
    engine::Ref<engine::Rigidbody> m_Rigidbody;
    void Start() override;
    void FixedUpdate() override;
};

// Shows `note` while the lab has no experiment open and no tour running: the lab then opens on
// what to do, not on an empty sky. The camera's `views` and `zooms` wait meanwhile: with no bench
// there was only the sky to look at, each view alike. An experiment's opening shows its own view
// buttons (the quiz has none); the tour's camera lesson gets both back.
class IdleNote : public Lab::Thin<IdleNote, engine::Behaviour, "IdleNote"> {
  public:
    engine::Ref<engine::GameObject> note, views;
    std::vector<engine::Ref<engine::GameObject>> zooms;
    void Update() override;
};

class Goalpopup : public Lab::Thin<Goalpopup, engine::Behaviour, "Goalpopup"> {};

// Empty components of the car scene's graphs.
class VsGraph : public Lab::Thin<VsGraph, engine::Behaviour, "VsGraph"> {};
class FrictonGraphController
    : public Lab::Thin<FrictonGraphController, engine::Behaviour, "FrictonGraphController"> {};
class KEGraphController : public Lab::Thin<KEGraphController, engine::Behaviour, "KEGraphController"> {};

}  // namespace Work_Power_And_Energy
