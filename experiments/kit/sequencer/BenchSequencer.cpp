#include "experiments/kit/sequencer/BenchSequencer.h"

#include "experiments/kit/bench/HeatingApparatus.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"

namespace kit {

void BenchSequencer::ChangeBurnerSpeed() { BurnerSpeed::Apply(BurnerSpeedUI.get(), settings.heating); }

void BenchSequencer::ShowHideConvectionsArrows() {
    ToggleConvectionArrows(ShowHideConvectionButton.get(), settings.heating);
}

float BenchSequencer::GetCurrentTemp() const { return MercuryTemperature(settings.heating); }
bool BenchSequencer::IsThermometerMax() const { return MercuryAtTop(gameObject()->name, settings.heating); }
bool BenchSequencer::IsThermometerLess() const { return MercuryAtBottom(settings.heating); }

engine::Routine BenchSequencer::EnableQuizAfterAnimationComplete() {
    bool lab = false;
    co_await AwaitMercuryRise(&lab, settings.heating);
    if (lab) StartCoroutine(EnableThermometerQuiz());
    StartCoroutine(EndOfRun());
}

engine::Routine BenchSequencer::EnableThermometerQuiz() { return OpenTemperatureQuiz(settings.heating); }

void BenchSequencer::ResetTitration() {
    ModuleEventBus::TriggerEvent(settings.bus, "ShowHideControlUI",
                                 ControlUIObject{false, settings.controlPanelName});
    ResetTitrationParts(refObjects, settings.heating);
}

}  // namespace kit
