/*
 * Handles a click on a beaker in two stages chosen by PhaseChange's isBeakerEmpty. While it is
 * true the click opens this beaker's filling panel and returns; once it is false the click moves
 * the beaker to the stand, enables the thermometer and sets the flag back to true. Both stages
 * first record the beaker's name and panel in PhaseChange, and during the guided tour they also
 * swap the instruction cards.
 */
#include "experiments/physics/specific_and_latent_heat/Beaker.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"
#include "experiments/physics/specific_and_latent_heat/Outline.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"
#include "experiments/physics/specific_and_latent_heat/SliderHandler.h"
#include "experiments/physics/specific_and_latent_heat/ThermometerHandler.h"
#include "experiments/physics/specific_and_latent_heat/UIManager.h"

namespace SpecificAndLatentHeat {

using IDS = InstructionDataScript;

void Beaker::OnMouseDown() { Click(); }

void Beaker::Click() {
    PhaseChange* pc = PhaseChange::instance.get();
    UIManager* ui = UIManager::instance.get();
    if (!pc) return;
    // The reset comes before the name and the panel are recorded, so it can't overwrite the values
    // written below.
    if (ui) ui->Reset();
    const auto& list = pc->beakerList;
    // The beaker is recognised by comparing its object's name with list entries 0 and 1, so those
    // two names must differ; a short list or a null entry just leaves the flag false.
    const bool ice = !list.empty() && list[0] && list[0]->name == gameObject()->name;
    const bool water = list.size() > 1 && list[1] && list[1]->name == gameObject()->name;
    pc->activeBeakerName = gameObject()->name;
    pc->activePanel = panel;
    if (pc->isBeakerEmpty) {
        kit::Show(panel.get(), true);
        if (ice || water) {
            if (ui) ui->isWaterBeakerClicked = water;
            kit::ReportStep(water ? kChooseWaterBeaker : kChooseIceBeaker);
        }
        if (IDS::On()) {
            if (ui && ui->fastforwardButton) ui->SetInteractable(ui->fastforwardButton.get(), false);
            IDS::ShowCard(
                ice ? IDS::instance->clickIceBeakerInstruction : IDS::instance->clickWaterBeakerInstruction,
                false);
            IDS::ShowCard(
                ice ? IDS::instance->clickAddIceInstruction : IDS::instance->clickAddWaterInstruction, true);
            // The other beaker's colliders go off, entry 1 while filling ice and otherwise entry
            // 0, so the tour can't stray to it midway.
            if (list.size() > 1) kit::SetColliders(list[ice ? 1 : 0].get(), false);
        }
        return;
    }
    // Local coordinates are copied, so the beaker meets the marker where both parents share the
    // same frame.
    if (standPosition) transform()->localPosition = standPosition->transform()->localPosition;
    for (auto& b : list) kit::SetColliders(b.get(), false);
    if (ThermometerHandler::instance) ThermometerHandler::instance->SetClickable(true);
    pc->isBeakerEmpty = true;
    if (SliderHandler* s = SliderHandler::instance.get()) {
        s->ShowIceCubeNumberPanel();
        // The slider's float count is truncated and capped by the number of cubes, so a count of 5
        // with 3 cubes reaches 3 animators.
        for (int k = 0; k < static_cast<int>(s->no_OnSlider) && k < static_cast<int>(pc->iceCubes.size());
             ++k)
            if (pc->iceCubes[k])
                if (auto* a = pc->iceCubes[k]->GetComponent<engine::Animator>()) a->set_enabled(false);
    }
    if (IDS::On()) {
        if (ui && ui->fastforwardButton) ui->SetInteractable(ui->fastforwardButton.get(), false);
        IDS::ShowCard(ice ? IDS::instance->clickIceBeakerAgainInstruction
                          : IDS::instance->clickWaterBeakerAgainInstruction,
                      false);
        IDS::ShowCard(IDS::instance->clickThermometerInstruction, true);
        if (ThermometerHandler::instance)
            if (auto* o = ThermometerHandler::instance->GetComponent<Outline>()) o->StopIfBlinking();
        if (list.size() > 1) kit::SetColliders(list[ice ? 1 : 0].get(), false);
    }
    if (ice || water) kit::ReportStep(water ? kPlaceWaterBeaker : kPlaceIceBeaker);
}

void Beaker::StopBlinking() {
    if (!PhaseChange::instance) return;
    for (auto& b : PhaseChange::instance->beakerList)
        if (b)
            if (auto* o = b->GetComponent<Outline>()) o->StopIfBlinking();
}

}  // namespace SpecificAndLatentHeat
