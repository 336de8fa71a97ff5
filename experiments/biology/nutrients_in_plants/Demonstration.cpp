#include "experiments/biology/nutrients_in_plants/Demonstration.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/nutrients_in_plants/Camera.h"
#include "experiments/biology/nutrients_in_plants/Chlorophyll.h"
#include "experiments/biology/nutrients_in_plants/Highlight.h"
#include "experiments/biology/nutrients_in_plants/Screens.h"
#include "experiments/kit/common/Children.h"
#include "framework/instructions/InstructionsManager.h"

namespace Nutrients_In_Plants {

void Instruction_Functionality_Script::Start() {
    auto* b = ButtonsScript::instance.get();
    if (!b) return;
    if (b->labelBtn) labelBtn = b->labelBtn->GetComponent<engine::Button>();
    slider = b->slider;
}

void Instruction_Functionality_Script::InstructionStarted() {
    auto* b = ButtonsScript::instance.get();
    if (b) b->DeactivateAllScreens();
    if (b) b->isInstructionStarted = true;
    DisableAllButtons();
    if (cl_script) cl_script->set_enabled(false);
    if (b && b->mouseMovement) {
        b->mouseMovement->isDragging = false;
        b->mouseMovement->is_test_scrolling = false;
        b->mouseMovement->canCamMove = false;
    }
    DisableBtns(childBtns);
}

void Instruction_Functionality_Script::DisableBtns(const std::vector<engine::Ref<engine::Button>>& btns) {
    for (auto& btn : btns) Interactable(btn, false);
}

void Instruction_Functionality_Script::DisableColliders() {
    for (auto& c : allColliders) EnableCollider(c.get(), false);
}

void Instruction_Functionality_Script::DisableAllHighlights() {
    for (auto& h : cl_highlight)
        if (h) h->set_enabled(false);
}

void Instruction_Functionality_Script::DisableAllButtons() {
    DisableBtns(parentBtns);
    DisableBtns(childBtns);
    DisableBtns(camBtns);
    DisableColliders();
    DisableAllHighlights();
    kit::Show(lightpanel, false);
    for (auto* btn : {&labelBtn, &backbtn, &resetbtn, &pauseBtn, &pauseBtn1, &pauseBtn2})
        Interactable(*btn, false);
    if (slider) slider->interactable = false;
}

void Instruction_Functionality_Script::PlayAnimtion(int count) { SetSeqNum(co2Anim, count); }
void Instruction_Functionality_Script::PlayCL_Animation(int count) { SetSeqNum(cl_Anim, count); }

engine::Routine Instruction_Functionality_Script::LeafAnim() {
    SetSeqNum(co2Anim, 3);
    co_await engine::WaitForSeconds(1.2f);
    SetSeqNum(co2Anim, 4);
}

void Instruction_Functionality_Script::PlayLeafAnim() { StartCoroutine(LeafAnim()); }

engine::Routine Instruction_Functionality_Script::MainBackAfter() {
    co_await engine::WaitForSeconds(2);
    if (auto* b = ButtonsScript::instance.get()) b->Screens_to_Main_Autotrophs();
}

void Instruction_Functionality_Script::MainBack() { StartCoroutine(MainBackAfter()); }

void Instruction_Functionality_Script::WindowFunc(bool openWin) { SlideWindow(openWin ? -7 : -4); }

// --- authoring the cards ----------------------------------------------------------------------

void InstructionEnhancer::InstructionObjectCopy(framework::InstructionData& a,
                                                const framework::InstructionData& b) {
    a.name = b.name;
    a.instruction = b.instruction;
    a.instructionType = b.instructionType;
    a.displayerPosition = b.displayerPosition;
    a.uiData = b.uiData;
    a.handPosition = b.handPosition;
    a.handRotation = b.handRotation;
    a.largeInstPosition = b.largeInstPosition;
    a.waitDuration = b.waitDuration;
    a.goToNextInstruction_Button = b.goToNextInstruction_Button;
    a.onClickFromButtons = b.onClickFromButtons;
    a.onClickNextBtn_Events = b.onClickNextBtn_Events;
}

void InstructionEnhancer::InsetEntry() {
    auto* m = targetScript.get();
    if (!m) return kit::ReportMissing("the instruction manager (targetScript)", this);
    auto& list = m->AllInstructions();
    if (Index < 0 || Index > static_cast<int>(list.size())) {
        engine::Log::Error("InstructionEnhancer: no place " + std::to_string(Index) +
                           " to insert at in a list of " + std::to_string(list.size()) +
                           " cards; nothing inserted");
        return;
    }
    framework::InstructionData card;
    InstructionObjectCopy(card, newEntry);
    list.insert(list.begin() + Index, card);
}

void InstructionEnhancer::DeleteEntry() {
    auto* m = targetScript.get();
    if (!m) return kit::ReportMissing("the instruction manager (targetScript)", this);
    auto& list = m->AllInstructions();
    if (Index < 0 || Index >= static_cast<int>(list.size())) {
        engine::Log::Error("InstructionEnhancer: no card " + std::to_string(Index) + " in a list of " +
                           std::to_string(list.size()) + "; nothing deleted");
        return;
    }
    list.erase(list.begin() + Index);
}

}  // namespace Nutrients_In_Plants
