/*
 * Runs the guided tour through Next handlers that do the student's action on the bench. A handler
 * takes down its own card, puts up the following one or leaves that to the action it calls, and
 * works the bench through the shared instances. The ice run comes first and the water run second:
 * CountRun sets resetCount at the reverse step, and ResetStep and onClickSetFlameModeNextI read it
 * to choose the run. Controls are opened step by step, so the handlers depend on being called in
 * the order of the cards.
 */
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/specific_and_latent_heat/Beaker.h"
#include "experiments/physics/specific_and_latent_heat/BunsenBurner.h"
#include "experiments/physics/specific_and_latent_heat/CameraSwitch.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"
#include "experiments/physics/specific_and_latent_heat/SliderHandler.h"
#include "experiments/physics/specific_and_latent_heat/TempVsEPUMGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsHeatGraph.h"
#include "experiments/physics/specific_and_latent_heat/ThermometerHandler.h"
#include "experiments/physics/specific_and_latent_heat/Timer.h"
#include "experiments/physics/specific_and_latent_heat/UIManager.h"

namespace SpecificAndLatentHeat {

using engine::GameObject;

namespace {
PhaseChange* PC() { return PhaseChange::instance.get(); }
UIManager* UI() { return UIManager::instance.get(); }
// Entry 0 is the ice beaker and entry 1 the water beaker; with no PhaseChange or a short list the
// result is null. k isn't checked from below, so it must be 0 or more.
GameObject* BeakerAt(int k) {
    PhaseChange* pc = PC();
    return pc && k < static_cast<int>(pc->beakerList.size()) ? pc->beakerList[k].get() : nullptr;
}
void Interactable(GameObject* holder, bool on) { UIManager::SetInteractable(holder, on); }
void Clickable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}
engine::Button* HeatButton() {
    return TempVsHeatGraph::instance ? TempVsHeatGraph::instance->tempVsHeatButton.get() : nullptr;
}
engine::Button* EnergyButton() {
    return TempVsEPUMGraph::instance ? TempVsEPUMGraph::instance->tempVsEPUMButton.get() : nullptr;
}
GameObject* Enlarge() {
    return CameraSwitch::instance ? CameraSwitch::instance->graphEnlarge.get() : nullptr;
}
}  // namespace

void InstructionDataScript::ShowCard(const Card& card, bool on) { kit::Show(card.get(), on); }

void InstructionDataScript::AfterTourStarts() {
    if (UIManager* ui = UI()) {
        ui->Reset();
        ui->ResetIceCubes();
        // Turned off after the reset, so the tour starts with these buttons disabled whatever
        // state the reset leaves; later steps enable them one by one.
        for (auto& b : {ui->playPauseButton, ui->fastforwardButton, ui->reverseButton, ui->reset})
            Interactable(b.get(), false);
    }
    // True makes the first Beaker::Click open the filling panel instead of moving the beaker to
    // the stand.
    if (PC()) PC()->isBeakerEmpty = true;
    kit::SetColliders(BeakerAt(0), false);
    kit::SetColliders(BeakerAt(1), false);
    if (BunsenBurner::instance) BunsenBurner::instance->SetClickable(false);
    if (ThermometerHandler::instance) ThermometerHandler::instance->SetClickable(false);
}

void InstructionDataScript::AfterOrbitLesson() { BeginIceRun(); }

void InstructionDataScript::BeginIceRun() {
    // The bench's own cards lead from here: the lesson's last hint ("follow the experiments") would
    // stand over the bench beside each of them through the whole ice run.
    kit::Show(cubeClickI, false);
    kit::SetColliders(BeakerAt(0), true);
    ShowCard(clickIceBeakerInstruction, true);
}

void InstructionDataScript::onClickIceBeakerNextI() {
    ShowCard(clickIceBeakerInstruction, false);
    ShowCard(clickAddIceInstruction, true);
    // For the ice beaker Click switches the same two cards, so they end up alike whether the
    // student clicks the beaker or Next.
    if (Beaker::instance) Beaker::instance->Click();
    if (UI()) Interactable(UI()->fastforwardButton.get(), false);
}

void InstructionDataScript::onClickAddIceCubeNextI() {
    ShowCard(clickAddIceInstruction, false);
    if (SliderHandler::instance) SliderHandler::instance->AddIceCube();
}

void InstructionDataScript::onClickBeakerAgainNextI() {
    ShowCard(clickIceBeakerAgainInstruction, false);
    ShowCard(clickThermometerInstruction, true);
    if (ThermometerHandler::instance) kit::SetOutline(ThermometerHandler::instance->gameObject(), false);
    // Click puts the beaker on the stand here only if isBeakerEmpty has been cleared since the
    // first click; while it is still true the filling panel would open again.
    if (Beaker::instance) Beaker::instance->Click();
    kit::SetColliders(BeakerAt(1), false);
}

