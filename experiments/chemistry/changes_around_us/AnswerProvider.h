#pragma once
// On "Stand": tells the weighing watch whether the whole weighing experiment is over (once the
// expected answer has been "Irreversible"). Leaving it releases the bench's click-blocking panel.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"

namespace ChangesAroundUs {

class AnswerProvider : public Lab::Thin<AnswerProvider, engine::Behaviour, "AnswerProvider"> {
  public:
    std::string currentCorrectAnswer = "Reversible";
    engine::Ref<engine::GameObject> reversibleQuizWindow;
    engine::Ref<engine::GameObject> panelToBlockClick;
    bool isExperimentOver = false;

    void Update() override {
        if (currentCorrectAnswer == "Irreversible") isExperimentOver = true;
    }
    void OnDestroy() override {
        if (panelToBlockClick) panelToBlockClick->SetActive(false);
    }
    void EnableReversibleQuiz() {}
};

// A popup that goes away ("GoOut", or hidden without an animator) on the next click or tap.
class DismissPopup : public Lab::Thin<DismissPopup, engine::Behaviour, "DismissPopup"> {
  public:
    void Update() override;
};

}  // namespace ChangesAroundUs
