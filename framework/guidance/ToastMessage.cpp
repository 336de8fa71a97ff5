#include "framework/guidance/ToastMessage.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/helpers/AnimatorCalls.h"

namespace framework {

void ToastMessage::ShowToastMessage(const std::string& message, float duration, std::function<void()> cb) {
    if (auto* t = toastText.get()) t->text = message;
    toastDuration = duration;
    callback = std::move(cb);
    PlayState(toastMsgAnimator.get(), appearingAnimClipName);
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
    PlayState(toastMsgAnimator.get(), disappearAnimClipName);
    engine::Debug::Log("ToastDisappear");
}

void ToastMessage::StopIfShowingToast() {
    StopPlayback(toastMsgAnimator.get());
    PlayState(toastMsgAnimator.get(), disappearAnimClipName);
    if (disappearRoutine) StopCoroutine(disappearRoutine);
}

}  // namespace framework
