#pragma once
// The set-up of the V-I bench: the student moves each piece onto its stand (a stand takes one
// piece), may swap two placed pieces once all stand, fixes the placement (terminals shown, stands
// gone), connects the wires (the resistance wire's two end pieces chosen by its terminals) and
// may then press the plug key. Moving and swapping run in the physics step.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
}

namespace CurrentElectricity {

class Tab_Instruction;

class PlacementController : public Lab::Thin<PlacementController, engine::Behaviour, "PlacementController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> CorrectPlacementOrder, CorrectObjectOrder;
    engine::Ref<engine::GameObject> start, end;
    bool allPlaced = false;
    engine::Ref<engine::GameObject> CorrectPanel, IncorrectPanel, MainPanel;
    engine::Ref<engine::Button> LetsGo, ShowPlacement, checkBtn, ConnectWireBtn;
    std::vector<engine::Ref<engine::GameObject>> Terminals, wires;
    engine::Ref<engine::GameObject> ResistorWireL1, ResistorWireL2, ResistorWireR1, ResistorWireR2;
    engine::Ref<engine::GameObject> ResistorTerminalCanvas;
    engine::Ref<engine::GameObject> Key;
    // The set-up panel and its heading: what to do while the pieces are set out, while their
    // terminals are turned round, and once wired; shown again when a wrong circuit sends the
    // student back to it.
    engine::Ref<engine::GameObject> SetUpPanel;
    engine::Ref<engine::Component> SetUpHeading;
    static constexpr const char* kTerminalsHeading = "Turn a piece round if its + and - are the wrong way.";
    static constexpr const char* kWiredHeading = "Wired: click the plug key to check the circuit.";
    int counter = 0;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override { ApplyPending(); }
    // The move or swap the last two presses asked for, if the physics step has not made it yet (a
    // press that comes first takes it, so no press is lost to a fast hand).
    void ApplyPending();

    void FixPlacement();
    void FixPlacement_InstructionMode();
    void ConnectWires();
    void ConnectWires_InstructionMode();
    void CorrectPlacement();
    void AllCorrectLetGO();
    void AllCorrectLetGO_InstructionMode();
    // The pieces standing on their own stands, for the instruction mode.
    void PlaceAllInOrder();

  private:
    bool Guided() const;
    void MoveObject(engine::GameObject* piece, engine::GameObject* holder);
    void ReplaceObject(engine::GameObject* first, engine::GameObject* second);
    void Recount();
    void ShowNextCard();
    engine::Ref<engine::Transform> target1_, target2_;
};

}  // namespace CurrentElectricity
