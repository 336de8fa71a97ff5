/*
 * Applies what the user picks on the bench's screen: battery, coil, magnet kind, field lines,
 * polarity, pause and reset. A pick sets its flags first, then changes the scene objects, has the
 * rotor recompute its speed from those flags, tints the buttons and, for some picks, reports a
 * tour step. The other parts are reached through Motor() and checked for null, so a bench lacking
 * one skips that share of the work. Time scale is shared by the whole app, and the battery's start
 * pose, recorded in Start, is what a reset goes back to.
 */
#include "experiments/kit/motor/MotorScreen.h"

#include "engine/assets/Sprite.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/motor/BatteryHolder.h"
#include "experiments/kit/motor/CoilSides.h"
#include "experiments/kit/motor/MotorContact.h"
#include "experiments/kit/motor/MotorDrag.h"
#include "experiments/kit/motor/MotorField.h"
#include "experiments/kit/motor/MotorMagnets.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRotor.h"
#include "experiments/kit/motor/MotorRules.h"
#include "experiments/kit/motor/MotorTour.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

void MotorScreen::Awake() { Claim(Motor().screen, this); }
void MotorScreen::OnDestroy() {
    Release(Motor().screen, this);
    // Pause and slow motion are the whole app's time: they end with the bench.
    engine::Time::timeScale = 1;
}

void MotorScreen::Start() {
    engine::Time::timeScale = 1;
    nineVoltB = true;
    // The pose has to be recorded before a swap or a reset can move the battery: BatteryToStart
    // and the turn back in SwapBatteryPolarity both read it.
    if (battery1) {
        batteryStartPos = battery1->transform()->localPosition;
        batteryStartRotation = battery1->transform()->localEulerAngles();
    }
    Tint(lessVoltBButton, blackColor);
    Tint(moreVoltBButton, greyColor);
    Show(resumeB, false);
    Show(smallCoil, true);
    Show(largeCoil, false);
    // Its closing call to ContainerPicked does nothing here, because isVisible still has its
    // initial false.
    SmallCoilSelected();
    Show(showMagneticFlux, false);
    Show(hideMagneticFlux, true);
    isMFluxEnabled = true;
    if (Magnets()) Magnets()->MagnetOriginalSize();
    BarMagnetSelected();
    WhichMagnetSelected();
}

void MotorScreen::SmallCoilSelected() {
    isSmallCoilS = true;
    isLargeCoilS = false;
    Show(smallCoil, true);
    Show(largeCoil, false);
    // The rotor reads isLargeCoilS from this screen, so the flags must be set before this call.
    // With the battery out the call returns early, and the rotor's physics step picks the new size
    // up once the battery is seated and a magnet is in range.
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    Tint(smallCoilButton, blackColor);
    Tint(largeCoilButton, greyColor);
    ContainerPicked();
}

void MotorScreen::LargeCoilSelected() {
    isSmallCoilS = false;
    isLargeCoilS = true;
    Show(smallCoil, false);
    Show(largeCoil, true);
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    Tint(smallCoilButton, greyColor);
    Tint(largeCoilButton, blackColor);
    if (Tour()) Tour()->Complete(MotorStep::LargeCoil);
    ContainerPicked();
}

namespace {
// The battery's first child carries its mesh and material.
engine::GameObject* BatteryLook(const Ref<GameObject>& battery) {
    if (!battery || battery->transform()->childCount() == 0) return nullptr;
    return battery->transform()->GetChild(0)->gameObject();
}
}  // namespace

void MotorScreen::NineVoltBatterySelected() {
    nineVoltB = true;
    twelveVoltB = false;
    // The mesh and the material are replaced independently, each if its asset is set; a battery
    // without a child keeps its look while the voltage still changes.
    if (GameObject* look = BatteryLook(battery1)) {
        if (auto* f = look->GetComponent<engine::MeshFilter>(); f && bMesh1) f->sharedMesh = bMesh1;
        if (auto* r = look->GetComponent<engine::Renderer>(); r && bMeshTex1)
            r->set_sharedMaterial(bMeshTex1);
    }
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    Tint(lessVoltBButton, blackColor);
    Tint(moreVoltBButton, greyColor);
    ContainerPicked();
}

