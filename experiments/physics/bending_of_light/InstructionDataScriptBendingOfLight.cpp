/*
 * Leads the student through the guided mode one hint at a time. InstructionButtonClick brings the
 * bench to a fixed starting state and locks its controls; from then on a step hides its hint,
 * unlocks what the next one needs and shows that hint. Some methods carry out a step for the
 * student, while EmergentRayOnTarget, ReflectedRayOnTarget, WaterChosen and the camera views
 * answer the student's own action. Those check which hint is showing, so the hints' visibility,
 * together with a few flags, is the record of progress. Leaving the mode reloads the scene.
 */
#include "experiments/physics/bending_of_light/InstructionDataScriptBendingOfLight.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/LeanTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/lesson/LessonPanel.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "experiments/physics/bending_of_light/Beam.h"
#include "experiments/physics/bending_of_light/CameraSwitchBendingOfLight.h"
#include "experiments/physics/bending_of_light/Laser.h"
#include "experiments/physics/bending_of_light/Optics.h"
#include "experiments/physics/bending_of_light/Panel.h"
#include "experiments/physics/bending_of_light/ProtractorDrag.h"

namespace BendingOfLight {

using engine::Vector3;

// Kept outside the unnamed namespace because the camera views show and hide the guide's hints
// through it too.
void ShowHint(const engine::Ref<engine::GameObject>& hint, bool on) { kit::Show(hint, on); }

namespace {
// These accessors return null while the scene has no such object, so each step tests the result
// and skips that part of its work.
UIManagerBendingOfLight* Panel() { return UIManagerBendingOfLight::instance.get(); }
CameraSwitchBendingOfLight* Views() { return CameraSwitchBendingOfLight::instance.get(); }
LaserRotation* Laser() { return LaserRotation::instance.get(); }
MediumChange* Media() { return MediumChange::instance.get(); }
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
void Interactable(const engine::Ref<engine::InputField>& f, bool on) {
    if (f) f->interactable = on;
}
// Serves members held as plain objects, such as the critical-angle button. The button must sit on
// the object itself; otherwise nothing happens.
void Interactable(const engine::Ref<engine::GameObject>& go, bool on) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->interactable = on;
}
}  // namespace

bool InstructionDataScriptBendingOfLight::On() { return instance && instance->isInstructionClick; }

void InstructionDataScriptBendingOfLight::InstructionButtonClick() {
    if (isInstructionClick) return;  // a second press of the started mode changes nothing
    // The mode's hints lead alone; what the student does in it still moves the free guidance on.
    // Leaving reloads the bench, which gives the guidance back.
    kit::TourTakesTheLead();
    // Set before the bench is prepared, so the calls below already run as guided. CameraTopView
    // moves no hint yet, because isObjectiveClick is still false.
    isInstructionClick = true;
    kit::Show(instructionButton, false);
    kit::Show(exitInstructionModeI, true);
    kit::Show(instructionModeImage, true);
    if (postProcessing && instructionMode)
        if (auto* v = postProcessing->GetComponent<engine::PostProcessVolume>()) v->set_profile(instructionMode);
    kit::Show(objectivePanel, true);
    if (objectiveTransform)
        engine::LeanTween::move(objectiveTransform.get(), Vector3(objectiveShownAt.x, objectiveShownAt.y, 0), 1);

    auto* ui = Panel();
    auto* views = Views();
    auto* laser = Laser();
    if (ui) {
        for (auto* b : {&ui->resetSceneButton, &ui->showLabelB, &ui->hideLabelB, &ui->setTargetButton, &ui->waterB,
                        &ui->glassB, &ui->hotWaterB, &ui->withoutMediumB, &ui->vegetableOilB, &ui->laserInRarerB,
                        &ui->laserInDensarB})
            Interactable(*b, false);
    }
    if (views)
        for (auto* b : {&views->frontButton, &views->leftButton, &views->topButton, &views->rightButton})
            Interactable(*b, false);
    // With its collider off the laser cannot be grabbed before the guide reaches its drag step.
    if (laserCol) laserCol->set_enabled(false);

    // The reset comes first and the choices after it: glass, top view, laser on the rarer side. In
    // the other order the reset could undo them, and the later steps count on this arrangement.
    if (ui) ui->ResestScene();
    // The scale from its starting place, in its move mode, whatever the student did with it before.
    if (auto* scale = ScaleMoveRotation::instance.get()) {
        scale->ResetScaleRotAndMove();
        scale->ScaleMove();
    }
    if (auto* media = Media()) media->GlassSelected();
    if (views) views->CameraTopView();
    if (ui) ui->isLaserInRarer = true;
    // Holds back zoom and pan in the camera's LateUpdate until DragLaserInstruction or a laser
    // step sets the flag again.
    if (laser) laser->isLaserRotating = false;
    if (ui) {
        ui->LaserInRarerM();
        // The count is set ahead of ChangeTargetPosition, which takes no argument;
        // SetTargetInstruction keeps the same order.
        ui->count = 0;
        ui->ChangeTargetPosition();
        ui->HideLabel();
        // Locked after the calls above, so that nothing they do to the buttons leaves these two
        // usable.
        Interactable(ui->showLabelB, false);
        Interactable(ui->measureB, false);
    }
    // Switched off a second time because CameraTopView has asked for a draggable laser in between.
    if (laserCol) laserCol->set_enabled(false);
    if (views) {
        Interactable(views->cameraZoomIn, false);
        Interactable(views->cameraZoomOut, false);
        if (views->cameraZoomInOutSlider) views->cameraZoomInOutSlider->interactable = false;
    }
    if (auto* angles = AngleCalculations::instance.get()) Interactable(angles->exitCriticalAngleB, false);
    if (auto* beam = BendingOfLight::instance.get()) Interactable(beam->criticalAngleButton, false);
}

