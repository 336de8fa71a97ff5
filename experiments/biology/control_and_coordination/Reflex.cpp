/*
 * Carries a stimulus from the click to its video: the ice or burner animation plays, a delayed
 * call moves the hand, and a second one clears the bench and opens the video window. IceSelected
 * and BurnerSelected on AnimationControlScript decide which video opens, and Reflex_Videos_script
 * reads the same flags to page through the parts. Ice is tested before the burner in both places,
 * so a burner run has to clear IceSelected. Slow motion is a flag paired with the engine's time
 * scale, and the two must change together.
 */
#include "experiments/biology/control_and_coordination/Reflex.h"

#include <functional>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ControlAndCoordination {

using engine::Time;

// --- pose recorder ---------------------------------------------------------------------------

// --- the reflex controller -------------------------------------------------------------------

static float LengthOf(const std::shared_ptr<engine::AnimationClip>& c) { return c ? c->GetLength() : 0.f; }
static void Enable(const engine::Ref<engine::Animator>& a, bool on) {
    if (a) a->set_enabled(on);
}

void AnimationControlScript::OnDestroy() {
    // The time scale belongs to the engine and outlives this object; left at 0.5 it would slow
    // whatever runs next.
    if (IsSlowMotion) Time::timeScale = 1;
}

// The last stimulus chosen is the one the hand meets: an earlier one's pull-away and its video
// window are called off, so two quick presses open one window.
void AnimationControlScript::CancelPendingReflex() {
    // Which of the two calls is waiting depends on how far the sequence has got, so both are
    // cancelled.
    CancelInvoke("HandAnimationForReflexes");
    CancelInvoke("NextWindowOpen");
}

void AnimationControlScript::DryIceAnimation() {
    CancelPendingReflex();
    Enable(DryIceAnimator, true);
    SetBool(DryIceAnimator, "BoolForIce", true);
    SetBool(SteamClipanimator, "BoolForSteam", true);
    if (DryIceAnimator) DryIceAnimator->Play("Ice_anim", -1, 0);
    IceSelected = true;
    // The hand waits for the ice clip plus one second. With a 2 second clip it moves at 3, and the
    // window opens 2.5 later, at 5.5. A missing clip counts as 0, leaving a wait of 1.
    Invoke("HandAnimationForReflexes", LengthOf(DryIce) + 1);
}

void AnimationControlScript::BurnerAnimation() {
    CancelPendingReflex();
    Enable(BurnerAnimator, true);
    Enable(BurnerFlameAnimator, true);
    if (BurnerAnimator) BurnerAnimator->Play("Burner_anim", -1, 0);
    if (BurnerFlameAnimator) BurnerFlameAnimator->Play("Burner_Flames", -1, 0);
    SetBool(BurnerAnimator, "BoolForBurner", true);
    SetBool(BurnerFlameAnimator, "BoolForFlameThrower", true);
    BurnerSelected = true;
    // Needed because ice is tested first: if it stayed true after an earlier ice run, the burner
    // would open the ice video. DryIceAnimation can leave BurnerSelected set for the same reason.
    IceSelected = false;
    Invoke("HandAnimationForReflexes", LengthOf(Burner) + 1);
}

void AnimationControlScript::HandAnimationForReflexes() {
    SetBool(handAnimator, "HandanimationBool", true);
    Invoke("NextWindowOpen", 2.5f);
}

void AnimationControlScript::NextWindowOpen() {
    ReturnDryIce();
    ReturnBurner();
    ReturnHand();
    // The hand's animator goes off before the recorded poses are put back, since an enabled
    // animator could write over them.
    Enable(handAnimator, false);
    if (ResetScriptReference) ResetScriptReference->ResetAnimation();
    // Hides at most the first two entries, and the size test allows a shorter list.
    for (size_t i = 0; i < 2 && i < ReflexTotalSetup.size(); ++i) kit::Show(ReflexTotalSetup[i], false);
    kit::Show(ReflexVideoParent, true);
    kit::Show(TabsContainer, false);
    Interactable(backButton, true);
    auto* captions = ReflexVideoScriptReference.get();
    // The speed is read when the window opens, not when the stimulus is clicked, so a change made
    // while the animation plays still decides between the parts and the full video. With no
    // stimulus selected, either branch returns before showing the text panel or a caption.
    if (IsSlowMotion) {
        if (IceSelected)
            kit::Show(IcePartsVideos.empty() ? engine::Ref<engine::GameObject>() : IcePartsVideos[0], true);
        else if (BurnerSelected)
            kit::Show(Video1, true);
        else
            return;
        kit::Show(PreviousButton, true);
        kit::Show(NextButton, true);
        kit::Show(TextPanel, true);
        if (captions) captions->Text1OfVideo1Called();
        return;
    }
    if (IceSelected)
        kit::Show(IceVideoFull, true);
    else if (BurnerSelected)
        kit::Show(VideoNormalSpeed, true);
    else
        return;
    kit::Show(TextPanel, true);
    if (captions) captions->Text1ofVideoNonSlowmotioncalled();
}

