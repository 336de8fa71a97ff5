/*
 * Controls the bench as a whole: resetting it, the speed of game time, the labels and the buttons
 * that go with them. A reset either reloads the scene or, during the tour, runs Reset(), which
 * calls one helper for each piece of the bench in a fixed order. The helpers work on the other
 * components through their `instance` pointers and skip a component that is absent. Speed is the
 * global engine::Time::timeScale: 0 paused, 1 normal, 5 fast. During the tour, pause, fast forward
 * and normal speed also swap the instruction cards and unlock the next button.
 */
#include "experiments/physics/specific_and_latent_heat/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/specific_and_latent_heat/Beaker.h"
#include "experiments/physics/specific_and_latent_heat/BunsenBurner.h"
#include "experiments/physics/specific_and_latent_heat/Calculations.h"
#include "experiments/physics/specific_and_latent_heat/CameraSwitch.h"
#include "experiments/physics/specific_and_latent_heat/InstructionDataScript.h"
#include "experiments/physics/specific_and_latent_heat/MouseMovement.h"
#include "experiments/physics/specific_and_latent_heat/PhaseChange.h"
#include "experiments/physics/specific_and_latent_heat/SliderHandler.h"
#include "experiments/physics/specific_and_latent_heat/TempVsEPUMGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsHeatGraph.h"
#include "experiments/physics/specific_and_latent_heat/TempVsTimeGraph.h"
#include "experiments/physics/specific_and_latent_heat/ThermometerHandler.h"
#include "experiments/physics/specific_and_latent_heat/Timer.h"
#include "experiments/physics/specific_and_latent_heat/WaterContainer.h"

namespace SpecificAndLatentHeat {

using engine::GameObject;
using IDS = InstructionDataScript;

namespace {
PhaseChange* PC() { return PhaseChange::instance.get(); }
// The lists that run parallel to the ice cubes may be shorter than the cube list; an index past
// the end gives nullptr instead of reading out of range.
GameObject* At(const std::vector<engine::Ref<GameObject>>& list, std::size_t k) {
    return k < list.size() ? list[k].get() : nullptr;
}
}  // namespace

// A null holder, or one without a Button, is left alone, so callers need not test their
// references.
void UIManager::SetInteractable(GameObject* holder, bool on) {
    if (auto* b = holder ? holder->GetComponent<engine::Button>() : nullptr) b->interactable = on;
}

void UIManager::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        kit::Show(backButton.get(), false);
}

void UIManager::Start() { StartPositionOfIceCubes(); }

// The time scale is global and outlives the scene: leaving while paused or in fast forward would
// carry 0 or 5 into the next one.
void UIManager::OnDestroy() { engine::Time::timeScale = 1; }

// Records where the cubes rest, for ResetIceCubes() to restore. This has to run before a heating
// run moves or shrinks them. Clearing the lists first keeps a repeated call from appending a
// second set.
void UIManager::StartPositionOfIceCubes() {
    iceCubePositions.clear();
    iceCubeScale.clear();
    if (!PC()) return;
    for (auto& cube : PC()->iceCubes) {
        // A missing cube still gets an entry, so that index k in both lists goes on meaning cube
        // k.
        iceCubePositions.push_back(cube ? cube->transform()->localPosition : engine::Vector3());
        iceCubeScale.push_back(cube ? cube->transform()->localScale : engine::Vector3::one());
    }
}

// Tells the graph resets whether there is something to clear: plotting has started, or
// `resetGraph` asks for it regardless.
bool UIManager::GraphInUse() const { return (PC() && PC()->isGraphStart) || resetGraph; }

