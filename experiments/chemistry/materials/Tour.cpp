/*
 * Leads the student through the lab by showing one hint at a time and enabling just the control
 * that hint needs. InstructionClick resets the lab and locks the general controls; after that each
 * handler hides its own hint, unlocks or triggers something on a bench and shows the next hint.
 * Other code asks On() whether the tour is running and moves the hints along itself when the
 * student acts on a bench. Some observation steps cut a wait short by writing straight into a
 * bench's counter. There is no way back to free use except ExitInstructionMode, which reloads the
 * scene.
 */
#include "experiments/chemistry/materials/Tour.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/materials/CameraSwitchMaterials.h"
#include "experiments/chemistry/materials/Conduction.h"
#include "experiments/chemistry/materials/Displacement.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Malleability.h"
#include "experiments/chemistry/materials/Rusting.h"
#include "experiments/chemistry/materials/Samples.h"
#include "experiments/chemistry/materials/Water.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace Materials {

using engine::GameObject;

// Returns the tour only while it is running, so callers get the check and the pointer in one; null
// means either no instance or a tour not started.
InstructionDataScriptMaterials* InstructionDataScriptMaterials::On() {
    InstructionDataScriptMaterials* t = instance.get();
    return t && t->isInstructionClick ? t : nullptr;
}

void InstructionDataScriptMaterials::InstructionClick() {
    if (isInstructionClick) return;  // a second press of the tour's button starts nothing new
    // The tour's hints lead alone; what the student does in it still moves the free guidance on.
    // Leaving reloads the lab, which gives the guidance back.
    kit::TourTakesTheLead();
    // The reset and the return to the first screen run before isInstructionClick is raised, so
    // On() still gives null to any code they reach and no hint is moved by them.
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    if (ui) {
        ui->Reset();
        ui->BackToMaterialsScreen();
    }
    isInstructionClick = true;
    kit::Show(instructionB, false);
    kit::Show(instructionImg, true);
    kit::Show(exitIMode, true);
    kit::Show(objective, true);
    // The panel slides to its place over one second; the rest of the setup does not wait for it.
    if (objectivePanel) engine::DOAnchorPos(objectivePanel.get(), {0, -250}, 1);
    // Free camera views would take the student away from the object a hint points at, so the view
    // buttons stay locked.
    if (CameraSwitchMaterials* views = CameraSwitchMaterials::instance.get())
        for (engine::Button* b : {views->frontButton.get(), views->leftButton.get(), views->rightButton.get(),
                                  views->topButton.get()})
            if (b) b->interactable = false;
    MouseMovement* cam = MouseMovement::instance.get();
    // Switching off the component is not enough: the slider and zoom buttons are separate controls
    // and are locked as well.
    if (cam) {
        if (cam->cameraZoomInOutSlider) cam->cameraZoomInOutSlider->interactable = false;
        for (engine::Button* b : {cam->cameraZoomInButton.get(), cam->cameraZoomOutButton.get()})
            if (b) b->interactable = false;
        cam->set_enabled(false);
        cam->isScrolling = cam->isMouseOrbit = false;  // a zoom before the tour is not its lesson
    }
    if (ui) {
        SetInteractable(ui->backButton.get(), false);
        for (engine::Button* b : {ui->backFirstScreen.get(), ui->resetB.get(), ui->fastForwardB.get()})
            if (b) b->interactable = false;
        SetInteractable(ui->playPauseButton.get(), false);
    }
    // These two stay locked until the objective has been read; ObjectiveNextClick unlocks them.
    if (MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get())
        for (engine::Button* b : {types->physicalButton.get(), types->chemicalButton.get()})
            if (b) b->interactable = false;
}

// Also serves outside the tour, where it closes the objective and does nothing more.
void InstructionDataScriptMaterials::ObjectiveNextClick() {
    kit::Show(objective, false);
    if (!isInstructionClick) return;
    kit::Show(physicalPropI, true);
    kit::Show(chemicalPropI, true);
    if (MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get())
        for (engine::Button* b : {types->physicalButton.get(), types->chemicalButton.get()})
            if (b) b->interactable = true;
}

// Sets the zoom itself to 50 and marks the scrolling as done, both here and on the camera, so the
// zoom step counts as completed by this one click.
void InstructionDataScriptMaterials::CameraZoomInOut() {
    kit::Show(camZoomI, false);
    kit::Show(camOrbitI, true);
    SetZoom(50);
    isScrollingInst = true;
    if (MouseMovement* cam = MouseMovement::instance.get()) cam->isScrolling = true;
}

void InstructionDataScriptMaterials::CameraOrbit() { FinishOrbitStep(); }

