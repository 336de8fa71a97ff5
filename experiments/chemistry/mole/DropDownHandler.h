#pragma once
// The balance bench: one substance chosen for each pan of a beam balance (salt, water or cobalt on
// the left; iron, sulphur or ethanol on the right), a question generated for them, the number of
// moles and each pan's mass typed and submitted. Right masses put both on the pans and tip the
// beam towards the heavier one; wrong ones turn red and the worked solution shows.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/mole/LabFrame.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace Mole {

class DropDownHandler : public Lab::Thin<DropDownHandler, engine::Behaviour, "DropDownHandler"> {
  public:
    std::vector<std::string> firstListNames{"Select", "Salt", "Water", "Cobalt"};
    std::vector<std::string> secondListNames{"Select", "Iron", "Sulphur", "Ethanol"};
    // Entries 1 to 3: the left pan's and the right pan's substances (entry 0 stands for "Select").
    std::vector<engine::Ref<engine::GameObject>> firstList, secondList;
    engine::Ref<engine::Dropdown> dropDown1, dropDown2;
    engine::Ref<engine::GameObject> generateQuestion, image1, image2, inputFieldImage, question, notes, solution;
    engine::Ref<engine::Text> wrongAnswer_Text, solution_Text, name1, name2;
    engine::Ref<engine::InputField> inputField1, inputField2, enteredMole;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::GameObject> beamBalance, plate1, plate2, balanceScale;
    float atomic_mass = 0, answer = 0, answer1 = 0, answer2 = 0;
    bool isClicked = false;

    static constexpr char kBalanceState[] = "BalanceSacale";
    static constexpr char kCarryState[] = "Carry";

    void Start() override;
    void PopulateList();
    void dropDown(int index);
    void OnClickGenerateQuestion();
    void OnClickSubmit();
    void ResetInputFields();
    engine::Routine BalanceScaleAnim();
    // Grams per mole of a pan's substance by its object's name.
    static float LeftMolarMass(const std::string& name);
    static float RightMolarMass(const std::string& name);
};

}  // namespace Mole
