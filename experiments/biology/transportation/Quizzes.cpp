/*
 * Runs two quizzes: a kidney quiz of four-option questions, and a blood quiz whose picture
 * questions come before its four-option ones. A click stores a 1-based choice in the current
 * question, moves the outline and has the owning quiz check whether every question is answered,
 * which brings up the submit button. Submitting swaps the questions for result rows and a total
 * score; the done button leads back to the main screen. Choices live in the questions and a
 * counter picks the one drawn, so paging back finds an earlier answer. Both quizzes start afresh
 * when enabled.
 */
#include "experiments/biology/transportation/Quizzes.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/transportation/Frame.h"
#include "experiments/biology/transportation/Outlines.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace TransportationInAnimalsAndPlants {

namespace {
// The option loops index the lists from All() at 0 to 3 without a size check, so those lists need
// at least this many entries.
constexpr int kFourOptions = 4;
const engine::Color kRight{0, 1, 0, 1};
const engine::Color kWrong{1, 0, 0, 1};


std::string TotalScore(int total) { return "Total Score : " + std::to_string(total); }

// Each listener keeps its own copy of k and reports k + 1, so the third button, k = 2, sends 3.
// The quiz is held as a bare pointer and has to outlive the listeners.
template <class Options>
void WireOptions(const Options& options, QuizTextType* quiz) {
    const auto all = options.All();
    for (int k = 0; k < kFourOptions; ++k)
        if (all[k]) all[k]->onClick.AddListener([quiz, k] { quiz->Button_SelectedAnswerIndex(k + 1); });
}
}  // namespace

// Options count from 1, so index 2 reads optionsText[1]. Index 0, which is how an unanswered
// question fails the checks below, and any index past the list give an empty string.
std::string QuestionDetailUnit::OptionText(int index) const {
    return index >= 1 && index <= static_cast<int>(optionsText.size()) ? optionsText[index - 1] : std::string();
}

std::string QuestionsData::LabelText(int index) const {
    return index >= 1 && index <= static_cast<int>(optionsLabelsTexts.size()) ? optionsLabelsTexts[index - 1]
                                                                             : std::string();
}

// --- QuestionResultUnit --------------------------------------------------------------------------

void QuestionResultUnit::SetResultUnitDetail(const std::string& question, const std::string& rightAns,
                                             const std::string& answered, bool isRight) {
    // Without an outline component of its own the row stands in for it, and the outline is then
    // looked up on the row's object.
    if (!outLineComp) outLineComp = engine::Ref<engine::Component>(this);
    kit::SetText(questionText.get(), question);
    kit::SetText(rightAnsText.get(), "Right Ans : " + rightAns);
    kit::SetText(answeredText.get(), "Answered : " + answered);
    OutlineOn(outLineComp.get(), true);
    OutlineColour(outLineComp.get(), isRight ? kRight : kWrong);
    // The two signs are sought beneath the row and get opposite states, so a row filled a second
    // time doesn't keep the sign of its earlier result.
    if (auto* sign = kit::BelowIfAny(gameObject(), rightSignImage)) kit::Show(sign, isRight);
    if (auto* sign = kit::BelowIfAny(gameObject(), wrongSignImage)) kit::Show(sign, !isRight);
}

// --- QuizTextType --------------------------------------------------------------------------------

void QuizTextType::Awake() {
    Thin::Awake();
    FindOwner();
}

void QuizTextType::FindOwner() {
    // The flag decides which kind of parent is sought. An owner already found is kept, so the
    // method can be called again before each use and searches only while the owner is still unset.
    if (t_BloodActivity_F_KidneyQuiz) {
        if (!bloodActivityQuiz) bloodActivityQuiz = GetComponentInParent<BloodActivityQuiz>();
    } else if (!kidneyQuiz) {
        kidneyQuiz = GetComponentInParent<KidneyQuiz>();
    }
}

void QuizTextType::Start() {
    FindOwner();
    if (previousButton) previousButton->onClick.AddListener([this] { Button_PreviousQuestion(); });
    if (nextButton) nextButton->onClick.AddListener([this] { Button_NextQuestion(); });
    if (resultUnits_UI.size() < questions.size()) kit::ReportMissing("a result row for every question", this);
    SetQuestionOptionsAndLabelsDetails();
}

