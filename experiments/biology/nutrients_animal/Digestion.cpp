/*
 * Steps the digestion model through its stages and runs the organs that blink until clicked.
 * ActiveNo is the one state the stage buttons share: Nextfunc and PrevFunc move it, then
 * HumanDigestionfunc clears the old stage, sets the animator's "condition" and shows the new
 * stage's objects. The organs take their blinking and colours from BlinkingPart; clicking one
 * switches on a linked highlight, which begins its own 5 s wait.
 */
#include "experiments/biology/nutrients_animal/Digestion.h"

#include "engine/anim/Animator.h"
#include "experiments/kit/common/Children.h"

namespace NutrientsAnimal {

void HumanDigestion::Start() {
    ActiveNo = 0;
    SetCon(HumanDigestionAnimation, kRest, "condition");
    ResetDigHum();
}

void HumanDigestion::HumanDigestionfunc() {
    // -1 stands for no stage: everything is hidden and the animator goes back to kRest.
    if (ActiveNo == -1) {
        ResetDigHum();
        SetCon(HumanDigestionAnimation, kRest, "condition");
        return;
    }
    if (ActiveNo < 0 || ActiveNo > kLastStage) return;
    // Clearing comes first, so going from stage 1 to 2 hides entry 1 of the lists and the pop-up
    // before entry 2 is shown.
    ResetDigHum();
    SetCon(HumanDigestionAnimation, ActiveNo, "condition");
    auto showStage = [this](const std::vector<engine::Ref<engine::GameObject>>& list) {
        if (ActiveNo < static_cast<int>(list.size()))
            kit::Show(list[ActiveNo], true);
        else
            kit::ReportMissing(
                "stage " + std::to_string(ActiveNo) + " of a list of " + std::to_string(list.size()), this);
    };
    showStage(Protien);
    showStage(Carbohdrates);
    showStage(Fat);
    if (ActiveNo == 1) {
        kit::Show(camPopUP, true);
        CancelInvoke("PopDisableDelay");  // each arrival shows the pop-up for its own 2.5 s
        Invoke("PopDisableDelay", 2.5f);
    }
}

void HumanDigestion::Nextfunc() {
    // Stops at the last stage: 4 becomes 5, while 5 stays 5 and is simply shown again.
    if (ActiveNo <= kLastStage - 1) ++ActiveNo;
    HumanDigestionfunc();
}

void HumanDigestion::PrevFunc() {
    // Stage 0 is the floor, and -1 also stays as it is, which leaves the model at rest.
    if (ActiveNo > 0) --ActiveNo;
    HumanDigestionfunc();
}

void HumanDigestion::ResetWholeHumanDigestion() {
    // ResetMainButton alone leaves the model at rest; the second call then shows stage 0 and sets
    // "condition" to 0.
    ResetMainButton();
    HumanDigestionfunc();
}

void HumanDigestion::ResetMainButton() {
    ActiveNo = 0;
    SetCon(HumanDigestionAnimation, kRest, "condition");
    ResetDigHum();
}

void HumanDigestion::ResetDigHum() {
    // The food pipe's pop-up goes with its stage: left up, it told of the food pipe over the
    // stomach's card (or over the model at rest) for the rest of its 2.5 s.
    CancelInvoke("PopDisableDelay");
    kit::Show(camPopUP, false);
    for (size_t i = 0; i < Protien.size(); ++i) {
        kit::Show(Protien[i], false);
        if (i < Carbohdrates.size()) kit::Show(Carbohdrates[i], false);
        if (i < Fat.size()) kit::Show(Fat[i], false);
    }
}

void HumanDigestion::PopDisableDelay() { kit::Show(camPopUP, false); }

void HumanHighlighter::OnEnable() {
    ReadStartColour();
    Invoke("HighLightDelay", 5);
}

void HumanHighlighter::OnMouseEnter() {
    StopBlinking();
    Colour(kCyan);
}

void HumanHighlighter::OnMouseDown() {
    n = 1;
    StopAllCoroutines();
    // The handle is dropped because its coroutine has just been stopped with the others.
    blink_ = {};
    kit::ShowAll(EnableObjects, true);
    kit::ShowAll(DisableObjects, false);
}

void HumanHighlighter::OnMouseUp() {
    StopBlinking();
    Colour(startcolor);
}

void HumanHighlighter::ResetHighlighter() {
    Colour(startcolor);
    n = 0;
}

void HighlightnAnimation::OnEnable() {
    ReadStartColour();
    StartBlinking();
}

void HighlightnAnimation::OnMouseEnter() {
    StopBlinking();
    Colour(kBlue);
}

void HighlightnAnimation::OnMouseDown() {
    SetCon(AnimationControler, AnimationParameterOnClick);
    if (HumanHighlighter) HumanHighlighter->set_enabled(true);
    EnableCollider(NextCollider, true);
    StopBlinking();
}

void HighlightnAnimation::ResetHighlighter() {
    Colour(startcolor);
    SetCon(AnimationControler, 4);
}

}  // namespace NutrientsAnimal