void MotorScreen::TwelveVoltBatterySelected() {
    nineVoltB = false;
    twelveVoltB = true;
    // Only the material changes: the mesh stays the one the 9 V battery gave.
    if (GameObject* look = BatteryLook(battery1))
        if (auto* r = look->GetComponent<engine::Renderer>(); r && bMeshTex2)
            r->set_sharedMaterial(bMeshTex2);
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    Tint(lessVoltBButton, greyColor);
    Tint(moreVoltBButton, blackColor);
    if (Tour()) Tour()->Complete(MotorStep::Battery12);
    ContainerPicked();
}

void MotorScreen::BarMagnetSelected() {
    if (settings.kindShowsField) ShowMagneticFlux();
    isBarMagnet = true;
    isHorshoeMagnet = false;
    // A bar magnet dragged out comes back with the change, as the horseshoe does: the field lines
    // shown again never stand over a field without its magnet.
    if (MotorDrag* bars = Motor().northDrag.get();
        bars && bars->startKnown && Field() && Field()->magnets < 2) {
        // Positions, count and range flag are put right together. With one bar dragged out the
        // count is below 2, so both bars go back and the count becomes 2; with the count already
        // at 2 the bars are left where they stand.
        LocalPos(bars->northMagnet, bars->northMagnetStartPos);
        LocalPos(bars->southMagnet, bars->southMagnetStartPos);
        Field()->magnets = 2;
        Field()->isMagnetinRange = true;
        Field()->GuidanceFollows(true);
    }
    MotorMagnets* m = Magnets();
    // The horseshoe is put back while it is being swapped out, so it stands at its start when it
    // is next picked. The marker's local position is copied as it is, which fits as long as marker
    // and horseshoe share the same parent space.
    if (Motor().horseshoeDrag && Motor().horseshoeDrag->horshoeMagnetStartPos && m && m->horshoeMagnet)
        m->horshoeMagnet->transform()->localPosition =
            Motor().horseshoeDrag->horshoeMagnetStartPos->transform()->localPosition;
    if (m) {
        // Size and turn belong to the magnets in general, not to one kind, so they are applied
        // again at each change of kind: large magnets picked as a horseshoe come back as large
        // bars, and turned ones come back turned.
        const Vector3 size = m->isSmallMagnetS ? m->magnetOriginalSize : m->magnetScale;
        LocalScale(m->northPole, size);
        LocalScale(m->sothPole, size);
    }
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    if (m) {
        Show(m->moreFluxMagneticBar, !m->isSmallMagnetS);
        // Poles and field lines read the same isMagnetRotated flag and must change together, or
        // the lines would run against the poles. The lines need a position of their own for the
        // turned state as well as a rotation.
        LocalEuler(m->northPole, m->isMagnetRotated ? m->changeNPRotation : m->originalNorthPoleRotation);
        LocalEuler(m->sothPole, m->isMagnetRotated ? m->changeSPRotation : m->originalSouthPoleRotation);
        LocalEuler(m->magneticFluxObjectBar,
                   m->isMagnetRotated ? m->changeMFRotation : m->magneticFluxRotation);
        LocalPos(m->magneticFluxObjectBar,
                 m->isMagnetRotated ? m->changeMFPosition : m->magneticFluxPosition);
    }
    Show(barMagnet, true);
    Show(horshoeMagnet, false);
    Tint(barMagnetButton, blackColor);
    Tint(horshoeMagnetButton, greyColor);
    MagnetIcons(bMagnetRotImage);
}

