#pragma once
// A topic browser's module bridge: the browser with the controls round the magnified views. The
// microscope-view button flies into the view of the topic that offered it last; the one-back and
// full-back buttons leave it a level or wholly; the tag button shows the cells' labels; the label
// button toggles the bench's table labels; the bench controls hide while a view is open; a splash
// covers the cuts between views. Each offer rewires its button: the listeners code added before
// are removed (the scene's stay), so a button carries one action, the one offered last.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/browser/BrowserFaces.h"
#include "experiments/kit/browser/TopicBrowser.h"

namespace kit {

class BrowserBridge : public TopicBrowser {
  public:
    engine::Ref<engine::Button> microscopeView;
    engine::Ref<engine::Button> backBtn, closeBtn, tagBtn, showTagBtn;  // the scene's; not read
    engine::Ref<engine::Button> showLblBtn;
    engine::Ref<engine::Text> showLblText;
    engine::Ref<engine::Text> showTagText;
    std::vector<engine::Ref<engine::GameObject>> tableLbls;
    std::vector<engine::Ref<engine::GameObject>> uiElementsToHide;
    std::vector<engine::Ref<engine::GameObject>> uiScopedControlElements;  // the scene's; not read
    engine::Ref<engine::Image> splashImg;
    engine::Ref<engine::Button> tagButton;
    engine::Ref<engine::Button> fullBackButton;
    engine::Ref<engine::Button> oneBackButton;
    engine::Ref<engine::Button> scenebackBtn;
    engine::Ref<engine::Button> resetBtn;
    bool isActive = true;  // the table labels are shown
    // The topic whose view was offered last.
    IMagnifyable* currentMagnifyable = nullptr;

    void showMicroscopeViewButton(IMagnifyable* magnifyable);
    void hideMicroscopeViewButton(IMagnifyable* magnifyable);
    void showUIControls(IMagnifyable* magnifyable);
    void hideUIControls(IMagnifyable* magnifyable);
    void ShowLabels();
    void showTagControl(ITagDescribable* tagDescriber);
    void hideTagControl(ITagDescribable* tagDescriber);
    void showOneBackControl(I2xScopable* scopable);
    void hideOneBackControl(I2xScopable* scopable);
    void showTotalBackControl(IMagnifyable* magnifyable);
    void hideTotalBackControl(IMagnifyable* magnifyable);
    void ShowSplashScreen(float outTime, float outDelay, float inTime, float inDelay);
    // Rewires a button to one action of code (the scene's listeners stay).
    static void Wire(engine::Button* button, std::function<void()> action);
    // The tag button's caption (`showTagText`): what its next press does to the labels.
    void TagCaption(bool labelsShown);

    void OnDestroy() override;

  protected:
    // After the label button has shown (or hidden) the table labels: a module's own label lists.
    virtual void OnLabelsShown(bool /*shown*/) {}
};

}  // namespace kit
