#pragma once
// The inference window, with a button to close it and one to open the last inference again.
#include "framework/guidance/GuidanceWindow.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace framework {

class InferenceWindow : public GuidanceWindow {
  public:
    engine::Ref<engine::Text> headingText;
    engine::Ref<engine::Text> bodyText;
    engine::Ref<engine::Button> showBtn;
    engine::Ref<engine::Button> hideBtn;
    bool trueAppearedFalseDisappeared = false;
    const std::string appearClip = "InferenceWindow_In";
    const std::string disappearClip = "InferenceWindow_Out";

    void Start() override;
    void SetInferenceWindowTexts(const std::string& headingTextValue_, const std::string& messageToShow_);
    void AppearInferenceWindow();
    void DisappearInferenceWindow();
    void DeavtivateAfterTime();
};

}  // namespace framework
