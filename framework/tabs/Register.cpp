/*
 * Describes the tab records and components to the reflection system, pairing each member with a
 * text name. The records come first, from the innermost outwards: a child tab sits in a parent
 * tab, and `TabsManager` holds both the parent tabs and the `TabsData`. Members that the
 * components fill for themselves at run time are left out. The names are plain strings, so
 * renaming a C++ member does not rename its entry.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/tabs/EnableTopBar.h"
#include "framework/tabs/HideTabsBySlider.h"
#include "framework/tabs/TabsManager.h"

using namespace framework;

QUILLET_REGISTER(FrameworkTabs) {
    engine::Record<ChildTab>("ChildTab")
        .Field("tabName", &ChildTab::tabName)
        .Field("onClickEvent", &ChildTab::onClickEvent);
    engine::Record<ParentTab>("ParentTab")
        .Field("tabName", &ParentTab::tabName)
        .Field("onClickEvent", &ParentTab::onClickEvent)
        .Field("childTabs", &ParentTab::childTabs);
    // `childTabsOnClickEvents_List` has no entry: it holds raw pointers into `Tabs`, which mean
    // nothing outside the running object and are gathered in `TabsManager::Start`.
    engine::Record<TabsData>("TabsData")
        .Field("useCaseHeading_Text", &TabsData::useCaseHeading_Text)
        .Field("parentTabs_Parent", &TabsData::parentTabs_Parent)
        .Field("childTabsParent_Container", &TabsData::childTabsParent_Container)
        .Field("childTabs_Parent", &TabsData::childTabs_Parent)
        .Field("tabToInstantiate_Btn", &TabsData::tabToInstantiate_Btn)
        .Field("toggleTabVisibility_Btn", &TabsData::toggleTabVisibility_Btn)
        .Field("tabAnimator", &TabsData::tabAnimator)
        .Field("mainExperimentObject", &TabsData::mainExperimentObject)
        .Field("experimentScreenSpace_UI", &TabsData::experimentScreenSpace_UI)
        .Field("experimentWorldSpace_UI", &TabsData::experimentWorldSpace_UI)
        .Field("parentTabsBtns_List", &TabsData::parentTabsBtns_List)
        .Field("childsTabsParents_List", &TabsData::childsTabsParents_List)
        .Field("childTabsBtns_List", &TabsData::childTabsBtns_List);
    // The click handlers are listed with their index parameter. `mainOjbect` is left out because
    // `CreateTabs` copies it from `mainExperimentObject`.
    engine::Class<TabsManager, engine::Behaviour>("TabsManager")
        .Field("useCaseName", &TabsManager::useCaseName)
        .Field("tabsData", &TabsManager::tabsData)
        .Field("selectedColor", &TabsManager::selectedColor)
        .Field("normalColor", &TabsManager::normalColor)
        .Field("selectedAlpha", &TabsManager::selectedAlpha)
        .Field("Tabs", &TabsManager::Tabs)
        .Method("ToggleTabs", &TabsManager::ToggleTabs)
        .Method("OnClick_ParentTabsButton", &TabsManager::OnClick_ParentTabsButton)
        .Method("OnClick_ChildTabsButton", &TabsManager::OnClick_ChildTabsButton)
        .Method("SetUseCaseHeading", &TabsManager::SetUseCaseHeading)
        .Method("CreateTabs", &TabsManager::CreateTabs);
    // `slider` and `tabsManager` are left out, as `Start` finds them. `sliderValue` is listed, yet
    // `Start` overwrites it whenever the object has a slider, so a value set here lasts only
    // without one. The three t's in `Buttton_ShowHideTabs` are part of the name.
    engine::Class<HideTabsBySlider, engine::Behaviour>("HideTabsBySlider")
        .Field("toggleShowHideTabs_Btn", &HideTabsBySlider::toggleShowHideTabs_Btn)
        .Field("hideSprite", &HideTabsBySlider::hideSprite)
        .Field("showSprite", &HideTabsBySlider::showSprite)
        .Field("shownCaption", &HideTabsBySlider::shownCaption)
        .Field("hiddenCaption", &HideTabsBySlider::hiddenCaption)
        .Field("isShowingTabs", &HideTabsBySlider::isShowingTabs)
        .Field("sliderValue", &HideTabsBySlider::sliderValue)
        .Method("Buttton_ShowHideTabs", &HideTabsBySlider::Buttton_ShowHideTabs)
        .Method("ShowHideTabs", &HideTabsBySlider::ShowHideTabs)
        .Method("OnSliderValueChanged", &HideTabsBySlider::OnSliderValueChanged);
    // Fields only: its work hangs on the enable and disable callbacks, so there is no method to
    // call by name.
    engine::Class<EnableTopBar, engine::Behaviour>("EnableTopBar")
        .Field("labelsManager", &EnableTopBar::labelsManager)
        .Field("instructionsManager", &EnableTopBar::instructionsManager)
        .Field("idel", &EnableTopBar::idel)
        .Field("degree", &EnableTopBar::degree);
}
