/*
 * Takes the burner through its clicks: an unlit burner gets its flame panel, a lit one is put out.
 * Opening the panel doesn't light it; that waits for TurnOnBurner, while SetFlameMode applies the
 * slider to the flame's scale and to PhaseChange's waitTime. Start hides the flame and turns the
 * click target off, so SetClickable(true) has to follow before the burner can be clicked.
 */
#include "experiments/physics/specific_and_latent_heat/BunsenBurner.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"

namespace SpecificAndLatentHeat {

BunsenBurner::FlameMode BunsenBurner::ModeFor(float sliderValue) {
    // Zero is compared exactly: a slider at 0 gives a wait of 0.5, and one at 0.1 already gives
    // the taller flame and a wait of 1.
    if (sliderValue == 0) return {{0.65f, 1, 0.65f}, 0.5f};
    return {{0.75f, 1.5f, 0.75f}, 1.0f};
}

// Without a slider the flame counts as low, matching the 0 that SetFlameMode falls back to.
bool BunsenBurner::LowFlame() const { return !flameModeSlider || flameModeSlider->value() == 0; }

void BunsenBurner::Start() {
    kit::Show(flame.get(), false);
    SetClickable(false);
}

void BunsenBurner::SetClickable(bool on) { kit::SetColliders(gameObject(), on); }

void BunsenBurner::OnMouseDown() {
    if (InstructionDataScript::On()) {
        InstructionDataScript::ShowCard(InstructionDataScript::instance->clickBunsenBurnerInstruction, false);
        InstructionDataScript::ShowCard(InstructionDataScript::instance->clickSetFlameModeInstruction, true);
    }
    // Both gates must be open, and they also block putting out a lit flame by click.
    if (!allowLighting || !allowOnClickLighting) return;
    if (isLighting) {
        TurnOffBurner();
        return;
    }
    kit::Show(flameModePanel.get(), true);
    isBunsenBurnerClicked = true;
    ReportRunStep(kIceBurner, kWaterBurner);
}

void BunsenBurner::TurnOnBurner() {
    kit::Show(flame.get(), true);
    isLighting = true;
}

void BunsenBurner::TurnOffBurner() {
    kit::Show(flame.get(), false);
    isLighting = false;
    kit::Show(flameModePanel.get(), false);
}

void BunsenBurner::SetFlameMode() {
    const FlameMode m = ModeFor(flameModeSlider ? flameModeSlider->value() : 0);
    if (flame) flame->transform()->localScale = m.scale;
    if (PhaseChange::instance) PhaseChange::instance->waitTime = m.waitTime;
    ReportRunStep(kIceFlameMode, kWaterFlameMode);
}

}  // namespace SpecificAndLatentHeat
