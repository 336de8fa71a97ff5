/*
 * Judges two kinds of quiz and passes control along the chain when one is done. In the matching
 * quiz a click travels as a named event on the lab's bus to the select and submit handlers, which
 * keep the pairs in pairs_ and show them by button colour and by which buttons can be clicked. The
 * option quiz is driven by direct calls and guarded by one flag, judged_. Outside the tour's timed
 * exit, both finish through a delayed routine that calls EndOfQuiz, so the verdict stays readable
 * before the screen changes.
 */
#include "experiments/physics/eye/Quizzes.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/eye/ExperimentObject.h"

namespace Eye {

using engine::Button;
using engine::GameObject;

namespace {
// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a payload of
// another type comes out as an empty name.
std::string Text(const std::any& a) {
    if (const auto* s = std::any_cast<std::string>(&a)) return *s;
    if (const auto* c = std::any_cast<const char*>(&a)) return *c;
    return {};
}
// Channels, alpha included, match when they differ by less than 0.0001: 0.85 and 0.85005 are the
// same, 0.85 and 0.8502 are not.
bool SameColour(engine::Color a, engine::Color b) {
    auto near = [](float x, float y) { return x - y < 1e-4f && y - x < 1e-4f; };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}
}  // namespace

// The frame's controls come back only at the end of the chain; while another quiz follows they are
// left as they are. The finished quiz is hidden last, once its parent experiment has been looked
// up and the next step is under way.
void EndOfQuiz(GameObject* quiz, GameObject* nextQuiz) {
    if (!quiz) return;
    if (nextQuiz) {
        nextQuiz->SetActive(true);
    } else {
        if (auto* experiment = quiz->GetComponentInParent<ExperimentObject>()) experiment->ShowResetFromOutside();
        EventManager::TriggerEvent("FullscreenExperiment", std::string("enable"));
    }
    quiz->SetActive(false);
}

// ---- match the columns ----

int MatchController::IndexOfRight(const std::string& name) const {
    // The result also indexes TickMarks, so empty slots are skipped but still counted. The first
    // button of that name wins, and -1 means none has it.
    for (size_t i = 0; i < RHSButtons.size(); ++i)
        if (RHSButtons[i] && RHSButtons[i]->gameObject()->name == name) return static_cast<int>(i);
    return -1;
}

// A missing button or one without an Image reads as white. Against the default grey of 0.85 that
// counts as already joined, so such a button does not hold submit back.
engine::Color MatchController::ColourOf(const Button* b) {
    const auto* img = b ? b->gameObject()->GetComponent<engine::Image>() : nullptr;
    return img ? img->color : engine::Color::white();
}

void MatchController::Paint(Button* b, engine::Color c) {
    if (auto* img = b ? b->gameObject()->GetComponent<engine::Image>() : nullptr) img->color = c;
}

void MatchController::SetVerdict(const std::string& text) {
    if (auto* t = kit::FindTextComponent(WrongAnswerPanel.get())) kit::SetText(t, text);
}

std::string MatchController::Verdict() const {
    auto* t = kit::FindTextComponent(WrongAnswerPanel.get());
    return t ? kit::GetText(t) : std::string();
}

// The listeners stay registered while the quiz is hidden, so each handler asks this first.
// finishing_ also shuts out clicks during the wait before the next quiz, and nothing here clears
// it again.
bool MatchController::Open() const { return isActiveAndEnabled() && !finishing_; }

void MatchController::Start() {
    pairs_.Reset(LHSButtons);
    auto raise = [](const std::string& event, const std::string& name) { EventManager::TriggerEvent(event, name); };
    kit::MatchPairs::RaiseOnClick(LHSButtons, "SelectLHS", raise);
    kit::MatchPairs::RaiseOnClick(RHSButtons, "SelectRHS", raise);
    // The default colour is the mark of an unjoined right item, which the submit check relies on,
    // so every right button must start with it.
    for (auto& b : RHSButtons)
        if (b) Paint(b.get(), defaultColor);
    if (submit) {
        // The name is copied into the listener, so the click does not have to reach back to the
        // button for it.
        std::string n = submit->gameObject()->name;
        submit->onClick.AddListener([n] { EventManager::TriggerEvent("Submit", n); });
        submit->interactable = false;
    }
    for (auto& t : TickMarks)
        if (t) t->set_enabled(false);
    EventManager::StartListening("SelectLHS", [this](const std::any& a) { SelectLHS(a); }, this);
    EventManager::StartListening("SelectRHS", [this](const std::any& a) { SelectRHS(a); }, this);
    EventManager::StartListening("Submit", [this](const std::any& a) { Submit(a); }, this);
}

void MatchController::SelectLHS(const std::any& arg) {
    if (!Open()) return;
    const std::string name = Text(arg);
    Button* left = Find(LHSButtons, name);
    if (!left) return;
    // Picking another left item before a right one drops the earlier pick. Choose A and then B: A
    // can be clicked again, along with any partner it has on record, and B is now the one waiting.
    if (const auto& waitingName = pairs_.waiting()) {
        if (Button* waiting = Find(LHSButtons, *waitingName)) waiting->interactable = true;
        if (const std::string* partnerName = pairs_.PartnerOf(*waitingName))
            if (Button* partner = Find(RHSButtons, *partnerName)) partner->interactable = true;
    }
    pairs_.Wait(name);
    left->interactable = false;
    // Kept for SelectRHS, which paints the joined right item in this colour.
    highlightCol_ = ColourOf(left);
    engine::Log::Info("Selected left " + name);
}

void MatchController::SelectRHS(const std::any& arg) {
    if (!Open()) return;
    const std::string name = Text(arg);
    Button* right = Find(RHSButtons, name);
    if (!right) return;
    // Without a waiting left item nothing is joined or painted; the submit state is still worked
    // out afresh below.
    if (pairs_.waiting()) {
        right->interactable = false;
        Paint(right, highlightCol_);
        engine::Log::Info("Joined " + *pairs_.waiting() + " to " + name);
        pairs_.Join(name);
    }
    // Submit opens once no right item wears the default colour. With three right items and two
    // joined, the third is still grey and submit stays shut.
    if (submit) {
        bool all = true;
        for (auto& b : RHSButtons)
            if (b && SameColour(ColourOf(b.get()), defaultColor)) all = false;
        submit->interactable = all;
    }
    pairs_.StopWaiting();
}

void MatchController::Submit(const std::any&) {
    if (!Open()) return;
    const int right = RightPairs();
    // Ticks are found through the right item's index, since the pairs are held by name. The range
    // check allows for a TickMarks list shorter than the right column.
    for (const auto& [left, partner] : pairs_.pairs())
        if (left == partner) {
            const int i = IndexOfRight(partner);
            if (i >= 0 && i < static_cast<int>(TickMarks.size()) && TickMarks[i]) TickMarks[i]->set_enabled(true);
        }
    engine::Log::Info("Correct answers:" + std::to_string(right));
    if (submit) submit->gameObject()->SetActive(false);
    // With 3 right out of 4 the verdict shows and Retry follows after the delay; with 4 out of 4
    // finishing_ closes the quiz to further input until the next link opens.
    if (right < pairs_.size()) {
        kit::Show(WrongAnswerPanel.get(), true);
        SetVerdict("That is incorrect, try again");
        StartCoroutine(RetryWithDelay(kRetrySeconds));
    } else {
        SetVerdict("That is correct, congratulations!");
        finishing_ = true;
        StartCoroutine(StartNextOrQuit(kNextSeconds));
    }
}

engine::Routine MatchController::RetryWithDelay(float delay) {
    co_await engine::WaitForSeconds(delay);
    Retry();
}

void MatchController::Retry() {
    if (submit) submit->gameObject()->SetActive(true);
    // Only wrong pairs are reopened and turned back to the default colour; right pairs stay locked
    // and painted. The ticks are all cleared, and the next Submit puts back those of the right
    // pairs.
    pairs_.ForEachWrong([this](const std::string& left, const std::string& partner) {
        if (Button* l = Find(LHSButtons, left)) l->interactable = true;
        if (Button* r = Find(RHSButtons, partner)) {
            r->interactable = true;
            Paint(r, defaultColor);
            for (auto& t : TickMarks)
                if (t) t->set_enabled(false);
            SetVerdict("");
        }
    });
    // Right items that were never joined have no colour yet, so submit waits for them again.
    if (submit) {
        bool all = true;
        for (auto& b : RHSButtons)
            if (b && SameColour(ColourOf(b.get()), defaultColor)) all = false;
        if (!all) submit->interactable = false;
    }
}

void MatchController::ShowAnswer() {
    if (!Open()) return;
    SetVerdict("This is the correct arrangement");
    kit::Show(WrongAnswerPanel.get(), true);
    if (submit) submit->gameObject()->SetActive(false);
    for (auto& b : LHSButtons)
        if (b) b->interactable = false;
    for (auto& b : RHSButtons)
        if (b) b->interactable = false;
    // Colours follow the matching object names, not the student's picks. pairs_ is left alone, so
    // RightPairs still reports what the student joined.
    for (auto& l : LHSButtons)
        if (l)
            if (Button* r = Find(RHSButtons, l->gameObject()->name)) Paint(r, ColourOf(l.get()));
    for (auto& t : TickMarks)
        if (t) t->set_enabled(true);
    finishing_ = true;
    StartCoroutine(StartNextOrQuit(kNextSeconds));
}

engine::Routine MatchController::StartNextOrQuit(float delay) {
    co_await engine::WaitForSeconds(delay);
    EndOfQuiz(gameObject(), nextQuiz.get());
}

// ---- one answer of several ----

void MultiSelectQuiz::OnEnable() {
    if (!TourOn()) return;
    kit::Show(Instruction.get(), true);
    StartCoroutine(EndExperiment());
}

// This exit does not go through EndOfQuiz, so nextQuiz is not opened. The name sent with
// "instructionEnd" is that of the enclosing experiment, or empty when there is none, and the quiz
// hides itself last.
engine::Routine MultiSelectQuiz::EndExperiment() {
    co_await engine::WaitForSeconds(kTourSeconds);
    auto* experiment = gameObject()->GetComponentInParent<ExperimentObject>();
    const std::string name = experiment ? experiment->gameObject()->name : std::string();
    engine::Log::Info(name);
    EventManager::TriggerEvent("FullscreenExperiment", std::string("enable"));
    EventManager::TriggerEvent("instructionEnd", name);
    gameObject()->SetActive(false);
}

// Submit follows the options both ways: it opens when one is on, shuts when all are off, and stays
// shut after a judgement.
void MultiSelectQuiz::Toggle() {
    if (submitButton && selectables) submitButton->interactable = !judged_ && selectables->AnyTogglesOn();
}

void MultiSelectQuiz::SubmitAnswer() {
    // One judgement per quiz: a second press would start a second chain step.
    if (judged_ || !selectables) return;
    judged_ = true;
    for (auto* t : selectables->Toggles()) t->interactable = false;
    const std::string right = correctAnswer ? correctAnswer->name : std::string();
    // Child 2 of an option is its right mark and child 3 its wrong mark. If the answer is A and
    // the student chose B, B shows child 3, A shows child 2 and the announcement says incorrect.
    for (auto* t : selectables->ActiveToggles()) {
        if (t->gameObject()->name == right) {
            kit::Show(kit::ChildIfAny(t->gameObject(), 2), true);
            if (announcement) kit::SetText(announcement.get(), "That is correct!");
        } else {
            kit::Show(kit::ChildIfAny(t->gameObject(), 3), true);
            kit::Show(kit::ChildIfAny(correctAnswer.get(), 2), true);
            if (announcement) kit::SetText(announcement.get(), "That is incorrect!");
        }
    }
    if (submitButton) submitButton->interactable = false;
    StartCoroutine(StartNextOrQuit(kNextSeconds));
}

// Shares judged_ with SubmitAnswer, so whichever comes first starts the one chain step. The
// options are not locked here, but Toggle keeps submit shut because judged_ is set.
void MultiSelectQuiz::ShowAnswer() {
    if (judged_) return;
    judged_ = true;
    kit::Show(kit::ChildIfAny(correctAnswer.get(), 2), true);
    if (announcement && correctAnswer)
        kit::SetText(announcement.get(), correctAnswer->name + " is the correct answer");
    if (submitButton) submitButton->interactable = false;
    StartCoroutine(StartNextOrQuit(kNextSeconds));
}

engine::Routine MultiSelectQuiz::StartNextOrQuit(float delay) {
    co_await engine::WaitForSeconds(delay);
    EndOfQuiz(gameObject(), nextQuiz.get());
}

}  // namespace Eye
