/*
 * Raises and lowers the panel through the animator's "Up" bool, while UP keeps what the timed
 * calls and presses last asked for. A timed call writes the texts at once and leaves the raise to
 * a coroutine; Update lowers the panel on a press, and the notch raises it without a delay.
 */
#include "experiments/kit/panels/InferencePanelSetText.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

// The last panel to wake becomes the shared instance.
void InferencePanelSetText::Awake() { instance = this; }

engine::Animator* InferencePanelSetText::animator() const {
    return gameObject()->GetComponent<engine::Animator>();
}

// Children are taken by position, so reordering them under the panel changes which becomes
// heading, message and notch. A field keeps its earlier value when its child does not exist.
void InferencePanelSetText::Start() {
    engine::Transform* t = transform();
    if (t->childCount() > 0) HeadingText = FindTextComponent(t->GetChild(0)->gameObject());
    if (t->childCount() > 1) MessageText = FindTextComponent(t->GetChild(1)->gameObject());
    if (t->childCount() > 2) NotchButton = t->GetChild(2)->gameObject()->GetComponent<engine::Button>();
    if (NotchButton) NotchButton->onClick.AddListener([this] { SetActiveInference(); });
}

bool InferencePanelSetText::IsUp() const {
    engine::Animator* a = animator();
    if (!a) return false;
    auto clips = a->GetCurrentAnimatorClipInfo(0);
    if (!clips.empty() && clips[0].clip) return clips[0].clip->name == "inferencePanelUp";
    // A state without a clip asset of its own goes by the state's name.
    return a->GetCurrentAnimatorStateInfo(0).IsName("inferencePanelUp");
}

void InferencePanelSetText::Update() {
    // The press is tested first, so the animator is queried only on frames with a press.
    if (!engine::Input::GetMouseButtonDown(0) || !IsUp()) return;
    UP = false;
    if (auto* a = animator()) a->SetBool("Up", false);
}

void InferencePanelSetText::InferencePanel(const std::string& heading, const std::string& message,
                                           float time) {
    UP = true;
    InferencePanel(heading, message);
    StartCoroutine(RaiseAfter(time));
}

void InferencePanelSetText::InferencePanel(const std::string& heading, const std::string& message) {
    if (HeadingText) SetText(HeadingText.get(), heading);
    if (MessageText) SetText(MessageText.get(), message);
}

engine::Routine InferencePanelSetText::RaiseAfter(float time) {
    co_await engine::WaitForSeconds(time);
    // Writes UP and not plain true: if the panel was already up and a press lowers it during a 3
    // second wait, UP is false by then and the panel stays down.
    if (!IsUp())
        if (auto* a = animator()) a->SetBool("Up", UP);
}

void InferencePanelSetText::SetActiveInference() {
    engine::Log::Info("inside Notch");
    // FirstClick starts false and is not set in this class, so the notch does nothing until other
    // code sets it.
    if (FirstClick && !UP)
        if (auto* a = animator()) a->SetBool("Up", true);
}

}  // namespace kit
