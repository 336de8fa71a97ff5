/*
 * Keeps the lab's frame around the three setups: which labels are shown, the return to the
 * starting look, and leaving the tour or the program. The flags of SelectElectricCktTypes decide
 * which setup a label press or a reset touches, so they have to be right before either is called.
 * ResetScene works from the common parts inwards: time, labels, camera and room light first, then
 * the chosen setup, and the guidance last.
 */
#include "experiments/physics/electric_ckt/UIManangerElectricCkt.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/electric_ckt/BulbAndBattery.h"
#include "experiments/physics/electric_ckt/ConductorInsulatorC.h"
#include "experiments/physics/electric_ckt/LightMapData.h"
#include "experiments/physics/electric_ckt/SelectElectricCktTypes.h"
#include "experiments/physics/electric_ckt/TorchController.h"
#include "framework/labels/LabelsManager.h"

namespace electricCkt {

void UIManangerElectricCkt::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backB, false);
}

void UIManangerElectricCkt::Start() { Invoke("HideLabels", 0.01f); }

void UIManangerElectricCkt::HideLabels() {
    if (auto* m = labelMan.get()) m->isShowingLabel = true;
    // The press is the labels button's own, a toggle: pressed when the first setup's reset has
    // already hidden the labels, it would show them again.
    if (!isLabelShow) return;
    if (auto* b = showHideLableB.get()) b->onClick.Invoke();
}

// Flips isLabelShow and applies it to the chosen setup's labels alone. The caption names what the
// next press will do: hiding the labels leaves "Show Labels" on the button.
void UIManangerElectricCkt::ShowHideLabels() {
    const bool wasShown = isLabelShow;
    isLabelShow = !isLabelShow;
    SelectElectricCktTypes* setups = SelectElectricCktTypes::instance.get();
    const bool bulb = setups && setups->isBulbBat, torch = setups && setups->isTorch,
               tester = setups && setups->isConductorInsulator;
    kit::SetText(labelTitleText.get(), wasShown ? "Show Labels" : "Hide Labels");
    const bool show = !wasShown;
    if (bulb) kit::Show(bulbBattLabels, show);
    if (torch) kit::Show(torchLabels, show);
    if (tester) {
        kit::Show(conInsLabels, show);
        if (!show && IsGuided()) {
            // The tour's next card asks for the first object of the tester.
            Interactable(labelTextB.get(), false);
            if (ConductorInsulatorC* c = ConductorInsulatorC::instance.get())
                if (!c->objectsList.empty())
                    if (auto* first = c->objectsList.front().get()) first->set_enabled(true);
        }
    }
}

void UIManangerElectricCkt::ResetScene() {
    engine::Time::timeScale = 1;
    if (MouseMovement* orbit = MouseMovement::instance.get()) orbit->isScrolling = false;
    // Setting the flag first makes the toggle a plain hide: from true it can only go to false,
    // whether or not the labels were showing.
    isLabelShow = true;
    ShowHideLabels();
    if (CameraSwitch* views = CameraSwitch::instance.get()) views->FrontView();
    FrontViewAndZoom(60);
    if (LightMapData* light = LightMapData::instance.get()) {
        light->EnableLightmaps();
        light->isLightOFF = false;
        light->probIntensityV = LightMapData::kBright;
        if (auto* probe = light->refleProb.get()) probe->intensity = LightMapData::kBright;
    }
    SelectElectricCktTypes* setups = SelectElectricCktTypes::instance.get();
    if (!setups) return;
    // CommonSelection calls this before it clears the flags, so a change of setup resets the bench
    // being left, while the reset button resets the one on show. At the first Start no flag is set
    // yet, and no bench is reset.
    if (setups->isBulbBat)
        if (BulbAndBattery* b = BulbAndBattery::instance.get()) b->ResetBulbBattery();
    if (setups->isTorch)
        if (TorchController* t = TorchController::instance.get()) t->ResetTorch();
    if (setups->isConductorInsulator)
        if (ConductorInsulatorC* c = ConductorInsulatorC::instance.get()) c->ResetConductorIns();
    // The hint goes back with the bench: a reset part-way would otherwise leave it a step ahead.
    setups->RestartGuidance();
}

void UIManangerElectricCkt::EndTour() {
    // The time scale is global and outlives a scene load, so a paused or slowed tour would carry
    // over into the fresh lab.
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

void UIManangerElectricCkt::ApplicationQuit() {
    engine::Debug::Log("Quit");
    engine::Application::Quit();
}

}  // namespace electricCkt
