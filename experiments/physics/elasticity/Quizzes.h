#pragma once
// The elasticity lab's question panels: the numeric crane quizzes after each lift, the ordering
// questions after four materials and after the elongation test, the pacing of the testing machine,
// and the matching quiz of how materials let light through. Each panel marks the answer and,
// after a short pause, resets itself for another try or closes itself.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/quiz/Basic2dQuiz.h"
#include "experiments/physics/elasticity/LabFrame.h"
#include "experiments/physics/elasticity/StressMath.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
}  // namespace engine

namespace Elasticity {

struct CraneReadings;

// A numeric crane quiz: "Case1Quiz" asks for the extension, "Case2Quiz" for the modulus.
class CraneQuiz : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> AnswerText, SubText;
    engine::Ref<engine::InputField> InputField;
    engine::Ref<engine::Button> SubmitButton, ShowAnsButton;
    engine::Ref<engine::GameObject> CorrectMark, WrongMark;
    Cell CorrectAnswer;

    void OnEnable() override;
    void Update() override;
    void CheckCorrectAnswer();
    void ShowCorrectAnswer();

  protected:
    virtual const CraneReadings& Readings() const = 0;
    // The given value under the question for the two quiz names.
    virtual std::string GivenModulus(const CraneReadings& r) const = 0;
    virtual std::string GivenExtension(const CraneReadings& r) const = 0;
    virtual Cell Modulus(const CraneReadings& r) const = 0;

  private:
    engine::Routine Retry();
    engine::Routine EndQuiz();
    void SetInputs(bool on);
};

class CraneQuizController : public Lab::Thin<CraneQuizController, CraneQuiz, "CraneQuizController"> {
  protected:
    const CraneReadings& Readings() const override;
    std::string GivenModulus(const CraneReadings& r) const override;
    std::string GivenExtension(const CraneReadings& r) const override;
    Cell Modulus(const CraneReadings& r) const override;
};

class CraneQuizControllerShearing
    : public Lab::Thin<CraneQuizControllerShearing, CraneQuiz, "CraneQuizControllerShearing"> {
  protected:
    const CraneReadings& Readings() const override;
    std::string GivenModulus(const CraneReadings& r) const override;
    std::string GivenExtension(const CraneReadings& r) const override;
    Cell Modulus(const CraneReadings& r) const override;
};

// An ordering question: four dropdowns, each right when its chosen option is its entry of
// `sequence`.
class OrderingQuestion : public engine::Behaviour {
  public:
    engine::Ref<engine::Component> AnswerText, ResultText;
    std::vector<engine::Ref<engine::Dropdown>> DropDowns;
    std::vector<int> sequence;
    engine::Ref<engine::Button> SubmitButton, ShowAnsButton;
    int correctAnswers = 0;

    void CheckCorrectAnswer();
    void ShowCorrectAnswer();
    // The right order as the answer shows it ("A>B>C>D", with the question's tail).
    std::string RightOrder() const;

  protected:
    virtual float EndSeconds() const { return 2; }
    virtual std::string OrderTail() const { return {}; }

  private:
    engine::Routine Retry();
    engine::Routine EndQuiz();
    void SetInputs(bool on);
};

class CraneFinalQuestionController
    : public Lab::Thin<CraneFinalQuestionController, OrderingQuestion, "CraneFinalQuestionController"> {};

class ElongationFinalQuestionController
    : public Lab::Thin<ElongationFinalQuestionController, OrderingQuestion, "ElongationFinalQuestionController"> {
  protected:
    float EndSeconds() const override { return 4; }
    std::string OrderTail() const override { return "> Rubber"; }
};

// Paces the compression and elongation tests: slow motion while the machine runs, the question
// once every specimen is off the bench.
class ElongationHandler : public Lab::Thin<ElongationHandler, engine::Behaviour, "ElongationHandler"> {
  public:
    bool enableQuiz = false, shownQuiz = false;
    std::vector<engine::Ref<engine::GameObject>> specimen;
    engine::Ref<engine::GameObject> firstQuiz;
    engine::Ref<engine::Button> fastForward;
    engine::Ref<engine::GameObject> FirstInstruction;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void NormalSpeed();
    void SlowSpeed();
    void EndExperimentInstruction();
    void EndExperimentInstructionE();
};

// Six items, each given a category of how it lets light through.
class Basic2dQuiz : public Lab::Thin<Basic2dQuiz, kit::Basic2dQuiz, "Basic2dQuiz"> {};

}  // namespace Elasticity
