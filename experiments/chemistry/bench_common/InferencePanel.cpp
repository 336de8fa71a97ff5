/*
 * Raises and lowers the panel through the animator's "Up" bool, with UP holding the wanted state.
 * ShowInference sets the texts and UP, then a coroutine applies UP after the delay; Update lowers
 * the panel on a press, and the notch button goes through SetActiveInference.
 */
#include "experiments/chemistry/bench_common/InferencePanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/bench_common/BenchParts.h"
#include "experiments/kit/common/TextField.h"

namespace bench {

// Fields already assigned are kept; the children are looked up only for those left empty.
void InferencePanel::Start() {
    if (!HeadingText) HeadingText = kit::FindTextComponent(Child(gameObject(), 0));
    if (!MessageText) MessageText = kit::FindTextComponent(Child(gameObject(), 1));
    if (!NotchButton)
        if (auto* n = Child(gameObject(), 2)) NotchButton = n->GetComponent<engine::Button>();
    if (NotchButton) NotchButton->onClick.AddListener([this] { SetActiveInference(); });
}

bool InferencePanel::UpClipPlaying() const {
    auto* a = gameObject()->GetComponent<engine::Animator>();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName("inferencePanelUp");
}

void InferencePanel::Update() {
    auto* a = gameObject()->GetComponent<engine::Animator>();
    if (engine::Input::GetMouseButtonDown(0) && UpClipPlaying()) {
        UP = false;
        if (a) a->SetBool("Up", false);
    }
    // FirstClick stands for the panel having content: until it is set, the module's own check does
    // not run and the notch does nothing.
    if (FirstClick) AfterPanelCheck();
}

void InferencePanel::SetTexts(const std::string& heading, const std::string& message) {
    if (HeadingText) kit::SetText(HeadingText.get(), heading);
    if (MessageText) kit::SetText(MessageText.get(), message);
}

void InferencePanel::ShowInference(const std::string& heading, const std::string& message, float time) {
    UP = true;
    if (threeArgumentSetsFirstClick) FirstClick = true;
    SetTexts(heading, message);
    StartCoroutine(DisplayTextAnimate(time));
}

engine::Routine InferencePanel::DisplayTextAnimate(float time) {
    if (time > 0) co_await engine::WaitForSeconds(time);
    co_await engine::NextFrame();
    // When the up clip is already playing the bool is left alone. Otherwise UP is read after the
    // wait, so a change made during the delay decides which way the panel goes.
    if (UpClipPlaying()) co_return;
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetBool("Up", UP);
}

void InferencePanel::SetActiveInference() {
    engine::Debug::Log("inside Notch");
    if (!FirstClick) return;
    auto* a = gameObject()->GetComponent<engine::Animator>();
    if (notchToggles) {
        if (a) a->SetBool("Up", !UP);
        UP = !UP;
    } else if (!UP) {
        if (a) a->SetBool("Up", true);
    }
}

}  // namespace bench