void AnimationControlScript::SLowMotionControl() {
    IsSlowMotion = !IsSlowMotion;
    if (auto* img =
            SlowMotionButton ? SlowMotionButton->gameObject()->GetComponent<engine::Image>() : nullptr)
        img->sprite = IsSlowMotion ? SlowMotionONImage : SlowMotionOffImage;
    // Half speed while on, normal speed while off. OnDestroy relies on the flag to know whether
    // the clock needs putting back.
    Time::timeScale = IsSlowMotion ? 0.5f : 1.f;
}

// Forces slow motion off whatever its state, unlike the toggle, so calling it twice does no harm.
// The button's picture is not changed here.
void AnimationControlScript::OnBackSlomo() {
    IsSlowMotion = false;
    Time::timeScale = 1;
}

void AnimationControlScript::ReturnDryIce() {
    // The hand's flags are cleared once the slow-motion hand clip's length has passed; a missing
    // clip gives a delay of 0.
    Invoke("ReturnHand", LengthOf(HandAnimationSlomo));
    SetBool(DryIceAnimator, "BoolForIce", false);
    SetBool(SteamClipanimator, "BoolForSteam", false);
    Enable(DryIceAnimator, false);
}

void AnimationControlScript::ReturnBurner() {
    Invoke("ReturnHand", LengthOf(HandAnimationSlomo));
    // The flags are cleared while the animators are still enabled, and only then are the animators
    // switched off.
    SetBool(BurnerAnimator, "BoolForBurner", false);
    SetBool(BurnerFlameAnimator, "BoolForFlameThrower", false);
    Enable(BurnerAnimator, false);
    Enable(BurnerFlameAnimator, false);
    // The burner's animation lit the flame; with its controller off nothing would put it out, and a
    // lit flame would also change the set-up the pose recorder put back.
    kit::Show(FlamePrefab, false);
}

void AnimationControlScript::ReturnHand() {
    SetBool(handAnimator, "HandanimationBool", false);
    SetBool(handAnimator, "ReturnToOriginal", false);
    SetBool(handAnimator, "Transittion", false);
}

void AnimationControlScript::ReturnAnimationclips() {
    // All five animators stop before anything is moved, so none of them can pull the ice or steam
    // away from the marker. The loop takes addresses to avoid copying the references.
    for (auto* a :
         {&DryIceAnimator, &SteamClipanimator, &BurnerAnimator, &BurnerFlameAnimator, &handAnimator})
        Enable(*a, false);
    if (DryIceRetainPosition) {
        // The ice and its steam share one marker position, which keeps them together.
        engine::Vector3 p = DryIceRetainPosition->transform()->position();
        if (DryIceSetup) DryIceSetup->transform()->SetPosition(p);
        if (SteamPrefab) SteamPrefab->transform()->SetPosition(p);
    }
}

void AnimationControlScript::reflexUIOn() {
    for (size_t i = 0; i < 2 && i < UIButtons.size(); ++i) kit::Show(UIButtons[i], true);
}

static void LockTabs(const std::vector<engine::Ref<engine::Button>>& a,
                     const std::vector<engine::Ref<engine::Button>>& b) {
    // Both rows stay visible but stop taking presses, so a tab cannot open another activity while
    // the delayed video window is still due.
    for (auto& t : a) Interactable(t, false);
    for (auto& t : b) Interactable(t, false);
}

