#include "experiments/biology/heredity_and_evolution/Dihybrid.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/heredity_and_evolution/Navigation.h"

namespace Heredity_And_Evolution {

namespace {
engine::GameObject* Slot(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
void ShowSlot(const std::vector<engine::Ref<engine::GameObject>>& list, int i, bool shown) {
    if (engine::GameObject* p = Slot(list, i)) p->SetActive(shown);
}
engine::Image* ImageOf(engine::Button* b) {
    return b ? b->gameObject()->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

bool DihybridQuizManager::CheckResults() const {
    for (const auto& q : Questions)
        if (!q.answerInput || q.answerInput.get() != q.answerID.get()) return false;
    return true;
}

void DihybridQuizManager::ClearAll() {
    for (auto& q : Questions) q.answerInput = nullptr;
}

void GridQuiz::SetOptions(bool interactable) {
    for (auto& o : options)
        if (o) o->interactable = interactable;
}

void GridQuiz::Init() {
    QuizManager = gameObject()->GetComponent<DihybridQuizManager>();
    engine::Ref<GridQuiz> self(this);
    for (int i = 0; i < static_cast<int>(questions.size()); ++i)
        if (questions[i])
            questions[i]->onClick.AddListener([self, i] {
                if (self) self->SelectQuestion(i);
            });
    for (auto& o : options) {
        if (!o) continue;
        o->interactable = false;
        engine::Ref<engine::Button> option = o;
        o->onClick.AddListener([self, option] {
            if (self && option) self->SelectAnswer(option.get());
        });
    }
    if (SubmitButton)
        SubmitButton->onClick.AddListener([self] {
            if (self) self->OnSubmitClicked();
        });
}

void GridQuiz::SelectQuestion(int index) {
    SetOptions(true);
    if (QuizManager) QuizManager->currentQuestion = index;
}

void GridQuiz::SelectAnswer(engine::Button* option) {
    if (!QuizManager || !option) return;
    int at = QuizManager->currentQuestion;
    // A cell beyond the key is not recorded (the key and the cells are set on the scene apart).
    if (at >= 0 && at < static_cast<int>(QuizManager->Questions.size()))
        QuizManager->Questions[at].answerInput = option->gameObject();
    if (at >= 0 && at < static_cast<int>(questions.size())) Mark(questions[at].get(), option);
    SetOptions(false);
}

void GridQuiz::Submit(bool& filled, int passPage, int failPage) {
    bool pass = filled || (QuizManager && QuizManager->CheckResults());
    // An autofill opens this one pass page; the next round is graded on the cells again.
    filled = false;
    ShowSlot(panels, pass ? passPage : failPage, true);
}

void GridQuiz::Fill(bool& flag) {
    flag = true;
    Show(autofill, true);
    Show(wrongPanel, false);
    Show(currentPanel, true);
}

void GridQuiz::RetryPage(int hide, int show) {
    ShowSlot(panels, hide, false);
    ShowSlot(panels, show, true);
    Clear();
    // The cells look empty again, so they hold no answer either: the next submit grades what the
    // student chooses now.
    if (QuizManager) QuizManager->ClearAll();
}

void GridQuiz::Clear() {
    for (auto& q : questions)
        if (engine::Image* img = ImageOf(q.get())) {
            img->sprite = nullptr;
            img->color = resetColor;
        }
}

void GridQuiz::ResetDihybrid() {
    Clear();
    if (QuizManager) QuizManager->ClearAll();
    Show(autofill, false);
    autoFill = autoFill2 = autoFill3 = false;
}

void DihybridUIScript::Mark(engine::Button* cell, engine::Button* option) {
    engine::Image* img = ImageOf(cell);
    engine::Image* pic = ImageOf(option);
    if (!img) return;
    if (pic) img->sprite = pic->sprite;
    img->color = engine::Color(1, 1, 1, 1);
}

void PhenoForDihybrid::Mark(engine::Button* cell, engine::Button* option) {
    engine::Image* img = ImageOf(cell);
    if (!img) return;
    const std::string& tag = option->gameObject()->tag;
    if (tag == "Purple")
        img->color = purple;
    else if (tag == "Pink")
        img->color = pink;
    else if (tag == "Blue")
        img->color = blue;
    else if (tag == "Green")
        img->color = green;
}

void Dihybrid::OnClickDihybrid() {
    ShowAll(parentAndChildTabs, false);
    ShowSlot(panels, 0, true);
}

void Dihybrid::Next() { ShowSlot(panels, 1, true); }

void Dihybrid::Finish() {
    if (back) back->GoBackToMainScreen();
    if (cameraSwitch) cameraSwitch->FrontView();
}

void Dihybrid::ResetDihybridAll() {
    bool any = false;
    for (auto& p : panels) any = any || (p && p->activeSelf());
    if (!any) return;
    for (auto& g : dihybrid)
        if (g) g->Clear();
    ShowAll(panels, false);
    ShowSlot(panels, 0, true);
    for (auto& g : quizScript)
        if (g) g->ResetDihybrid();
}

}  // namespace Heredity_And_Evolution
