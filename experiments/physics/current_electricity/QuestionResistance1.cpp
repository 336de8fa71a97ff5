#include "experiments/physics/current_electricity/QuestionResistance1.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/Paint.h"
#include "experiments/physics/current_electricity/VI_CurveUI.h"

namespace CurrentElectricity {

bool QuestionResistance1::Accepts(float expected, float answer) {
    // Compared as decimals of the float's digits, so an answer typed exactly 0.5 away passes.
    return WithinAsDecimals(expected, answer, "0.5");
}

void QuestionResistance1::TakeExpected() {
    if (!ViCurveUi) return;
    const std::string& n = gameObject()->name;
    if (n == "PanelResistance")
        AnswerCal = ViCurveUi->ResistanceAns;
    else if (n == "PanelResistivity")
        AnswerCal = ViCurveUi->ResistivityAns;
    else if (n == "PanelResistancePerUnitLength")
        AnswerCal = ViCurveUi->ResistancePerULAns;
}

void QuestionResistance1::OnEnable() {
    ViCurveUi = gameObject()->GetComponentInParent<VI_CurveUI>();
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
    if (Close && closeListener_ < 0)
        closeListener_ = Close->onClick.AddListener([this] { CloseResistancePanel(); });
    TakeExpected();
}

void QuestionResistance1::CheckAnswer() {
    TakeExpected();
    auto a = Answer ? engine::ParseFloat(Answer->text()) : std::nullopt;
    if (a && Accepts(AnswerCal, *a)) {
        PaintAnswerButton(SubmitButton.get(), engine::Color::green());
        kit::ReportStep(kQuestionAnswered);
        return;
    }
    PaintAnswerButton(SubmitButton.get(), engine::Color::red());
    kit::Show(ShowAnswer ? ShowAnswer->gameObject() : nullptr, true);
}

void QuestionResistance1::ShowCorrectAnswer() {
    PaintAnswerButton(SubmitButton.get(), engine::Color::green());
    if (Answer) Answer->set_text(General(AnswerCal));
}

void QuestionResistance1::CloseResistancePanel() { gameObject()->SetActive(false); }

}  // namespace CurrentElectricity
