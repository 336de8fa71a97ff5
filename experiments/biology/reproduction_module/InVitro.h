#pragma once
// The in vitro fertilisation story: a press on the mother plays the egg's way out and, 3.8 s later,
// the video part (the video with three sets of texts in turn) until the video has ended; then the
// second set-up (the mother again, the test tube on its podium). A press on the test tube plays it
// and opens the board with the child's strip 3.1 s later.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/reproduction_module/LabFrame.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace framework {
class InstructionsManager;
}

namespace Reproduction_Module {

class InVitoFertilization;
class AutoplayCycle3;

class InVitroBeginingAnim : public Lab::Thin<InVitroBeginingAnim, engine::Behaviour, "InVitroBeginingAnim"> {
  public:
    engine::Ref<engine::Animator> myAnimationController;
    engine::Ref<InVitoFertilization> animatorControl;
    engine::Ref<engine::GameObject> video1, womenModel, womenModel2, embryoModel, testTubeModel, podium1, podium,
        resetButton, backButton, pauseBtn, playBtn, instructionBtn, rawImage, big2, discriptionText;
    engine::Ref<engine::Renderer> testTube;
    std::vector<engine::Ref<engine::GameObject>> text1, text2, text3;
    // The story's own video panel; unset: the scene's published one.
    engine::Ref<kit::MoviePanel> videoPanel;
    // Where the test tube stands while the video plays (world position).
    engine::Vector3 testTubeVideoPosition{-1.35f, -0.69f, 1.25f};
    engine::Vector3 embryoPosition, embryoScale{0.15f, 0.15f, 0.15f}, testTubePosition, testTubeScale{0.2f, 0.2f, 0.2f};
    // The hint once the test tube stands on its podium ("": the first hint's words stay).
    std::string tubeHint;
    int defaultZoom = 60;
    engine::Ref<framework::InstructionsManager> instructionManagerRef;
    engine::Ref<engine::GameObject> instructionBackground;

    void Awake() override;
    void Update() override;
    void OnDisable() override { CancelInvoke(); }
    void OnMouseDown() override;
    void PlayVideo1();
    void PlayVideo2();
    void DiscriptionTextChange();
    void PlayVideo3();
    void SecondSetUp();
    void ResetAnimator();
    void Zoom();

  private:
    bool Guided() const;
    kit::MoviePanel* Panel() const;
};

class InVitoFertilization : public Lab::Thin<InVitoFertilization, engine::Behaviour, "InVitoFertilization"> {
  public:
    engine::Ref<engine::GameObject> background, womenModel, testTube, podium1, slider, autoPlayButton;
    // The hint that asked for the test tube; unset: none to put away.
    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::Animator> animatorRef;
    // The board's strip, shown whole when the test tube's animation is over.
    engine::Ref<AutoplayCycle3> strip;
    engine::Ref<framework::InstructionsManager> instructionManagerRef;
    engine::Ref<engine::GameObject> instructionBackground;

    void OnMouseDown() override;
    void UseCoroutine();
    void FinishAnimation();
};

}  // namespace Reproduction_Module
