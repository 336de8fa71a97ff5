#include "experiments/biology/reproduction_module/InVitro.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/biology/reproduction_module/Cycles.h"
#include "experiments/kit/common/Children.h"
#include "framework/instructions/InstructionsManager.h"

namespace Reproduction_Module {

using kit::Show;

namespace {
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& all, bool on) {
    for (auto& o : all) Show(o, on);
}
}  // namespace

void InVitroBeginingAnim::Awake() {
    Thin::Awake();
    if (embryoModel) embryoPosition = embryoModel->transform()->position();
    if (testTubeModel) testTubePosition = testTubeModel->transform()->localPosition;
}

bool InVitroBeginingAnim::Guided() const { return instructionBackground && instructionBackground->activeInHierarchy(); }

kit::MoviePanel* InVitroBeginingAnim::Panel() const {
    return videoPanel ? videoPanel.get() : kit::MoviePanel::Published(kModule);
}

void InVitroBeginingAnim::OnMouseDown() {
    if (Guided() && instructionManagerRef) instructionManagerRef->ShowNextInstruction();
    if (gameObject()->tag != "Player") return;
    Show(embryoModel, true);
    if (myAnimationController) myAnimationController->SetBool("PlayAnim1", true);
    Invoke("PlayVideo1", 3.8f);
    Show(resetButton, false);
    Show(backButton, false);
}

void InVitroBeginingAnim::PlayVideo1() {
    // The video starts playing, so only its Pause is offered; the two buttons swap on a press.
    if (!Guided()) {
        Show(pauseBtn, true);
        Show(playBtn, false);
    }
    Show(instructionBtn, false);
    if (testTubeModel) {
        testTubeModel->transform()->SetPosition(testTubeVideoPosition);
        testTubeModel->transform()->localScale = testTubeScale;
    }
    engine::Log::Info("---------------------NOW--------->");
    Show(video1, true);
    ShowAll(text1, true);
    Show(podium, false);
    // The mother's figure goes with the podium she stands on: left, she would stand on nothing
    // behind the video, her head over its top edge. Her object stays on, since it runs the video's
    // steps; the second set-up puts her second figure in her place.
    if (womenModel)
        for (engine::Transform* part : womenModel->transform()->children()) Show(part->gameObject(), false);
    Show(embryoModel, false);
    Invoke("PlayVideo2", 5.5f);
}

void InVitroBeginingAnim::PlayVideo2() {
    Show(rawImage, true);
    ShowAll(text2, true);
    ShowAll(text1, false);
    Invoke("DiscriptionTextChange", 5);
}

void InVitroBeginingAnim::DiscriptionTextChange() {
    Show(discriptionText, true);
    Show(rawImage, false);
    Invoke("PlayVideo3", 9);
}

void InVitroBeginingAnim::PlayVideo3() {
    Show(discriptionText, false);
    Show(big2, true);
    ShowAll(text3, true);
    ShowAll(text2, false);
    if (Guided()) Invoke("SecondSetUp", 8.5f);
}

void InVitroBeginingAnim::Update() {
    if (!video1 || !video1->activeInHierarchy()) return;
    auto* panel = Panel();
    if (panel && panel->isVideoFinish) SecondSetUp();
}

void InVitroBeginingAnim::SecondSetUp() {
    // The video part is over: its steps still due (the video ended before them) are dropped, so
    // none of them shows a text over the second set-up later.
    CancelInvoke();
    ShowAll(text1, false);
    ShowAll(text2, false);
    ShowAll(text3, false);
    Show(rawImage, false);
    Show(discriptionText, false);
    Show(pauseBtn, false);
    Show(playBtn, false);
    // The first hint named the mother; the click now due is on the test tube.
    if (!tubeHint.empty() && instructionBtn)
        if (auto* words = instructionBtn->GetComponentInChildren<engine::Text>(true))
            words->SetText(tubeHint);
    Show(instructionBtn, true);
    Show(video1, false);
    Show(big2, false);
    if (testTube) testTube->set_enabled(true);
    for (auto* o : {&womenModel2, &testTubeModel, &podium1, &resetButton, &backButton}) Show(*o, true);
    if (embryoModel) {
        embryoModel->transform()->SetPosition(embryoPosition);
        embryoModel->transform()->localScale = embryoScale;
    }
    Show(womenModel, false);
}

void InVitroBeginingAnim::ResetAnimator() {
    Show(testTubeModel, false);
    if (animatorControl && animatorControl->animatorRef) {
        animatorControl->animatorRef->SetBool("PlayAnim2", false);
        animatorControl->animatorRef->set_enabled(false);
    }
    if (testTubeModel) {
        testTubeModel->transform()->localPosition = testTubePosition;
        testTubeModel->transform()->localScale = testTubeScale;
    }
}

void InVitroBeginingAnim::Zoom() {
    if (auto* cam = engine::Camera::main()) cam->fieldOfView = static_cast<float>(defaultZoom);
}

void InVitoFertilization::OnMouseDown() {
    if (instructionBackground && instructionBackground->activeInHierarchy() && instructionManagerRef)
        instructionManagerRef->ShowNextInstruction();
    if (gameObject()->tag != "Testtube") return;
    if (animatorRef) {
        if (!animatorRef->enabled()) animatorRef->set_enabled(true);
        animatorRef->SetBool("PlayAnim2", true);
    }
    Invoke("UseCoroutine", 3);
}

void InVitoFertilization::UseCoroutine() {
    Show(womenModel, false);
    Show(slider, false);
    Show(podium1, false);
    Invoke("FinishAnimation", 0.1f);
}

void InVitoFertilization::FinishAnimation() {
    // Done as it asked: it would stand on over the board that follows.
    Show(hint, false);
    Show(autoPlayButton, true);
    if (auto* b = autoPlayButton ? autoPlayButton->GetComponent<engine::Button>() : nullptr) b->interactable = false;
    Show(background, true);
    if (strip) strip->ShowCycle3();
}

}  // namespace Reproduction_Module
