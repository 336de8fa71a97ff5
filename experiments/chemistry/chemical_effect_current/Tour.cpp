/*
 * Starts and advances a guided lesson by swapping hints and enabling or disabling the bench's
 * controls through their singletons, most of which are tested for null before use.
 * InstructionClick comes first: it resets the bench, raises isInstructionClick and locks the
 * controls, and On() returns the tour only while that flag is up. ObjectiveNextClick then gives
 * the camera back, and FinishOrbitStep takes it away again and unlocks the copper block. There is
 * no step counter: progress lives in the camera's isScrolling and isMouseOrbit flags, in the
 * bench's InTester flags and in which hint is showing.
 */
#include "experiments/chemistry/chemical_effect_current/Tour.h"

#include "engine/physics/Collider.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/chemical_effect_current/Circuit.h"
#include "experiments/chemistry/chemical_effect_current/Frame.h"
#include "experiments/chemistry/chemical_effect_current/Liquids.h"
#include "experiments/chemistry/chemical_effect_current/Solids.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"

namespace ChemicalEffectCurrent {

using engine::GameObject;

namespace {

// Field of view and slider are set as a pair, so that the slider's position agrees with the view.
void CameraTo60() {
    MouseMovement* cam = MouseMovement::instance.get();
    if (!cam) return;
    cam->SetFieldOfView(60);
    cam->SetZoomSlider(60);
}

}  // namespace

// ---- the camera's side of the lesson ----

MouseMovement::MouseMovement() {
    kit::CameraProfile p = kit::SoundBenchProfile();
    p.maxZoomV = 100;
    p.pinchWithinBounds = false;  // a pinch within the wheel's bounds
    UseProfile(p);
}

// Uses the flag test in On(), so a tour object that exists but was not started counts as off.
bool MouseMovement::LabTourOn() const { return InstructionDataScriptCurrentEffects::On() != nullptr; }

// Swaps the zoom hint for the orbit hint once a zoom has been marked. FinishOrbitStep leaves
// isScrolling false and isMouseOrbit true, so a call after that step fails the test here and
// cannot bring the orbit hint back.
void MouseMovement::ZoomMarked() {
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    if (!tour || !isScrolling || isMouseOrbit) return;
    kit::Show(tour->camZoomInOutI, false);
    kit::Show(tour->camOrbitI, true);
}

// A release finishes the step only after a marked zoom and only while the orbit is not yet marked
// done. The step itself flips both flags, so a second release does nothing.
void MouseMovement::OrbitReleased() {
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    if (tour && isScrolling && !isMouseOrbit) tour->FinishOrbitStep();
}

// ---- the tour ----

InstructionDataScriptCurrentEffects* InstructionDataScriptCurrentEffects::On() {
    InstructionDataScriptCurrentEffects* t = instance.get();
    return t && t->isInstructionClick ? t : nullptr;
}

void InstructionDataScriptCurrentEffects::InstructionClick() {
    if (isInstructionClick) return;  // a second press of the tour's button starts nothing new
    // The tour's hints lead alone; the blocks and the reset the student does in it still move the
    // free guidance on. Leaving reloads the lab, which gives the guidance back.
    kit::TourTakesTheLead();
    UIManagerChemicalEffectCurrent* ui = UIManagerChemicalEffectCurrent::instance.get();
    SelectMedium* medium = SelectMedium::instance.get();
    // The bench put back before the flag is set, so that the reset's tour steps stay silent.
    if (ui) ui->RestScene();
    // The solid bench is selected while On() still returns null, for the same reason as the reset
    // above it.
    if (medium) medium->SolidObjectSelected();
    isInstructionClick = true;
    kit::Show(instructionB, false);
    kit::Show(exitInstruction, true);
    kit::Show(instructionImage, true);
    kit::Show(objectiveP, true);
    if (objectivePanel) engine::DOAnchorPos(objectivePanel.get(), {0, objectiveY}, 1);
    if (postProcessing && instructionModeProfile)
        if (auto* v = postProcessing->GetComponent<engine::PostProcessVolume>()) v->set_profile(instructionModeProfile);
    MouseMovement* cam = MouseMovement::instance.get();
    if (cam) {
        // The camera stays disabled while the objective panel is read; ObjectiveNextClick enables
        // it for the zoom and orbit lesson.
        cam->set_enabled(false);
        cam->isScrolling = cam->isMouseOrbit = false;  // a zoom before the tour is not its lesson
        // The slider is a component, so its game object is what gets locked; a missing slider
        // passes null on.
        SetInteractable(cam->cameraZoomInOutSlider ? cam->cameraZoomInOutSlider->gameObject() : nullptr, false);
        SetInteractable(cam->cameraZoomInButton.get(), false);
        SetInteractable(cam->cameraZoomOutButton.get(), false);
    }
    if (CameraSwitchChemicalEffect* views = CameraSwitchChemicalEffect::instance.get())
        for (engine::Button* b :
             {views->frontButton.get(), views->leftButton.get(), views->rightButton.get(), views->topButton.get()})
            SetInteractable(b, false);
    if (ui) {
        SetInteractable(ui->resetButton.get(), false);
        SetInteractable(ui->backButton.get(), false);
    }
    if (medium) {
        SetInteractable(medium->solidButton.get(), false);
        SetInteractable(medium->liquidButton.get(), false);
    }
    // The blocks are locked together here and unlocked singly later: copper by FinishOrbitStep,
    // the other five by ObserveBulbBrightness.
    if (ConductionOfElectricityC* c = ConductionOfElectricityC::instance.get()) {
        for (auto& t : c->testing) SetInteractable(t.get(), false);
        kit::ShowAll(c->bulbGlowImages, false);
        for (auto& b : c->objectBlocks) SetClickable(b.get(), false);
    }
}

// The panel closes whether or not the tour is on, but the camera lesson begins only during the
// tour.
void InstructionDataScriptCurrentEffects::ObjectiveNextClick() {
    kit::Show(objectiveP, false);
    if (!isInstructionClick) return;
    if (MouseMovement* cam = MouseMovement::instance.get()) cam->set_enabled(true);
    kit::Show(camZoomInOutI, true);
}

// The button's way through the zoom step: it sets a view of 50, narrower and so closer than the 60
// that FinishOrbitStep restores, then swaps the hints itself as ZoomMarked does.
void InstructionDataScriptCurrentEffects::CameraZoomInOut() {
    if (!isInstructionClick) return;
    if (MouseMovement* cam = MouseMovement::instance.get()) {
        cam->SetFieldOfView(50);
        cam->SetZoomSlider(50);
    }
    kit::Show(camZoomInOutI, false);
    kit::Show(camOrbitI, true);
}

void InstructionDataScriptCurrentEffects::CameraOrbit() {
    if (isInstructionClick) FinishOrbitStep();
}

// Both the orbit button and the student's release end here. It does not test the tour flag itself;
// CameraOrbit and OrbitReleased do that before calling.
void InstructionDataScriptCurrentEffects::FinishOrbitStep() {
    MouseMovement* cam = MouseMovement::instance.get();
    if (cam) {
        // These two values close the camera lesson: ZoomMarked and OrbitReleased both need
        // isScrolling true and isMouseOrbit false.
        cam->isScrolling = false;
        cam->isMouseOrbit = true;
        cam->set_enabled(false);
    }
    // Both camera hints are hidden, so it does not matter which of them was showing when the step
    // ended.
    kit::Show(camZoomInOutI, false);
    kit::Show(camOrbitI, false);
    if (CameraSwitchChemicalEffect* views = CameraSwitchChemicalEffect::instance.get()) views->FrontView();
    CameraTo60();
    kit::Show(copperClickI, true);
    if (ConductionOfElectricityC* c = ConductionOfElectricityC::instance.get())
        SetClickable(c->BlockObject(Block::Copper), true);
}

void InstructionDataScriptCurrentEffects::ObserveBulbBrightness() {
    ConductionOfElectricityC* c = ConductionOfElectricityC::instance.get();
    if (!c || !isInstructionClick) return;
    // The block last tested names the next one, in the chart's order.
    struct Next {
        // The hint is held as a pointer to member, so one loop serves the five hand-overs. Rubber
        // ends the chain and has no row as a tested block; with only its flag set, the loop
        // finishes without changing a hint.
        Block tested, next;
        engine::Ref<GameObject> InstructionDataScriptCurrentEffects::*hint;
    };
    static const Next order[] = {
        {Block::Copper, Block::Silver, &InstructionDataScriptCurrentEffects::silverClickI},
        {Block::Silver, Block::Iron, &InstructionDataScriptCurrentEffects::ironClickI},
        {Block::Iron, Block::Glass, &InstructionDataScriptCurrentEffects::glassClickI},
        {Block::Glass, Block::Wood, &InstructionDataScriptCurrentEffects::woodClicKI},
        {Block::Wood, Block::Rubber, &InstructionDataScriptCurrentEffects::rubberClickI},
    };
    for (const Next& n : order) {
        if (!c->InTester(n.tested)) continue;
        // InTester returns a reference, so this clears the bench's own flag. With copper set, the
        // first row clears it and offers silver; once silver is set, the copper row is passed over
        // and iron is offered. A copper flag left set would match first again and offer silver
        // twice.
        c->InTester(n.tested) = false;
        kit::Show(observeBulbBI, false);
        kit::Show(this->*n.hint, true);
        SetClickable(c->BlockObject(n.next), true);
        return;
    }
}

// Unlocks the reset button that InstructionClick disabled, since the next hint asks for it.
void InstructionDataScriptCurrentEffects::ObserChart() {
    kit::Show(observeChartI, false);
    if (UIManagerChemicalEffectCurrent* ui = UIManagerChemicalEffectCurrent::instance.get())
        SetInteractable(ui->resetButton.get(), true);
    kit::Show(resetClickI, true);
}

// Runs the spoon's own press handler, so the button and a direct press take the same path; the
// hint is hidden afterwards.
void InstructionDataScriptCurrentEffects::SetSpoonInBeaker() {
    if (SpoonPickUpAddDrop* s = SpoonPickUpAddDrop::instance.get()) s->OnMouseDown();
    kit::Show(spoonClickI, false);
}

// The compass becomes clickable before its hint appears, so the hint never points at a locked
// object.
void InstructionDataScriptCurrentEffects::ObserveEffect() {
    kit::Show(observeEffectI, false);
    if (MagneticCompassSelected* m = MagneticCompassSelected::instance.get()) SetClickable(m->Object(), true);
    kit::Show(mCompassSelectedI, true);
}

void InstructionDataScriptCurrentEffects::ObserveCompassEffect() {
    kit::Show(obserMCompassEI, false);
    if (LiquidConductionOfElectricity* l = LiquidConductionOfElectricity::instance.get())
        SetInteractable(l->infoB.get(), true);
    kit::Show(infoClickI, true);
}

// This and EnableElectrodeCkt show the same electrode hint; the flag each sets is what tells the
// two occasions apart.
void InstructionDataScriptCurrentEffects::EnableCktInst() {
    isCktEnable_One = true;
    kit::Show(electrodeI, true);
}

void InstructionDataScriptCurrentEffects::EnableElectrodeCkt() {
    isCktEnable_Two = true;
    kit::Show(electrodeI, true);
}

// Nothing locked by InstructionClick is unlocked here: leaving relies on the reload to restore the
// controls.
void InstructionDataScriptCurrentEffects::ExtiInstructionMode() {
    if (UIManagerChemicalEffectCurrent* ui = UIManagerChemicalEffectCurrent::instance.get()) ui->ResetSceneLoad();
}

}  // namespace ChemicalEffectCurrent
