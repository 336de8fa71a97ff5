/*
 * Shared base behaviour for the lab's screens: a bar of three main tabs, the panels their sub-tabs
 * open, and helpers that tint, lock and move objects. UIManager::activeTab ties it together:
 * opening a main tab or a panel stores it there, and Reset() reads it to decide whether to clear
 * the bar or restart a panel. Switching tabs first deactivates the objects in tabGameObjects, and
 * a panel going inactive tidies itself through OnDisable(). Guided() is asked throughout, since
 * guided mode locks buttons and keeps pop-ups down.
 */
#include "experiments/physics/fun_with_magnets/Frame.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "framework/instructions/InstructionsManager.h"

namespace funWithMagnets {

// Guided mode is inferred from the instruction button: it is on when that button is inactive in
// the hierarchy or disabled. With no UIManager or no button the answer is false, so callers fall
// back to free use.
bool Guided() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->instructionButton) return false;
    engine::Button* b = ui->instructionButton.get();
    return !(b->gameObject()->activeInHierarchy() && b->enabled());
}

void AdvanceCards() {
    if (!Guided()) return;
    if (UIManager* ui = UIManager::instance.get(); ui && ui->instructionsManager)
        ui->instructionsManager->ShowNextInstruction();
}

void RaisePopUp(engine::GameObject* popUp) {
    if (!popUp) return;
    kit::Show(popUp, true);
    // In guided mode the pop-up always ends hidden, even if it was already up before the call.
    if (Guided()) kit::Show(popUp, false);
}

void SetInteractable(engine::Button* button, bool on) {
    if (button) button->set_interactable(on);
}

void SetInteractable(engine::GameObject* button, bool on) {
    // A object without a Button gives null here, which the other overload ignores.
    if (button) SetInteractable(button->GetComponent<engine::Button>(), on);
}

void Colour(engine::GameObject* button, bool clicked) {
    UIManager* ui = UIManager::instance.get();
    if (!button || !ui) return;
    if (auto* image = button->GetComponent<engine::Image>())
        image->color = clicked ? ui->clickedColor : ui->unclickedColor;
}

void Colour(engine::Button* button, bool clicked) {
    if (button) Colour(button->gameObject(), clicked);
}

void SetCollider(engine::GameObject* go, bool on) {
    if (!go) return;
    if (auto* c = go->GetComponent<engine::Collider>()) c->set_enabled(on);
}

// Returns null for a missing row or an index outside 0 to childCount - 1, so callers can pass the
// result straight to the null-tolerant helpers.
engine::GameObject* ChildOf(engine::GameObject* row, int index) {
    if (!row || index < 0 || index >= row->transform()->childCount()) return nullptr;
    return row->transform()->GetChild(index)->gameObject();
}

// ---- UIManager ----

void UIManager::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backButton, false);
}

void UIManager::DeActivateAllTabsGameObject() {
    // Works on the registered instance's list, and on this object's own only when no instance is
    // set.
    UIManager* ui = instance ? instance.get() : this;
    for (auto& go : ui->tabGameObjects) kit::Show(go, false);
}

// Main tabs are tried first because they clear the whole bar; anything else is expected to carry a
// Panel. Without one, only the main tab colours are cleared.
void UIManager::Reset() {
    engine::GameObject* tab = activeTab.get();
    if (!tab) return;  // nothing opened yet
    if (MainTabsManager* bar = MainTabsManager::instance.get(); bar && bar->ResetIfMainTab(tab)) return;
    Panel* panel = tab->GetComponent<Panel>();
    if (!panel) {
        if (MainTabsManager* bar = MainTabsManager::instance.get()) {
            Colour(bar->conceptMainTab.get(), false);
            Colour(bar->playGroundMainTab.get(), false);
            Colour(bar->advancedMainTab.get(), false);
        }
        return;
    }
    panel->Restart();
    // Locking comes after Restart(), so the restart cannot undo it. Panels whose
    // LocksResetWhenGuided() returns false leave the reset button as it was.
    if (Guided()) {
        panel->GuidedAfterRestart();
        if (panel->LocksResetWhenGuided()) SetInteractable(resetButton.get(), false);
    }
    if (const Lab::Step* step = panel->ResetStep()) kit::ReportStepAtGate(*step);
}

void UIManager::ResetAll() {
    DeActivateAllTabsGameObject();
    if (MainTabsManager* bar = MainTabsManager::instance.get()) {
        bar->ResetConcept();
        bar->ResetPlayGround();
        bar->ResetAdvanced();
    }
}

void UIManager::ToggleNextInstructionButtons(bool isActive) {
    for (auto& go : nextInstructionButtons) kit::Show(go, isActive);
}

void UIManager::ContextualHelp() { kit::ReportStep(kLookAtTable); }

// ---- MainTabsManager ----

void MainTabsManager::Open(engine::GameObject* tab, engine::GameObject* row) {
    Colour(conceptMainTab.get(), tab == conceptMainTab.get());
    Colour(playGroundMainTab.get(), tab == playGroundMainTab.get());
    Colour(advancedMainTab.get(), tab == advancedMainTab.get());
    kit::Show(conceptSubTabs, row == conceptSubTabs.get());
    kit::Show(playGroundSubTabs, row == playGroundSubTabs.get());
    kit::Show(advanceSubTabs, row == advanceSubTabs.get());
    UIManager* ui = UIManager::instance.get();
    if (ui) {
        ui->DeActivateAllTabsGameObject();
        ui->activeTab = tab;
    }
    if (Guided()) {
        SetInteractable(tab, false);
        // Guided students can only go on to the row's first entry: with four children, index 0 is
        // clickable and 1 to 3 are locked.
        if (row)
            for (int i = 0; i < row->transform()->childCount(); ++i) SetInteractable(ChildOf(row, i), i == 0);
    }
}

