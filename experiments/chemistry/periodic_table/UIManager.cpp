/*
 * Switches between the table and its two modules, with `isMenuScreen` deciding which moves are
 * allowed: a module opens only from the table, and going back works only from a module.
 * `BackToMenuScreen` sets that flag together with the buttons, so the two change in one place.
 * Restart acts on a module only while it is active, and `CardDone` passes the student's progress
 * to the guided tour.
 */
#include "experiments/chemistry/periodic_table/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/chemistry/periodic_table/CrosswordData.h"
#include "experiments/chemistry/periodic_table/ElementPeriodic.h"
#include "experiments/chemistry/periodic_table/JigsawPeriodicTable.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "framework/instructions/InstructionsManager.h"

namespace PeriodicTable {

namespace {

// Null for an index past the end, so a short list is handled like an empty entry.
engine::GameObject* Panel(const std::vector<engine::Ref<engine::GameObject>>& panels, size_t i) {
    return i < panels.size() ? panels[i].get() : nullptr;
}

// The jigsaw is shown and hidden as a whole (its panel's parent), the crossword by its panel.
engine::GameObject* Module(engine::GameObject* panel, size_t i) {
    if (!panel || i != 0) return panel;
    auto* parent = panel->transform()->parent();
    return parent ? parent->gameObject() : panel;
}

}  // namespace

void UIManager::Start() { BackToMenuScreen(true); }

bool UIManager::Open(size_t i) {
    if (!isMenuScreen) return false;
    engine::GameObject* panel = Panel(modulePanels, i);
    if (!panel) {
        kit::ReportMissing("modulePanels[" + std::to_string(i) + "]", this);
        return false;
    }
    if (ElementPeriodic* open = ElementPeriodic::ActiveElement()) open->ResetActiveElement();
    // Both calls are needed: `BackButton` hides the jigsaw through its parent, and the panel is
    // active in the hierarchy only when parent and panel are both on.
    kit::Show(Module(panel, i), true);
    kit::Show(panel, true);
    BackToMenuScreen(false);
    return true;
}

void UIManager::OpenJigsaw() {
    // A press while a module is open, or with no panel set, opens nothing and so reports no step.
    if (Open(0)) kit::ReportStep(kOpenJigsawStep);
}

void UIManager::OpenCrossword() {
    if (Open(1)) kit::ReportStep(kOpenCrosswordStep);
}

void UIManager::BackButton() {
    if (isMenuScreen) return;
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* panel = Panel(modulePanels, i);
        if (panel && panel->activeInHierarchy()) kit::Show(Module(panel, i), false);
    }
    // Also in the tour: the table comes back with its controls, which the tour's next cards use.
    BackToMenuScreen(true);
}

void UIManager::BackToMenuScreen(bool value) {
    isMenuScreen = value;
    kit::Show(backButton.get(), !value);
    kit::Show(crosswordBackButton.get(), !value);
    kit::Show(menuControls.get(), value);
}

void UIManager::RestartButton() {
    engine::GameObject* jigsaw = Panel(modulePanels, 0);
    // `activeInHierarchy` takes the parents into account, so a jigsaw hidden through its parent
    // keeps its progress.
    if (jigsaw && jigsaw->activeInHierarchy())
        if (auto* j = JigsawPeriodicTable::instance.get()) j->ResetJigsaw();
    engine::GameObject* crossword = Panel(modulePanels, 1);
    if (crossword && crossword->activeInHierarchy())
        if (auto* c = CrosswordData::instance.get()) {
            engine::Log::Info("resetting grid - reset button ");
            c->ResettingGrid();
        }
}

void UIManager::CardDone(std::string_view card) {
    // The jigsaw calls this for each piece placed, so the tour may move on only while the named
    // card is the one showing.
    if (!kit::AtCard(card)) return;
    if (auto* tour = kit::SceneTour()) tour->ShowNextInstruction();
}

}  // namespace PeriodicTable
