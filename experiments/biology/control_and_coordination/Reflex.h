#pragma once
// The reflex arc: a click on the dry ice or the burner plays its animation, then the hand's, and
// then the videos of the reflex arc open with their captions: at normal speed one full video with
// the captions changing by time, in slow motion three parts with previous and next.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/control_and_coordination/LabFrame.h"
#include "experiments/kit/common/PoseRecorder.h"
#include "experiments/kit/common/VideoScript.h"

namespace engine {
class Animator;
class AnimationClip;
class Button;
class Sprite;
class Text;
class VideoPlayer;
}  // namespace engine

namespace ControlAndCoordination {

class Reflex_Videos_script;

// The set-up's poses, recorded on its first frame and put back on request.
class ZelkAnimationresetScript
    : public Lab::Thin<ZelkAnimationresetScript, kit::PoseRecorder, "ZelkAnimationresetScript"> {};

class AnimationControlScript
    : public Lab::Thin<AnimationControlScript, engine::Behaviour, "AnimationControlScript"> {
  public:
    std::shared_ptr<engine::AnimationClip> DryIce, Burner, HandAnimationSlomo;
    engine::Ref<engine::Animator> DryIceAnimator, SteamClipanimator, BurnerAnimator, BurnerFlameAnimator,
        handAnimator;
    bool IsSlowMotion = false;
    engine::Ref<engine::GameObject> DryIceSetup, SteamPrefab, DryIceRetainPosition;
    engine::Ref<engine::GameObject> BurnerPrefab, FlamePrefab, RetainPositionBurner, RetainFlamePosition;
    std::vector<engine::Ref<engine::GameObject>> ReflexTotalSetup;
    engine::Ref<engine::GameObject> ReflexVideoParent;
    engine::Ref<engine::GameObject> Video1, VideoNormalSpeed;
    engine::Ref<engine::GameObject> PreviousButton, NextButton, TextPanel;
    engine::Ref<Reflex_Videos_script> ReflexVideoScriptReference;
    engine::Ref<engine::Text> VideoText;
    engine::Ref<engine::Button> SlowMotionButton;
    std::shared_ptr<engine::Sprite> SlowMotionONImage, SlowMotionOffImage;
    engine::Ref<engine::GameObject> TabsContainer;
    bool BurnerSelected = false, IceSelected = false;
    std::vector<engine::Ref<engine::GameObject>> IcePartsVideos;
    engine::Ref<engine::GameObject> IceVideoFull;
    engine::Ref<ZelkAnimationresetScript> ResetScriptReference;
    std::vector<engine::Ref<engine::GameObject>> UIButtons;
    engine::Ref<engine::Button> backButton;

    // Slow motion changes the engine's clock: the module's end puts it back.
    void OnDestroy() override;

    void DryIceAnimation();
    void CancelPendingReflex();
    void BurnerAnimation();
    void HandAnimationForReflexes();
    void NextWindowOpen();
    void SLowMotionControl();
    void OnBackSlomo();
    void ReturnDryIce();
    void ReturnBurner();
    void ReturnHand();
    void ReturnAnimationclips();
    void reflexUIOn();
};

class IceScript : public Lab::Thin<IceScript, engine::Behaviour, "IceScript"> {
  public:
    engine::Ref<AnimationControlScript> AnimationControlScriptReference;
    std::vector<engine::Ref<engine::Button>> ParentTabs, ChildrenTabs;
    void OnMouseDown() override;
};

class BurnerScript : public Lab::Thin<BurnerScript, engine::Behaviour, "BurnerScript"> {
  public:
    engine::Ref<AnimationControlScript> animationControlScriptreference;
    std::vector<engine::Ref<engine::Button>> ParentTabs, ChildrenTabs;
    void OnMouseDown() override;
};

class Reflex_Videos_script
    : public Lab::Thin<Reflex_Videos_script, engine::Behaviour, "Reflex_Videos_script"> {
  public:
    static const char* const kCaptions[3];
    int Video_Number = 1;
    engine::Ref<engine::GameObject> Video1, Video2, Video3;
    engine::Ref<engine::Text> VideoText;
    engine::Ref<engine::GameObject> PreviousButton, NextButton;
    std::vector<engine::Ref<engine::GameObject>> IcePartsVideos;
    engine::Ref<AnimationControlScript> AnimationControlScriptreference;

    void Text1OfVideo1Called() { Caption(1); }
    void Text1ofVideoNonSlowmotioncalled();
    void Text2OfVideo() { Caption(2); }
    void Text3OfVideo() { Caption(3); }
    void NextVideoButton();
    void PreviousButtonCalled();

  private:
    void Caption(int n);
    // The three parts of the chosen stimulus, or none.
    bool Parts(engine::GameObject* p[3]) const;
};

// A video object: the kit's (its file opened once, played from the start each time it is shown,
// stopped when hidden), played once through here.
class videoScript : public Lab::Thin<videoScript, kit::VideoScript, "videoScript"> {
  public:
    float timer = 1;
    void PauseAndplay();
};

}  // namespace ControlAndCoordination
