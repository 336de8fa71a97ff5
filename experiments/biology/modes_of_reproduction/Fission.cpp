/*
 * Runs three activities on asexual reproduction, each with an entry, a guarded GoBack and a reset.
 * Fragmentation goes from a press on the bench to a question and then to explanation pages.
 * Regeneration goes from the microscope through a timed eyepiece to the choice of a cut. Multiple
 * fission swaps videos as choices are made. Each GoBack must undo whatever the steps before it
 * showed or locked, as the next visit starts from that state.
 */
#include "experiments/biology/modes_of_reproduction/Fission.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace Modes_Of_Reproduction {

// --- fragmentation ---

const std::vector<bool>& Fragmentation::Key() {
    static const std::vector<bool> key = {false, false, true, true, false};
    return key;
}

void Fragmentation::OnClickFragmentation() {
    DisableParentAndLab();
    kit::Show(spyrogiraModel, true);
    kit::Show(spyrogiratitle, true);
}

// PressedPart is only tested for null, so a press on any collider of the bench opens the question,
// not just one on the filament.
void Fragmentation::Update() {
    // Gated by the filament on show, not by the activity's root.
    if (Shown(spyrogiraModel) && PressedPart()) kit::Show(panel, true);
}

void Fragmentation::OnSubmit() {
    marks.Submit(options, Key());
    // Taking the button away keeps the student from submitting twice; the explanation is offered
    // in its place.
    kit::Show(submitBtn, false);
    kit::Show(showExplanation, true);
}

void Fragmentation::OnClickShowExplanation() {
    if (!explanationPanel.empty()) kit::Show(explanationPanel[0], true);
    currentPos = 0;
}

void Fragmentation::NextPanel() {
    engine::Log::Info(std::to_string(currentPos));
    // Stops at index 4 or at the last page, whichever comes first: five pages end at 4, three
    // pages at 2. Earlier pages stay shown beneath the new one.
    if (currentPos > 3 || currentPos + 1 >= int(explanationPanel.size())) return;
    ++currentPos;
    kit::Show(explanationPanel[currentPos], true);
}

void Fragmentation::PreviousPanel() {
    engine::Log::Info(std::to_string(currentPos));
    // Since NextPanel leaves pages stacked, all are hidden before one is shown again. From page 2
    // this leaves only page 1; from page 0 it shows none, which closes the explanation.
    ShowAll(explanationPanel, false);
    if (currentPos < 1) return;
    --currentPos;
    if (currentPos < int(explanationPanel.size())) kit::Show(explanationPanel[currentPos], true);
}

void Fragmentation::GoBack() {
    if (!Open()) return;
    kit::Show(active, false);
    kit::Show(panel, false);
    ShowAll(explanationPanel, false);
    ShowAll(parentAndChildTabsAndLab, true);
    kit::Show(spyrogiraModel, false);
    kit::Show(spyrogiratitle, false);
    kit::Show(submitBtn, false);
    kit::Show(showExplanation, false);
    marks.Clear(options);
}

void Fragmentation::RestartFragmentation() {
    if (!Open()) return;
    // GoBack must come first: it hides the root and shows the tabs, so the root is shown again and
    // the entry then hides the tabs once more.
    GoBack();
    kit::Show(active, true);
    OnClickFragmentation();
}

// --- regeneration ---

void Regenaration::OnClickRegeneration() {
    kit::Show(microScopeSetup, true);
    kit::Show(label, true);
    SetBool(animator, "isSlide", false);
    kit::Show(labelsBtn, true);
}

void Regenaration::Update() {
    // PressedPart stands last so that the ray is cast only while the microscope is on show.
    if (!Open() || !Shown(microScopeSetup) || !PressedPart()) return;
    SetBool(animator, "isSlide", true);
    // The label says "click it" where the slide lay: it would stand on over the empty spot.
    kit::Show(label, false);
    kit::Show(labelsBtn, false);
    // The eyepiece comes two seconds after the slide starts to move. The method is found by its
    // name as text, and GoBack cancels it by the same text, so a rename has to reach both.
    Invoke("ActivateEye", 2);
}

void Regenaration::ActivateEye() {
    kit::Show(eye, true);
    kit::Show(eyeBudding, false);
}

void Regenaration::OnClickEye() {
    ShowAll(spotlight, true);
    kit::Show(labelsBtn, false);
    kit::Show(label, false);
    kit::Show(planariaTitle, true);
    kit::Show(eye, false);
    DisableParentAndLab();
    for (const auto& b : cutBtns) kit::Show(b, true);
    kit::Show(mainPlanariaModel, true);
}

