/*
 * Opening fills the texts and plays the appear clip; closing plays the disappear clip and runs the
 * callback at once, while the object is switched off by a delayed call.
 */
#include "framework/guidance/TabSpecificGuidance.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace framework {

void TabSpecificGuidance::AppearGuidanceWindow(const std::string& heading, const std::string& message,
                                               std::function<void()> callback) {
    ActivateIfInactive();
    if (auto* t = headingText.get()) t->text = heading;
    if (auto* t = bodyText.get()) t->text = message;
    PlayAnimation(appearClip);
    onDisappearCallback = std::move(callback);
}

void TabSpecificGuidance::DisappearGuidanceWidow() {
    PlayAnimation(disappearClip);
    // A repeated close replaces the pending switch-off, so the one-second wait counts from the
    // latest close.
    CancelInvoke("DeavtivateAfterTime");
    Invoke("DeavtivateAfterTime", 1);
    if (onDisappearCallback) onDisappearCallback();
}

void TabSpecificGuidance::DeavtivateAfterTime() { gameObject()->SetActive(false); }

}  // namespace framework
