/*
 * Refreshes the label list before each pass over it, then drives every label to one shown or
 * hidden state. That state lives in isShowingLabel: the toggle flips it, ShowAsTheButtonSays only
 * applies it again.
 */
#include "framework/labels/LabelsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "framework/labels/Label.h"

namespace framework {

void LabelsManager::Start() {
    FindAllChildsLabels();
    // Hiding here relies on isShowingLabel still being true, since the call flips whatever it
    // finds.
    if (hideInStart) OnClick_ToggleShowHideLabels();
}

void LabelsManager::FindAllChildsLabels() {
    // A list filled by hand is kept; the scan below would wipe it.
    if (addLablesManually) return;
    // Without this, repeated calls would list a label twice.
    allLabels.clear();
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            for (auto* l : go->GetComponents<Label>())
                if (l->isActiveAndEnabled()) allLabels.emplace_back(l);
        },
        false);
}

void LabelsManager::OnClick_ToggleShowHideLabels() {
    FindAllChildsLabels();
    bool show = !isShowingLabel;
    for (auto& l : allLabels)
        if (auto* label = l.get()) label->ToogleAppearDisappear(show);
    if (auto* t = showHideText.get()) t->text = show ? "Hide Labels" : "Show Labels";
    isShowingLabel = show;
}

void LabelsManager::ShowAsTheButtonSays() {
    FindAllChildsLabels();
    for (auto& l : allLabels)
        if (auto* label = l.get()) label->ToogleAppearDisappear(isShowingLabel);
}

void LabelsManager::SetAllLabel() {
    FindAllChildsLabels();
    for (auto& l : allLabels)
        if (auto* label = l.get()) label->SetLabel();
}

}  // namespace framework
