// The shared quizzes as scene data and calls by name see them.
#include "engine/assets/Sprite.h"
#include "engine/assets/TextureCodec.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/quiz/Basic2dQuiz.h"
#include "experiments/kit/quiz/HeatTransferQuiz.h"
#include "experiments/kit/quiz/MultipleChoiceQuiz.h"
#include "experiments/kit/quiz/QuizOptionMarks.h"
#include "experiments/kit/quiz/QuizQuestions.h"
#include "experiments/kit/quiz/TemperatureQuiz.h"

namespace kit {

using engine::Behaviour;
using engine::Class;

// Ties the strings used by scene data and by calls by name to C++ members. The two sides are
// separate: renaming a member here leaves its string as it was, while changing a string cuts off
// whatever still uses the old one. A member without an entry can be used from C++ but is not
// reachable through this table.
QUILLET_REGISTER(KitQuiz) {
    using Q = HeatTransferQuiz;
    // The radiation, convection and conduction entries form three parallel sets, each with a
    // button, a fill area, a tick mark, a Select method and a SetAnswer method. A change to one
    // set usually needs the same change in the other two.
    Class<Q, Behaviour>("kit.HeatTransferQuiz")
        .Field("radiationButton", &Q::radiationButton)
        .Field("convectionButton", &Q::convectionButton)
        .Field("conductionButton", &Q::conductionButton)
        .Field("radiationFillArea", &Q::radiationFillArea)
        .Field("convectionFillArea", &Q::convectionFillArea)
        .Field("conductionFillArea", &Q::conductionFillArea)
        .Field("radiationTickMark", &Q::radiationTickMark)
        .Field("convectionTickMark", &Q::convectionTickMark)
        .Field("conductionTickMark", &Q::conductionTickMark)
        .Field("submitButton", &Q::submitButton)
        .Field("nextButton", &Q::nextButton)
        .Field("exitQuizButton", &Q::exitQuizButton)
        .Field("showAnswer", &Q::showAnswer)
        .Field("answerPanel", &Q::answerPanel)
        .Field("quiz1", &Q::quiz1)
        .Field("quiz2", &Q::quiz2)
        .Field("quiz3", &Q::quiz3)
        .Field("quiz4", &Q::quiz4)
        .Field("quiz1Answer", &Q::quiz1Answer)
        .Field("quiz2Answer", &Q::quiz2Answer)
        .Field("lastNext", &Q::lastNext)
        .Field("InstructionParent", &Q::InstructionParent)
        .Method("SelectRadiationButton", &Q::SelectRadiationButton)
        .Method("SelectConvectionButton", &Q::SelectConvectionButton)
        .Method("SelectConductionButton", &Q::SelectConductionButton)
        .Method("SetAnswerRadiation", &Q::SetAnswerRadiation)
        .Method("SetAnswerConvection", &Q::SetAnswerConvection)
        .Method("SetAnswerConduction", &Q::SetAnswerConduction)
        .Method("ValidateAnswers", &Q::ValidateAnswers)
        .Method("ShowRightAnswers", &Q::ShowRightAnswers)
        .Method("GoForNextQuiz", &Q::GoForNextQuiz)
        .Method("ExitQuiz", &Q::ExitQuiz);

    using B = Basic2dQuiz;
    // SelectLHS and SelectRHS are separate entries, as are their button lists, so the two sides
    // are bound independently.
    Class<B, Behaviour>("kit.Basic2dQuiz")
        .Field("LHSButtons", &B::LHSButtons)
        .Field("RHSButtons", &B::RHSButtons)
        .Field("Submit", &B::Submit)
        .Field("controlPanelName", &B::controlPanelName)
        .Method("SelectLHS", &B::SelectLHS)
        .Method("SelectRHS", &B::SelectRHS)
        .Method("SubmitAnswers", &B::SubmitAnswers);

    using T = TemperatureQuiz;
    // The settings member has no entry, so C++ code has to fill it before GetCurrentTemp reads
    // settings.heating. A value given for temperatureOfThermometer lasts only until the first
    // reading, which overwrites it. CloseQuiz differs from the other methods listed: it is a
    // routine that waits before it acts.
    Class<T, Behaviour>("kit.TemperatureQuiz")
        .Field("inputAnswer", &T::inputAnswer)
        .Field("answerText", &T::answerText)
        .Field("correctAnswer", &T::correctAnswer)
        .Field("incorrectAnswer", &T::incorrectAnswer)
        .Field("submitButton", &T::submitButton)
        .Field("temperatureOfThermometer", &T::temperatureOfThermometer)
        .Field("currentLevel", &T::currentLevel)
        .Method("CheckAnswer", &T::CheckAnswer)
        .Method("GetCurrentTemp", &T::GetCurrentTemp)
        .Method("ResetQuiz", &T::ResetQuiz)
        .Method("CloseQuiz", &T::CloseQuiz);
    // A plain struct rather than a Behaviour, so it is registered as a record and lives inside the
    // questions list. Its answers count from 1: data meaning the third option says 3, not 2. An
    // answerInput of 1 to 4 set in the data counts as a choice already made and is tinted when its
    // question is shown, until ResetAnswers replaces it with -1.
    engine::Record<QuizQuestion>("kit.QuizQuestion")
        .Field("QuestionBlock", &QuizQuestion::QuestionBlock)
        .Field("answerID", &QuizQuestion::answerID)
        .Field("answerInput", &QuizQuestion::answerInput);
    // One record stands for one option and holds a mark per question. Ten questions with four
    // options therefore take four records of ten marks, not ten records of four.
    engine::Record<QuizAnswerKey>("kit.QuizAnswerKey").Field("AllAnswers", &QuizAnswerKey::AllAnswers);
    // The name ShowNextQuestion is also used inside QuizQuestions, which passes it to Invoke and
    // CancelInvoke, so those strings have to change together with this one. An unset quizUI is
    // allowed, since Screens() then looks on the same object. An advanceSeconds of 2 moves on two
    // seconds after the latest choice.
    Class<QuizQuestions, Behaviour>("kit.QuizQuestions")
        .Field("questions", &QuizQuestions::questions)
        .Field("currentQuestion", &QuizQuestions::currentQuestion)
        .Field("quizUI", &QuizQuestions::quizUI)
        .Field("advanceSeconds", &QuizQuestions::advanceSeconds)
        .Method("ShowFirstQuestion", &QuizQuestions::ShowFirstQuestion)
        .Method("ShowNextQuestion", &QuizQuestions::ShowNextQuestion)
        .Method("ShowPrevQuestion", &QuizQuestions::ShowPrevQuestion)
        .Method("ShowLastQuestion", &QuizQuestions::ShowLastQuestion)
        .Method("SelectOption", &QuizQuestions::SelectOption)
        .Method("ShowResults", &QuizQuestions::ShowResults)
        .Method("ResetAnswers", &QuizQuestions::ResetAnswers);
    // The three lists run in parallel: entry 0 of each belongs to option 1. Mark has no entry
    // because MarkResults calls it directly with the question's two answers; Clear takes no
    // arguments and can also be called by name.
    Class<QuizOptionMarks, Behaviour>("kit.QuizOptionMarks")
        .Field("panels", &QuizOptionMarks::panels)
        .Field("correctIcons", &QuizOptionMarks::correctIcons)
        .Field("incorrectIcons", &QuizOptionMarks::incorrectIcons)
        .Field("defaultColor", &QuizOptionMarks::defaultColor)
        .Field("correctColor", &QuizOptionMarks::correctColor)
        .Method("Clear", &QuizOptionMarks::Clear);
    using M = MultipleChoiceQuiz;
    // Buttons inside question blocks reach their option through OptionA to OptionD; Option(int)
    // itself has no entry, and the shared row needs none because Start adds its listeners in C++.
    // OptionHighlight and Finish are virtual, so a call through these member pointers runs a lab's
    // override. Entries given for toggleGroups last only until Init, which collects the toggles
    // again. QuestionShown and MarkResults are called from C++ and are left out.
    Class<M, Behaviour>("kit.MultipleChoiceQuiz")
        .Field("QuizManager", &M::QuizManager)
        .Field("QuestionPanel", &M::QuestionPanel)
        .Field("infoPanel", &M::infoPanel)
        .Field("OptionPanel", &M::OptionPanel)
        .Field("ResultPanel", &M::ResultPanel)
        .Field("ResultButtons", &M::ResultButtons)
        .Field("CorrectAnswerPanel", &M::CorrectAnswerPanel)
        .Field("submitButton", &M::submitButton)
        .Field("nextButton", &M::nextButton)
        .Field("prevButton", &M::prevButton)
        .Field("infoButton", &M::infoButton)
        .Field("Options", &M::Options)
        .Field("selectionColor", &M::selectionColor)
        .Field("unpickedColor", &M::unpickedColor)
        .Field("CorrectAnswer", &M::CorrectAnswer)
        .Field("WrongAnswer", &M::WrongAnswer)
        .Field("Results", &M::Results)
        .Field("OptionsGrid", &M::OptionsGrid)
        .Field("CorrectAnswers", &M::CorrectAnswers)
        .Field("toggleGroups", &M::toggleGroups)
        .Method("Init", &M::Init)
        .Method("Reset", &M::Reset)
        .Method("Retry", &M::Retry)
        .Method("InfoButtonClicked", &M::InfoButtonClicked)
        .Method("PrevClicked", &M::PrevClicked)
        .Method("NextClicked", &M::NextClicked)
        .Method("OptionA", &M::OptionA)
        .Method("OptionB", &M::OptionB)
        .Method("OptionC", &M::OptionC)
        .Method("OptionD", &M::OptionD)
        .Method("OptionHighlight", &M::OptionHighlight)
        .Method("OptionsInteraction", &M::OptionsInteraction)
        .Method("SubmitButtonClicked", &M::SubmitButtonClicked)
        .Method("TryAgain", &M::TryAgain)
        .Method("ShowCorrectAnswers", &M::ShowCorrectAnswers)
        .Method("Finish", &M::Finish);
}

}  // namespace kit
