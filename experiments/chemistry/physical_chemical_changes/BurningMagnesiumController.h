#pragma once
// "Burning of Magnesium": the observation board, the quiz judge and the inference.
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

class BurningMagnesiumController
    : public Lab::Thin<BurningMagnesiumController, engine::Behaviour, "BurningMagnesiumController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> boardtext;
    // The burning end's glow: lit while the ribbon burns, out once only its ash is left.
    std::vector<engine::Ref<engine::GameObject>> flame;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::GameObject> Quiz;
    engine::Ref<engine::GameObject> StartguidentText;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::string Answer;
    bool DoOnce = false;
    bool magnesiuminference = false;

    void OnEnable() override { instance = this; }
    void Start() override;
    void FixedUpdate() override;
    void submit(engine::Button* a);
    void InferencePanel();
    void InferencePanelInstruction();
    void InstructionReset();
    engine::Routine resetIns();
};

}  // namespace PhysicalAndChemicalChanges
