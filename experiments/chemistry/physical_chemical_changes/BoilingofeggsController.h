#pragma once
// "Breaking of eggs": the egg objects and the question panel asked after three of the steps. A
// right answer closes the panel and moves the sequencer on.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class BoilingofeggsController
    : public Lab::Thin<BoilingofeggsController, engine::Behaviour, "BoilingofeggsController"> {
  public:
    engine::Ref<engine::GameObject> brokenegg;
    std::vector<engine::Ref<engine::GameObject>> plate2Egg;
    engine::Ref<engine::GameObject> pickeregg;
    engine::Ref<engine::GameObject> FirstBackGround;
    std::string RightAnswers;
    std::vector<engine::Ref<engine::Button>> Buttons;
    engine::Ref<engine::GameObject> pot;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::GameObject> StartguidentText;
    engine::Ref<engine::GameObject> Dummy;
    engine::Ref<engine::Component> QuestionText;
    std::vector<std::string> questionArray;

    void OnEnable() override { instance = this; }
    void Start() override;
    void eggHide();
    void eggBroken();
    void plate2egg();
    void submit(engine::Button* answer);
    void buttonreset() {}
    void burnereggshow() {}
};

}  // namespace PhysicalAndChemicalChanges
