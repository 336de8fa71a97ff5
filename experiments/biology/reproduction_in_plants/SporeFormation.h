#pragma once
// Spore formation: a click on the plant opens a question whose options (any number of them right)
// the student toggles; the check marks each chosen option right or wrong. Finish, or the back
// button in any topic, clears the question for the next visit.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/reproduction_in_plants/LabFrame.h"

namespace ReproductionInPlants {

struct SpareFormationQuestion {
    engine::Ref<engine::GameObject> highlightButton;
    bool answerID = false;     // a right answer
    bool answerInput = false;  // chosen by the student
};

class SporeFormation : public Lab::Thin<SporeFormation, engine::Behaviour, "SporeFormation"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> Screens;
    std::vector<SpareFormationQuestion> Options;
    std::vector<engine::Ref<engine::GameObject>> TickMarks;
    engine::Ref<engine::GameObject> LFTR, TopPanel;
    std::vector<bool> optionChecked;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlantClicked();
    void SelectOption(int id);
    void SelectToggle(int id);
    void CheckResult();
    void Reset();
    void Finish();
    void OnBackButtonPressed() { Reset(); }

  private:
    void ShowScreen(size_t i, bool on);
};

}  // namespace ReproductionInPlants
