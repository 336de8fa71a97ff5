#include "experiments/kit/sequencer/BenchSequencer.h"

#include "experiments/kit/bench/HeatingApparatus.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace kit {

void BenchSequencer::ChangeBurnerSpeed() { BurnerSpeed::Apply(BurnerSpeedUI.get()); }

void BenchSequencer::ShowHideConvectionsArrows() { ToggleConvectionArrows(ShowHideConvectionButton.get()); }

float BenchSequencer::GetCurrentTemp() const { return MercuryTemperature(); }
bool BenchSequencer::IsThermometerMax() const { return MercuryAtTop(gameObject()->name); }
bool BenchSequencer::IsThermometerLess() const { return MercuryAtBottom(); }

engine::Routine BenchSequencer::EnableQuizAfterAnimationComplete() {
    bool lab = false;
    co_await AwaitMercuryRise(&lab);
    if (lab) StartCoroutine(EnableThermometerQuiz());
    StartCoroutine(EndOfRun());
}

engine::Routine BenchSequencer::EnableThermometerQuiz() { return OpenTemperatureQuiz(); }

void BenchSequencer::ResetTitration() {
    ModuleEventBus::TriggerEvent(settings.bus, "ShowHideControlUI",
                                 ControlUIObject{false, settings.controlPanelName});
    ResetTitrationParts(refObjects);
}

}  // namespace kit