// Puts the camera back to a known state, front view and zoom 60, before the bench work begins, so
// the next hint and its object are in view.
void InstructionDataScriptMaterials::FinishOrbitStep() {
    kit::Show(camOrbitI, false);
    kit::Show(camZoomI, false);
    if (MouseMovement* cam = MouseMovement::instance.get()) cam->set_enabled(false);
    if (CameraSwitchMaterials* views = CameraSwitchMaterials::instance.get()) views->FrontView();
    SetZoom(60);
    MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get();
    // The physical branch must open the gold block's collider along with its hint, or the click
    // asked for would not land. Everything else, a missing MetalPropertiesTypes included, goes on
    // to the nails.
    if (types && types->isPhysicalProp) {
        if (MalleabilityController* mc = MalleabilityController::instance.get()) SetCollider(mc->goldBlock.get(), true);
        kit::Show(goldClickI, true);
    } else {
        kit::Show(setNailANdCorkI, true);
    }
}

// Fifteen is the count that ends the hammer test, so writing it here skips the blows still to
// come.
void InstructionDataScriptMaterials::ObserveMalleability() {
    kit::Show(observeMalleabilityI, false);
    if (HammerController* h = HammerController::instance.get()) h->hammerCount = 15;
}

void InstructionDataScriptMaterials::CompareMalleability() {
    kit::Show(compareMelleavbilityI, false);
    // The size check guards index 2, the third activity button; the later steps unlock indices 3
    // and 4 in the same way, so the list's order must follow the tour's.
    if (MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get(); types && types->physicalTypeButtons.size() > 2)
        SetInteractable(types->physicalTypeButtons[2].get(), true);
    kit::Show(ductilityClickI, true);
}

void InstructionDataScriptMaterials::ObserveDuctility() {
    kit::Show(observeDuctilityI, false);
    if (MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get(); types && types->physicalTypeButtons.size() > 3)
        SetInteractable(types->physicalTypeButtons[3].get(), true);
    kit::Show(cHeatI, true);
}

// Sends every rod through the same Click a student would use, so rods already set are left as they
// are. Aluminium comes last because its first click hides the candle hint and shows the burner
// hint, which is not among the images hidden afterwards. Click acts through the active bench, so
// the heat activity must be on.
void InstructionDataScriptMaterials::SetAllCandles() {
    ConductionOfHeat* h = ConductionOfHeat::instance.get();
    if (!h) return;
    // The heat rods' own samples, in the order gold, silver, iron, wood, aluminium.
    for (GameObject* rod : {h->goldObject.get(), h->silverobject.get(), h->ironObject.get(), h->woodObject.get(),
                            h->aluminiumObject.get()})
        if (MaterialSample* s = rod ? rod->GetComponent<MaterialSample>() : nullptr) s->Click();
    // The clicks in this order show the gold's and the iron's rod hints again: none is wanted now.
    for (GameObject* img : {h->silverInstImg.get(), h->goldInstImg.get(), h->woodInstImg.get(), h->ironInstImg.get(),
                            h->aluminiumInstImg.get()})
        kit::Show(img, false);
}

// Moves from the heat bench to the circuit: the hint and the button it refers to, index 4, are
// switched on together.
void InstructionDataScriptMaterials::ObserveConductionOfHeat() {
    kit::Show(observeCHeatI, false);
    kit::Show(cElectricityI, true);
    if (MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get(); types && types->physicalTypeButtons.size() > 4)
        SetInteractable(types->physicalTypeButtons[4].get(), true);
}

void InstructionDataScriptMaterials::ObserveCElectricity() {
    kit::Show(observeCElectricityI, false);
    kit::Show(instructionDoneMI, true);
}

void InstructionDataScriptMaterials::ObserveReactionWithOxygen() {
    kit::Show(observeRWithoxyI, false);
    // RustingController::FixedUpdate sees ninety on its next step and runs the usual ending, so
    // cork, nails and board change just as after a full count.
    if (RustingController* r = RustingController::instance.get()) r->rustingCount = 90;
    if (CameraSwitchMaterials* views = CameraSwitchMaterials::instance.get(); views && !views->testTubeZoomButton.empty())
        SetInteractable(views->testTubeZoomButton[0].get(), true);
    kit::Show(zoomTestTubeOneI, true);
}

// Leads from the water reaction to displacement by unlocking the third chemical button, if the
// list is that long.
void InstructionDataScriptMaterials::ObserveSodiumFireEffect() {
    kit::Show(observeRWithWaterI, false);
    kit::Show(displacementRI, true);
    if (MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get(); types && types->chemicalTypeButtons.size() > 2)
        SetInteractable(types->chemicalTypeButtons[2].get(), true);
}

void InstructionDataScriptMaterials::ObserveDisplacement() {
    kit::Show(observeEffectI, false);
    // The next button is enabled in the same step as the hint that asks for it; if the controller
    // or button is missing, the hint still appears.
    if (DisplacementController* d = DisplacementController::instance.get(); d && d->nextButton)
        d->nextButton->interactable = true;
    kit::Show(clickNextI, true);
}

// The time scale is global and would outlast the scene, so a fast forward still running is undone
// before the reload. Loading the active scene by name rebuilds the lab, which also undoes the
// locks made by InstructionClick.
void InstructionDataScriptMaterials::ExitInstructionMode() {
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace Materials