QuestionDetailUnit* QuizTextType::Current() {
    // The pointer leads into the questions list itself, so a choice written through it is kept. An
    // empty list or a counter out of range gives null, which the callers test for.
    return questionCounter >= 0 && questionCounter < static_cast<int>(questions.size()) ? &questions[questionCounter]
                                                                                         : nullptr;
}

void QuizTextType::SetQuestionOptionsAndLabelsDetails() {
    SetQuestionText();
    SetOptionsButtonsDetails();
    SetOptionsLabelsTexts();
}

void QuizTextType::SetQuestionText() {
    if (auto* q = Current()) kit::SetText(questionTextUI.get(), q->questionText);
}

// The option buttons call back once however often a question is drawn.
void QuizTextType::SetOptionsButtonsDetails() {
    // The listeners pass just a button number, and the question is looked up at the moment of the
    // click, so one wiring serves all questions. The type is read at this first drawing, and a
    // later change of it would not rewire the buttons.
    if (wired_) return;
    wired_ = true;
    if (type == QuestionType::TextOptions)
        WireOptions(textOptionsButtons, this);
    else
        WireOptions(imageOptionButtons, this);
}

void QuizTextType::SetOptionsLabelsTexts() {
    auto* q = Current();
    if (!q) return;
    const auto buttons = textOptionsButtons.All();
    for (int k = 0; k < kFourOptions; ++k) {
        if (!buttons[k]) continue;
        if (type == QuestionType::ImageOptions) {
            auto* image = buttons[k]->GetComponent<engine::Image>();
            if (image && k < static_cast<int>(q->optionsSprites.size())) image->sprite = q->optionsSprites[k];
        } else {
            // A missing option comes back as an empty string, so a question with three options
            // blanks the fourth button instead of leaving the previous question's text on it.
            kit::SetText(kit::FindTextComponent(buttons[k]->gameObject()), q->OptionText(k + 1));
        }
    }
}

void QuizTextType::UnSelectAllOptions() {
    for (auto* b : textOptionsButtons.All()) OutlineOn(b, false);
}

void QuizTextType::HighlightSelectedOption(int index) {
    // Clearing first keeps at most one option outlined. An index outside 1 to 4 then leaves them
    // all off.
    UnSelectAllOptions();
    if (index >= 1 && index <= kFourOptions) OutlineOn(textOptionsButtons.All()[index - 1], true);
}

void QuizTextType::Button_SelectedAnswerIndex(int index) {
    HighlightSelectedOption(index);
    // The choice has to be stored before the owner is asked, because the owner's check reads the
    // stored choices. Choosing again overwrites the earlier one.
    if (auto* q = Current()) q->choosenOptionIndex = index;
    FindOwner();
    if (t_BloodActivity_F_KidneyQuiz) {
        if (bloodActivityQuiz) bloodActivityQuiz->Check_IfAllQuestionsHasBeenAnswered();
    } else if (kidneyQuiz) {
        kidneyQuiz->Check_IfAllQuestionsHasBeenAnswered();
    }
}

void QuizTextType::CheckIfQuestionIsAlreadyAnswered() {
    // The same buttons serve every question, so the outline left by the question before must go,
    // even when the new one has no choice to show.
    UnSelectAllOptions();
    if (auto* q = Current(); q && q->choosenOptionIndex >= 1) HighlightSelectedOption(q->choosenOptionIndex);
}

void QuizTextType::Button_NextQuestion() {
    // The size is made an int before 1 is taken off: an empty list gives -1 and the method
    // returns, where an unsigned size would wrap to a huge number. With five questions the counter
    // stops at 4.
    if (questionCounter >= static_cast<int>(questions.size()) - 1) return;
    ++questionCounter;
    SetQuestionOptionsAndLabelsDetails();
    CheckIfQuestionIsAlreadyAnswered();
}

void QuizTextType::Button_PreviousQuestion() {
    if (questionCounter <= 0) {
        SwitchToPictureQuiz();
        return;
    }
    --questionCounter;
    SetQuestionOptionsAndLabelsDetails();
    CheckIfQuestionIsAlreadyAnswered();
}

// Before its first question the blood quiz's text part hands back to its picture part; the kidney
// quiz has nothing before it.
void QuizTextType::SwitchToPictureQuiz() {
    FindOwner();
    if (t_BloodActivity_F_KidneyQuiz && bloodActivityQuiz) bloodActivityQuiz->ActivatePictureQuiz();
}

