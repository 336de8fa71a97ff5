/*
 * Leads a first visit through the bench as a chain of stages, with the controls locked at the
 * outset. Each step method returns unless the chain stands at its stage; otherwise it hides the
 * old hint, frees or locks controls, shows the next hint and moves the stage on. The path is
 * straight except around the piston, where a press that misses the wanted pressure sends the
 * student to another force and then back to the press. Reports that come early or twice therefore
 * change nothing.
 */
#include "experiments/physics/hydraulic_lift/Tour.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/hydraulic_lift/CameraSwitch.h"
#include "experiments/physics/hydraulic_lift/Lift.h"

namespace HydraulicLift {

namespace {
using kit::Show;
// Gives null both for a missing object and for one that carries no button.
engine::Button* ButtonOn(const engine::GameObject* go) { return go ? go->GetComponent<engine::Button>() : nullptr; }
engine::Slider* AreaSlider() {
    HydraulicLift* l = HydraulicLift::Get();
    return l ? l->cylinderArea.get() : nullptr;
}

// The chain's places, in the order the hints come.
enum Stage { kObjective = 1, kCross, kBasement, kVan, kArea, kPress, kForce200, kObserve, kGaugeButton, kDrag, kDone };
}  // namespace

void InstructionDataScriptHydraulicLift::ReloadBench() {
    // The bench's own reset is preferred; the guide's general reload serves only when there is no
    // UI manager.
    if (auto* ui = UIManager::Get())
        ui->ResetScene();
    else
        FirstVisitGuide::ReloadBench();
}

void InstructionDataScriptHydraulicLift::LockLab() {
    // The chain later frees the cross and basement views, the van, the area slider, the press, the
    // 200 N force, the gauge button and the reset. The other controls locked here are not freed by
    // any of its steps.
    if (UIManager* ui = UIManager::Get()) {
        Usable(ui->resetButton.get(), false);
        Usable(ButtonOn(ui->backButton.get()), false);
        for (engine::Button* b : {ui->force150B.get(), ui->force200B.get(), ui->force250B.get()}) Usable(b, false);
    }
    if (CameraSwitch* v = CameraSwitch::Get())
        for (engine::GameObject* go : {v->camAboveFloorB.get(), v->camBelowFloorB.get(), v->camCrossViewB.get()})
            Usable(ButtonOn(go), false);
    if (VehicleSelection* v = VehicleSelection::Get()) {
        Usable(v->carButton.get(), false);
        Usable(v->vanButton.get(), false);
    }
    Usable(pressButton.get(), false);
    Usable(pressureGuageButton.get(), false);
    // The area slider waits for its hint too: moved earlier it would take the chain past its place.
    Usable(AreaSlider(), false);
}

void InstructionDataScriptHydraulicLift::ObjectiveNextClick() {
    Show(objectivePanel, false);  // outside the tour the button only closes the objective
    if (!At(kObjective)) return;
    if (CameraSwitch* v = CameraSwitch::Get()) Usable(ButtonOn(v->camCrossViewB.get()), true);
    Show(crossViewClickI, true);
    MoveTo(kCross);
}

void InstructionDataScriptHydraulicLift::CrossShown() {
    if (!At(kCross)) return;
    Show(crossViewClickI, false);
    Show(basementClickI, true);
    if (CameraSwitch* v = CameraSwitch::Get()) {
        // The view just used is locked again, so the basement button is the one view the student
        // can choose next.
        Usable(ButtonOn(v->camCrossViewB.get()), false);
        Usable(ButtonOn(v->camBelowFloorB.get()), true);
    }
    MoveTo(kBasement);
}

void InstructionDataScriptHydraulicLift::BasementShown() {
    if (!At(kBasement)) return;
    Show(basementClickI, false);
    if (CameraSwitch* v = CameraSwitch::Get()) Usable(ButtonOn(v->camBelowFloorB.get()), false);
    // The slider stays locked until the van is chosen, because the area stage comes after it.
    Usable(AreaSlider(), false);
    Show(vehicaleTypeI, true);
    if (VehicleSelection* v = VehicleSelection::Get()) Usable(v->vanButton.get(), true);
    MoveTo(kVan);
}

void InstructionDataScriptHydraulicLift::VanChosen() {
    if (!At(kVan)) return;
    Show(vehicaleTypeI, false);
    if (VehicleSelection* v = VehicleSelection::Get()) Usable(v->vanButton.get(), false);
    Usable(AreaSlider(), true);
    Show(changeCylRadiusI, true);
    MoveTo(kArea);
}

void InstructionDataScriptHydraulicLift::MediumAreaChosen() {
    if (!At(kArea)) return;
    if (engine::Slider* s = AreaSlider()) {
        // Pins the slider to the value 1 without calling its change listeners, then locks it, so
        // the area cannot change during the presses.
        s->SetValueWithoutNotify(1);
        s->interactable = false;
    }
    Show(changeCylRadiusI, false);
    Show(pressHereFirstI, true);
    Usable(pressButton.get(), true);
    MoveTo(kPress);
}

void InstructionDataScriptHydraulicLift::ForceWorkedOut() {
    // A new force (or area) asks for a press; before the chain reaches the presses (the lift's own
    // first frame) it changes nothing, so the hints keep their order.
    if (!At(kPress) && !At(kForce200)) return;
    Show(forceTwoClick, false);
    // The forces are locked while a press is awaited; a press that misses the pressure frees the
    // 200 N one again.
    if (UIManager* ui = UIManager::Get())
        for (engine::Button* b : {ui->force150B.get(), ui->force200B.get(), ui->force250B.get()}) Usable(b, false);
    Show(pressHereFirstI, true);
    Usable(pressButton.get(), true);
    MoveTo(kPress);
}

// True also on the second round, after the new force has brought the chain back to the press
// stage.
bool InstructionDataScriptHydraulicLift::WantsPress() const { return At(kPress); }

void InstructionDataScriptHydraulicLift::PistonPressed(float pressureAtP2) {
    if (!At(kPress)) return;
    Show(pressHereFirstI, false);
    // Locked at once, so one force gets one press; the button comes back when a new force is
    // worked out.
    Usable(pressButton.get(), false);
    // The comparison is exact: a pressure of 100 goes on to the observation, while 75, for
    // example, asks for 200 N. After that choice the force report returns the chain to the press
    // stage, and this test runs again.
    if (pressureAtP2 == 100) {
        engine::Log::Info("pressure at piston 2 " + std::to_string(pressureAtP2));
        Show(observePressureGuageI, true);
        MoveTo(kObserve);
        return;
    }
    if (UIManager* ui = UIManager::Get()) Usable(ui->force200B.get(), true);
    Show(forceTwoClick, true);
    MoveTo(kForce200);
}

void InstructionDataScriptHydraulicLift::ObserveVehicleLift() {
    if (!At(kObserve)) return;
    Show(observePressureGuageI, false);
    Show(pressureGuageClickI, true);
    // The gauge button is freed only once the student has confirmed the observation, and it is
    // locked again when the gauge is shown.
    Usable(pressureGuageButton.get(), true);
    MoveTo(kGaugeButton);
}

void InstructionDataScriptHydraulicLift::GaugeShown() {
    if (!At(kGaugeButton)) return;
    Show(pressureGuageClickI, false);
    Usable(pressureGuageButton.get(), false);
    Show(dragPressureGuageI, true);
    MoveTo(kDrag);
}

void InstructionDataScriptHydraulicLift::GaugeDragged() {
    if (!At(kDrag)) return;
    Show(dragPressureGuageI, false);
    // The reset comes back only at the end, so the student cannot restart the bench halfway
    // through the chain with it.
    if (UIManager* ui = UIManager::Get()) Usable(ui->resetButton.get(), true);
    Show(instructionDoneMI, true);
    MoveTo(kDone);
}

void InstructionDataScriptHydraulicLift::MovePressureGauge() {
    if (!At(kDrag)) return;
    PressureGuageMove* g = PressureGuageMove::Get();
    if (g) g->DragStep(0);
    // The local position is copied as it stands, so the marker's coordinates must be meant for the
    // gauge's own parent.
    if (g && pressureGuageMovePos) g->transform()->localPosition = pressureGuageMovePos->transform()->localPosition;
}

}  // namespace HydraulicLift
