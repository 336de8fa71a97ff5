// The shared heat-transfer quiz as scene data and calls by name see it.
#include "engine/assets/Sprite.h"
#include "engine/assets/TextureCodec.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "experiments/kit/quiz/HeatTransferQuiz.h"
#include "experiments/kit/quiz/TemperatureQuiz.h"

namespace kit {

using engine::Behaviour;
using engine::Class;

QUILLET_REGISTER(KitQuiz) {
    using Q = HeatTransferQuiz;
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

    using T = TemperatureQuiz;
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
}

}  // namespace kit