void Regenaration::ClickCut(int k) {
    kit::Show(planariaTitle, false);
    if (mouseMovement) mouseMovement->set_enabled(false);
    kit::Show(mainPlanariaModel, false);
    for (const auto& b : cutBtns) kit::Show(b, false);
    // Models and sliders are matched by index: the third button passes 2 and shows `cutModels[2]`
    // and `sliders[2]`. Each list is checked by itself, so a missing slider does not keep the
    // model away. `k` must not be negative.
    if (k < int(cutModels.size())) kit::Show(cutModels[k], true);
    if (k < int(sliders.size())) kit::Show(sliders[k], true);
}

void Regenaration::ResetToPlanaria() {
    if (!Open()) return;
    // Goes back to the whole planaria, not to the microscope, by running the eyepiece's step again
    // and then hiding what a cut had shown.
    OnClickEye();
    ShowAll(sliders, false);
    ShowAll(cutModels, false);
    ShowAll(restCutModels, false);
}

void Regenaration::GoBack() {
    if (!Open()) return;
    ShowAll(spotlight, false);
    kit::Show(label, false);
    kit::Show(eye, false);
    kit::Show(planariaTitle, false);
    if (mouseMovement) mouseMovement->set_enabled(true);
    kit::Show(active, false);
    kit::Show(mainPlanariaModel, false);
    for (const auto& b : cutBtns) kit::Show(b, false);
    ShowAll(sliders, false);
    ShowAll(parentAndChildTabsAndLab, true);
    kit::Show(microScopeSetup, false);
    SetBool(animator, "isSlide", false);
    // The pieces of the last cut and an eyepiece still to come belong to the visit just left.
    ShowAll(cutModels, false);
    ShowAll(restCutModels, false);
    CancelInvoke("ActivateEye");
    // Pairs with ActivateEye, which hides it when the eyepiece appears.
    kit::Show(eyeBudding, true);
}

// --- multiple fission ---

void MultipleFission::Button(int k, bool shown) {
    if (k < int(optionBtns.size())) kit::Show(optionBtns[k], shown);
}

void MultipleFission::Video(int from, int to) {
    // A `from` of -1 means there is no video to hide, as at the entry. `to` has no lower check and
    // must be 0 or more.
    if (from >= 0 && from < int(videoPlayers.size())) kit::Show(videoPlayers[from], false);
    if (to < int(videoPlayers.size())) kit::Show(videoPlayers[to], true);
}

void MultipleFission::ShowMultipleFission() {
    kit::Show(title, true);
    // This activity keeps its own list of tabs, so the base's DisableParentAndLab would not hide
    // them.
    ShowAll(parentAndChildTabs, false);
    Video(-1, 0);
}

void MultipleFission::OnClickWaterAndFood() {
    ShowAll(parentAndChildTabs, false);
    kit::Show(title, false);
    Video(0, 1);
    if (optionBtns.size() > 1) Interactable(optionBtns[1], false);
    Button(1, false);
    Button(0, false);
}

void MultipleFission::OnClickNoWaterAndFood() {
    ShowAll(parentAndChildTabs, false);
    kit::Show(title, false);
    // Video 2 leads to a second choice, so buttons 2 and 3 come up; they in turn lead from video 2
    // to video 3 or 4.
    Video(0, 2);
    if (!optionBtns.empty()) Interactable(optionBtns[0], false);
    Button(0, false);
    Button(1, false);
    Button(2, true);
    Button(3, true);
}

void MultipleFission::OnClickWAF() {
    ShowAll(parentAndChildTabs, false);
    Video(2, 3);
    if (optionBtns.size() > 3) Interactable(optionBtns[3], false);
    Button(2, false);
    Button(3, false);
}

void MultipleFission::OnClickNWAF() {
    ShowAll(parentAndChildTabs, false);
    Video(2, 4);
    if (optionBtns.size() > 2) Interactable(optionBtns[2], false);
    Button(2, false);
    Button(3, false);
}

void MultipleFission::GoBack() {
    if (!Open()) return;
    kit::Show(active, false);
    ShowAll(parentAndChildTabs, true);
    ShowAll(videoPlayers, false);
    kit::Show(title, false);
    // The choices both hid and locked buttons, so they are unlocked here too; otherwise one would
    // come back dead on the next visit.
    for (int k = 0; k < int(optionBtns.size()); ++k) {
        Button(k, false);
        // Each choice locked a button.
        Interactable(optionBtns[k], true);
    }
}

void MultipleFission::ResetMultipleFission() {
    if (!Open()) return;
    GoBack();
    kit::Show(active, true);
    ShowMultipleFission();
    for (const auto& b : optionBtns) Interactable(b, true);
}

}  // namespace Modes_Of_Reproduction
