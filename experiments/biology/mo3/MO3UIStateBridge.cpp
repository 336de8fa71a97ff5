#include "experiments/biology/mo3/MO3UIStateBridge.h"

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/mo3/InstructionDataScript.h"
#include "experiments/biology/mo3/NCTopic.h"
#include "experiments/biology/mo3/PMTopic.h"
#include "experiments/biology/mo3/SPTopic.h"
#include "experiments/kit/common/Children.h"

namespace MO3 {

namespace {

bool WebBuild() { return engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer; }

void Tint(engine::Button* b, bool red) {
    if (!b) return;
    if (auto* image = b->gameObject()->GetComponent<engine::Image>())
        image->color = red ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

void ShowButtons(const std::vector<engine::Button*>& list, bool on) {
    for (auto* b : list)
        if (b) kit::Show(b->gameObject(), on);
}

void Lock(const std::vector<engine::Button*>& list) {
    for (auto* b : list)
        if (b) b->interactable = false;
}

}  // namespace

MO3UIStateBridge::MO3UIStateBridge() { profile.startsTree = false; }

void MO3UIStateBridge::Awake() {
    Thin::Awake();
    isActive = true;
    if (WebBuild()) kit::Show(backApplicationB, false);
}

void MO3UIStateBridge::Start() {
    if (WebBuild()) kit::Show(backButton, false);
    Reset();
    if (SplitManager::Variant() == SimulationCount::Simulation2) {
        kit::CategoryEvents::Raise(bus, kit::CategoryEvents::Kind::Category, kNitrogen);
        EnableBottomBtns(kNitrogen);
    }
}

std::vector<engine::Button*> MO3UIStateBridge::PreservationButtons() const {
    return {chemicalMethodBtn.get(), commonSaltBtn.get(), sugarBtn.get(), oilVinegarBtn.get(),
            pasteurizationBtn.get()};
}

std::vector<engine::Button*> MO3UIStateBridge::StorageButtons() const {
    return {packagedFoodBtn.get(), vacuumSealedFoodBtn.get(), storedFoodBtn.get()};
}

void MO3UIStateBridge::TriggerTopBtnEvent(const std::string& eventName) {
    kit::CategoryEvents::Raise(bus, kit::CategoryEvents::Kind::Category, eventName);
    EnableBottomBtns(eventName);
}

void MO3UIStateBridge::TriggerBottomBtnEvent(const std::string& eventName) {
    // The button the tour's hint asks for now: the example's entry takes its hint down.
    engine::Button* asked = nullptr;
    if (auto* tour = InstructionDataScript::Running()) {
        using IDS = InstructionDataScript;
        const std::pair<engine::Ref<engine::GameObject> IDS::*, engine::Button*> rows[] = {
            {&IDS::chemicalMethodClickI, chemicalMethodBtn.get()}, {&IDS::commonSaltClickI, commonSaltBtn.get()},
            {&IDS::sugarClickI, sugarBtn.get()},                   {&IDS::oilVinegarClickI, oilVinegarBtn.get()},
            {&IDS::pasteurizationClickI, pasteurizationBtn.get()}, {&IDS::packageFoodClickI, packagedFoodBtn.get()},
            {&IDS::vacuumFoodClickI, vacuumSealedFoodBtn.get()},   {&IDS::storedFoodClickI, storedFoodBtn.get()},
        };
        for (auto& [hint, button] : rows)
            if (IDS::Showing(tour->*hint)) {
                asked = button;
                break;
            }
    }
    kit::CategoryEvents::Raise(bus, kit::CategoryEvents::Kind::SubCategory, eventName);
    if (showLblBtn) kit::Show(showLblBtn->gameObject(), true);
    if (asked && InstructionDataScript::Running()) asked->interactable = false;
}

void MO3UIStateBridge::HighlightBtn(engine::Button* targetBtn) {
    Tint(preservationMethodBtn.get(), false);
    Tint(storagePackagingBtn.get(), false);
    if (SplitManager::Variant() != SimulationCount::Simulation1) Tint(nitrogenBtn.get(), false);
    for (auto* b : PreservationButtons()) Tint(b, false);
    for (auto* b : StorageButtons()) Tint(b, false);
    Tint(targetBtn, true);
}

void MO3UIStateBridge::Reset() {
    if (auto* views = kit::ViewSwitch::Of(bus)) views->FrontView();
    ResetTopButtons();
    ResetBottomButtons();
    SimulationCount v = SplitManager::Variant();
    if (v != SimulationCount::Simulation2) {
        if (pMTopic) pMTopic->onExit(std::string());
        if (spTopic) spTopic->onExit(std::string());
    }
    if (v != SimulationCount::Simulation1 && ncTopic) ncTopic->onExit(std::string());
}

void MO3UIStateBridge::ResetTopButtons() {
    SimulationCount v = SplitManager::Variant();
    if (v == SimulationCount::Simulation2) return;
    ShowButtons({preservationMethodBtn.get(), storagePackagingBtn.get()}, true);
    if (v == SimulationCount::Original) ShowButtons({nitrogenBtn.get()}, true);
}

void MO3UIStateBridge::ResetBottomButtons() {
    SimulationCount v = SplitManager::Variant();
    if (v != SimulationCount::Simulation2) {
        ShowButtons(PreservationButtons(), false);
        ShowButtons(StorageButtons(), false);
    }
    if (v != SimulationCount::Simulation1) kit::Show(nitrogenCycleBtnPn, false);
}

void MO3UIStateBridge::EnableBottomBtns(const std::string& categoryName) {
    ResetBottomButtons();
    if (showLblBtn) kit::Show(showLblBtn->gameObject(), false);
    SimulationCount v = SplitManager::Variant();
    bool withNitrogen = v != SimulationCount::Simulation1;
    auto* tour = InstructionDataScript::Running();
    if (categoryName == kPreservation) {
        ShowButtons(PreservationButtons(), true);
        Tint(preservationMethodBtn.get(), true);
        Tint(storagePackagingBtn.get(), false);
        if (withNitrogen) Tint(nitrogenBtn.get(), false);
        if (tour && InstructionDataScript::Showing(tour->preservationMethodClickI)) {
            Lock({preservationMethodBtn.get(), commonSaltBtn.get(), sugarBtn.get(), oilVinegarBtn.get(),
                  pasteurizationBtn.get()});
            tour->ShowOnly(tour->chemicalMethodClickI);
        }
    } else if (categoryName == kStorage) {
        ShowButtons(StorageButtons(), true);
        Tint(preservationMethodBtn.get(), false);
        Tint(storagePackagingBtn.get(), true);
        if (withNitrogen) Tint(nitrogenBtn.get(), false);
        if (tour && InstructionDataScript::Showing(tour->storagePackCLickI)) {
            Lock({vacuumSealedFoodBtn.get(), storedFoodBtn.get(), storagePackagingBtn.get()});
            if (packagedFoodBtn) packagedFoodBtn->interactable = true;
            tour->ShowOnly(tour->packageFoodClickI);
        }
    } else if (categoryName == kNitrogen) {
        if (v == SimulationCount::Original) {
            Tint(preservationMethodBtn.get(), false);
            Tint(storagePackagingBtn.get(), false);
            Tint(nitrogenBtn.get(), true);
        } else if (v == SimulationCount::Simulation1) {
            Tint(preservationMethodBtn.get(), false);
            Tint(storagePackagingBtn.get(), false);
        }
        if (tour && nitrogenBtn) nitrogenBtn->interactable = false;
    }
}

}  // namespace MO3
