/*
 * Each message gets a number, and a coroutine carries that number through its waits, so a newer
 * message or a reset makes older waits end without sliding anything in. UP holds the wanted state
 * and the animator's "IN" bool carries it out, while IsShown reads what is really playing. Update
 * handles the dismissing press and refreshes the flag that the waits depend on.
 */
#include "experiments/kit/panels/InstructionPanel.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/bus/ThisEvent.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

namespace {
// Compared with the clip's name, or with the state's name when no clip is found, so it must match
// the animator's spelling exactly.
constexpr char kShownState[] = "StartInstructionOut";
}

engine::Animator* InstructionPanel::animator() const { return gameObject()->GetComponent<engine::Animator>(); }

void InstructionPanel::Start() {
    if (!MessageText) MessageText = FindTextComponent(Child(gameObject(), 0));
    if (NotchButton) NotchButton->onClick.AddListener([this] { SetActiveInference(); });
    // Both the flag and the bus are read here, so they have to be set before Start runs.
    if (hearsResetInstruction)
        ModuleEventBus::StartListening(
            bus, "ResetInstruction", [this](const std::any& a) { ResetInstruction(a); }, this);
}

bool InstructionPanel::IsShown() const {
    engine::Animator* a = animator();
    if (!a) return false;
    auto clips = a->GetCurrentAnimatorClipInfo(0);
    if (!clips.empty() && clips[0].clip) return clips[0].clip->name == kShownState;
    return a->GetCurrentAnimatorStateInfo(0).IsName(kShownState);
}

std::string InstructionPanel::Message() const { return MessageText ? GetText(MessageText.get()) : ""; }

void InstructionPanel::StartInstruction(const std::string& message, float time) {
    UP = true;
    if (MessageText) SetText(MessageText.get(), message);
    if (NotchButton) NotchButton->interactable = false;
    everStarted_ = true;
    // The number is raised before the wait begins: a first message carries 1, a second makes
    // message_ 2, and the first then finds 1 != 2 and stops.
    StartCoroutine(DisplayTextAnimate(time, ++message_));
}

engine::Routine InstructionPanel::DisplayTextAnimate(float time, int message) {
    auto inferenceDown = [this] { return !isInferenceUp; };
    // The delay starts counting only after the inference panel is down; with a delay of 2 seconds
    // and a panel that stays up for 5, the slide comes about 7 seconds after the call.
    co_await engine::WaitUntil(inferenceDown);
    if (time > 0) co_await engine::WaitForSeconds(time);
    // Only the latest message slides in; an older one's wait ends here.
    if (message != message_) co_return;
    // UP is read after the waits, so a press that dismissed the panel meanwhile is respected.
    if (!IsShown())
        if (auto* a = animator()) a->SetBool("IN", UP);
}

void InstructionPanel::ResetInstruction(const std::any& from) {
    if (!everStarted_) return;
    engine::Log::Info("Resetting instruction " + ArgText(from));
    // No coroutine is stopped here; raising the number is enough, since each waiting one compares
    // its own when it wakes.
    ++message_;
}

void InstructionPanel::Update() {
    // Read every frame, where the press is seen once (not on a fixed step that may see it twice or
    // miss it).
    if (engine::Input::GetMouseButtonDown(0) && IsShown()) {
        UP = false;
        if (auto* a = animator()) a->SetBool("IN", false);
        StartCoroutine(WaitBeforActive());
    }
    isInferenceUp = InferenceUp();
}

engine::Routine InstructionPanel::WaitBeforActive() {
    co_await engine::WaitForSeconds(kNotchBackSeconds);
    if (NotchButton) NotchButton->interactable = true;
}

void InstructionPanel::SetActiveInference() {
    engine::Log::Info("inside Notch");
    if (!FirstClick || UP) return;
    UP = true;
    if (auto* a = animator()) a->SetBool("IN", true);
    if (NotchButton) NotchButton->interactable = false;
}

}  // namespace kit
