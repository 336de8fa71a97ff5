/*
 * Reads the typed entry, judges it against the bench's mercury temperature at that moment, and
 * shows the right or wrong mark. Judge and ValidateInput are static and touch no state, so they
 * can be used without a scene. CheckAnswer hides the submit button and starts CloseQuiz, which
 * waits, clears the screen and deactivates the object; enabling it again clears the screen through
 * OnEnable.
 */
#include "experiments/kit/quiz/TemperatureQuiz.h"

#include <cctype>
#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/bench/HeatingApparatus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

using engine::GameObject;

namespace {
// The clinical scale's tolerance, with room for the float reading's last bits.
constexpr double kClinicalTolerance = 0.09 + 1e-4;
}  // namespace

TemperatureQuiz::Judgement TemperatureQuiz::Judge(const std::string& entry, float reading, bool laboratory) {
    const int whole = static_cast<int>(reading);  // toward zero
    // Built before the entry is parsed, so an entry that is not a number still gets the right
    // reading to show. The leading blank is part of the text.
    const std::string right = " " + (laboratory ? std::to_string(whole)
                                                : engine::ShortestDouble(engine::Round(double(reading), 1)));
    const std::optional<float> typed = engine::ParseFloat(entry);
    if (!typed) return {Verdict::NotANumber, right};
    bool ok;
    if (laboratory) {
        ok = *typed >= whole && *typed <= whole + 1;
    } else {
        const double a = engine::Round(double(*typed), 2);
        // A reading of 37.16 accepts 37.1 (0.06 away) and 37.2 (0.04 away) but not 37.3 (0.14
        // away); the reading shown is 37.2.
        ok = std::abs(double(reading) - a) <= kClinicalTolerance;
    }
    return {ok ? Verdict::Right : Verdict::Wrong, right};
}

// Returning 0 refuses the character. The text is searched for an earlier full stop or minus sign,
// so neither can be entered twice.
char TemperatureQuiz::ValidateInput(const std::string& text, int charIndex, char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isdigit(u) || c == ' ') return c;
    if (c == '.') return text.find('.') == std::string::npos ? c : 0;
    if (c == '-') return charIndex == 0 && text.find('-') == std::string::npos ? c : 0;
    return 0;
}

void TemperatureQuiz::Start() {
    if (auto* field = inputAnswer ? inputAnswer->GetComponent<engine::InputField>() : nullptr) {
        field->onValidateInput = &TemperatureQuiz::ValidateInput;
        // Room for entries such as 37.2 or -5.5.
        field->characterLimit = 4;
    }
}

void TemperatureQuiz::OnEnable() { ResetQuiz(); }

float TemperatureQuiz::GetCurrentTemp() {
    temperatureOfThermometer = MercuryTemperature(settings.heating);
    return temperatureOfThermometer;
}

void TemperatureQuiz::CheckAnswer() {
    auto* field = inputAnswer ? inputAnswer->GetComponent<engine::InputField>() : nullptr;
    const std::string entry = field ? field->text() : std::string();
    // The scale depends on whether the named laboratory thermometer is found at the time of the
    // check; with no name set, the clinical scale applies.
    const bool laboratory = !settings.heating.laboratoryThermometer.empty() &&
                            GameObject::Find(settings.heating.laboratoryThermometer) != nullptr;
    const Judgement j = Judge(entry, GetCurrentTemp(), laboratory);
    if (j.verdict == Verdict::NotANumber)
        engine::Log::Error("TemperatureQuiz: the entry '" + entry + "' is not a number; judged wrong");
    const bool right = j.verdict == Verdict::Right;
    Show(correctAnswer.get(), right);
    Show(incorrectAnswer.get(), !right);
    if (!right)
        if (auto* t = FindTextComponent(answerText.get())) SetText(t, j.shown);
    // Until ResetQuiz shows the button again, it cannot start a second check and a second closing
    // routine.
    Show(submitButton.get(), false);
    StartCoroutine(CloseQuiz());
}

void TemperatureQuiz::ResetQuiz() {
    Show(correctAnswer.get(), false);
    Show(incorrectAnswer.get(), false);
    Show(submitButton.get(), true);
    if (auto* field = inputAnswer ? inputAnswer->GetComponent<engine::InputField>() : nullptr)
        field->set_text("");
}

engine::Routine TemperatureQuiz::CloseQuiz() {
    co_await engine::WaitForSeconds(5);
    ResetQuiz();
    gameObject()->SetActive(false);
}

}  // namespace kit