bool QuizTextType::IsAllQuestionAnswered() const {
    // One question without a choice is enough to say no. An empty list says yes.
    for (const auto& q : questions)
        if (q.choosenOptionIndex < 1) return false;
    return true;
}

void QuizTextType::ShowResults() {
    // Points are added to the score as it stands, so it has to be 0 on entry: ResetQuiz belongs
    // between two calls, or each right answer counts again. A question without a row is still
    // scored.
    for (size_t k = 0; k < questions.size(); ++k) {
        const QuestionDetailUnit& q = questions[k];
        const bool right = q.rightOptionIndex == q.choosenOptionIndex;
        if (k < resultUnits_UI.size() && resultUnits_UI[k])
            resultUnits_UI[k]->SetResultUnitDetail(q.questionText, q.OptionText(q.rightOptionIndex),
                                                   q.OptionText(q.choosenOptionIndex), right);
        if (right) score += kRightScore;
    }
}

void QuizTextType::ResetQuiz() {
    // Only the data and the outlines are reset here. The caller draws the first question
    // afterwards with SetQuestionOptionsAndLabelsDetails.
    questionCounter = 0;
    for (auto& q : questions) q.ResetQuestionData();
    UnSelectAllOptions();
    score = 0;
}

// --- KidneyQuiz ----------------------------------------------------------------------------------

void KidneyQuiz::Start() {
    if (submitButton) submitButton->onClick.AddListener([this] { Button_SubmitToShowResult(); });
    if (doneButton) doneButton->onClick.AddListener([this] { Button_DoneQuiz(); });
    if (!kidneyTextQuiz) kit::ReportMissing("the kidney quiz's questions", this);
}

// Entering the tab again starts afresh.
void KidneyQuiz::OnEnable() { SetAsInitialSetup(); }

void KidneyQuiz::SetAsInitialSetup() {
    kit::Show(doneButton, false);
    kit::Show(resultPanel, false);
    kit::Show(scrollBar, false);
    // The reset comes before the drawing, since the drawing follows the counter and would
    // otherwise show the question the last visit ended on.
    if (kidneyTextQuiz) {
        kidneyTextQuiz->ResetQuiz();
        kidneyTextQuiz->SetQuestionOptionsAndLabelsDetails();
    }
    kit::Show(submitButton, false);
    kit::Show(doneButton, false);
    ActivateTextQuestionQuiz();
}

void KidneyQuiz::ActivateTextQuestionQuiz() {
    kit::Show(kidneyTextQuiz, true);
}

void KidneyQuiz::Check_IfAllQuestionsHasBeenAnswered() {
    // The button is shown here but not hidden again: a choice can be changed, yet not taken back
    // short of a reset.
    if (kidneyTextQuiz && kidneyTextQuiz->IsAllQuestionAnswered()) kit::Show(submitButton, true);
}

void KidneyQuiz::Button_SubmitToShowResult() {
    // The rows are filled only once every question has a choice.
    if (!kidneyTextQuiz || !kidneyTextQuiz->IsAllQuestionAnswered()) return;
    kit::Show(kidneyTextQuiz->gameObject(), false);
    kit::Show(resultPanel, true);
    kit::Show(scrollBar, true);
    // This fills the rows and adds up the score, so it has to run before GetTextQuizScore is read
    // for the total below.
    kidneyTextQuiz->ShowResults();
    kit::Show(submitButton, false);
    kit::Show(doneButton, true);
    kit::SetText(totalScoreText.get(), TotalScore(kidneyTextQuiz->GetTextQuizScore()));
}

void KidneyQuiz::Button_DoneQuiz() {
    // The quiz is put back to its start before leaving, and that happens even when there is no UI
    // manager to switch the screen.
    SetAsInitialSetup();
    if (auto* ui = UI_Manager::instance.get()) ui->GoBackToMainScreen();
}

// --- BloodActQuestionUnitUI ----------------------------------------------------------------------

engine::GameObject* BloodActQuestionUnitUI::LabelOf(engine::Button* option) {
    return option ? kit::ChildIfAny(option->gameObject(), 1) : nullptr;
}

