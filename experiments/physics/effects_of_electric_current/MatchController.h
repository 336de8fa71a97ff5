#pragma once
// The match-the-pairs quiz: a column of left buttons (the components) and a column of right
// buttons (what each does). The student picks a left button, then the right one to pair with it;
// a pair is right when both buttons bear the same object name. Submit counts the right pairs and
// shows the count; Retry frees the wrong and missing pairs and keeps the right ones.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "experiments/kit/quiz/MatchPairs.h"
#include "experiments/physics/effects_of_electric_current/LabFrame.h"

namespace effects_of_electric_current {

class MatchController : public Lab::Thin<MatchController, engine::Behaviour, "MatchController"> {
  public:
    std::vector<engine::Ref<engine::Button>> LHSButtons, RHSButtons;  // each button's mark is its child 1
    engine::Ref<engine::Button> submit, retry;
    engine::Ref<engine::GameObject> result;  // the count's text
    engine::Color highlightCol{0.2f, 0.7f, 0.3f, 1};

    void Start() override;
    void SelectLHS(const std::string& name);
    void SelectRHS(const std::string& name);
    void Submit();
    void Retry();

    // The right name paired with each left one ("" while unpaired).
    std::map<std::string, std::string> SelectedResult() const { return pairs_.AsMap(); }
    int RightPairs() const { return pairs_.Right(); }

  private:
    static engine::Button* Find(const kit::MatchPairs::Column& column, const std::string& name) {
        return kit::MatchPairs::Find(column, name);
    }
    void Mark(engine::Button* b, bool on, bool lock);
    kit::MatchPairs pairs_;
    bool listening_ = false;
};

}  // namespace effects_of_electric_current
