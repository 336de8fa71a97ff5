#pragma once
// The dihybrid cross: a chain of panels whose working pages are grid quizzes. The student taps a
// cell, then an option; the cell takes the option's picture (picture grid) or the colour its tag
// names (colour grid); submit checks every cell against the key kept in the grid's quiz manager.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"
#include "experiments/biology/heredity_and_evolution/QuizBoard.h"

namespace engine {
class Button;
}

namespace Heredity_And_Evolution {

class Back;

struct QuestionsDihybrid {
    engine::Ref<engine::GameObject> answerID, answerInput;
};

class DihybridQuizManager : public Lab::Thin<DihybridQuizManager, engine::Behaviour, "DihybridQuizManager"> {
  public:
    std::vector<QuestionsDihybrid> Questions;
    int currentQuestion = 0;
    // True when every cell holds its right option (an empty key passes).
    bool CheckResults() const;
    void ClearAll();
};

// A grid quiz (the two kinds differ only in how a chosen cell looks).
class GridQuiz : public Lab::Thin<GridQuiz, QuizBoard<DihybridQuizManager>, "GridQuiz"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> panels;
    engine::Ref<engine::GameObject> currentPanel, wrongPanel, autofill;
    bool autoFill = false, autoFill2 = false, autoFill3 = false;

    void OnSubmitClicked() override { Submit(autoFill, 3, 2); }
    void OnSubmitClicked2() { Submit(autoFill2, 5, 4); }
    void OnSubmitClicked3() { Submit(autoFill3, 7, 6); }
    void Autofill() { Fill(autoFill); }
    void Autofill2() { Fill(autoFill2); }
    void Autofill3() { Fill(autoFill3); }
    void Retry() { RetryPage(2, 1); }
    void Retry2() { RetryPage(4, 3); }
    void Retry3() { RetryPage(6, 5); }
    // Clear, forget every chosen option, hide the overlay, drop the autofill flags.
    void ResetDihybrid();

  private:
    void Submit(bool& filled, int passPage, int failPage);
    void Fill(bool& flag);
    void RetryPage(int hide, int show);
};

// The picture grid: a cell takes the option's colour, and the seed drawn on the option (its child
// "SeedPicture") in the cell's own "SeedPicture", so the choice shows as the seed itself.
class DihybridUIScript : public Lab::Thin<DihybridUIScript, GridQuiz, "DihybridUIScript"> {
  protected:
    void Mark(engine::Button* cell, engine::Button* option) override;
    void Blanked(engine::Button* cell) override;
};

class PhenoForDihybrid : public Lab::Thin<PhenoForDihybrid, GridQuiz, "PhenoForDihybrid"> {
  public:
    engine::Color purple, pink, blue, green;

  protected:
    void Mark(engine::Button* cell, engine::Button* option) override;
};

class Dihybrid : public Lab::Thin<Dihybrid, engine::Behaviour, "Dihybrid"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> panels, parentAndChildTabs;
    engine::Ref<CameraSwitch> cameraSwitch;
    engine::Ref<Back> back;
    std::vector<engine::Ref<DihybridUIScript>> dihybrid, quizScript;

    void OnClickDihybrid();
    void Next();
    void Finish();
    void ResetDihybridAll();
};

}  // namespace Heredity_And_Evolution
