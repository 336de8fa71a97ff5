#pragma once
// The V-I activity's instruction mode: opened while the tour runs, the activity's controls unlock one at a time in a fixed chain (each step locks the
// control just used and frees the next), and the apparatus is placed and wired for the student.
#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
}
namespace framework {
class InstructionsManager;
}

namespace CurrentElectricity {

class VI_CurveUI;

class Tab_Instruction : public Lab::Thin<Tab_Instruction, engine::Behaviour, "Tab_Instruction"> {
  public:
    engine::Ref<framework::InstructionsManager> instructionsManager;
    engine::Ref<VI_CurveUI> Controller;
    bool isInstruction = false;
    engine::Ref<engine::Button> Resetbutton;

    void OnEnable() override;
    void Start() override;

    void SetAllEquipments();
    void FixPlacements();
    void ChangeTerminal();
    void Connectwires();
    void KeyIn();
    void DiagramClick();
    void VoltageButtonClick();
    void TempraturebuttonClick();
    void ResistanceWireClick();
    void RehostatButtonClick();
    void takeReadingBtnClick();
    void CalculateButtonClick();
    void ResetClick();

    // The tour has passed its camera cards: an activity's presses now move the cards on.
    static bool CardsPastCamera(const framework::InstructionsManager* cards);
    // The tour runs: an activity opened now (its bench set up before the camera's cards too) runs
    // in instruction mode.
    static bool InTour();

  private:
    void TakeController();
    void Chain(engine::Ref<engine::Button> VI_CurveUI::*lock,
               engine::Ref<engine::Button> VI_CurveUI::*unlock);
};

}  // namespace CurrentElectricity
