#include "experiments/kit/panels/InferencePanel.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

engine::Animator* InferencePanel::animator() const { return gameObject()->GetComponent<engine::Animator>(); }

void InferencePanel::Start() {
    if (!HeadingText) HeadingText = FindTextComponent(Child(gameObject(), 0));
    if (!MessageText) MessageText = FindTextComponent(Child(gameObject(), 1));
    if (!NotchButton)
        if (auto* n = Child(gameObject(), 2)) NotchButton = n->GetComponent<engine::Button>();
    if (NotchButton) NotchButton->onClick.AddListener([this] { SetActiveInference(); });
}

void InferencePanel::Withdraw() {
    ++raises_;
    UP = false;
    if (auto* a = animator()) a->SetBool("Up", false);
}

bool InferencePanel::IsUp() const {
    engine::Animator* a = animator();
    if (!a) return false;
    auto clips = a->GetCurrentAnimatorClipInfo(0);
    if (!clips.empty() && clips[0].clip) return clips[0].clip->name == "inferencePanelUp";
    // A state without a clip asset of its own goes by the state's name.
    return a->GetCurrentAnimatorStateInfo(0).IsName("inferencePanelUp");
}

void InferencePanel::Update() {
    // Until there is an inference to bring back, the notch has nothing to do: it waits out of sight.
    if (NotchButton && NotchButton->gameObject()->activeSelf() != FirstClick)
        NotchButton->gameObject()->SetActive(FirstClick);
    if (engine::Input::GetMouseButtonDown(0) && IsUp()) {
        UP = false;
        if (auto* a = animator()) a->SetBool("Up", false);
    }
    if (FirstClick) AfterPanelCheck();
}

void InferencePanel::SetTexts(const std::string& heading, const std::string& message) {
    if (HeadingText) {
        SetText(HeadingText.get(), heading);
        // A conclusion with no heading leaves out the heading's card too: drawn empty it was a blank
        // strip over the message. The card, not its object, goes: the tray's clips show the object.
        if (auto* card = HeadingText->gameObject()->GetComponent<engine::Image>()) card->set_enabled(!heading.empty());
    }
    if (MessageText) SetText(MessageText.get(), message);
}

void InferencePanel::ShowInference(const std::string& heading, const std::string& message, float time) {
    UP = true;
    if (threeArgumentSetsFirstClick) FirstClick = true;
    SetTexts(heading, message);
    StartCoroutine(DisplayTextAnimate(time));
}

engine::Routine InferencePanel::DisplayTextAnimate(float time) {
    const int run = raises_;
    if (time > 0) co_await engine::WaitForSeconds(time);
    co_await engine::NextFrame();
    if (run != raises_ || IsUp()) co_return;
    if (auto* a = animator()) a->SetBool("Up", UP);
}

void InferencePanel::SetActiveInference() {
    engine::Log::Info("inside Notch");
    if (!FirstClick) return;
    engine::Animator* a = animator();
    if (notchToggles) {
        if (a) a->SetBool("Up", !UP);
        UP = !UP;
    } else if (!UP) {
        if (a) a->SetBool("Up", true);
    }
}

}  // namespace kit
