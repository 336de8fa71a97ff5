/*
 * Builds a two-level tab bar from the `Tabs` records and runs its clicks. `CreateTabs` clears the
 * old objects and fills the button and row lists in `tabsData`; `Start` then wires whatever
 * buttons those lists hold. Everything is matched by position: parent button i goes with row i and
 * `Tabs[i]`, while child buttons are numbered straight through all parents. `CreateTabs` adds no
 * listeners, so buttons it makes respond only once `Start` has run over them.
 */
#include "framework/tabs/TabsManager.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/tabs/TransformEx.h"

namespace framework {

// Compares by address and returns the first match, or -1 when the item is not in the list.
template <class T>
int TabsManager::FirstPosition(const std::vector<engine::Ref<T>>& list, const T* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) return static_cast<int>(i);
    return -1;
}

void TabsManager::Start() {
    engine::Ref<TabsManager> self(this);
    auto& d = tabsData;
    for (size_t i = 0; i < d.parentTabsBtns_List.size(); ++i) {
        auto* b = d.parentTabsBtns_List[i].get();
        if (!b) continue;
        // Drops earlier listeners, so a button never answers twice. A button listed at both 0 and
        // 2 keeps only the second round's listeners: it fires the event of `Tabs[2]` but selects
        // position 0, the first match.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, i] {
            // A button listed beyond the tab records has no event of its own.
            if (auto* m = self.get(); m && i < m->Tabs.size()) m->Tabs[i].onClickEvent.Invoke();
        });
        int pos = FirstPosition(d.parentTabsBtns_List, b);
        b->onClick.AddListener([self, pos] {
            if (auto* m = self.get()) m->OnClick_ParentTabsButton(pos);
        });
    }
    for (size_t i = 0; i < d.childTabsBtns_List.size(); ++i) {
        auto* b = d.childTabsBtns_List[i].get();
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        int pos = FirstPosition(d.childTabsBtns_List, b);
        b->onClick.AddListener([self, pos] {
            if (auto* m = self.get()) m->OnClick_ChildTabsButton(pos);
        });
    }
    // Flattens the child events in the order of the child buttons: with two children under the
    // first parent, the second parent's first child gets index 2. The pointers reach into the
    // vectors of `Tabs`, so tabs must not be added or removed while this list is in use.
    for (auto& parent : Tabs)
        for (auto& child : parent.childTabs) d.childTabsOnClickEvents_List.push_back(&child.onClickEvent);
    // Added after the selection listener, whereas parent tabs add their event first.
    for (size_t i = 0; i < d.childTabsBtns_List.size(); ++i) {
        auto* b = d.childTabsBtns_List[i].get();
        if (!b) continue;
        b->onClick.AddListener([self, i] {
            auto* m = self.get();
            if (m && i < m->tabsData.childTabsOnClickEvents_List.size())
                m->tabsData.childTabsOnClickEvents_List[i]->Invoke();
        });
    }
    SetUseCaseHeading();
}

void TabsManager::ToggleTabs(bool isActive) {
    // The animator flag means hidden, so the value is inverted: showing the tabs sets "tab-toggle"
    // to false.
    if (auto* a = tabsData.tabAnimator.get()) a->SetBool("tab-toggle", !isActive);
}

// Hides every row before showing the chosen one, so at most one is open. An index out of range
// leaves all rows hidden and no tab marked.
void TabsManager::OnClick_ParentTabsButton(int index) {
    auto& d = tabsData;
    for (auto& row : d.childsTabsParents_List)
        if (auto* r = row.get()) r->SetActive(false);
    if (index >= 0 && index < static_cast<int>(d.childsTabsParents_List.size()))
        if (auto* r = d.childsTabsParents_List[index].get()) r->SetActive(true);
    engine::Button* current = index >= 0 && index < static_cast<int>(d.parentTabsBtns_List.size())
                                  ? d.parentTabsBtns_List[index].get()
                                  : nullptr;
    SetCurrentBtnSelectedOthersNot(current, d.parentTabsBtns_List);
    // Choosing a parent tab also clears the child selection, even when the same parent is clicked
    // again.
    SetCurrentBtnSelectedOthersNot(nullptr, d.childTabsBtns_List);
}

void TabsManager::OnClick_ChildTabsButton(int index) {
    auto& d = tabsData;
    engine::Button* current = index >= 0 && index < static_cast<int>(d.childTabsBtns_List.size())
                                  ? d.childTabsBtns_List[index].get()
                                  : nullptr;
    SetCurrentBtnSelectedOthersNot(current, d.childTabsBtns_List);
}

