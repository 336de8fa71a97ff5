/*
 * Runs the bench's buttons: the laser's two settings, the measure mode with its two tools, the
 * target's poses and the labels. The toggles flip their flag first and then act on the new value,
 * so code that wants a tool or mode off sets the flag to true and calls the toggle. In the guided
 * mode a handler also hides its own hint, locks its button and opens the next step, which makes
 * the order of presses matter. The laser, views, tour and media are shared instances looked up at
 * each use.
 */
#include "experiments/physics/bending_of_light/Panel.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/common/WayBack.h"
#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/bending_of_light/Beam.h"
#include "experiments/physics/bending_of_light/CameraSwitchBendingOfLight.h"
#include "experiments/physics/bending_of_light/InstructionDataScriptBendingOfLight.h"
#include "experiments/physics/bending_of_light/Laser.h"
#include "experiments/physics/bending_of_light/ProtractorDrag.h"

namespace BendingOfLight {

namespace {
LaserRotation* Laser() { return LaserRotation::instance.get(); }
CameraSwitchBendingOfLight* Views() { return CameraSwitchBendingOfLight::instance.get(); }
InstructionDataScriptBendingOfLight* Tour() { return InstructionDataScriptBendingOfLight::instance.get(); }
MediumChange* Media() { return MediumChange::instance.get(); }
// False when there is no tour, so code behind this test can use Tour() without a null check of its
// own.
bool Guided() { return Tour() && Tour()->isInstructionClick; }
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
void Tint(const engine::Ref<engine::Button>& b, engine::Color c) {
    if (!b) return;
    if (auto* image = b->GetComponent<engine::Image>()) image->color = c;
}
const engine::Color kWhite{1, 1, 1, 1}, kOrange{1, 0.64f, 0, 1};
}  // namespace

void UIManagerBendingOfLight::Awake() { Thin::Awake(); }

void UIManagerBendingOfLight::Start() {
    engine::Time::timeScale = 1;
    isLaserInRarer = true;
    Tint(laserInRarerB, greyColor);
    Tint(laserInDensarB, kWhite);
    // Glass belongs to the first setting and oil to the second, so these two buttons trade places
    // in LaserInRarerM and LaseInDensarM.
    kit::Show(vegetableOilB, false);
    kit::Show(glassB, true);
}

void UIManagerBendingOfLight::ColourMediumButtons(engine::Button* chosen, engine::Button* alsoChosen) {
    for (auto* b : {&glassB, &waterB, &hotWaterB, &vegetableOilB, &withoutMediumB}) {
        if (!*b) continue;
        // Empty references were skipped above, so a null alsoChosen matches no button.
        const bool on = b->get() == chosen || b->get() == alsoChosen;
        Tint(*b, on ? kOrange : kWhite);
    }
}

void UIManagerBendingOfLight::ZeroAngles() {
    auto* laser = Laser();
    if (laser) laser->ResetLaserRotation();
    if (auto* a = AngleCalculations::instance.get()) {
        a->anglerefraction1Case = 0;
        a->anglerefraction2Case = 0;
    }
    if (laser) laser->ClearArcs();
}

// Whatever the entering half locks or hides has to be restored in the leaving half. A control
// added to one needs its counterpart in the other, or it stays locked after measuring.
void UIManagerBendingOfLight::MeasureToggle() {
    isMeasure = !isMeasure;
    auto* laser = Laser();
    auto* views = Views();
    if (isMeasure) {
        if (isLaserInRarer) kit::ReportStep(kMeasureMode);
        if (views) kit::Show(views->camButtonC, false);
        kit::Show(measureExitB, true);
        kit::Show(measurePlane, true);
        if (laser) laser->ResetLaserRotation();
        if (views) {
            views->CameraTopView();
            for (auto* b : {&views->frontButton, &views->leftButton, &views->rightButton}) Interactable(*b, false);
            kit::Show(views->angleWorldUI, false);
            kit::Show(views->normalLine, false);
        }
        Interactable(resetSceneButton, false);
        Interactable(instructionB, false);
        kit::Show(pAndsContainer, true);
        kit::Show(blockWidth, isLaserInRarer);
        Interactable(withoutMediumB, false);
        if (Guided()) {
            Interactable(measureB, false);
            Interactable(protractorB, false);
            Interactable(scaleB, false);
            ShowHint(Tour()->meassureModeI, false);
            ShowHint(Tour()->dragLaserObjectI, true);
            // With count at 2 the call below places marker 2 and raises count to 3, which is one
            // of the values that hands the guided student on to dragging the laser.
            count = 2;
            ChangeTargetPosition();
        }
        return;
    }
    kit::ReportStep(kLeaveMeasure);
    if (laser) laser->SubmitClick();
    if (views) kit::Show(views->camButtonC, true);
    if (laser) laser->SetDraggable(true);
    kit::Show(measurePlane, false);
    kit::Show(measureExitB, false);
    if (laser) laser->ResetLaserRotation();
    // Leaving the mode does not free these buttons while the guided mode runs, since the tour
    // opens controls step by step. The instruction button comes back either way.
    const bool free = !Guided();
    if (views)
        for (auto* b : {&views->frontButton, &views->leftButton, &views->rightButton}) Interactable(*b, free);
    Interactable(resetSceneButton, free);
    Interactable(instructionB, true);
    kit::Show(pAndsContainer, false);
    if (views) {
        kit::Show(views->angleWorldUI, true);
        kit::Show(views->normalLine, true);
    }
    kit::Show(blockWidth, false);
    Interactable(withoutMediumB, free);
    // Setting each flag to true makes its toggle take the putting-away branch, whether or not the
    // tool was out. After both calls isAngleMeasuring is false: the first may leave it true for
    // the scale, the second clears it.
    isProtractorEnabled = true;
    ProtractorToggle();
    isScaleEnabled = true;
    ScaleToggle();
    if (laser) {
        kit::Show(laser->angleMeasure, false);
        laser->HideAngleLabels();
        laser->ClearArcs();
    }
}

void UIManagerBendingOfLight::ChangeTargetPosition() {
    kit::ReportStep(kSetTarget);
    // The size test covers a marker list shorter than totalTarget; count still advances then,
    // without moving the target.
    if (count < totalTarget && count >= 0 && count < static_cast<int>(targetPositions.size()) && target &&
        targetPositions[count]) {
        engine::Transform* marker = targetPositions[count]->transform();
        target->transform()->SetPosition(marker->position());
        target->transform()->SetRotation(marker->rotation());
    }
    // With totalTarget at 7, the press at count 6 places marker 6, then 7 wraps to 1. The wrap
    // skips marker 0.
    if (count < totalTarget) ++count;
    if (count == totalTarget) {
        // A count of 3 or 4 here means marker 2 or 3 was the one just due, and the guided mode now
        // wants the laser turned before the target moves again.
        count = 1;
    } else if ((count == 3 || count == 4) && Guided()) {
        if (Tour()->laserCol) Tour()->laserCol->set_enabled(true);
        ShowHint(Tour()->setTargetPositionI, false);
        Interactable(setTargetButton, false);
        ShowHint(Tour()->dragLaserObjectI, true);
    }
}

void UIManagerBendingOfLight::ProtractorToggle() {
    isProtractorEnabled = !isProtractorEnabled;
    auto* laser = Laser();
    if (isProtractorEnabled) {
        // Both tools share this flag. Either one raises it, and putting one away copies the
        // other's state, so closing the protractor with the scale still out leaves it true.
        if (laser) laser->isAngleMeasuring = true;
        kit::Show(protractor, true);
        Tint(protractorB, {0.25f, 0.25f, 0.25f, 0.5f});
        ProtractorToStart();
        kit::ReportStep(kTakeProtractor);
        if (Guided()) {
            Interactable(protractorB, false);
            LockProtractorButtons();
            ShowHint(Tour()->protractorI, false);
            ShowHint(Tour()->measureAngleValuesI, true);
            // Dragging comes later in the guided order: ProtractorDrag::PresetTurned switches its
            // collider on once the turning step is done.
            if (protractor)
                if (auto* c = protractor->GetComponent<engine::Collider>()) c->set_enabled(false);
        }
        return;
    }
    if (laser) laser->isAngleMeasuring = isScaleEnabled;
    kit::Show(protractor, false);
    Tint(protractorB, {0.25f, 0.25f, 0.25f, 0});
}

void UIManagerBendingOfLight::ScaleToggle() {
    isScaleEnabled = !isScaleEnabled;
    auto* laser = Laser();
    if (isScaleEnabled) {
        if (laser) laser->isAngleMeasuring = true;
        kit::Show(scale, true);
        Tint(scaleB, {0.25f, 0.25f, 0.25f, 0.5f});
        kit::ReportStep(kTakeScale);
        if (Guided()) {
            ShowHint(Tour()->scaleToggleI, false);
            Interactable(scaleB, false);
            ShowHint(Tour()->measureLaterShiftI, true);
            if (scale)
                if (auto* c = scale->GetComponentInChildren<engine::Collider>(true)) c->set_enabled(false);
        }
        return;
    }
    if (laser) laser->isAngleMeasuring = isProtractorEnabled;
    kit::Show(scale, false);
    Tint(scaleB, {0.25f, 0.25f, 0.25f, 0});
}

void UIManagerBendingOfLight::SetTargetPositionLeft() {
    if (!target) return;
    engine::Transform* t = target->transform();
    // The step scales with frame time: at speed 2 and a frame of 0.02 s it is 0.04. The limit is
    // tested before the move, so the last step may end slightly past it.
    if (t->position().x > -0.5f) t->Translate(engine::Vector3::left() * speed * engine::Time::deltaTime, true);
}

void UIManagerBendingOfLight::SetTargetPositionRight() {
    if (!target) return;
    engine::Transform* t = target->transform();
    if (t->position().x < 0.5f) t->Translate(engine::Vector3::right() * speed * engine::Time::deltaTime, true);
}

// Forces the leaving half of MeasureToggle even when measuring was off, so a change of setting
// also puts the tools away, clears the arcs and reports kLeaveMeasure.
void UIManagerBendingOfLight::LeaveMeasureMode() {
    isMeasure = true;
    MeasureToggle();
}

void UIManagerBendingOfLight::LaserInRarerM() {
    kit::Show(glassB, true);
    kit::Show(vegetableOilB, false);
    ZeroAngles();
    isLaserInRarer = true;
    Tint(laserInRarerB, greyColor);
    Tint(laserInDensarB, kWhite);
    auto* media = Media();
    if (media) media->MediumSelected();
    if (auto* beam = BendingOfLight::instance.get()) kit::Show(beam->criticalAngleButton, false);
    // isGlassSelected serves both settings: here it stands for glass, in LaseInDensarM for cooking
    // oil. The index therefore has to be replaced at each switch, or the beam would keep the other
    // medium's value.
    if (media && media->isGlassSelected) media->refractiveIndex = media->rIndexGlass;
    LeaveMeasureMode();
    if (Guided() && Tour()->isLastInstruction) {
        Interactable(laserInDensarB, false);
        ShowHint(Tour()->laserInRarerI, false);
        Interactable(measureB, true);
        // MeasureToggle shows and hides this button but does not unlock it, so it appears locked
        // when the guided student starts measuring.
        Interactable(measureExitB, false);
        ShowHint(Tour()->meassureModeI, true);
    }
    // With boiled water already chosen the guidance skips the choice and goes on to the labels.
    // The same step is saved as the place to resume.
    const bool boiling = media && media->isWaterBoiledSelected;
    kit::JumpToStep(boiling ? kShowLabels : kChooseWater);
    kit::SaveResumeStep(boiling ? kShowLabels : kChooseWater, false);
}

void UIManagerBendingOfLight::LaseInDensarM() {
    kit::Show(glassB, false);
    kit::Show(vegetableOilB, true);
    ZeroAngles();
    isLaserInRarer = false;
    Tint(laserInDensarB, greyColor);
    Tint(laserInRarerB, kWhite);
    auto* media = Media();
    if (media) media->MediumSelected();
    if (media && media->isGlassSelected) media->refractiveIndex = media->rIndexCookingOil;
    // The hint must be on screen, so pressing this button at another point of the tour changes the
    // setting without moving the tour on.
    if (Guided() && Tour()->isObjectiveClick && kit::Shown(Tour()->clickDensarToRareI)) {
        Interactable(laserInDensarB, true);
        ShowHint(Tour()->clickDensarToRareI, false);
        if (media) media->GlassSelected();
        ShowHint(Tour()->setTargetPositionI, true);
        Interactable(setTargetButton, true);
    }
    LeaveMeasureMode();
    // Read after the guided branch, because GlassSelected there acts on the medium choice this
    // depends on.
    const bool oil = media && media->isGlassSelected;
    kit::JumpToStep(oil ? kTurnLaserInTank : kChooseOil);
    kit::SaveResumeStep(oil ? kTurnLaserInTank : kChooseOil, false);
}

void UIManagerBendingOfLight::IncidentAngleShow() {
    if (auto* laser = Laser())
        kit::SetText(iAngleTextUp.get(), kit::FormatNumber(laser->incidentAngle, "F2"));
}

void UIManagerBendingOfLight::ResestScene() {
    engine::Time::timeScale = 1;
    ZeroAngles();
    if (auto* views = Views()) {
        views->CameraTopView();
        views->SetTopZoom(views->camStartValue);
    }
    auto* angles = AngleCalculations::instance.get();
    if (angles) {
        kit::Show(angles->laserBeamOriginal, true);
        kit::Show(angles->exitCriticalAngleB, false);
        angles->HideCriticalPictures();
        angles->criticalViewOpen = false;
    }
    if (auto* laser = Laser()) {
        laser->SetDraggable(true);
        laser->HideAngleLabels();
        laser->SubmitClick();
    }
    // Going through HideLabel keeps the two label flags and the show and hide buttons in agreement
    // with the hidden labels.
    HideLabel();
}

void UIManagerBendingOfLight::ShowLabel() {
    isShowLableSelected = true;
    isHideLabelSelected = false;
    kit::Show(objectLabel, true);
    kit::Show(leserLabel, true);
    kit::Show(targetLabel, true);
    kit::Show(showLabelB, false);
    kit::Show(hideLabelB, true);
    auto* views = Views();
    // The tour advances just when its own hint is showing in the top view; otherwise the press
    // simply shows the labels. Zoom and orbit are then fixed for the next step.
    if (Guided() && views && views->topviewSelected && Tour()->isObjectiveClick && kit::Shown(Tour()->showLabelsI)) {
        if (auto* cam = views->MainCamera()) cam->orthographicSize = 1.75f;
        views->SetOrbit(false);
        ShowHint(Tour()->showLabelsI, false);
        Interactable(showLabelB, false);
        ShowHint(Tour()->hideLabelsI, true);
        Interactable(hideLabelB, true);
    }
    kit::ReportStep(kShowLabels);
}

void UIManagerBendingOfLight::HideLabel() {
    isShowLableSelected = false;
    isHideLabelSelected = true;
    kit::Show(objectLabel, false);
    kit::Show(leserLabel, false);
    kit::Show(targetLabel, false);
    kit::Show(showLabelB, true);
    kit::Show(hideLabelB, false);
    auto* views = Views();
    // Second half of the label step: it closes the hide button and opens the target button, which
    // leads to ChangeTargetPosition.
    if (Guided() && views && views->topviewSelected && Tour()->isObjectiveClick && kit::Shown(Tour()->hideLabelsI)) {
        ShowHint(Tour()->hideLabelsI, false);
        Interactable(hideLabelB, false);
        ShowHint(Tour()->setTargetPositionI, true);
        Interactable(setTargetButton, true);
    }
}

void UIManagerBendingOfLight::Back() {
    if (auto* views = Views()) views->CameraFrontView();
    kit::TakeTheWayBack(kModule);
}

// ---- hover pictures ----

void InfoHover::OnPointerEnter(engine::PointerEventData&) { kit::Show(info, true); }
void InfoHover::OnPointerExit(engine::PointerEventData&) { kit::Show(info, false); }
// A button disabled under the pointer may get no exit event, which would leave its picture up.
void InfoHover::OnDisable() { kit::Show(info, false); }

}  // namespace BendingOfLight

namespace BendingOfLight {

void UIManagerBendingOfLight::ProtractorToStart() {
    auto* drag = ProtractorDrag::instance.get();
    if (!drag) return;
    kit::Show(drag->normalLine, false);
    // Starting from 0 and turning once gives the same first preset each time, whatever count the
    // last use left behind.
    drag->protCount = 0;
    drag->ProtractorRotClockWise();
}

// Counterpart of ProtractorDrag::ScaleSwitched, which unlocks the turn button after the printing
// has been switched.
void UIManagerBendingOfLight::LockProtractorButtons() {
    if (auto* drag = ProtractorDrag::instance.get()) {
        Interactable(drag->protNumberB, false);
        Interactable(drag->protRotB, false);
    }
}

}  // namespace BendingOfLight