void InstructionDataScript::onClickThermometerNextI() {
    ShowCard(clickThermometerInstruction, false);
    if (BunsenBurner::instance) kit::SetOutline(BunsenBurner::instance->gameObject(), false);
    if (ThermometerHandler::instance) ThermometerHandler::instance->Click();
}

void InstructionDataScript::onClickBunsenBurnerNextI() {
    ShowCard(clickBunsenBurnerInstruction, false);
    ShowCard(clickSetFlameModeInstruction, true);
    if (BunsenBurner::instance) BunsenBurner::instance->OnMouseDown();
}

void InstructionDataScript::onClickSetFlameModeNextI() {
    PhaseChange* pc = PC();
    ShowCard(clickSetFlameModeInstruction, false);
    ShowCard(clickTempVsHeatGraphInstruction, true);
    if (BunsenBurner* b = BunsenBurner::instance.get()) {
        // With the click target off, a click during the run can't put the flame out.
        b->SetClickable(false);
        b->TurnOnBurner();
    }
    if (Timer* t = Timer::instance.get()) {
        t->runTimer = true;
        t->ResetAndRunTimer();
    }
    kit::Show(Enlarge(), false);
    if (pc) {
        kit::Show(pc->graphButtons.get(), true);
        kit::Show(pc->tempVsTime.get(), true);
        kit::Show(pc->tempVsHeat.get(), true);
        kit::Show(pc->tempVsEnergyPUM.get(), true);
        // resetCount is 1 after the ice run, which selects the water run; any other value selects
        // the ice run. The two graphs start sampling here only when the chosen start returns true.
        if (resetCount == 1 ? pc->StartWaterToVapour() : pc->StartIceToVapour()) {
            if (TempVsHeatGraph::instance) TempVsHeatGraph::instance->StartSampling();
            if (TempVsEPUMGraph::instance) TempVsEPUMGraph::instance->StartSampling();
        }
    }
    if (TempVsHeatGraph::instance) TempVsHeatGraph::instance->ChangeColor();
    // Of the two graph buttons just the one the current card names can be pressed; the next step
    // swaps them.
    Clickable(HeatButton(), true);
    Clickable(EnergyButton(), false);
}

void InstructionDataScript::onClickTempVsHeatGraphNextI() {
    ShowCard(clickTempVsHeatGraphInstruction, false);
    ShowCard(clickTempVsEnergyGraphInstruction, true);
    if (PC()) {
        kit::Show(PC()->tempVsHeat.get(), false);
        kit::Show(PC()->tempVsEnergyPUM.get(), true);
    }
    Clickable(EnergyButton(), true);
    Clickable(HeatButton(), false);
}

void InstructionDataScript::onClickTempVsEnergyGraphNextI() {
    ShowCard(clickTempVsEnergyGraphInstruction, false);
    ShowCard(clickGraphInstruction, true);
    Clickable(EnergyButton(), false);
    if (PC()) {
        kit::Show(PC()->tempVsTime.get(), false);
        kit::Show(PC()->tempVsHeat.get(), false);
        kit::Show(PC()->tempVsEnergyPUM.get(), true);
    }
    kit::Show(Enlarge(), true);
}

void InstructionDataScript::onClickGraphInstructionNextI() {
    ShowCard(clickGraphInstruction, false);
    ShowCard(clickGraphAgainInstruction, true);
    kit::Show(Enlarge(), true);
    // GraphCloseView toggles, so without this test Next would close a view the student had already
    // opened.
    if (CameraSwitch::instance && !CameraSwitch::instance->isGraphCloseV)
        CameraSwitch::instance->GraphCloseView();
}

void InstructionDataScript::onClickGraphAgainInstruction() {
    ShowCard(clickGraphAgainInstruction, false);
    ShowCard(observeTabletInstruction, true);
    kit::Show(Enlarge(), false);
    if (CameraSwitch* c = CameraSwitch::instance.get()) {
        // The flag is cleared by hand because the view is left without the toggle; left at true,
        // the next GraphCloseView would close instead of open.
        c->isGraphCloseV = false;
        c->FrontView();
        kit::Show(c->miniMapTex.get(), false);
    }
}

void InstructionDataScript::onClickObserveTabletNextI() {
    ShowCard(observeTabletInstruction, false);
    ShowCard(pauseInstruction, true);
    if (UI()) Interactable(UI()->playPauseButton.get(), true);
}

