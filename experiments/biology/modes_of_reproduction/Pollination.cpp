/*
 * Drives two activities that play a video and then ask questions, with captions changed by timers.
 * When a video is over, its panel calls the activity, which hides the video and opens the
 * question. Pollination goes on from a multiple-choice question to a matching quiz, where a
 * pressed box decides what the two option buttons will draw. Going back cancels the timers and a
 * reset starts them again, so a reset has to go back first.
 */
#include "experiments/biology/modes_of_reproduction/Pollination.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace Modes_Of_Reproduction {

void videoScript2::VideoPartOver() {
    if (pollination) pollination->PanelActive();
}

void videoScript3::VideoPartOver() {
    if (doubleFertilization) doubleFertilization->OnClickDoubleFertilization();
}

const std::vector<bool>& Pollination::Key() {
    // Only the second of the six options is wrong: with all six marked, index 1 turns red and the
    // rest green.
    static const std::vector<bool> key = {true, false, true, true, true, true};
    return key;
}

void Pollination::SetActivePanel() {
    kit::Show(videoPlayer, true);
    // The second caption replaces the first after eight seconds. The timer outlives the panel
    // unless GoBack cancels it.
    Invoke("Text2", 8);
    DisableParentAndLab();
}

void Pollination::Text2() {
    kit::Show(text1, false);
    kit::Show(text2, true);
}

void Pollination::PanelActive() {
    kit::Show(videoPlayer, false);
    kit::Show(panel, true);
}

void Pollination::Option(int k) {
    marks.Toggle(options, k);
    // Comes up with the first press and stays even if that option is unmarked again; ResetQuiz1
    // hides it.
    kit::Show(submitBtn, true);
}

void Pollination::OnSubmit() {
    marks.Submit(options, Key());
    // Three seconds leave the marking colours in view before the next panel covers the question.
    Invoke("NextPanel", 3);
}

void Pollination::NextPanel() {
    if (quiz2) kit::Show(quiz2->panel, true);
}

void Pollination::ResetQuiz1() {
    marks.Clear(options);
    kit::Show(submitBtn, false);
}

void Pollination::GoBack() {
    if (!Open()) return;
    kit::Show(active, false);
    kit::Show(panel, false);
    ResetQuiz1();
    kit::Show(text2, false);
    ShowAll(parentAndChildTabsAndLab, true);
    if (quiz2) kit::Show(quiz2->panel, false);
    kit::Show(videoPlayer, false);
    kit::Show(text1, true);
    // The caption and the matching panel still to come belong to the visit just left.
    CancelInvoke();
}

void Pollination::ResetPollination() {
    if (!Open()) return;
    // Going back cancels every pending call of this object, so it must run before SetActivePanel
    // starts the caption's timer anew.
    GoBack();
    kit::Show(active, true);
    SetActivePanel();
    ResetQuiz1();
    if (quiz) {
        // Cleared while its panel is still up, so the arrows of the last visit go.
        kit::Show(quiz->panel.get(), true);
        quiz->ResetMatches();
        kit::Show(quiz->panel.get(), false);
    }
    kit::Show(pauseBtn, true);
}

// Gives the two option buttons the meaning they have for the box just pressed. The first `clear`
// buttons lose their old listeners, so a press does not also draw for the box chosen before. After
// the first box, option 0 calls StraightArrowT; after the second, the same button calls
// DownTopArrow.
void PollinationQuiz::Bind(std::vector<engine::Ref<engine::Button>>& pair, size_t clear, const char* first,
                           const char* second) {
    for (size_t i = 0; i < pair.size() && i < clear; ++i)
        if (pair[i]) pair[i]->onClick.RemoveAllListeners();
    engine::Ref<PollinationQuiz> self(this);
    const char* steps[] = {first, second};
    for (size_t i = 0; i < 2 && i < pair.size(); ++i) {
        if (!pair[i]) continue;
        // The pointer is copied out of the local array because the listener runs long after this
        // method returns; the names passed in are literals, which last. They must match the
        // methods' names exactly, as the call is looked up by text.
        const char* step = steps[i];
        pair[i]->onClick.AddListener([self, step] {
            if (self) self->CallByName(step);
        });
    }
}

void PollinationQuiz::OnClickFirstButton() {
    Bind(topOptions, topOpt.size(), "StraightArrowT", "TopDownArrow");
}
void PollinationQuiz::OnClickSecondButton() {
    Bind(topOptions, topOpt.size(), "DownTopArrow", "StraightArrowB");
}
void PollinationQuiz::OnClickThirdButton() {
    Bind(bottomOptions, bottomOptions.size(), "StraightArrowT2", "TopDownArrow2");
}
void PollinationQuiz::OnClickFourthButton() {
    Bind(bottomOptions, bottomOptions.size(), "DownTopArrow2", "StraightArrowB2");
}

void PollinationQuiz::Draw(bool& box, const Objects& arrows, int index, bool& drawn) {
    // A box gives one arrow: the first choice uses it up, and later ones do nothing until
    // ResetMatches sets it true again. `drawn` records the choice for OnSubmit even if `index`
    // lies past the arrows.
    if (box) {
        if (index < int(arrows.size())) kit::Show(arrows[index].get(), true);
        drawn = true;
    }
    box = false;
}

