/*
 * Runs the reversible-or-irreversible question. Opening the window finds the running experiment
 * and clears the last attempt; a press on an answer goes through Select straight into
 * SubmitAnswer, which judges it. A right answer closes the window after 1 second, a wrong one is
 * cleared after 3 for another try. `currentAnswer` and `currentObject` hold the attempt, and an
 * empty `currentAnswer` is what lets Update make the buttons live. DismissPopup is separate: it
 * sends its popup away on a click.
 */
#include "experiments/chemistry/changes_around_us/ReversibleQuizController.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "experiments/chemistry/changes_around_us/AnswerProvider.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/chemistry/changes_around_us/WeightExpController.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/TextField.h"

namespace ChangesAroundUs {

using engine::GameObject;

namespace {
// The walk goes on after a match, so the test on `found` is what keeps the first one.
template <class T>
T* FindActiveOfType() {
    T* found = nullptr;
    engine::World::Current().ForEachObject(
        [&found](GameObject* go) {
            if (!found) found = go->GetComponent<T>();
        },
        false);
    return found;
}
// Judged by the marks' own flags: while the window is being opened its children's hierarchy state
// is not settled yet, and a mark missed here would keep the last answer on show.
bool MarkShown(GameObject* button) {
    // Under an answer button, child 0 is the selection mark, child 3 the mark for right and child
    // 4 the mark for wrong.
    for (int i : {3, 4})
        if (GameObject* m = kit::Child(button, i); m && m->activeSelf()) return true;
    return false;
}
}  // namespace

void ReversibleQuizController::Start() {
    if (submitButton) submitButton->onClick.AddListener([this] { SubmitAnswer(); });
    if (reversibleButton) reversibleButton->onClick.AddListener([this] { SelectReversibleButton(); });
    if (irreversibleButton) irreversibleButton->onClick.AddListener([this] { SelectIrreversibleButton(); });
    FindExperimentObject();
}

// Prefers an experiment that already has its apparatus copy, because more than one can be active;
// without such a one it falls back to the first active experiment, or null.
void ReversibleQuizController::FindExperimentObject() {
    ExperimentObject* running = nullptr;
    engine::World::Current().ForEachObject(
        [&running](GameObject* go) {
            if (!running)
                if (auto* e = go->GetComponent<ExperimentObject>(); e && e->childObject()) running = e;
        },
        false);
    experimentObject = running ? running : FindActiveOfType<ExperimentObject>();
}

void ReversibleQuizController::OnEnable() {
    FindExperimentObject();
    StartCoroutine(SetupCorrectAnswer());
    ClearAttempt();
}

void ReversibleQuizController::ClearAttempt() {
    currentObject = nullptr;
    currentAnswer.clear();
    if (submitButton) submitButton->interactable = false;
    // Has to read the marks before the loop below hides them. If both buttons show one, the second
    // button wins.
    if (MarkShown(kit::Child(gameObject(), 1))) currentObject = kit::Child(gameObject(), 1);
    if (MarkShown(kit::Child(gameObject(), 2))) currentObject = kit::Child(gameObject(), 2);
    // Both answers start clean: no selection mark, no judgement mark, no colour, no words.
    for (GameObject* button : {kit::Child(gameObject(), 1), kit::Child(gameObject(), 2)}) {
        if (!button) continue;
        for (int i : {0, 3, 4}) kit::Show(kit::Child(button, i), false);
        changeNormalColorOfButton(button->GetComponent<engine::Button>(), engine::Color::white());
        // A button left selected in the event system could keep its selected look, so the
        // selection is dropped too.
        if (engine::EventSystem::currentSelectedGameObject() == button)
            engine::EventSystem::SetSelectedGameObject(nullptr);
    }
    if (feedbackText) kit::SetText(feedbackText.get(), "");
}

// Tied to the window's disabling, so the panel is released whichever way the window closes, the
// delayed close after a right answer included.
void ReversibleQuizController::OnDisable() {
    if (PanelToBlock) PanelToBlock->SetActive(false);
}

void ReversibleQuizController::ResolveAnswer() {
    FindExperimentObject();
    // The weighing's string is taken as it stands and must equal "Reversible" or "Irreversible"
    // exactly, or no choice will match it.
    if (auto* w = FindActiveOfType<WeightExpController>()) {
        correctAnswer = w->correctAnswer;
        engine::Log::Info("CorrectAnsweris set to by wiehing object controller is: " + correctAnswer);
        return;
    }
    // Without an experiment the answer falls to "Irreversible", since `&&` binds before the
    // conditional.
    correctAnswer = experimentObject && experimentObject->Reversable() ? "Reversible" : "Irreversible";
}

// Gives the scene a frame to settle, and the weighing another 0.1 s, before a first value is read.
engine::Routine ReversibleQuizController::SetupCorrectAnswer() {
    co_await engine::NextFrame();
    if (FindActiveOfType<WeightExpController>()) co_await engine::WaitForSeconds(0.1f);
    ResolveAnswer();
}

void ReversibleQuizController::Update() {
    // This is what brings the buttons back: SubmitAnswer turns them off, and they stay off until
    // ClearAttempt empties `currentAnswer`. Making them live elsewhere while an answer stands
    // would allow a second press during the feedback.
    if (currentAnswer.empty()) {
        if (reversibleButton) reversibleButton->interactable = true;
        if (irreversibleButton) irreversibleButton->interactable = true;
        return;
    }
    bool rev = currentAnswer == "Reversible";
    if (!rev && currentAnswer != "Irreversible") return;
    if (reversibleButton) kit::Show(kit::Child(reversibleButton->gameObject(), 0), rev);
    if (irreversibleButton) kit::Show(kit::Child(irreversibleButton->gameObject(), 0), !rev);
}

// The answer and its button must be set before SubmitAnswer, which judges both. Pressing
// "Reversible" when "Irreversible" is right shows child 4 in red; 3 seconds later ClearAttempt
// empties the answer and the next Update makes both buttons live.
void ReversibleQuizController::Select(bool reversible) {
    engine::Button* chosen = reversible ? reversibleButton.get() : irreversibleButton.get();
    engine::Button* other = reversible ? irreversibleButton.get() : reversibleButton.get();
    currentAnswer = reversible ? "Reversible" : "Irreversible";
    currentObject = chosen ? chosen->gameObject() : nullptr;
    if (chosen) chosen->interactable = false;
    if (other) other->interactable = true;
    if (submitButton) submitButton->interactable = true;
    SubmitAnswer();
}

void ReversibleQuizController::SelectReversibleButton() { Select(true); }
void ReversibleQuizController::SelectIrreversibleButton() { Select(false); }

void ReversibleQuizController::SubmitAnswer() {
    for (auto* b : {reversibleButton.get(), irreversibleButton.get(), submitButton.get()})
        if (b) b->interactable = false;
    // With no button chosen there is nothing to judge, so no mark or feedback appears.
    if (!currentObject) return;
    // Judged on the answer as it stands now: one given while the window is still setting up (the
    // weighing's answer is read a moment after it opens) would otherwise meet a stale one.
    ResolveAnswer();
    engine::Button* b = currentObject->GetComponent<engine::Button>();
    if (correctAnswer == currentAnswer) {
        kit::Show(kit::Child(currentObject.get(), 3), true);
        // The 1 second leaves the mark and the words on show before the window goes.
        StartCoroutine(DisableAfterDelay(gameObject(), 1));
        changeNormalColorOfButton(b, engine::Color{0, 1, 0, 1});
        if (feedbackText) kit::SetText(feedbackText.get(), kRightFeedback);
    } else {
        kit::Show(kit::Child(currentObject.get(), 4), true);
        changeNormalColorOfButton(b, engine::Color{1, 0, 0, 1});
        if (feedbackText) kit::SetText(feedbackText.get(), kWrongFeedback);
        StartCoroutine(ResetQuiz());
    }
}

// The marks, colour and words of the wrong answer stay up for the 3 seconds and go together in
// ClearAttempt.
engine::Routine ReversibleQuizController::ResetQuiz() {
    ResolveAnswer();
    co_await engine::WaitForSeconds(3);
    ClearAttempt();
}

engine::Routine ReversibleQuizController::DisableAfterDelay(engine::Ref<GameObject> g, float t) {
    co_await engine::WaitForSeconds(t);
    // Tested after the wait, because the object may have been destroyed in the meantime.
    if (g) g->SetActive(false);
}

engine::Routine ReversibleQuizController::EnableAfterDelay(engine::Ref<GameObject> g, float t) {
    if (g) engine::Log::Info(g->name);
    co_await engine::WaitForSeconds(t);
    if (g) g->SetActive(true);
}

// Sets the disabled colour, despite the name: a judged button has just been made non-interactable,
// so that is the tint it shows. White takes the tint away again.
void ReversibleQuizController::changeNormalColorOfButton(engine::Button* button, engine::Color colour) {
    if (!button) return;
    engine::ColorBlock c = button->colors;
    c.disabledColor = colour;
    button->colors = c;
}

// With an animator the popup plays "GoOut" and is not deactivated here; without one it is hidden
// at once.
void DismissPopup::Update() {
    if (!engine::Input::GetButtonDown("Fire1") && !engine::Input::GetMouseButtonDown(0)) return;
    engine::Log::Info("go out ");
    if (auto* a = kit::AnimatorOf(gameObject()))
        a->Play("GoOut");
    else
        gameObject()->SetActive(false);
}

}  // namespace ChangesAroundUs