void MainTabsManager::OnClickConceptMainTab() {
    Open(conceptMainTab.get(), conceptSubTabs.get());
    // Its row's first entry next, even when the student comes back from a later tab.
    kit::JumpToStep(kWhatIsMagnetTab);
}

void MainTabsManager::OnClickPlayGroundMainTab() {
    Open(playGroundMainTab.get(), playGroundSubTabs.get());
    // The hint follows the tab the student is on, whichever tab comes first.
    kit::JumpToStep(kPlayGroundTab);
    kit::SaveResumeStep(kConceptTab, false);
}

void MainTabsManager::OnClickAdvancedMainTab() {
    Open(advancedMainTab.get(), advanceSubTabs.get());
    // The hint follows the tab the student is on, whichever tab comes first.
    kit::JumpToStep(kAdvancedTab);
    kit::SaveResumeStep(kConceptTab, false);
}

// Leaves activeTab untouched, so a later Reset() still finds the same main tab and clears the bar
// again.
void MainTabsManager::ResetBar() {
    Colour(conceptMainTab.get(), false);
    Colour(playGroundMainTab.get(), false);
    Colour(advancedMainTab.get(), false);
    kit::Show(conceptSubTabs, false);
    kit::Show(playGroundSubTabs, false);
    kit::Show(advanceSubTabs, false);
    if (UIManager* ui = UIManager::instance.get()) ui->DeActivateAllTabsGameObject();
}

void MainTabsManager::ResetConcept() { ResetBar(); }
void MainTabsManager::ResetPlayGround() { ResetBar(); }
void MainTabsManager::ResetAdvanced() { ResetBar(); }

// Returns true when the object was a main tab and has been handled, which tells Reset() to stop
// there. Reset() rejects null beforehand; a null passed here would match an unset tab.
bool MainTabsManager::ResetIfMainTab(engine::GameObject* go) {
    if (go == conceptMainTab.get()) ResetConcept();
    else if (go == playGroundMainTab.get()) ResetPlayGround();
    else if (go == advancedMainTab.get()) ResetAdvanced();
    else return false;
    return true;
}

// ---- Panel ----

void Panel::OnEnable() { Shown(); }

void Panel::OnDisable() {
    // Hidden() deactivates the panel's own object, which brings control back here. The flag stops
    // that nested call from running Hidden() a second time.
    if (!hiding_) Hidden();
}

void Panel::Shown() { Colour(tabButton.get(), true); }

void Panel::Hidden() {
    hiding_ = true;
    Colour(tabButton.get(), false);
    kit::Show(gameObject(), false);
    kit::Show(inference, false);
    hiding_ = false;
}

// Calls the virtual steps in order, so a derived panel's overrides take part. The base Shown()
// only tints the tab button and does not reactivate the object that Hidden() switched off.
void Panel::Restart() {
    Hidden();
    Shown();
    Enter();
}

void Panel::OpenAlone() {
    // Must come before showing this panel, which would be switched off again if it is in the tab
    // list itself.
    if (UIManager* ui = UIManager::instance.get()) ui->DeActivateAllTabsGameObject();
    kit::Show(gameObject(), true);
    BecomeActiveTab();
}

void Panel::BecomeActiveTab() {
    if (UIManager* ui = UIManager::instance.get()) ui->activeTab = gameObject();
}

void Panel::LockOwnTabIfGuided() {
    if (Guided()) SetInteractable(tabButton.get(), false);
}

}  // namespace funWithMagnets

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace funWithMagnets {

// Replaces any earlier snapshot and skips empty references. Poses are stored relative to the
// parent, so the parent is recorded with them.
void Poses::Take(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    items_.clear();
    for (const auto& go : objects) {
        if (!go) continue;
        engine::Transform* t = go->transform();
        items_.push_back({go, t->parent(), t->localPosition, t->localRotation, t->localScale});
    }
}

void Poses::Restore() const {
    for (const Item& it : items_) {
        if (!it.go) continue;
        engine::Transform* t = it.go->transform();
        // A tween still running would go on moving the object after its pose was put back.
        engine::DOKill(t);
        // The parent has to be right before the local values are written, since they are measured
        // from it.
        if (t->parent() != it.parent.get()) t->SetParent(it.parent.get(), false);
        t->localPosition = it.pos;
        t->localRotation = it.rot;
        t->localScale = it.scale;
    }
}

// Sends objects[i] to targets[i], starting at from and advancing by step, for at most count slots.
// With from 1, step 2 and count 3 it handles indices 1, 3 and 5, stopping early if either list
// ends. Step must be above zero, or the same object is handled count times.
void Fly(const std::vector<engine::Ref<engine::GameObject>>& objects,
         const std::vector<engine::Ref<engine::GameObject>>& targets, float seconds, size_t from, size_t step,
         size_t count) {
    size_t moved = 0;
    for (size_t i = from; i < objects.size() && i < targets.size() && moved < count; i += step, ++moved) {
        // A slot with an empty reference still uses up one of count, because the loop's increment
        // runs on continue.
        if (!objects[i] || !targets[i]) continue;
        engine::Transform* t = objects[i]->transform();
        // Rotation snaps to the target at once; only the position is animated over the given
        // seconds.
        t->SetRotation(targets[i]->transform()->rotation());
        engine::DOMove(t, targets[i]->transform()->position(), seconds);
    }
}

}  // namespace funWithMagnets
