#include "experiments/biology/control_and_coordination/BrainQuiz.h"

#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/control_and_coordination/Neuron.h"

namespace ControlAndCoordination {

// The name written beside an answer, as the labels of the brain model spell it (the enumeration's
// names join words with an underscore).
const char* AnswerName(AnswerType a) {
    switch (a) {
        case AnswerType::Cerebellum:
            return "Cerebellum";
        case AnswerType::Cerebrum:
            return "Cerebrum";
        case AnswerType::Medulla_Oblongata:
            return "Medulla oblongata";
        case AnswerType::None:
            return "None";
    }
    return "None";
}

template <class T>
static T* At(const std::vector<engine::Ref<T>>& v, int i) {
    return i >= 0 && i < int(v.size()) ? v[i].get() : nullptr;
}

void AnswerAssesmentControl::Awake() {
    Thin::Awake();
    Restart();
}

// The marks and points also take a colour, so that they read as right, wrong, answered and open
// when their pictures are plain (no art in the bundle).
constexpr engine::Color kRight{0.18f, 0.62f, 0.28f, 1}, kWrong{0.82f, 0.2f, 0.14f, 1},
    kOpen{0.72f, 0.73f, 0.76f, 1}, kNoMark{1, 1, 1, 0};

void AnswerAssesmentControl::Restart() {
    currentQuestionNo = 1;
    for (auto& p : points)
        if (p) {
            p->sprite = Greycolor;
            p->color = kOpen;
        }
    // Marks and names of an earlier run would otherwise read as answers of this one.
    for (auto& r : results)
        if (r) {
            r->sprite = nullptr;
            r->color = kNoMark;
        }
    for (auto& t : AnswersToBeDisplayed) SetText(t, "");
}

void AnswerAssesmentControl::AnalyzeAnswer(AnswerType answer) {
    int n = currentQuestionNo;
    if (n < 1 || n > kQuestions) return;
    bool right = n - 1 < int(AnswersList.size()) && AnswersList[n - 1] == answer;
    if (auto* r = At(results, n - 1)) {
        r->sprite = right ? rightAnswer : wrongAnswer;
        r->color = right ? kRight : kWrong;
    }
    if (auto* p = At(points, n - 1)) {
        p->sprite = Greencolor;
        p->color = kRight;
    }
    if (auto* t = At(AnswersToBeDisplayed, n - 1)) t->text = AnswerName(answer);
    currentQuestionNo = n + 1;
}

void AnswerSelectionControl::OnMouseDown() {
    if (answerControl) answerControl->AnalyzeAnswer(objAnswerType);
    if (QuestionNextPlayScript) QuestionNextPlayScript->OnNextClicked();
}

void QuestionsNextPlay::ShowVideo(int question, bool shown) {
    if (auto* v = At(QuestionsVideoRaawImgeParentIndividual, question - 1)) v->SetActive(shown);
}

void QuestionsNextPlay::Start() { ShowVideo(1, true); }

void QuestionsNextPlay::OnNextClicked() {
    int n = AnswerAssesmentScript ? AnswerAssesmentScript->currentQuestionNo : 1;
    if (n <= AnswerAssesmentControl::kQuestions) {
        CurrentQuestionNumberLocal = n - 1;
        if (QuestionImage && n - 1 >= 0 && n - 1 < int(Questions.size()))
            QuestionImage->sprite = Questions[n - 1];
        ShowVideo(n, true);
        ShowVideo(n - 1, false);
    } else if (n == AnswerAssesmentControl::kQuestions + 1) {
        ShowButton(Submit, true);
    }
}

void QuestionsNextPlay::OnpressActivityButton() {
    if (QuestionImage && !Questions.empty()) QuestionImage->sprite = Questions[0];
    CurrentQuestionNumberLocal = 0;
    if (answerAssesmentControlScript) answerAssesmentControlScript->Restart();
    RefreshVideos();  // a restart after the results shows question 1 again
    ShowVideo(1, true);
    if (QuestionImage) QuestionImage->gameObject()->SetActive(true);
    ShowButton(hintButton, true);  // the way back from an earlier quiz took it down
}

void QuestionsNextPlay::OnHintClicked() {
    if (hintImage) hintImage->gameObject()->SetActive(true);
    Invoke("HideHint", 5);
}

void QuestionsNextPlay::HideHint() {
    if (hintImage) hintImage->gameObject()->SetActive(false);
}

void QuestionsNextPlay::OnsubmitButtonClicked() {
    kit::Show(results, true);
    // The quiz is over: no question (with its "Click it") stays over the results; a restart shows
    // question 1 again.
    RefreshVideos();
    if (QuestionImage) QuestionImage->gameObject()->SetActive(false);
    // Nor a hint to a question that is no longer asked.
    HideHint();
    ShowButton(hintButton, false);
}

void QuestionsNextPlay::RefreshVideos() { kit::ShowAll(QuestionsVideoRaawImgeParentIndividual, false); }

void QuestionsNextPlay::OnApplicationQuit() {
    if (handMovementScript) handMovementScript->ONMaterialReset();
}

}  // namespace ControlAndCoordination
