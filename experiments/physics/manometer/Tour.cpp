/*
 * Leads a first visit through the lab as a chain of stages, with the controls locked at the start
 * and released as their turn comes. The lab's own code reports what has happened; a handler acts
 * on the report only at its own stage, then swaps the hints, changes which controls work and moves
 * the chain on. Pouring and boiling run on their own time, so their ends are remembered in flags
 * and taken up when the chain reaches them. The orbit camera's hooks at the end feed the zoom and
 * orbit lessons.
 */
#include "experiments/physics/manometer/Tour.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/manometer/Aids.h"
#include "experiments/physics/manometer/Can.h"
#include "experiments/physics/manometer/Gauge.h"
#include "experiments/physics/manometer/Liquid.h"
#include "experiments/physics/manometer/Views.h"

namespace manometer {

namespace {
using kit::FirstVisitGuide;
using kit::Show;
CameraSwitchManomater* Views() { return CameraSwitchManomater::Get(); }
MouseMovement* Cam() { return MouseMovement::instance.get(); }
void Orbit(bool on) {
    if (MouseMovement* c = Cam()) c->set_enabled(on);
}
void ZoomTo(float fov) {
    if (MouseMovement* c = Cam()) c->TourZoom(fov);
}
// Switches the knob's collider, so the knob stays in view but takes no press while it is off.
void BurnerKnob(bool on) {
    if (auto* b = BurnerSwitchOnOff::Get())
        if (b->burnerOnButton)
            if (auto* c = b->burnerOnButton->GetComponent<engine::Collider>()) c->set_enabled(on);
}
LiquidSelection* Liquids() { return LiquidSelection::Get(); }

// The chain's places, in the order the hints come.
enum Stage {
    // kPoured, kBoilEnd and kCrush put up no hint of their own: they wait for the water, the boil
    // and the crush. The chain runs in this order but for one return, from kGlycerine to kFunnel.
    kObjective = 1, kLeft, kFront, kZoom, kOrbit, kPipe, kBottle, kSeeThrough, kPoured, kOpaque, kBurner, kGlass,
    kCanClose, kTubeClose, kTubeLeft, kBoilEnd, kLift, kCrush, kLiquid, kFunnel, kGlycerine, kDone
};
}  // namespace

// The lab's own reset also puts the time scale back to 1 before it loads the scene.
void InstructionDataScriptManomater::ReloadBench() {
    if (auto* ui = UIManagerManometer::Get())
        ui->ResetScene();
    else
        FirstVisitGuide::ReloadBench();
}

void InstructionDataScriptManomater::CanCollider(bool on) {
    if (canCollider) canCollider->set_enabled(on);
}

// The can's set-up is shown first, since that also sets the front view and the camera's target;
// the locks follow. What is locked here stays so until a handler below releases it.
void InstructionDataScriptManomater::LockLab() {
    if (auto* s = PressureMeasureMediumSwitch::instance.get()) s->AirPressureMeasure();
    if (MouseMovement* c = Cam()) {
        if (c->cameraZoomInOutSlider) c->cameraZoomInOutSlider->interactable = false;
        Usable(c->cameraZoomInButton.get(), false);
        Usable(c->cameraZoomOutButton.get(), false);
    }
    if (auto* ui = UIManagerManometer::Get()) {
        Usable(ui->resetButton.get(), false);
        Usable(ui->backButton.get(), false);
    }
    if (CameraSwitchManomater* v = Views())
        for (engine::Button* b : {v->frontButton.get(), v->leftButton.get(), v->rightButton.get(), v->topButton.get()})
            Usable(b, false);
    Orbit(false);
    for (engine::Button* b : {utubeZoomButton.get(), uTubeConnectorButton.get(), uTubeZooOutButton.get(),
                              canZoomButton.get(), canZoomOutButton.get()})
        Usable(b, false);
    // Both set-up buttons are locked, so the student can't leave the can before CanCrushed
    // releases the liquid's button.
    if (auto* s = PressureMeasureMediumSwitch::instance.get()) {
        Usable(s->airPressureB.get(), false);
        Usable(s->liquidPressureB.get(), false);
    }
    CanCollider(false);
    BurnerKnob(false);
}

void InstructionDataScriptManomater::ObjectiveNextInstruction() {
    Show(objectivePanel, false);  // outside the tour the button only closes the objective
    if (!At(kObjective)) return;
    if (CameraSwitchManomater* v = Views()) Usable(v->leftButton.get(), true);
    Show(cameraLeftClickI, true);
    MoveTo(kLeft);
}

void InstructionDataScriptManomater::LeftViewShown() {
    if (!isInstructionClick) return;
    // Comes before the stage test, so a left view outside the lesson stills the camera too.
    Orbit(false);
    if (!At(kLeft)) return;
    Show(cameraLeftClickI, false);
    if (CameraSwitchManomater* v = Views()) {
        Usable(v->leftButton.get(), false);
        Usable(v->frontButton.get(), true);
    }
    Show(cameraFrontClickI, true);
    MoveTo(kFront);
}

void InstructionDataScriptManomater::FrontViewShown() {
    if (!isInstructionClick) return;
    MouseMovement* c = Cam();
    if (!At(kFront) || (c && c->isOrbit)) {
        // Every front view of the tour but the lesson's leaves the camera still.
        Orbit(false);
        return;
    }
    Show(cameraFrontClickI, false);
    if (CameraSwitchManomater* v = Views()) Usable(v->frontButton.get(), false);
    // The camera has to be enabled here, or the student could neither zoom nor orbit in the next
    // two lessons.
    Orbit(true);
    Show(cameraZoomInOutI, true);
    MoveTo(kZoom);
}

// Does the zoom for the student. The flag makes OrbitReleased ignore the mouse from then on, so
// the orbit lesson that follows ends through CameraOrbitInstruction. Should ZoomTo itself report a
// zoom, the second call to Zoomed finds the stage passed and does nothing.
void InstructionDataScriptManomater::CameraZoomInInstruction() {
    if (!At(kZoom)) return;
    isScrollInstruction = true;
    ZoomTo(60);
    Zoomed();
}

void InstructionDataScriptManomater::Zoomed() {
    if (!At(kZoom)) return;
    Show(cameraZoomInOutI, false);
    Show(cameraOrbitI, true);
    MoveTo(kOrbit);
}

void InstructionDataScriptManomater::CameraOrbitInstruction() { Orbited(); }

// Reached by the hint's own handler or by letting go after an orbit; the stage test lets just the
// first of them through.
void InstructionDataScriptManomater::Orbited() {
    if (!At(kOrbit)) return;
    Show(cameraOrbitI, false);
    MouseMovement* c = Cam();
    if (c) {
        c->isOrbit = true;
        c->isScrolling = false;
    }
    Usable(uTubeConnectorButton.get(), true);
    Show(tubeConnectI, true);
    // The stage moves on before the front view is asked for, so a report of that view can't be
    // taken for the camera lesson's.
    MoveTo(kPipe);
    if (CameraSwitchManomater* v = Views()) v->FrontCameraView();
    Orbit(false);
    ZoomTo(70);
}

void InstructionDataScriptManomater::PipeJoined() {
    if (!At(kPipe)) return;
    Orbit(false);
    Usable(uTubeConnectorButton.get(), false);
    Show(tubeConnectI, false);
    Show(waterDropI, true);
    MoveTo(kBottle);
}

void InstructionDataScriptManomater::BottleLifted() {
    if (!At(kBottle)) return;
    Show(waterDropI, false);
    // The can takes presses only while a hint asks for one. The bottle goes on pouring meanwhile.
    CanCollider(true);
    Show(canTransparentI, true);
    MoveTo(kSeeThrough);
}

// Counts a press only if it left the can in the state the hint asks for. After a press that
// doesn't count the collider stays on, so the student can press again.
void InstructionDataScriptManomater::CanPressed(bool nowSeeThrough) {
    if (At(kSeeThrough) && nowSeeThrough) {
        CanCollider(false);
        Show(canTransparentI, false);
        // Must come before the call below, because WaterPoured goes on only from kPoured.
        MoveTo(kPoured);
        // The water may have finished while the hint waited for the press.
        if (poured_) WaterPoured();
    } else if (At(kOpaque) && !nowSeeThrough) {
        CanCollider(false);
        Show(canTextureI, false);
        BurnerKnob(true);
        // The burner is the next thing to do: its hint comes with its knob.
        Show(burnerOnI, true);
        MoveTo(kBurner);
    }
}

void InstructionDataScriptManomater::WaterPoured() {
    // Noted before the stage test. If the pour ends at kSeeThrough, this call stops at the test,
    // and CanPressed calls again once the can is see-through, which leads on to kOpaque.
    poured_ = true;
    if (!At(kPoured)) return;
    CanCollider(true);
    Show(canTextureI, true);
    MoveTo(kOpaque);
}

void InstructionDataScriptManomater::BurnerLit() {
    if (!At(kBurner)) return;
    Show(burnerOnI, false);
    // The knob has done its part in the tour, so it takes no further press.
    BurnerKnob(false);
    Show(showMoleculeasI, true);
    MoveTo(kGlass);
}

void InstructionDataScriptManomater::GlassSet() {
    if (!At(kGlass)) return;
    Usable(magnifyingGlassResetButton.get(), false);
    Show(showMoleculeasI, false);
    Usable(canZoomButton.get(), true);
    Show(canZoomI, true);
    MoveTo(kCanClose);
}

void InstructionDataScriptManomater::CanCloseView() {
    if (!At(kCanClose)) return;
    Usable(canZoomButton.get(), false);
    Show(canZoomI, false);
    Usable(utubeZoomButton.get(), true);
    Show(tubeZoomI, true);
    MoveTo(kTubeClose);
}

void InstructionDataScriptManomater::TubeCloseView() {
    if (!At(kTubeClose)) return;
    Usable(utubeZoomButton.get(), false);
    Show(tubeZoomI, false);
    Usable(uTubeZooOutButton.get(), true);
    Show(tubeZoomOutI, true);
    MoveTo(kTubeLeft);
}

void InstructionDataScriptManomater::TubeViewLeft() {
    if (!At(kTubeLeft)) return;
    Orbit(false);
    Usable(uTubeZooOutButton.get(), false);
    Show(tubeZoomOutI, false);
    // The stage is set first, so a boil that ends later finds kBoilEnd and shows the lift hint
    // through BoilEnded.
    MoveTo(kBoilEnd);
    // The boil may have ended while the student looked at the close-ups.
    if (boiled_) ShowBoilEnd();
}

void InstructionDataScriptManomater::BoilEnded() {
    // Kept even when the chain is elsewhere; TubeViewLeft reads it on arrival.
    boiled_ = true;
    if (At(kBoilEnd)) ShowBoilEnd();
}

// Makes no stage test of its own: both callers make sure the chain stands at kBoilEnd.
void InstructionDataScriptManomater::ShowBoilEnd() {
    Show(canZoomI, false);
    Show(canLiftI, true);
    MoveTo(kLift);
}

void InstructionDataScriptManomater::CanLifted() {
    if (!At(kLift)) return;
    Show(canZoomI, false);
    Usable(canZoomButton.get(), false);
    Show(canLiftI, false);
    MoveTo(kCrush);
}

void InstructionDataScriptManomater::CanCrushed() {
    if (!At(kCrush)) return;
    if (auto* s = PressureMeasureMediumSwitch::instance.get()) Usable(s->liquidPressureB.get(), true);
    Show(measureLiquidI, true);
    MoveTo(kLiquid);
}

// Called whenever the liquid set-up opens, but it counts once. The three liquid buttons are locked
// so that the first drag is made in the liquid already in the vessel.
void InstructionDataScriptManomater::LiquidShown() {
    if (!At(kLiquid)) return;
    if (auto* s = PressureMeasureMediumSwitch::instance.get()) Usable(s->liquidPressureB.get(), false);
    if (LiquidSelection* l = Liquids())
        for (engine::Button* b : {l->waterB.get(), l->alcoholB.get(), l->glycerineB.get()}) Usable(b, false);
    Show(measureLiquidI, false);
    Show(dragFunnelI, true);
    MoveTo(kFunnel);
}

// Passed twice in a full tour: the first time it asks for glycerine, the second time, with
// glycerine chosen, it ends the tour. If glycerine was already chosen, or there is no liquid
// selection, it ends at once.
void InstructionDataScriptManomater::FunnelAtBottom() {
    if (!At(kFunnel)) return;
    Show(dragFunnelI, false);
    LiquidSelection* l = Liquids();
    if (l && !l->isGlycerineSelected) {
        Usable(l->glycerineB.get(), true);
        Show(glycerineI, true);
        MoveTo(kGlycerine);
    } else {
        Show(instructionDoneMI, true);
        MoveTo(kDone);
    }
}

void InstructionDataScriptManomater::DragFunnelBottom() {
    if (!At(kFunnel)) return;
    FunnelDrag* f = FunnelDrag::Get();
    if (f && f->funnelObject && funnelBottomPos) {
        // Lets go of the funnel before placing it, so that it is not still held as dragged.
        f->isDragging = false;
        f->funnelObject->transform()->localPosition = funnelBottomPos->transform()->localPosition;
        // The gauge and the reading for the funnel at the bottom, as a drag there gives them.
        f->FollowFunnel();
    }
    if (LiquidSelection* l = Liquids(); l && l->isGlycerineSelected) Usable(l->glycerineB.get(), false);
    // FollowFunnel may already have reported the bottom, in which case the stage has moved on and
    // this call does nothing. It is needed when the funnel or its bottom pose is not set, or when
    // that pose lies above the lowest stop.
    FunnelAtBottom();
}

// Runs after Choose has put the funnel back at its start, so the drag hint asks for a whole new
// descent. The button is locked, as another press would lift the funnel out again.
void InstructionDataScriptManomater::GlycerineChosen() {
    if (!At(kGlycerine)) return;
    if (LiquidSelection* l = Liquids()) Usable(l->glycerineB.get(), false);
    Show(glycerineI, false);
    Show(dragFunnelI, true);
    MoveTo(kFunnel);
}

// --- the camera ----------------------------------------------------------------------------

kit::CameraProfile CameraProfile() {
    // Yaw and pitch straight from the mouse behind the pointer flag; the wheel, the pinch and the
    // zoom buttons with the slider following, the pinch within 20..100.
    kit::CameraProfile p = kit::CameraProfile::StepOrbitBench(20, 120);
    p.hint = kit::CameraProfile::When::OnAndroidWithTouch;
    return p;
}

// A null target keeps the old one, but the camera still takes up from where it stands.
void MouseMovement::TargetOn(engine::Transform* t) {
    if (t) target = t;
    TakeUpFromHere();
}

bool MouseMovement::LabTourOn() const { return InstructionDataScriptManomater::On() != nullptr; }

void MouseMovement::ZoomMarked() {
    if (auto* t = InstructionDataScriptManomater::On()) t->Zoomed();
}

void MouseMovement::OrbitReleased() {
    auto* t = InstructionDataScriptManomater::On();
    // Only a release after a real orbit counts, and not once the zoom was done by
    // CameraZoomInInstruction.
    if (!t || t->isScrollInstruction || !isScrolling) return;
    t->Orbited();
}

void MouseMovement::OnFreeOrbitHeld() {
    if (auto* g = MagnifyingGlass::Get()) g->DisableParticleMovement();
}

}  // namespace manometer
