/*
 * Shows or hides the tab bar from a slider or a button, and works the same bar from the
 * instruction cards. Slider changes and button clicks both end in `ShowHideTabs`, which moves the
 * bar through the `TabsManager`, records the new state and updates the button's look.
 * `EnableTopBar` waits out the current card, then flips the bar or switches its two buttons
 * depending on the card number.
 */
#include "framework/tabs/HideTabsBySlider.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/tabs/EnableTopBar.h"
#include "framework/tabs/TabsManager.h"

namespace framework {

void HideTabsBySlider::Start() {
    slider = GetComponent<engine::Slider>();
    // The listeners hold this reference instead of `this`, so a call that comes after the
    // component is gone finds nothing and does nothing.
    engine::Ref<HideTabsBySlider> self(this);
    if (auto* s = slider.get()) {
        s->onValueChanged.AddListener([self](float v) {
            if (auto* h = self.get()) h->OnSliderValueChanged(v);
        });
        float min = s->minValue;
        sliderValue = static_cast<int>(std::trunc(min + min * 0.8f));
    }
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            // Keeps a manager that is already set; otherwise the first one met in the search wins.
            if (!tabsManager)
                if (auto* m = go->GetComponent<TabsManager>()) tabsManager = m;
        },
        false);
    if (auto* b = toggleShowHideTabs_Btn.get())
        b->onClick.AddListener([self] {
            if (auto* h = self.get()) h->Buttton_ShowHideTabs();
        });
}

void HideTabsBySlider::OnSliderValueChanged(float) {
    auto* s = slider.get();
    if (!s) return;
    ShowHideTabs(s->value() >= static_cast<float>(sliderValue));
}

void HideTabsBySlider::Buttton_ShowHideTabs() { ShowHideTabs(!isShowingTabs); }

void HideTabsBySlider::ShowHideTabs(bool show) {
    auto* m = tabsManager.get();
    // Leaves `isShowingTabs` untouched when there is no manager, so the flag never claims a change
    // that did not happen.
    if (!m) return;
    m->ToggleTabs(show);
    isShowingTabs = show;
    auto& sprite = show ? showSprite : hideSprite;
    const std::string& caption = show ? shownCaption : hiddenCaption;
    if (auto* b = toggleShowHideTabs_Btn.get()) {
        if (auto* img = b->GetComponent<engine::Image>()) img->sprite = sprite;
        if (auto* words = b->GetComponentInChildren<engine::Text>(); words && !caption.empty())
            words->text = caption;
    }
    OnTabsShown(show);
}

void EnableTopBar::OnEnable() { StartCoroutine(AtCard()); }

engine::Routine EnableTopBar::AtCard() {
    auto* m = instructionsManager.get();
    if (!m || m->instructionCounter < 0 ||
        m->instructionCounter >= static_cast<int>(m->allInstructions.size()))
        co_return;
    float wait = m->allInstructions[m->instructionCounter].waitDuration;
    // A card with no positive duration still waits one second.
    co_await engine::WaitForSeconds(wait > 0 ? wait : 1.f);
    // Looked up again because the manager may have gone during the wait. The counter is read
    // afresh too, so the card reached by now decides, not the one that set the wait.
    m = instructionsManager.get();
    if (!m) co_return;
    if (m->instructionCounter == 6)
        if (auto* h = labelsManager.get()) h->Buttton_ShowHideTabs();
    if (m->instructionCounter == 7) {
        if (auto* b = idel.get()) b->interactable = true;
        if (auto* b = degree.get()) b->interactable = false;
    }
}

void EnableTopBar::OnDisable() {
    auto* m = instructionsManager.get();
    if (m && m->instructionCounter == 7) {
        if (auto* b = idel.get()) b->interactable = false;
        if (auto* b = degree.get()) b->interactable = false;
    }
}

}  // namespace framework
