// The three graphs' buttons: each colours its own button blue and the others grey, and in the tour
// hands on to the next graph's card.
#include "engine/core/ComponentQueries.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/specific_and_latent_heat/CameraSwitch.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"
#include "experiments/physics/specific_and_latent_heat/TempVsEPUMGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsHeatGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsTimeGraph.h"
#include "experiments/physics/specific_and_latent_heat/UIManager.h"

namespace SpecificAndLatentHeat {

using engine::GameObject;

namespace {
using IDS = InstructionDataScript;
const engine::Color kBlue(0, 0, 1, 1);
const engine::Color kGrey(0.53f, 0.58f, 0.63f, 1);

// Null for a missing button; Paint accepts null too, so a graph without a button is simply not
// coloured.
engine::Image* ImageOf(engine::Button* b) { return b ? b->GetComponent<engine::Image>() : nullptr; }
void Paint(engine::Image* image, engine::Color c) {
    if (image) image->color = c;
}
void Interactable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}
// Both the time and the heat button unlock this one in the tour, so the lookup copes with an
// energy graph that does not exist.
engine::Button* EnergyButton() {
    return TempVsEPUMGraph::instance ? TempVsEPUMGraph::instance->tempVsEPUMButton.get() : nullptr;
}
}  // namespace

engine::Image* TempVsTimeGraph::ButtonImage() const { return ImageOf(temmVsTimeButton.get()); }
// An image set directly on the graph wins over the one found on its button.
engine::Image* TempVsHeatGraph::ButtonImage() const {
    return image ? image.get() : ImageOf(tempVsHeatButton.get());
}
engine::Image* TempVsEPUMGraph::ButtonImage() const { return ImageOf(tempVsEPUMButton.get()); }

void TempVsTimeGraph::ChangeColorTime() { Paint(ButtonImage(), kGrey); }
// Called by the other graphs' click handlers to grey this button when theirs turns blue.
void TempVsHeatGraph::ChangeColor() { Paint(ButtonImage(), kGrey); }
void TempVsEPUMGraph::ChangeColorEPUM() { Paint(ButtonImage(), kGrey); }

// The time and the heat graph share their place on the tablet: a button shows its own.
static void ShowInItsPlace(GameObject* shown, GameObject* hidden) {
    kit::Show(shown, true);
    kit::Show(hidden, false);
}

// Puts the time graph in the place shared with the heat graph. Without a PhaseChange the panels
// stay as they are, but the colours still change.
void TempVsTimeGraph::OnClickTempVsTimeButton() {
    if (PhaseChange* pc = PhaseChange::instance.get())
        ShowInItsPlace(pc->tempVsTime.get(), pc->tempVsHeat.get());
    Paint(ButtonImage(), kBlue);
    if (TempVsHeatGraph::instance) TempVsHeatGraph::instance->ChangeColor();
    if (TempVsEPUMGraph::instance) TempVsEPUMGraph::instance->ChangeColorEPUM();
    if (!IDS::On()) return;
    // From here on only the tour is served: the pressed button locks and the energy button opens,
    // so the learner can go forward to the next card but not repeat this one.
    Interactable(temmVsTimeButton.get(), false);
    Interactable(EnergyButton(), true);
    IDS::ShowCard(IDS::instance->clickTempVsTimeGraphInstruction, false);
    IDS::ShowCard(IDS::instance->clickTempVsEnergyGraphInstruction, true);
}

void TempVsHeatGraph::OnClickTempVsHeatButton() {
    if (PhaseChange* pc = PhaseChange::instance.get())
        ShowInItsPlace(pc->tempVsHeat.get(), pc->tempVsTime.get());
    Paint(ButtonImage(), kBlue);
    if (TempVsEPUMGraph::instance) TempVsEPUMGraph::instance->ChangeColorEPUM();
    if (IDS::On()) {
        Interactable(tempVsHeatButton.get(), false);
        // Undoes the lock that SliderHandler::SetButton puts on the energy button at the start of
        // a toured run.
        Interactable(EnergyButton(), true);
        IDS::ShowCard(IDS::instance->clickTempVsHeatGraphInstruction, false);
        IDS::ShowCard(IDS::instance->clickTempVsEnergyGraphInstruction, true);
    }
    // Reported outside the tour as well, as the step does not depend on the cards.
    ContextualHelp();
}

void TempVsHeatGraph::ContextualHelp() { ReportRunStep(kIceHeatGraph, kWaterHeatGraph); }

// Swaps no panels, because the energy graph is not one of the two that share a place.
void TempVsEPUMGraph::OnClickTempVsEnergyButton() {
    Paint(ButtonImage(), kBlue);
    if (TempVsHeatGraph::instance) TempVsHeatGraph::instance->ChangeColor();
    if (IDS::On()) {
        Interactable(tempVsEPUMButton.get(), false);
        // SliderHandler::SetButton hid the enlarge control for the tour; it returns here together
        // with the card that asks for a click on the graph.
        if (CameraSwitch::instance) kit::Show(CameraSwitch::instance->graphEnlarge.get(), true);
        IDS::ShowCard(IDS::instance->clickTempVsEnergyGraphInstruction, false);
        IDS::ShowCard(IDS::instance->clickGraphInstruction, true);
    }
    ContextualHelp();
}

void TempVsEPUMGraph::ContextualHelp() {
    // A missing UIManager counts as the ice run.
    const bool water = UIManager::instance && UIManager::instance->isWaterBeakerClicked;
    // The graph's step is reported at once and the tablet's step later, through a delayed call: 20
    // for water, 15 for ice. Invoke is given the method's name as text, so renaming either method
    // means changing its string too.
    kit::ReportStep(water ? kWaterEnergyGraph : kIceEnergyGraph);
    if (water)
        Invoke("TabletContextualHelpWaterBeaker", 20);
    else
        Invoke("TabletContextualHelpForIceBeaker", 15);
}

void TempVsEPUMGraph::TabletContextualHelpWaterBeaker() {
    // The flag is read again because another beaker may have been chosen during the delay; the
    // water step is then left out.
    if (UIManager::instance && UIManager::instance->isWaterBeakerClicked) kit::ReportStep(kWaterTablet);
}

void TempVsEPUMGraph::TabletContextualHelpForIceBeaker() { kit::ReportStep(kIceTablet); }

}  // namespace SpecificAndLatentHeat
