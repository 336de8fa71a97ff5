#include "experiments/chemistry/periodic_table/UIManager.h"

#include "engine/core/Transform.h"
#include "experiments/chemistry/periodic_table/ElementPeriodic.h"
#include "experiments/chemistry/periodic_table/JigsawPeriodicTable.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace PeriodicTable {

namespace {

engine::GameObject* Panel(const std::vector<engine::Ref<engine::GameObject>>& panels, size_t i) {
    return i < panels.size() ? panels[i].get() : nullptr;
}

}  // namespace

void UIManager::Start() { BackToMenuScreen(true); }

void UIManager::OpenJigsaw() {
    if (!isMenuScreen) return;
    if (ElementPeriodic* open = ElementPeriodic::ActiveElement()) open->ResetActiveElement();
    engine::GameObject* jigsaw = Panel(modulePanels, 0);
    if (!jigsaw) return;
    if (auto* module = jigsaw->transform()->parent()) kit::Show(module->gameObject(), true);
    kit::Show(jigsaw, true);
    BackToMenuScreen(false);
    kit::ReportStep(kOpenJigsawStep);
}

void UIManager::BackButton() {
    if (isMenuScreen) return;
    engine::GameObject* jigsaw = Panel(modulePanels, 0);
    if (jigsaw && jigsaw->activeInHierarchy()) {
        if (auto* module = jigsaw->transform()->parent()) kit::Show(module->gameObject(), false);
    }
    BackToMenuScreen(true);
}

void UIManager::BackToMenuScreen(bool value) {
    isMenuScreen = value;
    kit::Show(backButton.get(), !value);
    kit::Show(menuControls.get(), value);
}

void UIManager::RestartButton() {
    engine::GameObject* jigsaw = Panel(modulePanels, 0);
    if (jigsaw && jigsaw->activeInHierarchy())
        if (auto* j = JigsawPeriodicTable::instance.get()) j->ResetJigsaw();
}

}  // namespace PeriodicTable