void BloodActQuestionUnitUI::Start() {
    if (!pictureWithOptionQuiz_Parent) pictureWithOptionQuiz_Parent = GetComponentInParent<PictureWithOptionsQuiz>();
    Wire();
}

void BloodActQuestionUnitUI::Wire() {
    // Guards against a second set of listeners, which would handle each click twice.
    if (wired_) return;
    wired_ = true;
    for (size_t k = 0; k < optionsButtons.size(); ++k)
        if (auto* b = optionsButtons[k].get())
            b->onClick.AddListener([this, k] { Button_OptionButtonsClick(static_cast<int>(k) + 1); });
}

void BloodActQuestionUnitUI::SetDetailsFor_QuestionUnitUI(const QuestionsData& question) {
    kit::SetText(questionText.get(), question.questionText);
    for (size_t k = 0; k < optionsButtons.size(); ++k) {
        auto* label = LabelOf(optionsButtons[k].get());
        kit::SetText(label ? kit::FindTextComponent(label) : nullptr, question.LabelText(static_cast<int>(k) + 1));
    }
    // The outlines are rebuilt from the stored answer, so a panel drawn again after paging shows
    // its own choice, or none when the answer is below 1.
    UnSelectAllOptions();
    if (question.answeredOptionIndex >= 1) ShowIfAnsweredAlready(question.answeredOptionIndex);
}

void BloodActQuestionUnitUI::ToggleLabels() {
    // The flag holds what the next call will do, not what is on screen: with false the labels are
    // hidden and the flag turns true, so the following call shows them.
    for (auto& b : optionsButtons) kit::Show(LabelOf(b.get()), isLavelsActive);
    isLavelsActive = !isLavelsActive;
}

void BloodActQuestionUnitUI::UnSelectAllOptions() {
    for (auto& b : optionsButtons) OutlineOn(b.get(), false);
}

void BloodActQuestionUnitUI::ShowIfAnsweredAlready(int index) {
    if (index >= 1 && index <= static_cast<int>(optionsButtons.size())) OutlineOn(optionsButtons[index - 1].get(), true);
}

void BloodActQuestionUnitUI::Button_OptionButtonsClick(int selectedOptionIndex) {
    if (!pictureWithOptionQuiz_Parent) pictureWithOptionQuiz_Parent = GetComponentInParent<PictureWithOptionsQuiz>();
    UnSelectAllOptions();
    ShowIfAnsweredAlready(selectedOptionIndex);
    // The panel just draws the outline. The answer itself is stored by the parent quiz, in its
    // current question.
    if (auto* quiz = pictureWithOptionQuiz_Parent.get()) quiz->ThisOptionSelectedForCurrentQuestion(selectedOptionIndex);
}

// --- PictureWithOptionsQuiz ----------------------------------------------------------------------

void PictureWithOptionsQuiz::Awake() {
    Thin::Awake();
    if (!bloodActivityQuiz) bloodActivityQuiz = GetComponentInParent<BloodActivityQuiz>();
}

void PictureWithOptionsQuiz::Start() {
    if (!bloodActivityQuiz) bloodActivityQuiz = GetComponentInParent<BloodActivityQuiz>();
    if (wired_) return;
    wired_ = true;
    if (hintButton) hintButton->onClick.AddListener([this] { Button_ToggleLabelByHintButton(); });
    if (previousButton) previousButton->onClick.AddListener([this] { Button_PreviousQuestion(); });
    if (nextButton) nextButton->onClick.AddListener([this] { Button_NextQuestion(); });
    if (submitButton) submitButton->onClick.AddListener([this] { Button_OnClickSubmit(); });
    if (questionUnits_UI.size() < questions.size()) kit::ReportMissing("a panel for every picture question", this);
}

void PictureWithOptionsQuiz::DeactivateAllQuestionsUnitUI() {
    for (auto& u : questionUnits_UI)
        if (u) kit::Show(u->gameObject(), false);
}

// A panel shown starts with its labels hidden: the hint is off on every question shown afresh.
void PictureWithOptionsQuiz::ActivateQuestionAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(questionUnits_UI.size()) || !questionUnits_UI[index]) return;
    BloodActQuestionUnitUI* unit = questionUnits_UI[index].get();
    kit::Show(unit->gameObject(), true);
    // Setting the flag to false makes the toggle hide the labels and leave the flag true, so the
    // first press of the hint button shows them.
    unit->isLavelsActive = false;
    unit->ToggleLabels();
}

