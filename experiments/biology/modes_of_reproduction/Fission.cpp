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
    Show(spyrogiraModel, true);
    Show(spyrogiratitle, true);
}

void Fragmentation::Update() {
    // Gated by the filament on show, not by the activity's root.
    if (Shown(spyrogiraModel) && PressedPart()) Show(panel, true);
}

void Fragmentation::Option(int k) {
    marks.Toggle(options, k);
    Show(submitBtn, true);
}

void Fragmentation::OnSubmit() {
    marks.Submit(options, Key());
    Show(submitBtn, false);
    Show(showExplanation, true);
}

void Fragmentation::OnClickShowExplanation() {
    if (!explanationPanel.empty()) Show(explanationPanel[0], true);
    currentPos = 0;
}

void Fragmentation::NextPanel() {
    engine::Log::Info(std::to_string(currentPos));
    if (currentPos > 3 || currentPos + 1 >= int(explanationPanel.size())) return;
    ++currentPos;
    Show(explanationPanel[currentPos], true);
}

void Fragmentation::PreviousPanel() {
    engine::Log::Info(std::to_string(currentPos));
    ShowAll(explanationPanel, false);
    if (currentPos < 1) return;
    --currentPos;
    if (currentPos < int(explanationPanel.size())) Show(explanationPanel[currentPos], true);
}

void Fragmentation::GoBack() {
    if (!Open()) return;
    Show(active, false);
    Show(panel, false);
    ShowAll(explanationPanel, false);
    ShowAll(parentAndChildTabsAndLab, true);
    Show(spyrogiraModel, false);
    Show(spyrogiratitle, false);
    Show(submitBtn, false);
    Show(showExplanation, false);
    marks.Clear(options);
}

void Fragmentation::RestartFragmentation() {
    if (!Open()) return;
    GoBack();
    Show(active, true);
    OnClickFragmentation();
}

// --- regeneration ---

void Regenaration::OnClickRegeneration() {
    Show(microScopeSetup, true);
    Show(label, true);
    SetBool(animator, "isSlide", false);
    Show(labelsBtn, true);
}

void Regenaration::Update() {
    if (!Open() || !Shown(microScopeSetup) || !PressedPart()) return;
    SetBool(animator, "isSlide", true);
    Invoke("ActivateEye", 2);
}

void Regenaration::ActivateEye() {
    Show(eye, true);
    Show(eyeBudding, false);
}

void Regenaration::OnClickEye() {
    ShowAll(spotlight, true);
    Show(labelsBtn, false);
    Show(label, false);
    Show(planariaTitle, true);
    Show(eye, false);
    DisableParentAndLab();
    for (const auto& b : cutBtns) kit::Show(b, true);
    Show(mainPlanariaModel, true);
}

void Regenaration::ClickCut(int k) {
    Show(planariaTitle, false);
    if (mouseMovement) mouseMovement->set_enabled(false);
    Show(mainPlanariaModel, false);
    for (const auto& b : cutBtns) kit::Show(b, false);
    if (k < int(cutModels.size())) Show(cutModels[k], true);
    if (k < int(sliders.size())) Show(sliders[k], true);
}

void Regenaration::ResetToPlanaria() {
    if (!Open()) return;
    OnClickEye();
    ShowAll(sliders, false);
    ShowAll(cutModels, false);
    ShowAll(restCutModels, false);
}

void Regenaration::GoBack() {
    if (!Open()) return;
    ShowAll(spotlight, false);
    Show(label, false);
    Show(eye, false);
    Show(planariaTitle, false);
    if (mouseMovement) mouseMovement->set_enabled(true);
    Show(active, false);
    Show(mainPlanariaModel, false);
    for (const auto& b : cutBtns) kit::Show(b, false);
    ShowAll(sliders, false);
    ShowAll(parentAndChildTabsAndLab, true);
    Show(microScopeSetup, false);
    SetBool(animator, "isSlide", false);
    // The pieces of the last cut and an eyepiece still to come belong to the visit just left.
    ShowAll(cutModels, false);
    ShowAll(restCutModels, false);
    CancelInvoke("ActivateEye");
    Show(eyeBudding, true);
}

// --- multiple fission ---

void MultipleFission::Button(int k, bool shown) {
    if (k < int(optionBtns.size())) kit::Show(optionBtns[k], shown);
}

void MultipleFission::Video(int from, int to) {
    if (from >= 0 && from < int(videoPlayers.size())) Show(videoPlayers[from], false);
    if (to < int(videoPlayers.size())) Show(videoPlayers[to], true);
}

void MultipleFission::ShowMultipleFission() {
    Show(title, true);
    ShowAll(parentAndChildTabs, false);
    Video(-1, 0);
}

void MultipleFission::OnClickWaterAndFood() {
    ShowAll(parentAndChildTabs, false);
    Show(title, false);
    Video(0, 1);
    if (optionBtns.size() > 1) Interactable(optionBtns[1], false);
    Button(1, false);
    Button(0, false);
}

void MultipleFission::OnClickNoWaterAndFood() {
    ShowAll(parentAndChildTabs, false);
    Show(title, false);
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
    Show(active, false);
    ShowAll(parentAndChildTabs, true);
    ShowAll(videoPlayers, false);
    Show(title, false);
    for (int k = 0; k < int(optionBtns.size()); ++k) {
        Button(k, false);
        Interactable(optionBtns[k], true);
    }
}

void MultipleFission::ResetMultipleFission() {
    if (!Open()) return;
    GoBack();
    Show(active, true);
    ShowMultipleFission();
    for (const auto& b : optionBtns) Interactable(b, true);
}

}  // namespace Modes_Of_Reproduction
