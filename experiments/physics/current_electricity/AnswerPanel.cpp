/*
 * Runs one question from opening to answer, with the expected value and tolerance supplied by the
 * derived panel. Opening clears the last attempt, and a check ends either in Answered or in the
 * offer to show the answer. AnswerCal carries the expected value from TakeExpected to both the
 * check and the shown answer.
 */
#include "experiments/physics/current_electricity/AnswerPanel.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/LabFrame.h"
#include "experiments/physics/current_electricity/Paint.h"

namespace CurrentElectricity {

void AnswerPanel::OnEnable() {
    kit::Show(ShowAnswer ? ShowAnswer->gameObject() : nullptr, false);
    if (Answer) Answer->set_text("");
    PaintAnswerButton(SubmitButton.get(), kAnswerBlue);
    // The listeners this panel added the last time it opened go first, so one press checks once.
    if (SubmitButton) {
        if (submitListener_ >= 0) SubmitButton->onClick.RemoveListener(submitListener_);
        submitListener_ = SubmitButton->onClick.AddListener([this] { CheckAnswer(); });
    }
    if (ShowAnswer) {
        if (showListener_ >= 0) ShowAnswer->onClick.RemoveListener(showListener_);
        showListener_ = ShowAnswer->onClick.AddListener([this] { ShowCorrectAnswer(); });
    }
    // Added once and kept: the id stays at 0 or above, so later openings do not add a second
    // listener.
    if (Close && closeListener_ < 0)
        closeListener_ = Close->onClick.AddListener([this] { CloseResistancePanel(); });
    // Opened comes first, so whatever a derived panel prepares there is in place when the expected
    // value is taken.
    Opened();
    TakeExpected();
}

void AnswerPanel::CheckAnswer() {
    // Taken again at each check, since the bench may have changed while the panel was open. No
    // expected value, or text that is not a number, counts as wrong.
    bool expected = TakeExpected();
    auto a = Answer ? engine::ParseFloat(Answer->text()) : std::nullopt;
    if (expected && a && WithinAsDecimals(AnswerCal, *a, Tolerance())) {
        PaintAnswerButton(SubmitButton.get(), engine::Color::green());
        // Answered right after a slip: the answer is no longer offered.
        kit::Show(ShowAnswer ? ShowAnswer->gameObject() : nullptr, false);
        kit::ReportStep(kQuestionAnswered);
        Answered();
        return;
    }
    PaintAnswerButton(SubmitButton.get(), engine::Color::red());
    kit::Show(ShowAnswer ? ShowAnswer->gameObject() : nullptr, true);
}

// Writes the value from the latest TakeExpected and does not take it anew. Answered runs here too,
// but the question step is not reported.
void AnswerPanel::ShowCorrectAnswer() {
    PaintAnswerButton(SubmitButton.get(), engine::Color::green());
    if (Answer) Answer->set_text(General(AnswerCal));
    kit::Show(ShowAnswer ? ShowAnswer->gameObject() : nullptr, false);
    Answered();
}

// Deactivating the object lets OnEnable set up a fresh attempt at the next opening.
void AnswerPanel::CloseResistancePanel() { gameObject()->SetActive(false); }

}  // namespace CurrentElectricity
