/*
 * Puts the thermometer into the chosen beaker and keeps the whole-degree temperature shown over
 * the bench. Click() starts the animation and schedules SetTemperature(), which picks the starting
 * value and shows it through Read(). The same click passes the turn to the Bunsen burner, making
 * it clickable and the thermometer not. Start() has to store the resting position and the
 * mercury's scale before ResetThermometer() can put them back.
 */
#include "experiments/physics/specific_and_latent_heat/ThermometerHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/specific_and_latent_heat/BunsenBurner.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"

namespace SpecificAndLatentHeat {

using IDS = InstructionDataScript;

void ThermometerHandler::Start() {
    thermometerLocalPos = transform()->localPosition;
    if (PhaseChange::instance && PhaseChange::instance->mercuryLevel)
        mercuryScale = PhaseChange::instance->mercuryLevel->transform()->localScale;
    isThermometerClicked = true;
}

void ThermometerHandler::SetClickable(bool on) { kit::SetColliders(gameObject(), on); }

void ThermometerHandler::OnMouseDown() { Click(); }

void ThermometerHandler::Click() {
    isThermometerClicked = true;
    if (auto* a = GetComponent<engine::Animator>()) {
        a->set_enabled(true);
        a->Play("Thermometer", 0, 0);
    }
    Invoke("SetTemperature", 1);
    if (BunsenBurner::instance) BunsenBurner::instance->SetClickable(true);
    SetClickable(false);
    if (IDS::On()) IDS::ShowCard(IDS::instance->clickThermometerInstruction, false);
    ContextualHelp();
}

void ThermometerHandler::SetTemperature() {
    PhaseChange* pc = PhaseChange::instance.get();
    // Without a PhaseChange the water branch applies, so the reading starts at 20.
    if (pc && pc->IceBeakerActive()) {
        temperature = -20;
    } else {
        temperature = 20;
        if (pc && pc->mercuryLevel) {
            pc->mercuryLevel->transform()->localPosition = {0.02f, -0.627f, 0.02f};
            pc->mercuryLevel->transform()->localScale = {-4.223f, -4.223f, -22.75f};
        }
    }
    Read(true);
}

// The text is a snapshot of `temperature`: code that changes the number has to call Read(true)
// again to show it.
void ThermometerHandler::Read(bool on) {
    if (!temperatureText) return;
    kit::SetText(temperatureText.get(), on ? std::to_string(temperature) + "<sup>o</sup> C" : "");
    kit::Show(temperatureText->gameObject(), on);
}

void ThermometerHandler::ContextualHelp() { ReportRunStep(kIceThermometer, kWaterThermometer); }

void ThermometerHandler::BlinkBunsenBurner() {
    if (BunsenBurner::instance) BunsenBurner::instance->isBunsenBurnerClicked = false;
    if (IDS::On()) IDS::ShowCard(IDS::instance->clickBunsenBurnerInstruction, true);
}

void ThermometerHandler::ResetThermometer() {
    // Cancelled first: a click less than a second old would otherwise still set its temperature
    // and show the box after the reset.
    CancelInvoke();
    transform()->localPosition = thermometerLocalPos;
    if (auto* a = GetComponent<engine::Animator>()) {
        a->Play("Thermometer", 0, 0);
        // Applies the animation's first frame now, because the animator is disabled right after.
        a->Update(0);
        a->set_enabled(false);
    }
    SetClickable(false);
    temperature = 0;
    Read(false);
    if (PhaseChange::instance && PhaseChange::instance->mercuryLevel)
        PhaseChange::instance->mercuryLevel->transform()->localScale = mercuryScale;
}

}  // namespace SpecificAndLatentHeat
