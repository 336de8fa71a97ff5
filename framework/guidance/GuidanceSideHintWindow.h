/*
 * Declares the side hint window, whose text and corner are kept as fields because they are applied
 * later, in a routine, and not in the call that sets them.
 */
#pragma once
// The side hint: slides in from a corner with the current step's text.
#include <string>

#include "framework/guidance/GuidanceRecords.h"
#include "framework/guidance/GuidanceWindow.h"

namespace engine {
class Text;
}

namespace framework {

class GuidanceSideHintWindow : public GuidanceWindow {
  public:
    engine::Ref<engine::Text> hintText;
    std::string hintWindoTextValue;
    AppearHintWindowType appearType = AppearHintWindowType::TopRight;
    // Turns true in ShowRoutine, not in AppearHintWindow, so it still reads false right after a
    // first request.
    bool isAppeared = false;
    // Kept so that a newer request can stop the one still waiting.
    engine::Coroutine showRoutine;

    // State names handed to PlayAnimation; they must match the states of the animator in
    // `containerAnimator`.
    const std::string appearTopRightClip = "SideHintWindow_Appear_TopRight";
    const std::string disAppearTopRightClip = "SideHintWindow_Disappear_TopRight";
    const std::string appearTopLeftClip = "SideHintWindow_Appear_TopLeft";
    const std::string disAppearTopLeftLeft = "SideHintWindow_Disappear_TopLeft";
    const std::string appearBottomRightClip = "SideHintWindow_Appear_BottomRight";
    const std::string disAppearBottomRightClip = "SideHintWindow_Disappear_BottomRight";
    const std::string appearBottomLeftClip = "SideHintWindow_Appear_BottomLeft";
    const std::string disAppearBottomLeftClip = "SideHintWindow_Disappear_BottomLeft";

    void AppearHintWindow(const std::string& messageToShow_, AppearHintWindowType appearanceType_);
    void DisappearSideHintWindow();

  private:
    engine::Routine ShowRoutine();
};

}  // namespace framework