void InstructionDataScript::onClickPauseNextI() {
    ShowCard(pauseInstruction, false);
    ShowCard(forwardInstruction, true);
    if (UIManager* ui = UI()) {
        if (auto* img = ui->playPauseButton ? ui->playPauseButton->GetComponent<engine::Image>() : nullptr)
            img->sprite = ui->pause;
        Interactable(ui->playPauseButton.get(), false);
        Interactable(ui->fastforwardButton.get(), true);
    }
    // Scaled time stands still until onClickForwardNextI sets the scale back to 1.
    engine::Time::timeScale = 0;
}

void InstructionDataScript::onClickForwardNextI() {
    ShowCard(forwardInstruction, false);
    ShowCard(reverseInstruction, true);
    engine::Time::timeScale = 1;
    if (UIManager* ui = UI()) {
        if (auto* img = ui->playPauseButton ? ui->playPauseButton->GetComponent<engine::Image>() : nullptr)
            img->sprite = ui->play;
        ui->FastForward();
        Interactable(ui->fastforwardButton.get(), false);
        Interactable(ui->reverseButton.get(), true);
    }
}

void InstructionDataScript::CountRun() {
    GameObject* ice = BeakerAt(0);
    // 1 stands for an ice run and 2 for the other cases, which include having no PhaseChange or no
    // ice beaker. The value is assigned rather than counted up, so repeating the reverse step
    // gives the same number.
    resetCount = PC() && ice && PC()->activeBeakerName == ice->name ? 1 : 2;
}

void InstructionDataScript::onClickReverseNextI() {
    ShowCard(reverseInstruction, false);
    ShowCard(resetInstruction, true);
    if (UIManager* ui = UI()) {
        ui->Reverse();
        Interactable(ui->reverseButton.get(), false);
        Interactable(ui->reset.get(), true);
    }
    // Settled before the reset step, since ResetStep picks the next card by it.
    CountRun();
}

void InstructionDataScript::onClickResetNextI() {
    if (UI()) UI()->Reset();  // its tail takes the reset step while the reset card shows
}

void InstructionDataScript::ResetStep() {
    ShowCard(resetInstruction, false);
    if (UI()) Interactable(UI()->reset.get(), false);
    if (BunsenBurner::instance) BunsenBurner::instance->SetClickable(false);
    if (ThermometerHandler::instance) ThermometerHandler::instance->SetClickable(false);
    if (UI()) Interactable(UI()->fastforwardButton.get(), false);
    // After the ice run the water beaker becomes clickable and the ice beaker doesn't; after the
    // water run the tour ends with both beakers off.
    if (resetCount == 1) {
        ShowCard(clickWaterBeakerInstruction, true);
        kit::SetColliders(BeakerAt(1), true);
        kit::SetColliders(BeakerAt(0), false);
    } else {
        ShowCard(congratulationsInstruction, true);
        kit::SetColliders(BeakerAt(0), false);
        kit::SetColliders(BeakerAt(1), false);
    }
}

// Beaker::instance serves the ice steps, so the water beaker is reached through the list. Its
// panel is opened without Beaker::Click, and so without the bench reset that Click starts with.
void InstructionDataScript::onClickWaterBeakerNextI() {
    ShowCard(clickWaterBeakerInstruction, false);
    ShowCard(clickAddWaterInstruction, true);
    if (PhaseChange* pc = PC()) {
        GameObject* water = BeakerAt(1);
        if (!water) return;
        pc->activeBeakerName = water->name;
        if (auto* b = water->GetComponent<Beaker>()) {
            pc->activePanel = b->panel;
            kit::Show(b->panel.get(), true);
        }
    }
}

void InstructionDataScript::onClickAddWaterNextI() {
    ShowCard(clickAddWaterInstruction, false);
    if (SliderHandler::instance) SliderHandler::instance->AddWater();
}

void InstructionDataScript::onClickWaterBeakerAgainNextI() {
    ShowCard(clickWaterBeakerAgainInstruction, false);
    ShowCard(clickThermometerInstruction, true);
    if (ThermometerHandler::instance) kit::SetOutline(ThermometerHandler::instance->gameObject(), false);
    kit::SetColliders(BeakerAt(0), false);
    PhaseChange* pc = PC();
    GameObject* water = BeakerAt(1);
    // From here the stand stage of Beaker::Click is repeated in part for the water beaker; with no
    // PhaseChange or no beaker the cards have changed but nothing is moved.
    if (!pc || !water) return;
    pc->activeBeakerName = water->name;
    if (Beaker::instance && Beaker::instance->standPosition)
        water->transform()->localPosition = Beaker::instance->standPosition->transform()->localPosition;
    kit::SetColliders(water, false);
    if (ThermometerHandler::instance) ThermometerHandler::instance->SetClickable(true);
    pc->isBeakerEmpty = true;
}

}  // namespace SpecificAndLatentHeat
