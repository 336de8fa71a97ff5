/*
 * Declares a behaviour whose public methods each advance one step of the tour, sharing a panel
 * list and a quiz object, with a private coroutine for the delayed steps.
 */
#pragma once
// The ice-and-water tour panels: the start guide, the case panels and the question explanations.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Button;
}

namespace PhysicalAndChemicalChanges {

class Tab2InstructionController
    : public Lab::Thin<Tab2InstructionController, engine::Behaviour, "Tab2InstructionController"> {
  public:
    // Order matters: 0 follows the start guide, 1 is shown by Case2On, 2 by QuizeOn and 3 by
    // QuizeO1.
    std::vector<engine::Ref<engine::GameObject>> AllInstructions;
    engine::Ref<engine::GameObject> Quiz;
    engine::Ref<engine::GameObject> InstructionGuid;
    std::vector<engine::Ref<engine::Button>> experimentsbuttons;

    void Start() override;
    void InstructionGuidClickNext();
    void beakerupOboveburner();
    void nitrogenInstruction();
    void TeacolorIntraction();
    void QuizeOn();
    void QuizeO1();
    void Case2On();
    void nitrogenIntraction();
    void rReset();

  private:
    // Takes a member pointer so one coroutine can serve both quiz steps.
    engine::Routine CallLater(float seconds, void (Tab2InstructionController::*method)());
};

}  // namespace PhysicalAndChemicalChanges