void UIManager::ResetScene() {
    // The tour is reset in place and goes on in the same scene; outside it the scene is loaded
    // anew.
    if (IDS::On()) {
        Reset();
        return;
    }
    // After the ice run the reload this reset makes, and only that one, goes on with the water
    // beaker; else it starts afresh. A stored replay of the reset brought the water beaker's hint back
    // on every later load (the tour's exit, a visit after leaving the lab).
    kit::ResumeHereAfterReload(kIceDone);
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

// Puts the bench back without a reload. The graph helpers come before ResetPhaseChange(), which
// clears the isGraphStart flag they test. ResetBeaker() hides the beaker panels before
// ResetSlider() looks for the sliders inside them.
void UIManager::Reset() {
    // The runs and the sampling stop first, so nothing is plotted or shown after the reset.
    if (PC() && PC()->isBeakerEmpty) PC()->StopRuns();
    ResetBeaker();
    ResetThermometerHandler();
    ResetBunsenBurner();
    ResetTimer();
    ResetTempVsHeatGraph();
    ResetTempVsEPUMGraph();
    ResetPhaseChange();
    ResetWaterContainer();
    ResetSlider();
    ResetGraphCloseView();
    ResetCalculationValues();
    // Brings game time back to normal speed, so that a reset during fast forward does not leave
    // the bench running at 5.
    Reverse();
    if (MouseMovement* m = MouseMovement::instance.get()) m->TourZoom(60);  // field of view and slider
    if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
    if (isLabelOn) {
        isLabelOn = false;
        kit::Show(labels.get(), false);
    }
    // ResetStep() is reached only while the reset card is showing; a Reset() at another point of
    // the tour leaves that step alone.
    if (IDS::On() && IDS::instance->resetInstruction && IDS::instance->resetInstruction->activeInHierarchy())
        IDS::instance->ResetStep();
}

// Returns the beakers to their stored places, closes their panels and makes them clickable again.
// A beaker without a stored position stays where it is.
void UIManager::ResetBeaker() {
    PhaseChange* pc = PC();
    if (!pc) return;
    for (std::size_t k = 0; k < pc->beakerList.size(); ++k) {
        GameObject* b = pc->beakerList[k].get();
        if (!b) continue;
        if (k < pc->localPositionB.size()) b->transform()->localPosition = pc->localPositionB[k];
        if (auto* beaker = b->GetComponent<Beaker>()) kit::Show(beaker->panel.get(), false);
        kit::SetColliders(b, true);
    }
    // Forgets the chosen beaker as well, since its panel has just been hidden.
    pc->activePanel = nullptr;
    pc->activeBeakerName.clear();
}

void UIManager::ResetThermometerHandler() {
    if (ThermometerHandler::instance) ThermometerHandler::instance->ResetThermometer();
}

void UIManager::ResetBunsenBurner() {
    BunsenBurner* b = BunsenBurner::instance.get();
    if (!b) return;
    b->TurnOffBurner();
    if (b->flameModeSlider) b->flameModeSlider->set_value(0);
    // The burner has to wait its turn again: ThermometerHandler::Click() makes it clickable.
    b->SetClickable(false);
}

void UIManager::ResetTimer() {
    if (Timer::instance) Timer::instance->ResetClock();
}

// Clears this graph now and once more three seconds later through GraphResetDelay(). Nothing
// happens if no graph was in use, so the delayed call is not scheduled either.
void UIManager::ResetTempVsHeatGraph() {
    if (!GraphInUse() || !TempVsHeatGraph::instance) return;
    engine::Log::Info("Reset Graph");
    TempVsHeatGraph::instance->ResetGraph();
    if (auto* img = TempVsHeatGraph::instance->ButtonImage()) img->color = engine::Color(0, 0, 1, 1);
    Invoke("GraphResetDelay", 3);
}

void UIManager::ResetTempVsEPUMGraph() {
    if (!GraphInUse() || !TempVsEPUMGraph::instance) return;
    engine::Log::Info("Reset Graph");
    TempVsEPUMGraph::instance->ResetGraph();
    TempVsEPUMGraph::instance->ChangeColorEPUM();
}

void UIManager::ResetTempVsTimeGraph() {
    if (!GraphInUse() || !TempVsTimeGraph::instance) return;
    engine::Log::Info("Reset Graph");
    TempVsTimeGraph::instance->ResetGraph();
    TempVsTimeGraph::instance->ChangeColorTime();
}

// Does not ask GraphInUse(): by the time this runs, ResetPhaseChange() has usually cleared the
// flag, and the test would skip the second clearing.
void UIManager::GraphResetDelay() {
    if (TempVsHeatGraph::instance) TempVsHeatGraph::instance->ResetGraph();
    if (TempVsEPUMGraph::instance) TempVsEPUMGraph::instance->ResetGraph();
}

// Hides what the run has shown and closes the graphs with their buttons. The cubes, the water
// levels and the phase labels are touched only if `isBeakerEmpty` holds.
void UIManager::ResetPhaseChange() {
    PhaseChange* pc = PC();
    if (!pc) return;
    if (pc->isBeakerEmpty) {
        ResetIceCubes();
        ResetWaterLevel();
        kit::Show(pc->fusion.get(), false);
        kit::Show(pc->vapourisation.get(), false);
        kit::Show(pc->vapourisationImage.get(), false);
        pc->StopRuns();
    }
    kit::Show(pc->resetToPlay.get(), false);
    // From here on GraphInUse() depends on `resetGraph` alone, so the graph helpers must already
    // have run.
    pc->isGraphStart = false;
    kit::Show(pc->tempVsHeat.get(), false);
    kit::Show(pc->tempVsTime.get(), false);
    kit::Show(pc->tempVsEnergyPUM.get(), false);
    kit::Show(pc->graphButtons.get(), false);
}

void UIManager::ResetIceCubes() {
    PhaseChange* pc = PC();
    if (!pc) return;
    for (std::size_t k = 0; k < pc->iceCubes.size(); ++k) {
        GameObject* cube = pc->iceCubes[k].get();
        if (!cube) continue;
        cube->SetActive(false);
        if (auto* a = cube->GetComponent<engine::Animator>()) {
            a->set_enabled(true);
            // The state's name carries the cube's index: cube 0 plays "ice-Cube0", cube 2 plays
            // "ice-Cube2".
            a->Play("ice-Cube" + std::to_string(k), 0, 0);
        }
        // Running tweens are ended before the pose is written; one still alive would go on
        // changing the transform afterwards.
        engine::DOKill(cube->transform());
        // The size tests cover cubes added to the list after StartPositionOfIceCubes() recorded
        // it; they keep their present pose.
        if (k < iceCubePositions.size()) cube->transform()->localPosition = iceCubePositions[k];
        if (k < iceCubeScale.size()) cube->transform()->localScale = iceCubeScale[k];
        kit::Show(At(pc->waterLevel, k), false);
        kit::Show(kit::ChildIfAny(At(pc->bubbles, k), 0), false);
        kit::Show(kit::ChildIfAny(At(pc->bubbles, k), 1), false);
        kit::Show(At(pc->steam, k), false);
    }
}

void UIManager::ResetWaterLevel() {
    PhaseChange* pc = PC();
    if (!pc) return;
    for (std::size_t k = 0; k < pc->waterLevel_water.size(); ++k) {
        kit::Show(pc->waterLevel_water[k].get(), false);
        kit::Show(At(pc->steam_water, k), false);
    }
}

void UIManager::ResetWaterContainer() {
    if (WaterContainer::instance) WaterContainer::instance->ResetContainer();
}

// Sets the beaker panels' sliders back to 1 and empties the ice cube count. The sliders are
// handled even when there is no SliderHandler, hence the later return. The `true` in the search
// includes inactive objects, which is needed because ResetBeaker() has hidden the panels.
void UIManager::ResetSlider() {
    PhaseChange* pc = PC();
    SliderHandler* s = SliderHandler::instance.get();
    if (pc)
        for (auto& b : pc->beakerList)
            if (auto* beaker = b ? b->GetComponent<Beaker>() : nullptr)
                if (auto* slider =
                        beaker->panel ? beaker->panel->GetComponentInChildren<engine::Slider>(true) : nullptr)
                    slider->set_value(1);
    if (!s) return;
    if (pc && pc->isBeakerEmpty) s->no_OnSlider = 0;
    kit::Show(s->noOfIceCubeImage.get(), false);
    kit::SetText(kit::FindTextComponent(kit::ChildIfAny(s->noOfIceCubeImage.get(), 1)), "");
}

void UIManager::ResetGraphCloseView() {
    if (CameraSwitch::instance) CameraSwitch::instance->LeaveGraphCloseView();
}

void UIManager::ResetCalculationValues() {
    if (Calculations::instance) Calculations::instance->ResetValues();
}

// Switches between paused and running. Resuming goes to normal speed, even if the pause was made
// during fast forward: a time scale of 5 becomes 0, then 1.
void UIManager::PauseGame() {
    isPaused = !isPaused;
    auto* image = playPauseButton ? playPauseButton->GetComponent<engine::Image>() : nullptr;
    if (!isPaused) {
        if (image) image->sprite = play;
        engine::Time::timeScale = 1;
        TurnButtonInteractivity(true);
        return;
    }
    if (image) image->sprite = pause;
    engine::Time::timeScale = 0;
    TurnButtonInteractivity(false);
    if (IDS::On()) {
        IDS::ShowCard(IDS::instance->pauseInstruction, false);
        // The tour leaves one way on from the pause, which is fast forward. Its button is enabled
        // after TurnButtonInteractivity(false), which would otherwise switch it off again.
        IDS::ShowCard(IDS::instance->forwardInstruction, true);
        SetInteractable(playPauseButton.get(), false);
        SetInteractable(fastforwardButton.get(), true);
    }
}

// The play/pause button is not in this set, since it has to stay usable to end a pause.
void UIManager::TurnButtonInteractivity(bool on) {
    SetInteractable(fastforwardButton.get(), on);
    SetInteractable(reverseButton.get(), on);
    if (CameraSwitch* c = CameraSwitch::instance.get())
        for (auto* b : {c->frontButton.get(), c->topButton.get(), c->leftButton.get(), c->rightButton.get()})
            if (b) b->interactable = on;
}

// Five seconds of game time pass in one real second, so waits in game time, such as the Timer's
// tick, come five times as often. The button stays disabled until normal speed returns.
void UIManager::FastForward() {
    engine::Time::timeScale = 5;
    SetInteractable(fastforwardButton.get(), false);
    if (!IDS::On()) return;
    // In the tour this button ends the pause without a second call of PauseGame(), so the play
    // sprite is set here.
    if (auto* image = playPauseButton ? playPauseButton->GetComponent<engine::Image>() : nullptr)
        image->sprite = play;
    IDS::ShowCard(IDS::instance->reverseInstruction, true);
    IDS::ShowCard(IDS::instance->forwardInstruction, false);
    SetInteractable(reverseButton.get(), true);
}

// Returns to normal speed; nothing runs backwards. The tour's part needs the reverse card to be
// showing, so a call from Reset() without that card changes only the speed and the fast forward
// button.
void UIManager::Reverse() {
    engine::Time::timeScale = 1;
    SetInteractable(fastforwardButton.get(), true);
    if (IDS::On() && IDS::instance->reverseInstruction &&
        IDS::instance->reverseInstruction->activeInHierarchy()) {
        IDS::ShowCard(IDS::instance->reverseInstruction, false);
        IDS::ShowCard(IDS::instance->resetInstruction, true);
        SetInteractable(reverseButton.get(), false);
        SetInteractable(reset.get(), true);
        IDS::instance->CountRun();
    }
}

void UIManager::ShowLabels() {
    isLabelOn = !isLabelOn;
    kit::Show(labels.get(), isLabelOn);
}

}  // namespace SpecificAndLatentHeat