// Gives both magnet-turning buttons the same icon. A null icon leaves the present one in place,
// and a button that is missing, or has no "MagnetIcon" child or no image on it, is passed over.
void MotorScreen::MagnetIcons(const std::shared_ptr<engine::Sprite>& icon) {
    MotorMagnets* m = Magnets();
    if (!m || !icon) return;
    for (auto* b : {m->originalMagnetRotButton.get(), m->changedMagnetRotButton.get()})
        if (auto* at = b ? kit::BelowIfAny(b, "MagnetIcon") : nullptr)
            if (auto* img = at->GetComponent<engine::Image>()) img->sprite = icon;
}

void MotorScreen::HorshoeMagnetSelected() {
    if (settings.kindShowsField) ShowMagneticFlux();
    isBarMagnet = false;
    isHorshoeMagnet = true;
    if (Field()) {
        // The count is for the bar magnets, so it drops to 0 here, and the range flag is set
        // directly instead of being derived from it. WhichMagnetSelected afterwards overwrites
        // that flag with isHMagnetR.
        Field()->magnets = 0;
        Field()->isMagnetinRange = true;
    }
    // northDrag holds the references and start positions of both bars, so this one part is enough
    // to put the pair back before it is hidden.
    if (MotorDrag* bars = Motor().northDrag.get()) {
        LocalPos(bars->northMagnet, bars->northMagnetStartPos);
        LocalPos(bars->southMagnet, bars->southMagnetStartPos);
    }
    MotorMagnets* m = Magnets();
    if (m) LocalScale(m->horshoeMagnet, m->isSmallMagnetS ? m->horshoeMOriginalSize : m->horshoeMScale);
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    if (m) {
        Show(m->moreFluxMagneticHorshoe, !m->isSmallMagnetS);
        LocalEuler(m->horshoeMagnet,
                   m->isMagnetRotated ? m->changeHorshoeMRotation : m->originalHorshoeMagnetRotation);
    }
    Show(barMagnet, false);
    Show(horshoeMagnet, true);
    Tint(barMagnetButton, greyColor);
    Tint(horshoeMagnetButton, blackColor);
    MagnetIcons(hMagnetRotImage);
    if (Tour()) Tour()->Complete(MotorStep::Horseshoe);
}

// Applies the current kind again without changing it, so that size, turn and icon match the
// magnets' flags. BarMagnetSelected leaves isHorshoeMagnet false, so the second branch cannot
// follow the first; with neither flag set nothing happens.
void MotorScreen::WhichMagnetSelected() {
    if (isBarMagnet) BarMagnetSelected();
    if (isHorshoeMagnet) {
        HorshoeMagnetSelected();
        // The horseshoe counts as in the field only where it really is (both benches: a horseshoe
        // dragged out must not turn the coil again when the magnets are turned or resized).
        if (Field()) Field()->isMagnetinRange = Field()->isHMagnetR;
    }
}

// Exchanges the two buttons so that the one offering the opposite action is showing, and switches
// the lines of both magnet kinds together, so a later change of kind finds them in the same state.
// A pick of a kind (when kindShowsField is set) and a reset come through here too, not just the
// button.
void MotorScreen::ShowMagneticFlux() {
    isMFluxEnabled = true;
    Show(showMagneticFlux, false);
    Show(hideMagneticFlux, true);
    if (MotorMagnets* m = Magnets()) {
        Show(m->magneticFluxObjectBar, true);
        Show(m->magneticFluxObjectHorshoes, true);
        Show(m->fluxArrows, true);
    }
    if (Tour()) Tour()->Complete(MotorStep::ShowField);
}

void MotorScreen::HideMagneticFlux() {
    isMFluxEnabled = false;
    if (MotorMagnets* m = Magnets()) {
        Show(m->magneticFluxObjectBar, false);
        Show(m->magneticFluxObjectHorshoes, false);
        Show(m->fluxArrows, false);
    }
    Show(showMagneticFlux, true);
    Show(hideMagneticFlux, false);
    if (Tour()) Tour()->Complete(MotorStep::HideField);
}

