#include "framework/guidance/ToastMessage.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace framework {

void ToastMessage::ShowToastMessage(const std::string& message, float duration, std::function<void()> cb) {
    if (auto* t = toastText.get()) t->text = message;
    toastDuration = duration;
    callback = std::move(cb);
    Play(appearingAnimClipName);
    // A new toast owns the window: the earlier timer would otherwise cut it short and run its
    // callback at the earlier toast's half time.
    if (disappearRoutine) StopCoroutine(disappearRoutine);
    disappearRoutine = StartCoroutine(DisappearRoutine());
}

engine::Routine ToastMessage::DisappearRoutine() {
    float half = toastDuration / 2;
    co_await engine::WaitForSecondsRealtime(half);
    if (callback) callback();
    co_await engine::WaitForSecondsRealtime(half);
    Play(disappearAnimClipName);
    engine::Debug::Log("ToastDisappear");
}

void ToastMessage::Play(const std::string& state) {
    if (auto* a = toastMsgAnimator.get()) a->Play(state);
}

void ToastMessage::StopIfShowingToast() {
    Play(disappearAnimClipName);
    if (disappearRoutine) StopCoroutine(disappearRoutine);
}

}  // namespace framework
