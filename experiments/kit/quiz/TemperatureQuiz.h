#pragma once
// The thermometer question of the heat bench: the student types the temperature the laboratory or
// the clinical thermometer shows, and the entry is judged against the thermometer's reading; the
// quiz closes itself 5 s after each check.
//
// The laboratory thermometer takes the whole degree at or below the reading and the one above it
// (36 and 37 for 36.7; an entry between them, such as 36.5, is right too); the clinical one takes
// an entry within 0.09 of the reading. A minus sign may be typed first, so a reading below zero
// can be answered; an entry that is not a number is judged wrong and the diagnostic says why, so
// the quiz never stays open without a verdict.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/labframe/LabFrameSettings.h"

namespace kit {

class TemperatureQuiz : public engine::Behaviour {
  public:
    enum class Verdict { Right, Wrong, NotANumber };
    struct Judgement {
        Verdict verdict;
        std::string shown;  // the right reading, as the wrong answer shows it (" 36", " 37.2")
    };
    // The entry against the reading on the laboratory or the clinical scale.
    static Judgement Judge(const std::string& entry, float reading, bool laboratory);
    // The input filter: digits, blanks and one full stop; a minus sign only as the first character.
    static char ValidateInput(const std::string& text, int charIndex, char c);

    LabFrameSettings settings;
    engine::Ref<engine::GameObject> inputAnswer;
    engine::Ref<engine::GameObject> answerText;
    engine::Ref<engine::GameObject> correctAnswer;
    engine::Ref<engine::GameObject> incorrectAnswer;
    engine::Ref<engine::GameObject> submitButton;
    float temperatureOfThermometer = 20;
    float currentLevel = 0.5f;

    void Start() override;
    void OnEnable() override;

    void CheckAnswer();
    float GetCurrentTemp();
    void ResetQuiz();
    engine::Routine CloseQuiz();
};

}  // namespace kit