void PictureWithOptionsQuiz::SetQuestionDetail() {
    // All panels are hidden before the range check, so a counter out of range leaves none showing.
    DeactivateAllQuestionsUnitUI();
    const int k = questionCounter;
    if (k < 0 || k >= static_cast<int>(questions.size())) return;
    if (k < static_cast<int>(questionUnits_UI.size()) && questionUnits_UI[k])
        questionUnits_UI[k]->SetDetailsFor_QuestionUnitUI(questions[k]);
    ActivateQuestionAtIndex(k);
}

void PictureWithOptionsQuiz::Button_ToggleLabelByHintButton() {
    const int k = questionCounter;
    if (k >= 0 && k < static_cast<int>(questionUnits_UI.size()) && questionUnits_UI[k])
        questionUnits_UI[k]->ToggleLabels();
    // This follows the labels on screen: both start off when a question is drawn, and each press
    // turns both. It is what an answer records as its hint state.
    isHintOn = !isHintOn;
}

void PictureWithOptionsQuiz::Button_PreviousQuestion() {
    if (questionCounter <= 0) return;
    --questionCounter;
    // Drawing a question hides its labels, so the hint flag has to go back to off with them.
    isHintOn = false;
    SetQuestionDetail();
}

// Past the last picture question come the four-option questions; the picture counter stays.
void PictureWithOptionsQuiz::Button_NextQuestion() {
    if (questionCounter >= static_cast<int>(questions.size()) - 1) {
        if (bloodActivityQuiz) bloodActivityQuiz->ActivateTextQuestionQuiz();
        return;
    }
    ++questionCounter;
    isHintOn = false;
    SetQuestionDetail();
}

void PictureWithOptionsQuiz::ThisOptionSelectedForCurrentQuestion(int index) {
    if (questionCounter < 0 || questionCounter >= static_cast<int>(questions.size())) return;
    questions[questionCounter].answeredOptionIndex = index;
    // The hint state is taken at the moment of the choice. Showing the labels afterwards changes
    // nothing unless an option is clicked again, which records both values anew.
    questions[questionCounter].wasHintOn = isHintOn;
    CheckIfAllQuestionsHasBeenAnswered();
}

void PictureWithOptionsQuiz::CheckIfAllQuestionsHasBeenAnswered() {
    if (bloodActivityQuiz) bloodActivityQuiz->Check_IfAllQuestionsHasBeenAnswered();
}

bool PictureWithOptionsQuiz::IsAllQuestionAnswered() const {
    for (const auto& q : questions)
        if (q.answeredOptionIndex < 1) return false;
    return true;
}

// Scored afresh each time: a right answer given with the labels shown is worth half.
int PictureWithOptionsQuiz::ShowResults() {
    score = 0;
    for (size_t k = 0; k < questions.size(); ++k) {
        const QuestionsData& q = questions[k];
        const bool right = q.answeredOptionIndex == q.rightOptionIndex;
        if (k < resultUnits_UI.size() && resultUnits_UI[k])
            resultUnits_UI[k]->SetResultUnitDetail(q.questionText, q.LabelText(q.rightOptionIndex),
                                                   q.LabelText(q.answeredOptionIndex), right);
        if (right) score += q.wasHintOn ? kScoreWithHint : kScoreWithoutHint;
    }
    // The four-option score is read as it stands, so that part must have been scored before. Two
    // right picture answers, one with the hint, give kScoreWithoutHint + kScoreWithHint plus that
    // score.
    const int total = score + (bloodActivityQuiz ? bloodActivityQuiz->GetScoreFromQuizTextType() : 0);
    kit::SetText(totalScoreText.get(), TotalScore(total));
    return total;
}

void PictureWithOptionsQuiz::Button_OnClickSubmit() {
    ShowResults();
    kit::Show(quizPanel, false);
    kit::Show(resultPanel, true);
}

void PictureWithOptionsQuiz::SwitchToMCQQuizType() {
    if (bloodActivityQuiz) bloodActivityQuiz->ActivateTextQuestionQuiz();
}

