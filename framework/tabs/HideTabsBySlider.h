#pragma once
// Slides the tab bar out while a slider stands low, with a button to slide it in and out.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Slider;
class Sprite;
}  // namespace engine

namespace framework {

class TabsManager;

class HideTabsBySlider : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> toggleShowHideTabs_Btn;
    std::shared_ptr<engine::Sprite> hideSprite;
    std::shared_ptr<engine::Sprite> showSprite;
    // A worded button's captions, the pictures' part: what it reads while the tabs show (it will hide
    // them) and while they are hidden. Empty leaves its words as they are.
    std::string shownCaption, hiddenCaption;
    engine::Ref<engine::Slider> slider;
    engine::Ref<TabsManager> tabsManager;
    bool isShowingTabs = true;
    int sliderValue = 0;

    void Start() override;
    void Buttton_ShowHideTabs();
    void ShowHideTabs(bool trueShowFalseHide);
    void OnSliderValueChanged(float value);

  protected:
    // After the tabs were shown or hidden (a lab that shows more with its tabs).
    virtual void OnTabsShown(bool) {}
};

}  // namespace framework