void IceScript::OnMouseDown() {
    if (auto* c = AnimationControlScriptReference.get()) {
        // The burner is put out before the ice starts, so the two stimuli do not play together.
        // The tabs below are locked even when no controller is assigned.
        c->ReturnBurner();
        c->DryIceAnimation();
    }
    LockTabs(ParentTabs, ChildrenTabs);
}

void BurnerScript::OnMouseDown() {
    if (auto* c = animationControlScriptreference.get()) {
        // Mirror of the ice click: the ice and steam flags are cleared and the ice animator
        // stopped before the burner starts.
        c->ReturnDryIce();
        c->BurnerAnimation();
    }
    LockTabs(ParentTabs, ChildrenTabs);
}

// --- captions and parts ----------------------------------------------------------------------

const char* const Reflex_Videos_script::kCaptions[3] = {
    "Sensory neurons are the nerve cells that gets activated by sensory inputs and they fire the signal to "
    "the "
    "rest of the nervous system converting external stimuli to internal impulses",
    " Relay neuron present in the spinal cord passes signal between neurons and they transfer information "
    "from "
    "sensory to motor neuron ",
    " Motor neuron transmit signals from the brain and spinal cord to muscle cells and they are responsible "
    "for "
    "voluntary and involuntary movements of all our muscle cells.  "};

// Captions are numbered from 1 while the array starts at 0, so 1 reads entry 0 and 3 reads entry
// 2. Nothing checks the range; callers must pass 1 to 3.
void Reflex_Videos_script::Caption(int n) { SetText(VideoText, kCaptions[n - 1]); }

void Reflex_Videos_script::Text1ofVideoNonSlowmotioncalled() {
    Caption(1);
    // Both delays count from this moment, not from each other: caption 1 shows at once, caption 2
    // at 8.3 seconds and caption 3 at 10, so the second stays up for 1.7 seconds.
    Invoke("Text2OfVideo", 8.3f);
    Invoke("Text3OfVideo", 10);
}

bool Reflex_Videos_script::Parts(engine::GameObject* p[3]) const {
    auto* c = AnimationControlScriptreference.get();
    if (c && c->IceSelected) {
        // A list shorter than three fills the remaining slots with null, which ShowPart skips:
        // with two parts, p[2] is null.
        for (int i = 0; i < 3; ++i) p[i] = i < int(IcePartsVideos.size()) ? IcePartsVideos[i].get() : nullptr;
        return true;
    }
    if (c && c->BurnerSelected) {
        p[0] = Video1.get();
        p[1] = Video2.get();
        p[2] = Video3.get();
        return true;
    }
    // The array is left unfilled here, so a caller must not read it after a false result.
    return false;
}

static void ShowPart(engine::GameObject* p[3], int shown) {
    // Activates the part at the given index, 0 to 2, and hides the others in the same pass, so two
    // parts never stay showing together.
    for (int i = 0; i < 3; ++i)
        if (p[i]) p[i]->SetActive(i == shown);
}

void Reflex_Videos_script::NextVideoButton() {
    engine::GameObject* p[3];
    if (!Parts(p)) return;
    // Video_Number runs from 1 to 3 and ShowPart counts from 0, so going from part 1 to part 2
    // shows index 1. Reaching part 3 hides the next button, and a further call there changes
    // nothing.
    if (Video_Number == 1) {
        ShowPart(p, 1);
        Caption(2);
        Video_Number = 2;
        kit::Show(PreviousButton, true);
    } else if (Video_Number == 2) {
        ShowPart(p, 2);
        Caption(3);
        Video_Number = 3;
        kit::Show(NextButton, false);
    }
}

void Reflex_Videos_script::PreviousButtonCalled() {
    engine::GameObject* p[3];
    if (!Parts(p)) return;
    // Steps the other way: from 3 to 2 the next button returns, and from 2 to 1 the previous
    // button is hidden. At part 1 a call changes nothing.
    if (Video_Number == 2) {
        ShowPart(p, 0);
        Caption(1);
        Video_Number = 1;
        kit::Show(PreviousButton, false);
    } else if (Video_Number == 3) {
        ShowPart(p, 1);
        Caption(2);
        Video_Number = 2;
        kit::Show(NextButton, true);
    }
}

// --- videos ----------------------------------------------------------------------------------

void videoScript::PauseAndplay() {
    // Does nothing when there is no player to pause.
    if (auto* p = Player()) p->Pause();
}

}  // namespace ControlAndCoordination