// The flag is flipped first and then names the state to reach: from false, the first call reverses
// the battery and reports the tour step, and the second turns it back and returns early without
// reporting.
void MotorScreen::SwapBatteryPolarity() {
    isBatteryRotated = !isBatteryRotated;
    if (!isBatteryRotated) {
        // Turned back round on its seat, where the reversed battery sits: its start pose, off the
        // seat, would take it out of the circuit while the current's arrow still showed. A reset
        // puts it back at its start (BatteryToStart).
        BatteryHolder* holder = Motor().holder.get();
        // The holder's seat marker is preferred; without a holder or marker the battery takes
        // batteryPosChanged, the place the reversed battery uses.
        const engine::Vector3 seat = holder && holder->setBatteryPos_2
                                         ? holder->setBatteryPos_2->transform()->localPosition
                                         : batteryPosChanged;
        LocalEuler(battery1, batteryStartRotation);
        LocalPos(battery1, seat);
        if (Contact()) Contact()->reverseCurrent = false;
        return;
    }
    LocalEuler(battery1, batteryRot);
    LocalPos(battery1, batteryPosChanged);
    if (Contact()) Contact()->reverseCurrent = true;
    if (Tour()) Tour()->Complete(MotorStep::BatteryRotate);
}

// Clears the flag along with the pose and the current, so the next SwapBatteryPolarity reverses
// the battery again instead of turning it back.
void MotorScreen::BatteryToStart() {
    isBatteryRotated = false;
    LocalEuler(battery1, batteryStartRotation);
    LocalPos(battery1, batteryStartPos);
    if (Contact()) Contact()->reverseCurrent = false;
}

// Flips isVisible first, then slides the container to match: y 121 when closed, y -283 when open,
// with the icon turned by 180 while open. The flag changes at once although the slide takes 1, so
// code asking isVisible sees the target state, not the position on screen.
void MotorScreen::ToggleContainer() {
    isVisible = !isVisible;
    engine::RectTransform* c = container.get();
    engine::GameObject* icon = c ? ChildPath(c->gameObject(), {0, 0}) : nullptr;
    if (!isVisible) {
        if (c) engine::DOAnchorPos(c, {0, 121}, 1);
        if (icon) icon->transform()->SetEulerAngles({0, 0, 0});
        return;
    }
    if (c) engine::DOAnchorPos(c, {0, -283}, 1);  // below the tour's banner
    if (icon) icon->transform()->SetEulerAngles({0, 0, 180});
    // The delayed call is made just when Complete returns true, so opening the container at other
    // times does not bring up the battery hint. The delay of 1 equals the slide's duration, and
    // the string has to stay equal to the method's name.
    if (Tour() && Tour()->Complete(MotorStep::Container)) Invoke("InstructionEnableDelay", 1);
}

void MotorScreen::ContainerPicked() {
    // The isVisible test matters because ToggleContainer flips: without it, a pick made while the
    // container is closed would open it.
    if (settings.pickClosesContainer && isVisible && !MotorInTour()) ToggleContainer();
}

void MotorScreen::InstructionEnableDelay() {
    // The step is tested again because the tour may have moved on during the delay; the hint and
    // the 12 V button would then belong to another step.
    if (Tour() && Tour()->InStep(MotorStep::Battery12)) {
        Show(Tour()->batteryClickI, true);
        Lock(moreVoltBButton, true);
    }
}

void MotorScreen::PauseGame() {
    Show(pauseB, false);
    Show(resumeB, true);
    engine::Time::timeScale = 0;
}

void MotorScreen::ResumeGame() {
    Show(resumeB, false);
    Show(pauseB, true);
    // Returns to 1 and not to the scale in force before the pause, so a pause taken during slow
    // motion ends the slow motion as well.
    engine::Time::timeScale = 1;
}

void MotorScreen::SlowSpeed() {
    // There is no way back to full speed in here; ResumeGame, a reset, Start or OnDestroy sets the
    // scale to 1 again.
    if (settings.slowMotion) engine::Time::timeScale = 0.25f;
}

