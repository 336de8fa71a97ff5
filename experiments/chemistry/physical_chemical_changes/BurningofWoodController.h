#pragma once
// "Burning of wood": its own step counter. 0 the axe cuts, 1 the branch falls, 2 a still of the
// unburnt branch, 3 the first quiz (physical change), 4 the fire, 5 the second quiz (chemical
// change), 6 the inference. In the tour a continue panel replaces the quizzes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class BurningofWoodController
    : public Lab::Thin<BurningofWoodController, engine::Behaviour, "BurningofWoodController"> {
  public:
    int index = 0;
    engine::Ref<engine::GameObject> Axe, BurningWood, Cutpart, brokenbranch, Quiz, CreateFire, Flame;
    std::string Answer;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::GameObject> StartguidentText;
    engine::Ref<engine::GameObject> Quizedummy;
    engine::Ref<engine::Button> DummyButton;
    engine::Ref<engine::GameObject> createfireinstruction;
    bool DoOnce = false, DoOnceagain = false;
    bool burningwoodinference = false, burningwoodinferenceInstruction = false;

    void Start() override;
    void FixedUpdate() override;

    void EventOccure();
    void AxeOutline_Collideron();
    engine::Routine Switchtonext(engine::Ref<engine::GameObject> a, std::string b1);
    engine::Routine Woodbroken();
    engine::Routine WoodAnimation_twoSec();
    void submit(engine::Button* a);
    void selectedbutton();
    void indexadd();
    void Dummyoff();
    void Createfiremethgod();
    engine::Routine waitforburn();
    engine::Routine clockstart();
    void InferencePanel();
    void InferencePanelInstruction();
    void InstructionReset();
    engine::Routine resetIns();

  private:
    // Starts the routine of a step; a step runs one routine at a time.
    void RunStep(engine::Routine r);
    void MoveOn();
    bool dummyWired_ = false;
    engine::Coroutine step_;
};

// A marker of the experiment's tour objects.
class InstructionControllerWood
    : public Lab::Thin<InstructionControllerWood, engine::Behaviour, "InstructionControllerWood"> {};

}  // namespace PhysicalAndChemicalChanges
