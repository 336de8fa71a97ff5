/*
 * Keeps the two text targets, the clip names and a single stored callback for the window. Opening
 * replaces that callback, so opening without one drops the callback of the earlier caller instead
 * of running it on close.
 */
#pragma once
// A heading-and-body window for a tab that calls back when it closes.
#include <functional>

#include "framework/guidance/GuidanceWindow.h"

namespace engine {
class Text;
}

namespace framework {

class TabSpecificGuidance : public GuidanceWindow {
  public:
    engine::Ref<engine::Text> headingText;
    engine::Ref<engine::Text> bodyText;
    std::function<void()> onDisappearCallback;
    const std::string appearClip = "StartingGuidance_Appear";
    const std::string disappearClip = "StartingGuidance_Disappear";

    void AppearGuidanceWindow(const std::string& headingTextValue_, const std::string& messageToShow_,
                              std::function<void()> onDisapperCallback_ = nullptr);
    void DisappearGuidanceWidow();
    void DeavtivateAfterTime();
};

}  // namespace framework
