#pragma once
// The reaction match quiz ("Concept"): the student pairs each left item (a reaction) with the
// right item (its type) that bears the same object name; a pair is locked and the right item takes
// the left item's marker colour. Submit ticks the right pairs and shows the wrong-answer panel when
// any pair is wrong or missing; Retry frees the wrong pairs and keeps the right ones.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/chemical_eq_and_reac/LabFrame.h"
#include "experiments/chemistry/chemical_eq_and_reac/ScreenQuiz.h"
#include "experiments/kit/quiz/MatchPairs.h"

namespace engine {
class Image;
}

namespace ChemicalEqAndReac {

class MatchController : public Lab::Thin<MatchController, engine::Behaviour, "MatchController"> {
  public:
    std::vector<engine::Ref<engine::Button>> LHSButtons;  // marker at child 1
    std::vector<engine::Ref<engine::Button>> RHSButtons;  // pair mark at child 2
    std::vector<engine::Ref<engine::Image>> TickMarks;    // one per left item
    engine::Ref<engine::Button> submit;
    engine::Ref<engine::GameObject> WrongAnswerPanel;

    void Start() override;
    void SelectLHS(const std::string& name);
    void SelectRHS(const std::string& name);
    void Submit();
    void Retry();

    // Left name -> right name it is paired with (empty while unpaired), in the left items' order.
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_.pairs(); }
    int rightPairs() const { return pairs_.Right(); }

  private:
    engine::Button* Left(const std::string& name) const { return kit::MatchPairs::Find(LHSButtons, name); }
    engine::Button* Right(const std::string& name) const { return kit::MatchPairs::Find(RHSButtons, name); }
    kit::MatchPairs pairs_;
    engine::Color highlight_{1, 1, 1, 1};
};

class ExperimentObjectMatch : public Lab::Thin<ExperimentObjectMatch, ScreenQuiz, "ExperimentObjectMatch"> {};

}  // namespace ChemicalEqAndReac
