/*
 * Runs a lesson on sex determination: clicking two blood samples leads to a panel, quiz boxes are
 * graded in pairs, and pictures are dragged onto silhouettes. The quiz screen passes a submission
 * to its QuizManager and opens the next or the wrong-answer panel from the verdict. The lesson
 * object gathers the active quiz screens in Start, and its two reset methods walk that list, so
 * Start has to run before them.
 */
#include "experiments/biology/heredity_and_evolution/SexDetermination.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/heredity_and_evolution/Navigation.h"

namespace Heredity_And_Evolution {

// Grades boxes two at a time by object identity, ignoring order inside a pair. If a pair expects X
// and Y, then Y and X pass as crossed, while X and X fail both tests. An odd number of boxes can't
// pass, and an empty list does.
bool SexDeteminationQuiz::CheckResults() {
    result = true;
    for (size_t i = 0; i < Questions.size(); i += 2) {
        const auto& a = Questions[i];
        // A lone last box counts as a pair whose second box is empty.
        engine::GameObject* b_in = i + 1 < Questions.size() ? Questions[i + 1].answerInput.get() : nullptr;
        engine::GameObject* b_id = i + 1 < Questions.size() ? Questions[i + 1].answerID.get() : nullptr;
        engine::GameObject* a_in = a.answerInput.get();
        bool filled = a_in && b_in;
        bool same = a_in == a.answerID.get() && b_in == b_id;
        bool crossed = a_in == b_id && b_in == a.answerID.get();
        if (!filled || !(same || crossed)) {
            result = false;
            break;
        }
    }
    return result;
}

void SexDeteminationQuiz::ClearAll() {
    for (auto& q : Questions) q.answerInput = nullptr;
}

void SexDeterminationQuizUI::OnSubmitClicked() {
    // A pending autofill short-circuits the check, so the boxes are not graded on that submission.
    // Without an autofill or a QuizManager the wrong panel opens.
    bool pass = autofill1 || (QuizManager && QuizManager->CheckResults());
    // An autofill opens the next panel once; it does not pass every later round.
    autofill1 = false;
    kit::Show(pass ? nextPanel : wrongPanel, true);
}

void SexDeterminationQuizUI::Retry() {
    kit::Show(wrongPanel, false);
    kit::Show(retryPanel, true);
    Clear();
    // The boxes look empty again, so they hold no answer: the next check grades the new choices.
    if (QuizManager) QuizManager->ClearAll();
}

void SexDeterminationQuizUI::Autofill() {
    autofill1 = true;
    Clear();
    // The returned verdict is dropped; the call only refreshes the stored result, and the flag set
    // above decides the next submission.
    if (QuizManager) QuizManager->CheckResults();
    kit::Show(autoFill, true);
    kit::Show(wrongPanel, false);
    kit::Show(currentPanel, true);
}

void SexDeterminationQuizUI::ResetSexDetermination() {
    Clear();
    if (QuizManager) QuizManager->ClearAll();
    kit::Show(autoFill, false);
    autofill1 = false;
}

void SexDetermination::Start() {
    // Emptied first so that a second Start does not list the same quiz twice.
    quiz.clear();
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            if (auto* q = go->GetComponent<SexDeterminationQuizUI>(); q && go->activeInHierarchy())
                quiz.emplace_back(q);
        },
        false);
}

engine::GameObject* SexDetermination::Panel(int i) const {
    return i >= 0 && i < static_cast<int>(panels.size()) ? panels[i].get() : nullptr;
}

void SexDetermination::OnClickSexDetermination() {
    kit::Show(Panel(0), true);
    kit::ShowAll(microscopeSetup, false);
}

void SexDetermination::OnClickMen() {
    kit::Show(menBloodSample, true);
    // Only the first click may schedule the panel. Men then women schedules once, on the second
    // click; clicking men again before Panel2 runs finds the flag already set.
    bool was = anim1;
    anim1 = true;
    if (!was) ShowPanel2();
}

void SexDetermination::OnClickWomen() {
    kit::Show(womenBloodSample, true);
    bool was = anim2;
    anim2 = true;
    if (!was) ShowPanel2();
}

void SexDetermination::ShowPanel2() {
    // The target is given as text, so renaming Panel2 means changing this string too.
    if (anim1 && anim2) Invoke("Panel2", 1.9f);
}

void SexDetermination::Panel2() {
    kit::Show(guidanceText, true);
    anim1 = anim2 = false;
    kit::Show(parentTabs, false);
    kit::Show(childTabs, false);
    kit::Show(Panel(1), true);
}

void SexDetermination::Finish() {
    if (back) back->GoBackToMainScreen();
    if (cameraSwitch) cameraSwitch->FrontView();
}

void SexDetermination::ResetSexDetermination() {
    bool any = false;
    for (auto& p : panels) any = any || (p && p->activeSelf());
    if (!any) return;
    kit::ShowAll(autofills, false);
    kit::ShowAll(panels, false);
    for (auto& q : quiz)
        if (q) q->Clear();
    // Must follow the ShowAll above, which hides this panel along with the others.
    kit::Show(Panel(0), true);
    kit::Show(menBloodSample, false);
    kit::Show(womenBloodSample, false);
    kit::Show(parentTabs, true);
    kit::Show(childTabs, true);
}

// Unlike ResetSexDetermination, this runs even when no panel is active and leaves them all closed.
void SexDetermination::ResetforBack() {
    kit::ShowAll(autofills, false);
    kit::ShowAll(panels, false);
    for (auto& q : quiz)
        if (q) q->Clear();
}

// The pictures are screen elements: their places and the 50-pixel reach are on the screen.
void SexDeterminationQuizManager::Start() {
    if (carrot) initialCarrotPosition = ScreenPositionOf(carrot->transform());
    if (car) initialCarPosition = ScreenPositionOf(car->transform());
    if (grapes) initialGrapesPosition = ScreenPositionOf(grapes->transform());
    if (dog) initialDogPosition = ScreenPositionOf(dog->transform());
}

void SexDeterminationQuizManager::Drag(engine::GameObject* picture) {
    if (picture)
        picture->transform()->SetPosition(
            {engine::Input::mousePosition.x, engine::Input::mousePosition.y, 0});
}

void SexDeterminationQuizManager::Drop(engine::GameObject* picture, engine::GameObject* silhouette,
                                       engine::Vector3 start, bool& landed, bool takeScale) {
    if (!picture || !silhouette) return;
    engine::Vector3 at = ScreenPositionOf(silhouette->transform());
    // The limit is exclusive: at equal depth, offsets of 30 and 40 give exactly 50 and send the
    // picture back to start, while 30 and 39 give about 49.2 and snap it on.
    if ((ScreenPositionOf(picture->transform()) - at).magnitude() < 50) {
        picture->transform()->SetPosition(at);
        landed = true;
        if (takeScale) picture->transform()->localScale = silhouette->transform()->localScale;
    } else {
        picture->transform()->SetPosition(start);
    }
}

}  // namespace Heredity_And_Evolution
