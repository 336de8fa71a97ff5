/*
 * Carries the bench from a chosen amount to a running heating experiment. AddIceCube and AddWater
 * read their slider, let PhaseChange cut the amount to a usable count and keep it in no_OnSlider,
 * because the delayed IceCubeAudio and WaterDropped read it again later. Beaker colliders are
 * switched off while a filling goes on and come back in OnBeakerFilled or WaterDropped. SetButton
 * then starts burner, timer, heating and graph sampling for whichever beaker PhaseChange names as
 * active. While the guided tour is on, most steps also swap the instruction cards.
 */
#include "experiments/physics/specific_and_latent_heat/SliderHandler.h"

#include <cmath>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/specific_and_latent_heat/BunsenBurner.h"
#include "experiments/physics/specific_and_latent_heat/CameraSwitch.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"
#include "experiments/physics/specific_and_latent_heat/TempVsEPUMGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsHeatGraph.h"
#include "experiments/physics/specific_and_latent_heat/Timer.h"
#include "experiments/physics/specific_and_latent_heat/WaterContainer.h"

namespace SpecificAndLatentHeat {

namespace {
PhaseChange* PC() { return PhaseChange::instance.get(); }
// Index 0 is the ice beaker and 1 the water beaker. The result is null when there is no
// PhaseChange or the list is too short, so comparisons by name test it first.
engine::GameObject* Beaker(int k) {
    PhaseChange* pc = PC();
    return pc && k < static_cast<int>(pc->beakerList.size()) ? pc->beakerList[k].get() : nullptr;
}
using IDS = InstructionDataScript;
}  // namespace

// The slider counts in units of 100 ml, so 2.5 gives "250 ml".
std::string SliderHandler::WaterAmount(float value) { return engine::ShortestFloat(value * 100) + " ml"; }

void SliderHandler::OnSliderValuesChanged() {
    if (slider && updatedValueText)
        kit::SetText(updatedValueText.get(), engine::ShortestFloat(slider->value()));
    kit::ReportStep(kCountIceCubes);
}

void SliderHandler::WaterSliderValues() {
    if (waterSlider && waterValueText) kit::SetText(waterValueText.get(), WaterAmount(waterSlider->value()));
    kit::ReportStep(kWaterAmount);
}

// Shows the count only while the ice beaker is the active one. It prints no_OnSlider, so
// AddIceCube must store the usable count before calling it.
void SliderHandler::ShowIceCubeNumberPanel() {
    PhaseChange* pc = PC();
    if (!pc || !Beaker(0) || pc->activeBeakerName != Beaker(0)->name) return;
    kit::Show(noOfIceCubeImage.get(), true);
    kit::SetText(kit::FindTextComponent(kit::Child(noOfIceCubeImage.get(), 1)),
                 std::to_string(static_cast<int>(no_OnSlider)));
}

void SliderHandler::AddIceCube() {
    PhaseChange* pc = PC();
    if (!pc) return;
    // Without a slider one cube is asked for.
    no_OnSlider = slider ? slider->value() : 1;
    const int n = pc->UsableCount(static_cast<int>(no_OnSlider), true);
    // The usable count replaces the slider's value, so the panel's number, the cubes shown and the
    // cubes that sound agree: if 5 are asked for and 3 are usable, all three use 3.
    no_OnSlider = static_cast<float>(n);
    ShowIceCubeNumberPanel();
    if (IDS::On()) IDS::ShowCard(IDS::instance->clickAddIceInstruction, false);
    kit::Show(pc->activePanel.get(), false);
    for (int k = 0; k < n; ++k) kit::Show(pc->iceCubes[k].get(), true);
    Invoke("IceCubeAudio", 0.5f);
    // The ice beaker takes no clicks until OnBeakerFilled turns its colliders on again.
    kit::SetColliders(Beaker(0), false);
    Invoke("OnBeakerFilled", 1);
    kit::ReportStep(kAddIceCubes);
}

void SliderHandler::IceCubeAudio() {
    PhaseChange* pc = PC();
    if (!pc) return;
    // Runs after a delay, so the count comes from no_OnSlider and is checked against the cube list
    // once more; cubes without a sound are passed over.
    for (int k = 0; k < static_cast<int>(no_OnSlider) && k < static_cast<int>(pc->iceCubes.size()); ++k)
        if (auto* cube = pc->iceCubes[k].get())
            if (auto* sound = cube->GetComponent<engine::AudioSource>()) {
                sound->set_enabled(true);
                sound->Play();
            }
}

void SliderHandler::OnBeakerFilled() {
    PhaseChange* pc = PC();
    if (!pc) return;
    pc->isBeakerEmpty = false;
    kit::SetColliders(Beaker(0), true);
    // With ice in, the water beaker is closed to clicks, so the run can go on with the ice beaker
    // only.
    kit::SetColliders(Beaker(1), false);
    if (IDS::On()) IDS::ShowCard(IDS::instance->clickIceBeakerAgainInstruction, true);
}

void SliderHandler::AddWater() {
    PhaseChange* pc = PC();
    if (!pc) return;
    kit::SetColliders(Beaker(1), false);
    no_OnSlider = waterSlider ? waterSlider->value() : 1;
    // Rounds to the nearest whole unit before asking for the usable count: 2.6 asks for 3, that is
    // 300 ml.
    no_OnSlider = static_cast<float>(pc->UsableCount(static_cast<int>(std::lround(no_OnSlider)), false));
    kit::Show(pc->activePanel.get(), false);
    // Both beakers are now closed to clicks; WaterDropped opens the water beaker again and leaves
    // the ice beaker closed.
    kit::SetColliders(Beaker(0), false);
    if (WaterContainer::instance) WaterContainer::instance->PlayWaterContainerAnimation();
    Invoke("WaterDropped", 2);
    pc->isBeakerEmpty = false;
    if (IDS::On()) IDS::ShowCard(IDS::instance->clickAddWaterInstruction, false);
    kit::ReportStep(kAddWater);
}

void SliderHandler::WaterDropped() {
    PhaseChange* pc = PC();
    if (!pc) return;
    // Each amount has its own level object, counted from zero: 3 units show element 2. An amount
    // of 0 gives -1 and shows no level, but the steps below still follow.
    const int k = static_cast<int>(std::lround(no_OnSlider)) - 1;
    if (k >= 0 && k < static_cast<int>(pc->waterLevel_water.size()))
        kit::Show(pc->waterLevel_water[k].get(), true);
    if (WaterContainer::instance) WaterContainer::instance->WaterPoured();
    kit::SetColliders(Beaker(1), true);
    if (IDS::On()) IDS::ShowCard(IDS::instance->clickWaterBeakerAgainInstruction, true);
}

// Starts the run for the active beaker. The test for a running one comes before anything is
// touched, so a refused press leaves burner, timer and graphs as they were.
void SliderHandler::SetButton() {
    PhaseChange* pc = PC();
    if (!pc) return;
    // One run at a time: Set while a run goes on changes nothing.
    if (pc->IsRunning()) {
        engine::Log::Warning("SliderHandler: Set while a heating run goes on; refused");
        return;
    }
    if (BunsenBurner* b = BunsenBurner::instance.get()) {
        b->SetClickable(false);
        b->TurnOnBurner();
    }
    if (Timer* t = Timer::instance.get()) {
        t->runTimer = true;
        t->ResetAndRunTimer();
    }
    if (CameraSwitch::instance) kit::Show(CameraSwitch::instance->graphEnlarge.get(), true);
    kit::Show(pc->graphButtons.get(), true);
    kit::Show(pc->tempVsHeat.get(), true);
    kit::Show(pc->tempVsEnergyPUM.get(), true);
    const bool ice = Beaker(0) && pc->activeBeakerName == Beaker(0)->name;
    const bool water = Beaker(1) && pc->activeBeakerName == Beaker(1)->name;
    if (ice || water) {
        // Sampling follows only a start that PhaseChange accepts, and comes after it because the
        // sampling loop lasts only while PhaseChange's isGraphStart is set.
        if (ice ? pc->StartIceToVapour() : pc->StartWaterToVapour()) {
            if (TempVsHeatGraph::instance) TempVsHeatGraph::instance->StartSampling();
            if (TempVsEPUMGraph::instance) TempVsEPUMGraph::instance->StartSampling();
        }
    }
    if (IDS::On()) {
        IDS::ShowCard(IDS::instance->clickTempVsHeatGraphInstruction, true);
        IDS::ShowCard(IDS::instance->clickSetFlameModeInstruction, false);
        // The tour takes back the enlarge control shown above; the energy graph's button shows it
        // again. Until then the heat button is the one to press, and the energy button waits for
        // it.
        if (CameraSwitch::instance) kit::Show(CameraSwitch::instance->graphEnlarge.get(), false);
        if (TempVsHeatGraph::instance && TempVsHeatGraph::instance->tempVsHeatButton)
            TempVsHeatGraph::instance->tempVsHeatButton->interactable = true;
        if (TempVsEPUMGraph::instance && TempVsEPUMGraph::instance->tempVsEPUMButton)
            TempVsEPUMGraph::instance->tempVsEPUMButton->interactable = false;
    }
    ContextualHelpForSetButton();
}

void SliderHandler::ContextualHelpForSetButton() { ReportRunStep(kIceSet, kWaterSet); }

}  // namespace SpecificAndLatentHeat