// Paints the whole list normal first and the chosen button last, so the chosen colour stays. Alpha
// does not come from the colour fields: normal is always 1 and selected takes `selectedAlpha`,
// which makes the defaults opaque blue and green at 0.6. A null `current` leaves the list
// unselected.
void TabsManager::SetCurrentBtnSelectedOthersNot(engine::Button* current,
                                                 const std::vector<engine::Ref<engine::Button>>& list) {
    engine::Color normal{normalColor.r, normalColor.g, normalColor.b, 1};
    engine::Color selected{selectedColor.r, selectedColor.g, selectedColor.b, selectedAlpha};
    for (auto& ref : list)
        if (auto* b = ref.get())
            if (auto* img = b->GetComponent<engine::Image>()) img->color = normal;
    if (current)
        if (auto* img = current->GetComponent<engine::Image>()) img->color = selected;
}

void TabsManager::SetUseCaseHeading() {
    if (!useCaseName.empty())
        if (auto* t = tabsData.useCaseHeading_Text.get()) t->text = useCaseName;
}

void TabsManager::CreateTabs() {
    auto& d = tabsData;
    if (auto* t = d.useCaseHeading_Text.get()) t->text = "Morvane Use Case Heading";
    // The button and row templates must not stand under any of these containers, or they are
    // deleted here before they can be copied.
    for (auto* go :
         {d.parentTabs_Parent.get(), d.childTabsParent_Container.get(), d.mainExperimentObject.get(),
          d.experimentWorldSpace_UI.get(), d.experimentScreenSpace_UI.get()})
        if (go) TransformEx::DeleteAllChilds(go->transform());
    d.parentTabsBtns_List.clear();
    d.childsTabsParents_List.clear();
    d.childTabsBtns_List.clear();
    d.childTabsOnClickEvents_List.clear();
    // Replaces the placeholder heading, which stays only when `useCaseName` is empty.
    SetUseCaseHeading();
    auto* templ = d.tabToInstantiate_Btn.get();
    auto makeButton = [&](engine::GameObject* parent, const std::string& name) -> engine::Button* {
        if (!templ || !parent) return nullptr;
        auto* copy = engine::Instantiate(templ->gameObject(), parent->transform());
        copy->name = name;
        if (auto* caption = copy->GetComponentInChildren<engine::Text>(true)) caption->text = name;
        // The template is switched off at the end of this method, so on a later run its copies
        // need switching on.
        copy->SetActive(true);
        return copy->GetComponent<engine::Button>();
    };
    for (auto& parent : Tabs) {
        if (auto* b = makeButton(d.parentTabs_Parent.get(), parent.tabName))
            d.parentTabsBtns_List.emplace_back(b);
        engine::GameObject* row = nullptr;
        // Without a row template or container, `row` stays null and `makeButton` then skips this
        // parent's child buttons.
        if (d.childTabs_Parent && d.childTabsParent_Container) {
            row = engine::Instantiate(d.childTabs_Parent.get(), d.childTabsParent_Container->transform());
            row->name = parent.tabName + "_Childs_Parent";
            d.childsTabsParents_List.emplace_back(row);
        }
        for (auto& child : parent.childTabs)
            if (auto* b = makeButton(row, child.tabName)) d.childTabsBtns_List.emplace_back(b);
    }
    mainOjbect = d.mainExperimentObject;
    // Mirrors the tab tree as empty objects, one per parent tab with one per child tab beneath it,
    // to hold the content of each tab.
    if (auto* main = mainOjbect.get()) {
        for (auto& parent : Tabs) {
            auto* p = engine::GameObject::Create(parent.tabName);
            p->transform()->SetParent(main->transform(), false);
            for (auto& child : parent.childTabs) {
                auto* c = engine::GameObject::Create(child.tabName);
                c->transform()->SetParent(p->transform(), false);
            }
        }
    }
    // Anchors at opposite corners with a zero size delta make the rect exactly as large as its
    // parent, and it follows when the parent is resized.
    auto fill = [](engine::GameObject* go) {
        if (auto* r = dynamic_cast<engine::RectTransform*>(go->transform())) {
            r->anchorMin = {0, 0};
            r->anchorMax = {1, 1};
            r->anchoredPosition = {0, 0};
            r->sizeDelta = {0, 0};
            r->pivot = {0.5f, 0.5f};
        }
    };
    for (auto* container : {d.experimentScreenSpace_UI.get(), d.experimentWorldSpace_UI.get()}) {
        if (!container) continue;
        for (auto& parent : Tabs) {
            auto* p = engine::GameObject::CreateUI(parent.tabName);
            p->transform()->SetParent(container->transform(), false);
            fill(p);
            for (auto& child : parent.childTabs) {
                auto* c = engine::GameObject::CreateUI(child.tabName);
                c->transform()->SetParent(p->transform(), false);
                fill(c);
            }
        }
    }
    // Hidden only now, after the last copy has been made from it.
    if (templ) templ->gameObject()->SetActive(false);
}

}  // namespace framework
