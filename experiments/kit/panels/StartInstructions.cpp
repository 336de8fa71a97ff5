/*
 * Sets a message's text at once and leaves its slide to a coroutine, so Message() can give the new
 * text before the panel shows it. UP holds the intent, while IsShown() asks the animator what
 * really plays. Update() refreshes isInferenceUp each frame, and the waiting coroutine polls it.
 * The notch is switched off as the panel is raised and on again 0.3 s after the press that lowers
 * it.
 */
#include "experiments/kit/panels/StartInstructions.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/panels/InferencePanel.h"

namespace kit {

namespace {
constexpr char kShownState[] = "StartInstructionOut";
}

engine::Animator* StartInstructions::animator() const { return gameObject()->GetComponent<engine::Animator>(); }

void StartInstructions::Start() {
    if (!MessageText) MessageText = kit::FindTextComponent(kit::Child(gameObject(), 0));
    if (NotchButton) NotchButton->onClick.AddListener([this] { SetActiveInference(); });
}

bool StartInstructions::IsShown() const {
    engine::Animator* a = animator();
    if (!a) return false;
    auto clips = a->GetCurrentAnimatorClipInfo(0);
    // A playing clip decides alone; the state's name is asked only when layer 0 reports no clip.
    if (!clips.empty() && clips[0].clip) return clips[0].clip->name == kShownState;
    return a->GetCurrentAnimatorStateInfo(0).IsName(kShownState);
}

std::string StartInstructions::Message() const { return MessageText ? kit::GetText(MessageText.get()) : ""; }

void StartInstructions::StartInstruction(const std::string& message, float time) {
    UP = true;
    if (MessageText) kit::SetText(MessageText.get(), message);
    if (NotchButton) NotchButton->interactable = false;
    // The first call passes 1 and the second 2, so the first wakes to find message_ at 2 and ends.
    StartCoroutine(DisplayTextAnimate(time, ++message_));
}

engine::Routine StartInstructions::DisplayTextAnimate(float time, int message) {
    auto inferenceDown = [this] { return !isInferenceUp; };
    co_await engine::WaitUntil(inferenceDown);
    // The delay counts from the inference panel's fall: with time 2 and that panel down at 5 s,
    // the slide comes at 7 s.
    if (time > 0) co_await engine::WaitForSeconds(time);
    // Only the latest message slides in; an older one's wait ends here.
    if (message != message_) co_return;
    if (!IsShown())
        if (auto* a = animator()) a->SetBool("IN", UP);
}

void StartInstructions::Update() {
    // Read every frame, where the press is seen once (not on a fixed step that may see it twice or
    // miss it).
    if (engine::Input::GetMouseButtonDown(0) && IsShown()) {
        UP = false;
        if (auto* a = animator()) a->SetBool("IN", false);
        StartCoroutine(WaitBeforActive());
    }
    const InferencePanel* inference = Inference();
    isInferenceUp = inference && inference->UP && inference->FirstClick;
}

engine::Routine StartInstructions::WaitBeforActive() {
    co_await engine::WaitForSeconds(0.3f);
    if (NotchButton) NotchButton->interactable = true;
}

void StartInstructions::SetActiveInference() {
    engine::Log::Info("inside Notch");
    // UP is also true for a message still waiting, so the notch cannot bring it in early.
    if (!FirstClick || UP) return;
    UP = true;
    if (auto* a = animator()) a->SetBool("IN", true);
    if (NotchButton) NotchButton->interactable = false;
}

}  // namespace kit