void PollinationQuiz::StraightArrowT() { Draw(clickFirstBox, arrowsTop, 0, t); }
void PollinationQuiz::TopDownArrow() { Draw(clickFirstBox, arrowsTop, 1, td); }
void PollinationQuiz::DownTopArrow() { Draw(clickSecondBox, arrowsTop, 2, dt); }
void PollinationQuiz::StraightArrowB() { Draw(clickSecondBox, arrowsTop, 3, b); }
void PollinationQuiz::StraightArrowT2() { Draw(clickThirdBox, arrowsBottom, 0, t1); }
void PollinationQuiz::TopDownArrow2() { Draw(clickThirdBox, arrowsBottom, 1, td1); }
void PollinationQuiz::DownTopArrow2() { Draw(clickFourthBox, arrowsBottom, 2, dt1); }
void PollinationQuiz::StraightArrowB2() { Draw(clickFourthBox, arrowsBottom, 3, b1); }

void PollinationQuiz::OnSubmit() {
    // The plain arrows are cleared first, then each drawn match comes back in its marking colour.
    for (size_t i = 0; i < arrowsTop.size(); ++i) {
        kit::Show(arrowsTop[i].get(), false);
        if (i < arrowsBottom.size()) kit::Show(arrowsBottom[i].get(), false);
    }
    auto mark = [](const Objects& arrows, int i, bool drawn) {
        if (drawn && i < int(arrows.size())) kit::Show(arrows[i].get(), true);
    };
    // In the upper pair the crossing match is right, in the lower pair the straight one.
    mark(redArrows, 0, t);
    // The coloured sets use the same places as the plain arrows. A first box matched straight
    // across sets `t` and shows `redArrows[0]`; matched crosswise it sets `td` and shows
    // `greenArrows[1]`.
    mark(greenArrows, 1, td);
    mark(greenArrows, 2, dt);
    mark(redArrows, 3, b);
    mark(greenArrows2, 0, t1);
    mark(redArrows2, 1, td1);
    mark(redArrows2, 2, dt1);
    mark(greenArrows2, 3, b1);
}

void PollinationQuiz::ResetMatches() {
    // Does nothing while the panel is hidden, so a caller that wants the matches cleared has to
    // show the panel first, as ResetPollination does.
    if (!panel || !panel->activeInHierarchy()) return;
    clickFirstBox = clickSecondBox = clickThirdBox = clickFourthBox = true;
    t = td = dt = b = t1 = td1 = dt1 = b1 = false;
    for (const Objects* set :
         {&redArrows, &greenArrows, &redArrows2, &greenArrows2, &arrowsTop, &arrowsBottom})
        for (const auto& a : *set) kit::Show(a.get(), false);
}

void PollinationQuiz::GoBack() {
    if (!active || !active->activeInHierarchy()) return;
    // Only the panel goes; the matches and the used boxes stay as they are until ResetMatches.
    kit::Show(panel.get(), false);
}

void DoubleFerilisation::GoBack() {
    if (!active || !active->activeInHierarchy()) return;
    kit::Show(active.get(), false);
    // The quiz put away forgets its answers: a new visit is marked on what is answered then.
    auto* ui = dynamic_cast<DoubleFertilizationQuizUI*>(quizUI.get());
    if (quizUI) quizUI->Reset();
    for (const auto& o : parentAndChildTabsAndLab) kit::Show(o.get(), true);
    currentQuestion = 0;
    // Timers belong to the object that started them. This call drops the activity's own, and the
    // quiz's caption timer needs the separate call below.
    CancelInvoke();
    if (ui) {
        ui->CancelInvoke();
        kit::Show(ui->videoPlayer.get(), false);
        kit::Show(ui->text2.get(), false);
        kit::Show(ui->text1.get(), true);
    }
}

void DoubleFerilisation::ResetDoubleFertilization() {
    if (!active || !active->activeInHierarchy()) return;
    // Goes back first, which cancels the old caption timer, before DoubleFertilization starts a
    // new one.
    GoBack();
    kit::Show(active.get(), true);
    if (auto* ui = dynamic_cast<DoubleFertilizationQuizUI*>(quizUI.get())) ui->DoubleFertilization();
    kit::Show(pauseBtn.get(), true);
}

void DoubleFertilizationQuizUI::Awake() {
    Thin::Awake();
    // Options set in the scene are kept; only an empty list is filled, with fertilisation at index
    // 0 and double fertilisation at 1.
    if (Options.empty()) Options = {fertilisationBtn, doubleFertBtn};
}

void DoubleFertilizationQuizUI::Start() {
    MultipleChoiceQuiz::Start();
    OptionsInteraction(true);
}

void DoubleFertilizationQuizUI::DoubleFertilization() {
    kit::Show(videoPlayer.get(), true);
    // The caption changes twenty seconds in, on this object's timer, which
    // DoubleFerilisation::GoBack cancels.
    Invoke("Text2", 20);
    for (const auto& o : parentAndChildTabsAndLab) kit::Show(o.get(), false);
}

void DoubleFertilizationQuizUI::Text2() {
    kit::Show(text1.get(), false);
    kit::Show(text2.get(), true);
}

// Reached from videoScript3 when its video is over, so the video is hidden before the questions
// are set up.
void DoubleFertilizationQuizUI::OnClickDoubleFertilization() {
    kit::Show(videoPlayer.get(), false);
    Init();
}

void DoubleFertilizationQuizUI::Opened() { OptionsInteraction(true); }

}  // namespace Modes_Of_Reproduction
