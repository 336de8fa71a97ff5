#pragma once
// The collision theory bench: molecules in a beaker react as an animation for the case the student
// picks (control, catalyst, concentration, surface area, temperature; the last three increased or
// decreased), after the reactants are poured; the case's rate bar and the canvas's time show how
// fast. No values are measured: the cases are animations chosen by name.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace engine {
class Animator;
class Button;
class BoxCollider;
class Dropdown;
class MeshOutline;
}  // namespace engine

namespace framework {
class InstructionsManager;
}

namespace CK {

class InteractiononBeaker;

class Experiment1_3Controller
    : public Lab::Thin<Experiment1_3Controller, engine::Behaviour, "Experiment1_3Controller"> {
  public:
    engine::Ref<engine::Animator> Molecules, anim, canvas;
    std::string currentstaename, anim_State, anim_pour_state, idel_state;
    std::vector<engine::Ref<engine::GameObject>> LINES;
    engine::Ref<InteractiononBeaker> interactiononBeaker;
    std::vector<engine::Ref<engine::GameObject>> Moleculess;
    engine::Ref<engine::GameObject> blackboard;
    engine::Ref<engine::GameObject> Heat, Cool;
    engine::Ref<engine::Animator> pipet;

    void Awake() override;
    void Default();
    void Defaulttt();
    void ChangeaniminBeaker();
    void StartMoleculesreaction();
    void Heateron();
    void CooloN();
};

class Experiment1_3UIController
    : public Lab::Thin<Experiment1_3UIController, engine::Behaviour, "Experiment1_3UIController"> {
  public:
    enum state { CONTROL, CATALYST, CONCENTRATION, SURFACEAREA, TEMPERATURE };

    int State = CONTROL;
    engine::Ref<Experiment1_3Controller> experiment1_3Controller;
    engine::Ref<engine::Dropdown> tMP_Dropdown;
    std::vector<engine::Ref<engine::GameObject>> INC_DREC;
    engine::Ref<engine::Button> Run, increment, decrement;
    bool isIncrease = false;
    bool doonce = false;

    void Update() override;
    void DropdownValueChanges();
    void Increment_Decrement(const std::string& i_d);
    void Instruction_Increment_Decrement(const std::string& i_d);
    void RunExperiment();
    void RunExperimentInstruction();

  private:
    void Direction(const std::string& i_d, bool card);
    void Start_(bool report);
};

class InteractiononBeaker : public Lab::Thin<InteractiononBeaker, engine::Behaviour, "InteractiononBeaker"> {
  public:
    engine::Ref<engine::MeshOutline> outline;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Experiment1_3Controller> experiment1_3Controller;
    engine::Ref<Experiment1_3UIController> experiment1_3UIController;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDownInstruction();
    void StartOnMouseDown();
    void run();

  private:
    void Pour(bool card);
};

class CheckanimAnimation : public Lab::Thin<CheckanimAnimation, engine::Behaviour, "CheckanimAnimation"> {
  public:
    engine::Ref<engine::Animator> Molecules;
    std::vector<engine::Ref<engine::GameObject>> Moleculess;
    engine::Ref<Experiment1_3Controller> experiment1_3Controller;

    void Pour10molecules();
    void Pour5Molecules();
    void Pour3Molecules() { Pour5Molecules(); }
};

class MoleculesonAnimEvent
    : public Lab::Thin<MoleculesonAnimEvent, engine::Behaviour, "MoleculesonAnimEvent"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Molecules;
    void SetonMoleculesred();
    void SetonMoleculesblue();
};

class interactiononbeaker1_3
    : public Lab::Thin<interactiononbeaker1_3, engine::Behaviour, "interactiononbeaker1_3"> {
  public:
    engine::Ref<engine::MeshOutline> outline, nextoutline;
    engine::Ref<engine::BoxCollider> nextboxcollider;
    bool outlineon = false;
    engine::Ref<engine::Animator> animator;
    std::string statename;

    void Start() override;
    void OnMouseDown() override;
};

class Instruction_onExp3 : public Lab::Thin<Instruction_onExp3, engine::Behaviour, "Instruction_onExp3"> {
  public:
    engine::Ref<framework::InstructionsManager> instructionsManager;
    engine::Ref<Experiment1_3Controller> experiment1_3Controller;
    engine::Ref<Experiment1_3UIController> experiment1_3UIController;
    engine::Ref<engine::Button> Exp3, Exp4;

    void OnEnable() override;
    void Increment();
    void Beakerclick();
    void Runreaction();
    void Resett();
    void Chnagedropdow() {}
    void ActOnCard(int card);

  private:
    engine::Routine Makedelayonenable();
};

// The cases of a drop-down list as a row of buttons (each bound to the list's `set_value`): a
// button is available while the list is and its case is not the one chosen. With a `chosenTint`
// the row shows the choice itself, as a tab bar does (no list beside it): the chosen button in that
// tint, and the others in `lockedTint` once the list is locked.
class DropdownChoices : public Lab::Thin<DropdownChoices, engine::Behaviour, "DropdownChoices"> {
  public:
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Color chosenTint{0, 0, 0, 0}, lockedTint{0, 0, 0, 0};
    void Update() override;
};

}  // namespace CK
