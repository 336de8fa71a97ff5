/*
 * Shows a hint in two stages: AppearHintWindow stores the text and corner, then a routine applies
 * them at the end of the frame. DisappearSideHintWindow plays the matching exit clip. Both stages
 * share `appearType` and `isAppeared`, which decide whether a clip plays and which one.
 */
#include "framework/guidance/GuidanceSideHintWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace framework {

void GuidanceSideHintWindow::AppearHintWindow(const std::string& messageToShow_,
                                              AppearHintWindowType appearanceType_) {
    ActivateIfInactive();
    hintWindoTextValue = messageToShow_;
    appearType = appearanceType_;
    // Drops a routine that is still waiting, so two calls in one frame run it once, with the later
    // text and corner.
    if (showRoutine) StopCoroutine(showRoutine);
    showRoutine = StartCoroutine(ShowRoutine());
}

engine::Routine GuidanceSideHintWindow::ShowRoutine() {
    co_await engine::WaitForEndOfFrame();
    if (auto* t = hintText.get()) t->text = hintWindoTextValue;
    // A window that is already out changes its text without sliding in again.
    if (!isAppeared) {
        switch (appearType) {
            case AppearHintWindowType::TopRight:
                PlayAnimation(appearTopRightClip);
                break;
            case AppearHintWindowType::TopLeft:
                PlayAnimation(appearTopLeftClip);
                break;
            case AppearHintWindowType::BottomRight:
                PlayAnimation(appearBottomRightClip);
                break;
            case AppearHintWindowType::BottomLeft:
                PlayAnimation(appearBottomLeftClip);
                break;
        }
        isAppeared = true;
    }
}

void GuidanceSideHintWindow::DisappearSideHintWindow() {
    // Without an earlier entrance there is nothing to slide out, so repeated calls do nothing.
    if (!isAppeared) return;
    switch (appearType) {
        case AppearHintWindowType::TopRight:
            PlayAnimation(disAppearTopRightClip);
            break;
        case AppearHintWindowType::TopLeft:
            PlayAnimation(disAppearTopLeftLeft);
            break;
        case AppearHintWindowType::BottomRight:
            PlayAnimation(disAppearBottomRightClip);
            break;
        case AppearHintWindowType::BottomLeft:
            PlayAnimation(disAppearBottomLeftClip);
            break;
    }
    isAppeared = false;
}

}  // namespace framework
