/*
 * Runs the checks of this lab's assessment: timed clean or dirty messages, hint highlights, resets
 * of the activities, and the marking of two-question quizzes. A judgement shows one panel and
 * schedules its own clearing. UI_Manager polls what is shown on each update, so its resets must
 * leave a state that the next poll won't undo. The three submit methods share one marking routine
 * and differ only in the table of wrong options they pass.
 */
#include "experiments/biology/why_we_fall_ill/Assessment.h"

#include <algorithm>
#include <array>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Why_We_Fall_Ill {

void CleanAndDirty_Check::Awake() {
    Thin::Awake();
    kit::Show(clean, false);
    kit::Show(dirty, false);
}

// A judgement replaces the one before it: the other panel goes, and the clear waits its full time
// from this judgement (an earlier clear would take this message away early).
void CleanAndDirty_Check::Say(engine::GameObject* panel, engine::Text* text, const std::string& msg) {
    CancelInvoke("Clear");
    // Comparing pointers shows the panel passed in and hides the other in the same step, so
    // callers needn't clear first.
    kit::Show(clean, panel == clean.get());
    kit::Show(dirty, panel == dirty.get());
    kit::SetText(text, msg);
    Invoke("Clear", kShowSeconds);
}

void CleanAndDirty_Check::CleanSelected(const std::string& msg) { Say(clean.get(), cleanMessage.get(), msg); }

void CleanAndDirty_Check::DirtySelected(const std::string& msg) { Say(dirty.get(), dirtyMessage.get(), msg); }

// Reached by name through Invoke in Say, so the string there must follow any rename.
void CleanAndDirty_Check::Clear() {
    kit::Show(clean, false);
    kit::Show(dirty, false);
    kit::SetText(cleanMessage.get(), "");
    kit::SetText(dirtyMessage.get(), "");
}

namespace {
// Changes only whether the buttons accept presses; they stay visible. Empty entries are skipped.
void Unlock(const std::vector<engine::Ref<engine::Button>>& buttons, bool on) {
    for (const auto& b : buttons)
        if (b) b->interactable = on;
}
}  // namespace

void Hint::EnableButton_Intraction() {
    Unlock(cleanButtons, true);
    Unlock(dirtyButtons, true);
}

void Hint::DiableButton_Intraction() {
    Unlock(cleanButtons, false);
    Unlock(dirtyButtons, false);
}

void Hint::hintEnable_All() {
    for (const auto& h : highlightObjects)
        if (h) h->set_enabled(true);
}

// Works on the shared instance's list, not this object's own, and does nothing while no instance
// is set.
void Hint::ResetHighlight() {
    if (instance) kit::ShowAll(instance->sceneHightlightObjects, true);
}

// A script assigned beforehand is kept; otherwise it is looked up on the same object and may
// remain null.
void UI_Manager::Start() {
    if (!hintScript) hintScript = gameObject()->GetComponent<Hint>();
}

void UI_Manager::Update() {
    // All three must be shown at once. The test runs on every update, so while it holds, a hint
    // button shown elsewhere is hidden again.
    if (kit::Shown(I1) && kit::Shown(I2) && kit::Shown(I3)) {
        kit::Show(nextButton, true);
        kit::Show(hintButton, false);
    }
}

void UI_Manager::mallReset() {
    kit::ShowAll({O1, O2, O3}, true);
    // I1, I2 and I3 must be hidden along with the next button, or the next Update would bring it
    // back and hide the hint.
    kit::ShowAll({I1, I2, I3, nextButton}, false);
    kit::Show(hintButton, true);
}

void UI_Manager::toogleReset() {
    for (auto* t : {Toggle1.get(), Toggle2.get(), Toggle3.get(), Toggle4.get(), Toggle11.get(), Toggle12.get(),
                    Toggle13.get(), Toggle14.get()})
        if (t) t->set_isOn(false);
}

namespace {
// Each picture white again and its blinker, at the same place in the list, stopped.
void Whiten(const std::vector<engine::Ref<engine::Image>>& images,
            const std::vector<engine::Ref<HighlightScript>>& blinkers) {
    // The lists are matched by position and may differ in length: with five images and three
    // blinkers, all five turn white and the first three blinkers stop.
    for (size_t i = 0; i < images.size(); ++i) {
        if (images[i]) images[i]->color = engine::Color::white();
        if (i < blinkers.size() && blinkers[i]) blinkers[i]->set_enabled(false);
    }
}
}  // namespace

void UI_Manager::MallImageColorReset() { Whiten(mallImages, mallScripts); }
void UI_Manager::HomemageColorReset() { Whiten(homeImages, homeScripts); }
void UI_Manager::FootBallImageColorReset() { Whiten(footBallImages, footScripts); }

void UI_QA::Mark(std::initializer_list<Wrong> wrongs) {
    auto ticked = [](const engine::Ref<engine::Toggle>& t) { return t && t->isOn(); };
    // Right: no wrong option ticked, and an option of each question ticked (the one left is its right one).
    bool allRight = std::ranges::any_of(std::array{&Toggle1, &Toggle2, &Toggle3, &Toggle4},
                                        [&](auto* t) { return ticked(*t); }) &&
                    std::ranges::any_of(std::array{&Toggle21, &Toggle22, &Toggle23, &Toggle24},
                                        [&](auto* t) { return ticked(*t); });
    // Every wrong tick gets its mark, as the loop doesn't stop at the first. In submit1, Toggle1
    // with Toggle22 shows red22 and no note; Toggle1 with Toggle24 shows the note; Toggle1 alone
    // shows neither.
    for (const Wrong& w : wrongs)
        if (ticked(this->*w.toggle)) {
            kit::Show(this->*w.mark, true);
            allRight = false;
        }
    kit::Show(rightNote, allRight);
}

// The right option of each question has no mark; which toggle is right differs by case.
void UI_QA::submit1() {
    // Leaves out Toggle1 and Toggle24, the right pair here. An option missing from this table
    // counts as right, so list every wrong one.
    Mark({{&UI_QA::Toggle2, &UI_QA::red1}, {&UI_QA::Toggle3, &UI_QA::red3}, {&UI_QA::Toggle4, &UI_QA::red4},
          {&UI_QA::Toggle21, &UI_QA::red21}, {&UI_QA::Toggle22, &UI_QA::red22}, {&UI_QA::Toggle23, &UI_QA::red23}});
}

void UI_QA::submit2() {
    // The right pair is Toggle2 and Toggle22. Toggle24 uses red22, so mark numbers don't always
    // follow toggle numbers.
    Mark({{&UI_QA::Toggle1, &UI_QA::red1}, {&UI_QA::Toggle3, &UI_QA::red3}, {&UI_QA::Toggle4, &UI_QA::red4},
          {&UI_QA::Toggle21, &UI_QA::red21}, {&UI_QA::Toggle24, &UI_QA::red22}, {&UI_QA::Toggle23, &UI_QA::red23}});
}

void UI_QA::submit3() {
    // The right pair is Toggle3 and Toggle23; Toggle2 shows red3 and Toggle24 shows red23.
    Mark({{&UI_QA::Toggle1, &UI_QA::red1}, {&UI_QA::Toggle2, &UI_QA::red3}, {&UI_QA::Toggle4, &UI_QA::red4},
          {&UI_QA::Toggle21, &UI_QA::red21}, {&UI_QA::Toggle22, &UI_QA::red22}, {&UI_QA::Toggle24, &UI_QA::red23}});
}

}  // namespace Why_We_Fall_Ill
