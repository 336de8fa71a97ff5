#pragma once
// Slides the tab bar out while a slider stands low, with a button to slide it in and out.
#include <memory>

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
