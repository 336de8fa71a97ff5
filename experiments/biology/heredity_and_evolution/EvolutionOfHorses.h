#pragma once
// The evolution of the horse: one ancestor at a time, the student picks its foot and its skull
// from five options each; a wrong pick fades away while its slot flashes from red back to white,
// a right pick stays and tints its slot; with both right, the confirm moves on to the next image.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Heredity_And_Evolution {

class EOHQuizUI;

struct Questions {
    int answerID1 = 0, answerID2 = 0, answerInput1 = 0, answerInput2 = 0;
};

class EvolutionOfHorses : public Lab::Thin<EvolutionOfHorses, engine::Behaviour, "EvolutionOfHorses"> {
  public:
    engine::Ref<engine::GameObject> mainPanel, previosBtn, nextBtn;
    // The words that end the activity, shown once the last ancestor's foot and skull are confirmed.
    engine::Ref<engine::GameObject> endNote;
    std::vector<engine::Ref<engine::GameObject>> parentAndChildTabs, horseImages;
    int currentQuestion = 0;
    std::vector<Questions> questions;
    engine::Ref<EOHQuizUI> quizUI;
    engine::Ref<engine::Image> footPlaceholder, skullPlaceholder, incorrectskull, incorrectFoot;
    bool rightThing = false, leftThing = false;
    bool isFading1 = false, isFading2 = false;

    void OnClickEvolutionOfHorses();
    void SelectOptionRight(int k);
    void SelectOptionLeft(int k);
    void Select();
    void ShowNextQuestion();
    void ShowPreviousQuestion();
    void FootAndSkullPlaceColorCheck();
    void RefreshSlots();

  private:
    Questions* Current();
    void ShowOnly(int index);
    engine::Routine Fade(bool foot, int option);
};

class EOHQuizUI : public Lab::Thin<EOHQuizUI, engine::Behaviour, "EOHQuizUI"> {
  public:
    engine::Ref<EvolutionOfHorses> QuizManager;
    engine::Ref<engine::GameObject> QuestionPanel, OptionPanel, footPlaceholder;
    std::vector<engine::Ref<engine::Button>> Options;
    engine::Color selectionColor, CorrectAnswer, WrongAnswer;
    std::vector<engine::Ref<engine::Image>> SelectionOptionListRight, SelectionOptionListLeft;
    bool reset = false;

    void Start() override;
    void ShowSelectionRight(int i) { ShowSelection(SelectionOptionListRight, i); }
    void ShowSelectionLeft(int i) { ShowSelection(SelectionOptionListLeft, i); }
    void OptionsInteraction(bool state);
    void OptionHighlight(int i);
    void TryAgain();
    void ResetEvolutionOfHorses();

  private:
    void ShowSelection(const std::vector<engine::Ref<engine::Image>>& pictures, int i);
};

}  // namespace Heredity_And_Evolution