void PictureWithOptionsQuiz::ResetQuiz() {
    questionCounter = 0;
    score = 0;
    isHintOn = false;
    // Answers, counter and hint are cleared before SetQuestionDetail draws, so the first question
    // comes up without an outline and with its labels hidden.
    for (auto& q : questions) q.ResetQuestionData();
    kit::Show(submitButton, false);
    kit::Show(quizPanel, true);
    kit::Show(resultPanel, false);
    for (auto& u : questionUnits_UI)
        if (u) u->ResetQuestionUnit();
    SetQuestionDetail();
}

// --- BloodActivityQuiz ---------------------------------------------------------------------------

void BloodActivityQuiz::Start() {
    if (submitButton) submitButton->onClick.AddListener([this] { Button_SubmitToShowResult(); });
    if (doneButton) doneButton->onClick.AddListener([this] { Button_DoneQuiz(); });
    if (!pictureQuestions_1to8 || !textQuestions_9to10) kit::ReportMissing("the blood quiz's two parts", this);
}

// Entering the tab again starts afresh.
void BloodActivityQuiz::OnEnable() { ResetQuiz(); }

void BloodActivityQuiz::SetAsDefaultInitials() {
    kit::Show(doneButton, false);
    kit::Show(submitButton, false);
    kit::Show(resultPanel, false);
    kit::Show(scrollBar, false);
    ActivatePictureQuiz();
}

void BloodActivityQuiz::ResetQuiz() {
    // The panels are set first and the data after. Each part is reset by its own method, and the
    // four-option part needs the extra drawing call because its reset doesn't draw.
    SetAsDefaultInitials();
    if (pictureQuestions_1to8) pictureQuestions_1to8->ResetQuiz();
    if (textQuestions_9to10) {
        textQuestions_9to10->ResetQuiz();
        textQuestions_9to10->SetQuestionOptionsAndLabelsDetails();
    }
}

void BloodActivityQuiz::ActivatePictureQuiz() {
    // Nothing is redrawn here, so coming back from the four-option part finds the picture question
    // that was left, with its counter and hint flag unchanged.
    kit::Show(pictureQuestions_1to8, true);
    kit::Show(textQuestions_9to10, false);
}

void BloodActivityQuiz::ActivateTextQuestionQuiz() {
    kit::Show(pictureQuestions_1to8, false);
    if (!textQuestions_9to10) return;
    kit::Show(textQuestions_9to10->gameObject(), true);
    // The counter is kept between visits, so the current question is drawn again, and its stored
    // choice is outlined after that.
    textQuestions_9to10->SetQuestionOptionsAndLabelsDetails();
    textQuestions_9to10->CheckIfQuestionIsAlreadyAnswered();
}

int BloodActivityQuiz::GetScoreFromQuizTextType() const {
    return textQuestions_9to10 ? textQuestions_9to10->GetTextQuizScore() : 0;
}

void BloodActivityQuiz::Check_IfAllQuestionsHasBeenAnswered() {
    // Both parts report here after each choice, so the questions can be finished in either order
    // and the last answer brings up the button. A missing part counts as unanswered.
    const bool pictures = pictureQuestions_1to8 && pictureQuestions_1to8->IsAllQuestionAnswered();
    const bool texts = textQuestions_9to10 && textQuestions_9to10->IsAllQuestionAnswered();
    if (pictures && texts) kit::Show(submitButton, true);
}

void BloodActivityQuiz::Button_SubmitToShowResult() {
    if (!pictureQuestions_1to8 || !textQuestions_9to10) return;
    kit::Show(pictureQuestions_1to8->gameObject(), false);
    kit::Show(textQuestions_9to10->gameObject(), false);
    kit::Show(resultPanel, true);
    kit::Show(scrollBar, true);
    // The four-option part goes first: the picture part's ShowResults writes the total and reads
    // the other score for it. The other way round, the total would lack those points.
    textQuestions_9to10->ShowResults();
    pictureQuestions_1to8->ShowResults();
    kit::Show(submitButton, false);
    kit::Show(doneButton, true);
}

void BloodActivityQuiz::Button_DoneQuiz() {
    // Only the panels are put back here. Answers and scores stay until ResetQuiz, which OnEnable
    // calls on the next visit.
    SetAsDefaultInitials();
    if (auto* ui = UI_Manager::instance.get()) ui->GoBackToMainScreen();
}

}  // namespace TransportationInAnimalsAndPlants
