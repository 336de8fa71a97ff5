/*
 * Holds the tab records, the scene references and the handlers that link them. `Tabs` is the
 * source: it gives the names and click events, while `TabsData` keeps the objects made from it, in
 * matching order. Clicks arrive as positions in those lists, so reordering one list without the
 * others mixes up the tabs.
 */
#pragma once
// A two-level tab bar: parent tabs, and under the chosen one a row of child tabs. Marks the chosen
// tabs by colour, fires each tab's event on click and slides the bar in or out.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace framework {

struct ChildTab {
    std::string tabName;
    engine::Event<> onClickEvent;
};

struct ParentTab {
    std::string tabName;
    engine::Event<> onClickEvent;
    std::vector<ChildTab> childTabs;
};

struct TabsData {
    engine::Ref<engine::Text> useCaseHeading_Text;
    engine::Ref<engine::GameObject> parentTabs_Parent;
    engine::Ref<engine::GameObject> childTabsParent_Container;
    // Template for one row of child tabs, copied once per parent tab.
    engine::Ref<engine::GameObject> childTabs_Parent;
    engine::Ref<engine::Button> tabToInstantiate_Btn;
    engine::Ref<engine::Button> toggleTabVisibility_Btn;
    engine::Ref<engine::Animator> tabAnimator;
    engine::Ref<engine::GameObject> mainExperimentObject;
    engine::Ref<engine::GameObject> experimentScreenSpace_UI;
    engine::Ref<engine::GameObject> experimentWorldSpace_UI;
    std::vector<engine::Ref<engine::Button>> parentTabsBtns_List;
    // One row per parent tab, at the same index as its button.
    std::vector<engine::Ref<engine::GameObject>> childsTabsParents_List;
    std::vector<engine::Ref<engine::Button>> childTabsBtns_List;
    // Points at events owned by `Tabs`; a change in the size of `Tabs` or of a `childTabs` can
    // leave these pointers invalid.
    std::vector<engine::Event<>*> childTabsOnClickEvents_List;
};

class TabsManager : public engine::Behaviour {
  public:
    std::string useCaseName;
    TabsData tabsData;
    engine::Color selectedColor{0, 1, 0, 1};
    engine::Color normalColor{0, 0, 1, 1};
    // Used in place of the alpha in `selectedColor`.
    float selectedAlpha = 0.6f;
    std::vector<ParentTab> Tabs;
    std::vector<engine::Ref<engine::GameObject>> tabsObject;
    engine::Ref<engine::GameObject> mainOjbect;
    engine::Ref<engine::RectTransform> tempRect;

    void Start() override;
    void ToggleTabs(bool isActive);
    void OnClick_ParentTabsButton(int index);
    void OnClick_ChildTabsButton(int index);
    void SetCurrentBtnSelectedOthersNot(engine::Button* current,
                                        const std::vector<engine::Ref<engine::Button>>& list);
    void SetUseCaseHeading();
    // Rebuilds the bar from `Tabs`, deleting everything under the containers first, including
    // content placed there by hand.
    void CreateTabs();

  private:
    template <class T>
    static int FirstPosition(const std::vector<engine::Ref<T>>& list, const T* item);
};

}  // namespace framework
