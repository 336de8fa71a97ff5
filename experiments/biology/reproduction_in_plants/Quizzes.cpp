/*
 * Drives three quizzes that share a pattern: a UI class shows and hides panels, while a manager on
 * the same object holds the questions and the answers given. QuizUI steps both ways and swaps Next
 * for Submit on the last question. PollinationQuizUI steps forward only, then marks and scores the
 * chosen answers. SeedQuizUI takes a description first and then the pictures it belongs to, and
 * offers Submit once each picture has an answer. Init opens a quiz, and Reset returns it to a
 * state from which it can be opened again.
 */
#include "experiments/biology/reproduction_in_plants/Quizzes.h"

#include <string>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/reproduction_in_plants/Frame.h"
#include "experiments/biology/reproduction_in_plants/Pollination.h"
#include "experiments/kit/common/Children.h"

namespace ReproductionInPlants {

namespace {
void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
}  // namespace

// The list keeps the order of the questions, so entry k belongs to question k; Score counts the
// true entries.
std::vector<bool> PollinationQuiz::GetResults() const {
    std::vector<bool> out;
    for (const auto& q : questions) out.push_back(q.answerInput == q.answerID);
    return out;
}

// --- the question-block quiz ---------------------------------------------------------------------

QuizManager* QuizUI::Q() {
    // The manager is looked up on first use and kept, so Init works whether or not Start has run.
    // It is null when the object has no QuizManager, and callers test for that.
    if (!Manager) Manager = gameObject()->GetComponent<QuizManager>();
    return Manager.get();
}

void QuizUI::Start() {
    Q();
    BackButtonHandler::OnBack(this, [this] { OnBackPressed(); });
}

void QuizUI::Init() {
    kit::Show(QuestionPanel, true);
    kit::Show(ResultPanel, false);
    ShowButton(prevButton, true);
    ShowButton(nextButton, true);
    // On the first question Previous stays visible but cannot be pressed; NextClicked enables it.
    if (prevButton) prevButton->interactable = false;
    ShowButton(submitButton, false);
    // Init runs at each opening, but the listeners may be added only once: a second set would make
    // one click on Next move two questions.
    if (!bound_) {
        bound_ = true;
        engine::Ref<QuizUI> self(this);
        if (prevButton) prevButton->onClick.AddListener([self] { if (self) self->PrevClicked(); });
        if (nextButton) nextButton->onClick.AddListener([self] { if (self) self->NextClicked(); });
        if (submitButton) submitButton->onClick.AddListener([self] { if (self) self->SubmitButtonClicked(); });
    }
    if (auto* q = Q()) q->ShowFirstQuestion();
}

void QuizUI::Select(int option) {
    if (auto* q = Q()) q->SelectOption(option);
}

void QuizUI::NextClicked() {
    auto* q = Q();
    if (!q) return;
    q->ShowNextQuestion();
    if (prevButton) prevButton->interactable = true;
    // The test follows the step, so it concerns the question now shown. With three questions the
    // first click leaves Next in place and the second, arriving at the third, swaps it for Submit.
    if (q->OnLast()) {
        ShowButton(nextButton, false);
        ShowButton(submitButton, true);
    }
}

void QuizUI::PrevClicked() {
    auto* q = Q();
    if (!q) return;
    q->ShowPrevQuestion();
    if (q->OnFirst() && prevButton) prevButton->interactable = false;
    // Stepping back from the last question undoes the swap made in NextClicked.
    if (!q->OnLast()) {
        ShowButton(nextButton, true);
        ShowButton(submitButton, false);
    }
}

void QuizUI::SubmitButtonClicked() {
    kit::Show(QuestionPanel, false);
    kit::Show(ResultPanel, true);
    ShowButton(prevButton, false);
    ShowButton(submitButton, false);
}

void QuizUI::OptionsInteraction(bool state) {
    for (auto& b : Options)
        if (b) b->interactable = state;
}

// Closes the quiz altogether, with both panels and all three buttons hidden; Init is needed to
// show it again.
void QuizUI::Reset() {
    kit::Show(QuestionPanel, false);
    kit::Show(ResultPanel, false);
    ShowButton(prevButton, false);
    ShowButton(nextButton, false);
    ShowButton(submitButton, false);
    if (prevButton) prevButton->interactable = true;
    if (auto* q = Q()) q->ShowFirstQuestion();
}

void QuizUI::OnBackPressed() {
    if (CurrentState() == GameState::PollinationQuiz) Reset();
}

// --- the pollination quizzes ---------------------------------------------------------------------

void TicksHandler::SetTick(int index, int answer, int value) {
    // An unanswered question arrives as a negative answer and gets no mark.
    if (index < 0 || answer < 0) return;
    if (answer >= kAnswersMarked) {
        // The layout has marks for two answers a question: another answer would light a mark of
        // the next question.
        engine::Log::Warning("[ReproductionInPlants] " + kit::Describe(this) + ": no mark for answer " +
                             std::to_string(answer + 1) + " of question " + std::to_string(index + 1));
        return;
    }
    // Each question owns four marks in a row: right and wrong for its first answer, then right and
    // wrong for its second. Question 1, answer 1, wrong gives 1 * 4 + 1 * 2 + 1 = 7. Answer 2 of
    // question 0 would give 4, which is the first mark of question 1, hence the limit above.
    const size_t at = static_cast<size_t>(index) * 4 + static_cast<size_t>(answer) * 2 + (value ? 1 : 0);
    if (at < Ticks.size())
        kit::Show(Ticks[at], true);
    else
        kit::ReportMissing("tick mark " + std::to_string(at), this);
}

void TicksHandler::TurnOffAll() {
    for (auto& t : Ticks) kit::Show(t, false);
}

PollinationQuiz* PollinationQuizUI::Q() {
    if (!Manager) Manager = gameObject()->GetComponent<PollinationQuiz>();
    return Manager.get();
}

void PollinationQuizUI::Start() {
    Q();
    BackButtonHandler::OnBack(this, [this] { OnBackPressed(); });
}

// A quiz opened starts with no answers, so an answer of an earlier visit is not scored again. It
// closes the end screen: its "Watch again" would start a flight under the quiz's white board.
void PollinationQuizUI::Init() {
    kit::Show(QuestionPanel, true);
    kit::Show(ResultPanel, false);
    kit::Show(EndScreen, false);
    // The topic's controls stay hidden while the quiz is open, and Reset shows them again.
    if (Pollination::instance) Pollination::instance->TopControls(false);
    if (auto* q = Q()) {
        q->ResetAnswers();
        q->ShowFirstQuestion();
    }
}

void PollinationQuizUI::Select(int option) {
    if (auto* q = Q()) q->SelectOption(option);
}

// There is no separate Submit step here: Next on the last question submits.
void PollinationQuizUI::NextClicked() {
    auto* q = Q();
    if (!q) return;
    if (q->OnLast())
        SubmitButtonClicked();
    else
        q->ShowNextQuestion();
}

void PollinationQuizUI::SubmitButtonClicked() {
    ShowCorrectAnswers();
    kit::Show(QuestionPanel, false);
    kit::Show(ResultPanel, true);
    kit::Show(EndScreen, false);
}

// Worked out afresh from the stored answers at each call, so nothing has to be kept in step: three
// right answers give 30.
int PollinationQuizUI::Score() {
    int score = 0;
    if (auto* q = Q())
        for (bool right : q->GetResults()) score += right ? 10 : 0;
    return score;
}

// Marks the answers the student chose, as right or wrong, and does not point out the right answer
// to a missed question. Old marks are cleared first, so none remains from an earlier attempt.
void PollinationQuizUI::ShowCorrectAnswers() {
    auto* q = Q();
    if (!q) return;
    if (ticksHandler) ticksHandler->TurnOffAll();
    for (int k = 0; k < static_cast<int>(q->questions.size()); ++k) {
        const auto& question = q->questions[k];
        if (!kit::QuizQuestions::Chosen(question.answerInput)) continue;
        // Options count from 1 and marks from 0, so option B, stored as 2, becomes answer 1. The
        // last argument is 0 for right and 1 for wrong, the reverse of a usual truth value.
        if (ticksHandler) ticksHandler->SetTick(k, question.answerInput - 1, question.answerInput == question.answerID ? 0 : 1);
    }
    if (resultText) resultText->text = std::to_string(Score());
}

void PollinationQuizUI::Reset() {
    kit::Show(QuestionPanel, false);
    kit::Show(ResultPanel, false);
    if (Pollination::instance) Pollination::instance->TopControls(true);
    if (auto* q = Q()) {
        q->ResetAnswers();
        q->ShowFirstQuestion();
    }
}

// The answers are cleared before Press runs, so the quiz is already closed when the back handlers
// are called.
void PollinationQuizUI::Finish() {
    Reset();
    BackButtonHandler::Press();
}

// --- the seed matching quiz ----------------------------------------------------------------------

void ImageOptionUI::Awake() {
    Thin::Awake();
    if (hintButton)
        hintButton->onClick.AddListener([self = engine::Ref<ImageOptionUI>(this)] {
            if (self) self->ShowHint();
        });
}

void ImageOptionUI::Start() {
    // White stands for a picture with no answer; SeedQuizUI::Reset uses the same colour.
    Select({1, 1, 1, 1});
    kit::Show(check, false);
    kit::Show(cross, false);
}

void ImageOptionUI::Select(engine::Color colour) {
    if (optionBG) optionBG->color = colour;
}

void ImageOptionUI::ShowHint() {
    if (HintShowUI::instance) HintShowUI::instance->ShowHint(buttonID);
}

void SeedQuizManager::ShowNextQuestion() {
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and the index stays
    // at 0. With four questions it stops at 3.
    if (currentQuestion < static_cast<int>(questions.size()) - 1) ++currentQuestion;
}

void SeedQuizManager::ShowPrevQuestion() {
    if (currentQuestion > 0) --currentQuestion;
}

std::vector<bool> SeedQuizManager::GetResults() const {
    std::vector<bool> out;
    // An answer must have been given and be the very object stored as the right one. Without the
    // first test, a question with neither set would count as right.
    for (const auto& q : questions) out.push_back(q.answerInput && q.answerInput.get() == q.answerID.get());
    return out;
}

void SeedQuizManager::ResetAnswers() {
    for (auto& q : questions) q.answerInput = {};
}

SeedQuizManager* SeedQuizUI::Q() {
    if (!Manager) Manager = gameObject()->GetComponent<SeedQuizManager>();
    return Manager.get();
}

// A picture is painted in the colour of its description's button, which is how a match is shown.
// An index out of range, an empty slot or a button with no image gives white.
engine::Color SeedQuizUI::ColourOf(int j) const {
    if (j < 0 || j >= static_cast<int>(Questions.size()) || !Questions[j]) return {1, 1, 1, 1};
    auto* img = Questions[j]->gameObject()->GetComponent<engine::Image>();
    return img ? img->color : engine::Color{1, 1, 1, 1};
}

void SeedQuizUI::Start() {
    Q();
    BackButtonHandler::OnBack(this, [this] { OnBackPressed(); });
    AssignQuestions();
    Init();
    started_ = true;
}

// Wires the grid's pictures and the description buttons to this quiz. Images, Options and
// filledAnswers share one index, the picture's. The flag is set before the grid is read and there
// is no second attempt, so HintShowUI's instance must exist by the time Start calls this.
void SeedQuizUI::AssignQuestions() {
    if (isInitilized) return;
    isInitilized = true;
    Images.clear();
    Options.clear();
    if (HintShowUI::instance)
        for (auto& o : HintShowUI::instance->ImageOptions) Images.push_back(o);
    else
        kit::ReportMissing("the picture grid (HintShowUI)", this);
    filledAnswers.assign(Images.size(), false);
    engine::Ref<SeedQuizUI> self(this);
    for (int i = 0; i < static_cast<int>(Images.size()); ++i) {
        // A missing picture still adds an empty entry, so the later buttons keep the index of
        // their picture.
        Options.push_back(Images[i] ? Images[i]->mainButton : engine::Ref<engine::Button>());
        if (Options.back()) Options.back()->onClick.AddListener([self, i] { if (self) self->SelectAnswer(i); });
    }
    for (int j = 0; j < static_cast<int>(Questions.size()); ++j)
        if (Questions[j]) Questions[j]->onClick.AddListener([self, j] { if (self) self->SelectQuestion(j); });
}

void SeedQuizUI::OnEnable() {
    Init();
    if (submitButton) {
        // OnEnable can run many times, so the earlier listener is removed by its id before a new
        // one is added; otherwise one click would submit more than once.
        if (submitListener_ >= 0) submitButton->onClick.RemoveListener(submitListener_);
        submitListener_ = submitButton->onClick.AddListener([self = engine::Ref<SeedQuizUI>(this)] {
            if (self) self->OnSubmitClicked();
        });
    }
    BackButtonHandler::OnReset(this, [this] { Reset(); });
}

void SeedQuizUI::OnDisable() {
    Reset();
    // This must follow Reset, because Reset calls Init, which hides LFTR.
    kit::Show(LFTR, true);
    BackButtonHandler::OffReset(this);
}

void SeedQuizUI::Init() {
    kit::Show(TitleTxt, true);
    kit::Show(OptionPanel, true);
    kit::Show(ResultPanel, false);
    kit::Show(UIchildPanel, false);
    kit::Show(TopLabel, false);
    if (ScoreTXT) ScoreTXT->gameObject()->SetActive(false);
    kit::Show(LFTR, false);
    // No description is chosen now, so SelectAnswer ignores clicks on pictures until
    // SelectQuestion runs.
    CurrentOption = -1;
    ShowButton(submitButton, false);
}

// Here j is the index of a description button. The manager's questions are something else: they
// run one per picture and are indexed by i in SelectAnswer.
void SeedQuizUI::SelectQuestion(int j) {
    CurrentOption = j;
    TurnOffDescription();
    if (j >= 0 && j < static_cast<int>(Descriptions.size())) kit::Show(Descriptions[j], true);
}

void SeedQuizUI::TurnOffDescription() {
    for (auto& d : Descriptions) kit::Show(d, false);
}

// Gives picture i the chosen description. The choice stays in force, so after description 2,
// clicks on pictures 0 and 4 assign it to both. Clicking a picture again under another description
// replaces its answer and colour.
void SeedQuizUI::SelectAnswer(int i) {
    auto* q = Q();
    if (CurrentOption < 0 || !q || i < 0 || i >= static_cast<int>(q->questions.size()) ||
        CurrentOption >= static_cast<int>(Questions.size()))
        return;
    q->questions[i].answerInput = Questions[CurrentOption] ? Questions[CurrentOption]->gameObject() : nullptr;
    if (i < static_cast<int>(Images.size()) && Images[i]) Images[i]->Select(ColourOf(CurrentOption));
    if (CheckForSubmit(i)) {
        ShowButton(submitButton, true);
        TurnOffDescription();
        if (HintShowUI::instance) HintShowUI::instance->gameObject()->SetActive(false);
    }
}

// Records that picture i has an answer and tells whether all have one. With five pictures it is
// false through the fourth and true at the fifth; answering one picture twice counts once. An
// empty grid gives false, so Submit is not offered.
bool SeedQuizUI::CheckForSubmit(int i) {
    if (i >= 0 && i < static_cast<int>(filledAnswers.size())) filledAnswers[i] = true;
    for (bool f : filledAnswers)
        if (!f) return false;
    return !filledAnswers.empty();
}

void SeedQuizUI::OnSubmitClicked() { ShowResults(); }

// Puts a check or a cross on each picture and adds 10 for each check, so four right pictures read
// "Your Score: 40". The loop stops at the shorter of the two lists. Hint buttons are hidden here
// and come back in Reset.
void SeedQuizUI::ShowResults() {
    auto* q = Q();
    if (!q) return;
    int score = 0;
    const auto results = q->GetResults();
    for (size_t i = 0; i < results.size() && i < Images.size(); ++i) {
        auto* img = Images[i].get();
        if (!img) continue;
        kit::Show(img->check, results[i]);
        kit::Show(img->cross, !results[i]);
        if (results[i]) score += 10;
        if (img->hintButton) img->hintButton->gameObject()->SetActive(false);
    }
    if (ScoreTXT) {
        ScoreTXT->text = "Your Score: " + std::to_string(score);
        ScoreTXT->gameObject()->SetActive(true);
    }
    kit::Show(TopLabel, false);
    kit::Show(TitleTxt, false);
    kit::Show(OptionPanel, false);
    kit::Show(ResultPanel, true);
}

// Repaints the pictures in the colours of their right descriptions and removes the checks and
// crosses. Only the display changes: the stored answers stay as given. Buttons are matched by
// object name, so names must be unique among them; with duplicates the last one's colour would
// remain.
void SeedQuizUI::ShowCorrectAnswers() {
    auto* q = Q();
    if (!q) return;
    for (size_t i = 0; i < q->questions.size() && i < Images.size(); ++i) {
        auto* img = Images[i].get();
        auto* right = q->questions[i].answerID.get();
        if (!img || !right) continue;
        for (int j = 0; j < static_cast<int>(Questions.size()); ++j)
            if (Questions[j] && Questions[j]->gameObject()->name == right->name) {
                img->Select(ColourOf(j));
                kit::Show(img->check, false);
                kit::Show(img->cross, false);
            }
    }
    kit::Show(TopLabel, true);
    if (ScoreTXT) ScoreTXT->gameObject()->SetActive(false);
    kit::Show(TitleTxt, false);
    kit::Show(OptionPanel, false);
    kit::Show(ResultPanel, true);
}

void SeedQuizUI::TryAgainClicked() {
    Reset();
    Init();
}

void SeedQuizUI::Reset() {
    kit::Show(OptionPanel, true);
    kit::Show(ResultPanel, false);
    kit::Show(TopLabel, false);
    ShowButton(submitButton, false);
    Init();
    if (auto* q = Q()) q->ResetAnswers();
    for (auto& img : Images) {
        if (!img) continue;
        if (img->hintButton) img->hintButton->gameObject()->SetActive(true);
        img->Select({1, 1, 1, 1});
        kit::Show(img->check, false);
        kit::Show(img->cross, false);
    }
    // The filled flags must be cleared along with the answers; if they stayed true, Submit would
    // appear after the first picture of the next attempt.
    filledAnswers.assign(Images.size(), false);
}

void SeedQuizUI::Finish() {
    Reset();
    BackButtonHandler::Press();
}

// As with the other quizzes' handlers, this one is registered in Start, and the state test limits
// it to the seed dispersal topic.
void SeedQuizUI::OnBackPressed() {
    if (CurrentState() == GameState::SexualReproduction3) Reset();
}

}  // namespace ReproductionInPlants