// Works once, and only in the started mode. The flag it sets also opens the top-view step in
// CameraTopView and the answer in EmergentRayOnTarget; without it both ignore the student.
void InstructionDataScriptBendingOfLight::ObjectiveNextClick() {
    if (!isInstructionClick || isObjectiveClick) return;
    isObjectiveClick = true;
    kit::Show(objectivePanel, false);
    if (auto* views = Views()) Interactable(views->leftButton, true);
    ShowHint(cameraLeftClickI, true);
}

// The lesson panel is told before the load, as the load replaces the running scene. Loading the
// active scene by its own name drops the mode's flags, hints and locks together, so none of them
// has to be undone here.
void InstructionDataScriptBendingOfLight::ExitInstructionMode() {
    kit::LessonPanel::OpenNextOnBench();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

// Changes the view just as the view's own button would. The hint is moved on inside
// CameraLeftView, which looks for it on screen, so both ways end in the same state;
// ClickTopInstruction works the same way.
void InstructionDataScriptBendingOfLight::ClickLeftInstruction() {
    if (auto* views = Views()) views->CameraLeftView();
}

void InstructionDataScriptBendingOfLight::ClickTopInstruction() {
    if (auto* views = Views()) views->CameraTopView();
}

// The starting zoom is restored first, so the labels appear with the bench at its usual size.
void InstructionDataScriptBendingOfLight::ShowLabelInstruction() {
    if (auto* views = Views()) views->SetTopZoom(views->camStartValue);
    if (auto* ui = Panel()) ui->ShowLabel();
}

void InstructionDataScriptBendingOfLight::HideLabelInstruction() {
    if (auto* ui = Panel()) ui->HideLabel();
}

// The target's place depends on the side the laser is on: 2 for the rarer side, 3 for the denser.
void InstructionDataScriptBendingOfLight::SetTargetInstruction() {
    auto* ui = Panel();
    if (!ui) return;
    ui->count = ui->isLaserInRarer ? 2 : 3;
    ui->ChangeTargetPosition();
}

// Does the student's drag for them: the laser takes a marker's pose and the beam is drawn at once
// instead of on the next physics step. What follows depends on the side and the mode: the
// protractor when measuring, the zoom hint otherwise, and the reflected angle when the laser is in
// the denser medium.
void InstructionDataScriptBendingOfLight::DragLaserInstruction() {
    auto* laser = Laser();
    auto* ui = Panel();
    auto* views = Views();
    if (!laser || !ui || !laser->laserObject) return;
    laser->isLaserRotating = true;
    if (views) kit::Show(views->cameraZoomContainer, true);
    if (laserCol) laserCol->set_enabled(false);
    ShowHint(dragLaserObjectI, false);
    engine::Transform* t = laser->laserObject->transform();
    // Copies local values, so the laser lands on the marker only if both share a parent or their
    // parents' transforms agree. A marker that is not set leaves the laser where it is.
    auto pose = [&](const engine::Ref<engine::GameObject>& marker) {
        if (!marker) return;
        t->localPosition = marker->transform()->localPosition;
        t->localRotation = marker->transform()->localRotation;
    };
    auto* beam = BendingOfLight::instance.get();
    if (ui->isLaserInRarer) {
        pose(laserObjectPos_rareM);
        if (ui->isMeasure) {
            Interactable(ui->protractorB, true);
            ShowHint(protractorI, true);
            // Marks the protractor step as given, which keeps EmergentRayOnTarget from giving it a
            // second time.
            if (beam) beam->isProtEnableInst = true;
        } else {
            ShowHint(cameraZoomInOutI, true);
            if (views) views->SetOrbit(true);
        }
        // Drawn after the laser has its new pose, so the beam starts from there and not from the
        // old place.
        if (beam) beam->InstructionLaserRare();
    } else {
        pose(laserObjectPos_densarM);
        if (beam) beam->InstructionLaserDenserMedium();
        ShowHint(observeIncidentAndReflectedAngleI, true);
    }
    // The hint turns the laser as a drag would, marks and all: its next card speaks of i and r.
    if (!ui->isMeasure) laser->ShowAngleMarks();
}

// Answers the student's own success with the laser. The drag hint must be showing, and both
// branches hide it, so further calls while the ray stays on the target do nothing. Outside the
// measure mode the zoom hint follows; in it, the protractor does.
void InstructionDataScriptBendingOfLight::EmergentRayOnTarget() {
    auto* laser = Laser();
    auto* ui = Panel();
    if (!laser || !ui || !isObjectiveClick || !laser->isLaserRotating || !kit::Shown(dragLaserObjectI)) return;
    if (!ui->isMeasure) {
        if (laserCol) laserCol->set_enabled(false);
        ShowHint(dragLaserObjectI, false);
        ShowHint(cameraZoomInOutI, true);
        if (auto* views = Views()) views->SetOrbit(false);
        return;
    }
    auto* beam = BendingOfLight::instance.get();
    // Either sign that the protractor is already in use ends the call, so its button and hint are
    // not brought up again.
    if (ui->isProtractorEnabled || (beam && beam->isProtEnableInst)) return;
    if (beam) beam->isProtEnableInst = true;
    if (laserCol) laserCol->set_enabled(false);
    ShowHint(dragLaserObjectI, false);
    Interactable(ui->protractorB, true);
    ShowHint(protractorI, true);
    // The entries stay locked until the panning step, when the student has had the protractor to
    // read the angles with.
    for (auto* f : {&laser->incidentText, &laser->refractedText, &laser->emergenceText, &laser->lateralShiftText})
        Interactable(*f, false);
}

// The counterpart for the reflected ray. isLastInstruction makes it run once and later sends
// WaterChosen to the critical-angle step. Clearing isLaserRotating also stops guided zoom and pan.
void InstructionDataScriptBendingOfLight::ReflectedRayOnTarget() {
    auto* laser = Laser();
    if (!laser || !laser->isLaserRotating || isLastInstruction || !kit::Shown(dragLaserObjectI)) return;
    engine::Log::Info("laset");
    laser->isLaserRotating = false;
    isLastInstruction = true;
    ShowHint(dragLaserObjectI, false);
    if (laserCol) laserCol->set_enabled(false);
    ShowHint(observeIncidentAndReflectedAngleI, true);
}

// The hint is not touched here: 1.25 lies below the 1.5 that the camera's LateUpdate waits for, so
// that method then takes the guide on to the angles.
void InstructionDataScriptBendingOfLight::CameraZoomInOut() {
    auto* views = Views();
    if (views) views->SetTopZoom(1.25f);
}

// isObserveAngleI tells the camera's LateUpdate that the zoom step is over, so a later zoom below
// 1.5 does not bring this hint back.
void InstructionDataScriptBendingOfLight::ObserveIncidentAndRefractedAngle() {
    isObserveAngleI = true;
    ShowHint(observeIncidentAndRefractedAngleI, false);
    if (auto* ui = Panel()) Interactable(ui->waterB, true);
    ShowHint(clickWaterI, true);
}

// Ignored unless the water hint is showing, so choosing water at another moment does not move the
// guide. With the laser on the rarer side the next step is the denser side; on the denser side,
// once the reflected ray has been reached, it is the critical angle.
void InstructionDataScriptBendingOfLight::WaterChosen() {
    if (!isInstructionClick || !kit::Shown(clickWaterI)) return;
    auto* ui = Panel();
    if (!ui) return;
    ShowHint(clickWaterI, false);
    Interactable(ui->waterB, false);
    if (ui->isLaserInRarer) {
        Interactable(ui->laserInDensarB, true);
        ShowHint(clickDensarToRareI, true);
    } else if (isLastInstruction) {
        if (auto* beam = BendingOfLight::instance.get()) Interactable(beam->criticalAngleButton, true);
        ShowHint(criticalAngleClickI, true);
    }
}

// Goes straight to the critical angle. The water button is unlocked too, but choosing water now
// moves no hint, since WaterChosen looks for the water hint and that one is not put up here.
void InstructionDataScriptBendingOfLight::ObserveIncidentAndReflectedAngle() {
    ShowHint(observeIncidentAndReflectedAngleI, false);
    auto* ui = Panel();
    if (ui) Interactable(ui->waterB, true);
    if (auto* views = Views()) views->CameraTopView();
    if (auto* beam = BendingOfLight::instance.get()) Interactable(beam->criticalAngleButton, true);
    ShowHint(criticalAngleClickI, true);
}

// Only chooses the medium; taking the hint down and opening the next step is the work of
// WaterChosen.
void InstructionDataScriptBendingOfLight::ClickWaterInstruction() {
    if (auto* media = Media()) media->WaterTankSelected();
}

void InstructionDataScriptBendingOfLight::LaserDensarInstruction() {
    if (auto* ui = Panel()) ui->LaseInDensarM();
}

// Opens the protractor's number button and keeps its turn button locked, so the student can take
// only the step the new hint names.
void InstructionDataScriptBendingOfLight::MeasureAngleValues() {
    ShowHint(measureAngleValuesI, false);
    ShowHint(protractorNumberI, true);
    ProtractorButtons(true, false);
}

// Ends as the student's first pan press does in the camera's LateUpdate: three angle entries open
// and the lateral shift still locked. Here the camera jumps to a prepared place instead of being
// dragged.
void InstructionDataScriptBendingOfLight::CameraPanning() {
    auto* views = Views();
    auto* laser = Laser();
    if (views && PanPose())
        if (auto* c = views->MainCamera()) c->transform()->localPosition = PanPose()->transform()->localPosition;
    ShowHint(camPanningI, false);
    ShowHint(enterAngleValuesI, true);
    if (laser) {
        for (auto* f : {&laser->incidentText, &laser->refractedText, &laser->emergenceText}) Interactable(*f, true);
        Interactable(laser->lateralShiftText, false);
    }
}

// The place belongs to the camera views, so without them, or with none set, this is null and the
// camera stays where it is.
engine::GameObject* InstructionDataScriptBendingOfLight::PanPose() const {
    auto* views = Views();
    return views ? views->cameraPanPos.get() : nullptr;
}

// Fills in the readings the student left empty and goes on to the scale. An entry that already has
// text is kept, right or wrong, and the entries are then locked.
void InstructionDataScriptBendingOfLight::EnterAngleValueClick() {
    auto* laser = Laser();
    auto* ui = Panel();
    // Ends guided panning: the camera's LateUpdate allows it only while this flag is set.
    isCamPanInst = false;
    if (auto* views = Views()) views->CameraTopView();
    if (ui) {
        // Forced on before the toggle, so the toggle starts from the same state however the
        // student left the protractor.
        ui->isProtractorEnabled = true;
        ui->ProtractorToggle();
    }
    if (!laser) return;
    // The entries take sizes without sign, whichever side of the normal the laser stands on.
    const float i = std::fabs(laser->incidentAngle);
    auto* angles = AngleCalculations::instance.get();
    const float r = angles ? std::fabs(angles->anglerefraction1Case) : 0.f;
    auto fill = [](const engine::Ref<engine::InputField>& f, const std::string& v) {
        if (f && EntryEmpty(f->text())) f->set_text(v);
    };
    fill(laser->incidentText, Whole(i));
    fill(laser->refractedText, Whole(r));
    // The emergent angle equals the incident one, because the slab's faces are parallel and there
    // is air on both sides. With glass of index 1.5 and i = 30 degrees, r is about 19.5 and the
    // ray leaves at 30 again.
    fill(laser->emergenceText, Whole(i));
    for (auto* f : {&laser->incidentText, &laser->refractedText, &laser->emergenceText, &laser->lateralShiftText})
        Interactable(*f, false);
    ShowHint(enterAngleValuesI, false);
    if (ui) Interactable(ui->scaleB, true);
    ShowHint(scaleToggleI, true);
}

// The scale's collider is enabled only now, so the scale answers to the pointer from this step on.
void InstructionDataScriptBendingOfLight::MeasureLateralShift() {
    ShowHint(measureLaterShiftI, false);
    if (auto* s = ScaleMoveRotation::instance.get())
        if (s->scaleRot)
            if (auto* c = s->scaleRot->GetComponent<engine::Collider>()) c->set_enabled(true);
    ShowHint(scaleMoveI, true);
}

// Copies the position alone and leaves the angle as it is, because turning the scale is a separate
// step with its own hint.
void InstructionDataScriptBendingOfLight::ScaleMove() {
    auto* s = ScaleMoveRotation::instance.get();
    if (s && s->scaleRot && s->scaleMovePos)
        s->scaleRot->transform()->localPosition = s->scaleMovePos->transform()->localPosition;
    ShowHint(scaleMoveI, false);
    ShowHint(scaleRotClickI, true);
}

// Sets only the angle, keeping the place given by ScaleMove or by the student. The lateral-shift
// entry, locked since the angles were entered, opens here because the scale is now in place to
// read it.
void InstructionDataScriptBendingOfLight::ScaleRotate() {
    auto* s = ScaleMoveRotation::instance.get();
    if (s && s->scaleRot && s->scaleRotatePos)
        s->scaleRot->transform()->SetLocalEulerAngles(s->scaleRotatePos->transform()->localEulerAngles());
    ShowHint(scaleRotateI, false);
    if (auto* laser = Laser()) Interactable(laser->lateralShiftText, true);
    ShowHint(enterLateralShiftI, true);
}

// Works the shift out from the slab's thickness and the two angles, which are passed with their
// signs, unlike the readings in EnterAngleValueClick. A missing angle calculation counts as r = 0,
// and without a laser the hint stays up. The student's own entry is kept; the field is then locked
// before the check.
void InstructionDataScriptBendingOfLight::EnterLateralShift() {
    auto* laser = Laser();
    if (!laser) return;
    auto* angles = AngleCalculations::instance.get();
    const float r = angles ? angles->anglerefraction1Case : 0.f;
    const float shift = LateralShift(laser->glassThickness, laser->incidentAngle, r);
    if (laser->lateralShiftText && EntryEmpty(laser->lateralShiftText->text()))
        laser->lateralShiftText->set_text(OneDecimal(shift));
    Interactable(laser->lateralShiftText, false);
    ShowHint(enterLateralShiftI, false);
    ShowHint(checkValuesI, true);
}

}  // namespace BendingOfLight

namespace BendingOfLight {

// Sets both buttons in one call, so a step cannot open one and forget the other;
// MeasureAngleValues passes true and false.
void InstructionDataScriptBendingOfLight::ProtractorButtons(bool number, bool turn) {
    if (auto* drag = ProtractorDrag::instance.get()) {
        Interactable(drag->protNumberB, number);
        Interactable(drag->protRotB, turn);
    }
}

// Leaves the placing to the protractor itself and changes no hint here.
void InstructionDataScriptBendingOfLight::ProtractorMove() {
    if (auto* drag = ProtractorDrag::instance.get()) drag->PlacedByGuide();
}

}  // namespace BendingOfLight