void MotorScreen::HideAllArrows() {
    if (settings.arrowGroups) {
        if (Motor().holder) Show(Motor().holder->currentArrowP, false);
        if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
    }
    // A bench without arrow groups too: its current's arrows, shown by the contact, would point a
    // current round the open circuit of a battery back at its start.
    if (MotorContact* c = Contact()) {
        for (auto* a : {&c->curruntDurectionCoilSmall_1, &c->curruntDurectionCoilSmall_2,
                        &c->curruntDurectionCoilLarge_1, &c->curruntDurectionCoilLarge_2,
                        &c->currentDirection2, &c->curruntDurection1})
            Show(*a, false);
    }
}

// Puts poses back first, then time and the container, then the small coil and 9 V picks, and the
// labels last. The later parts rely on the earlier ones: the picks must find the container closed,
// and the label delay must be written after the rotor has had its chance to set it. Both magnet
// kinds are moved to their start, whichever is in use.
void MotorScreen::ResetScene() {
    if (Tour()) Tour()->View("FrontView");
    if (Motor().holder) LocalPos(Motor().holder->batteryModel, batteryStartPos);
    BatteryToStart();
    HideAllArrows();
    if (MotorDrag* bars = Motor().northDrag.get()) {
        LocalPos(bars->northMagnet, bars->northMagnetStartPos);
        LocalPos(bars->southMagnet, bars->southMagnetStartPos);
    }
    MotorMagnets* m = Magnets();
    if (Motor().horseshoeDrag && Motor().horseshoeDrag->horshoeMagnetStartPos && m)
        LocalPos(m->horshoeMagnet, Motor().horseshoeDrag->horshoeMagnetStartPos->transform()->localPosition);
    if (m) m->OriginalMagnetRotation();
    // The coil has turned by an arbitrary angle, so its rotation is copied from a reference object
    // instead of being undone.
    if (MotorRotor* r = Motor().rotor.get(); r && r->coilObject && r->coilStartingRot)
        r->coilObject->transform()->SetRotation(r->coilStartingRot->transform()->rotation());
    ShowMagneticFlux();
    ResumeGame();
    // Forcing true makes the toggle take its closing branch whatever the state was. A container
    // already closed slides to the place it has, and the picks below then find isVisible false and
    // leave it alone.
    isVisible = true;
    ToggleContainer();
    if (m) m->MagnetOriginalSize();
    SmallCoilSelected();
    NineVoltBatterySelected();
    if (Tour()) Tour()->SetFieldOfView(50);
    // The battery is out again: the guidance goes back to seating it, instead of still saying the
    // coil turns over a bench at rest.
    if (settings.guidance && !MotorInTour() && framework::ContextualHelpSystem::instance)
        JumpToStep(settings.seatedStep);
    // Benches without the second reset stop here: their labels and label delay are left as they
    // are and InvokeReset is not scheduled.
    if (!settings.secondReset) return;
    if (CoilSides* s = Motor().sides.get()) {
        SetText(s->abcdReferance, " ");
        SetText(s->motionABCD, " ");
        s->ShowLabels(false);
        // Stays 0 until the rotor next computes a speed with the battery connected and
        // halfTurnLabels on, which writes the delay of the current step.
        s->invokeDelay = 0;
    }
    HideAllArrows();
    if (MotorInTour()) {
        Lock(showMagneticFlux, false);
        Lock(hideMagneticFlux, false);
    }
    Invoke("InvokeReset", 1);
}

// Runs 1 after the reset and replaces the blanks written there with placeholders. Arrows switched
// on in the meantime are hidden again.
void MotorScreen::InvokeReset() {
    if (CoilSides* s = Motor().sides.get()) {
        SetText(s->abcdReferance, "????");
        SetText(s->motionABCD, "??");
    }
    HideAllArrows();
}

}  // namespace kit
