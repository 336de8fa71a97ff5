/*
 * Labels the coil side that has just passed a marker and sets the current's arrows to match. With
 * halfTurnLabels a marker's entry hides labels and arrows, records the side in isABCDTrack and
 * schedules DelayABCD, which shows them again after invokeDelay. Without that setting one label is
 * switched straight away on the first marker's entry and exit. DisplayFor supplies the texts and
 * arrow choices from the side, the magnets' turn and the current's sense.
 */
#include "experiments/kit/motor/CoilSides.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "experiments/kit/motor/BatteryHolder.h"
#include "experiments/kit/motor/MotorContact.h"
#include "experiments/kit/motor/MotorMagnets.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRotor.h"
#include "experiments/kit/motor/MotorRules.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

void CoilSides::Awake() { Claim(Motor().sides, this); }
void CoilSides::OnDestroy() { Release(Motor().sides, this); }

void CoilSides::ShowLabels(bool on) {
    Show(abcdReferanceObject, on);
    // The motion label needs the setting as well.
    Show(motionABCDObject, on && settings.motionArrows);
}

void CoilSides::ApplyCase(bool log) {
    const CoilDisplay d = DisplayFor(isABCDTrack, Magnets() && Magnets()->magnetrotationChanged, Reversed());
    SetText(abcdReferance, d.path);
    SetText(motionABCD, d.motion);
    if (Contact()) Contact()->SetArrows(d.coilArrows1, d.circuitArrow1);
    if (log) engine::Log::Info("motor case " + d.code);
}

void CoilSides::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name;
    if (!settings.halfTurnLabels) {
        // The older bench: one label, switched at the entry and exit of the first marker.
        if (name != "CoilTrigger_1") return;
        // Exit writes the opposite text, so the label alternates as the coil turns.
        SetText(abcdReferance, Reversed() ? "DCBA" : "ABCD");
        if (Contact()) Contact()->SetArrows(Reversed(), Reversed());
        if (Contact()) Contact()->SetCircuitArrow();
        return;
    }
    if (name != "CoilTrigger_1" && name != "CoilTrigger_2") return;
    ShowLabels(false);
    if (Motor().holder) Show(Motor().holder->currentArrowP, false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
    if (MotorContact* c = Contact()) {
        Show(c->smallCoilCArrowP, false);
        Show(c->largeCoilCArrowP, false);
        Show(c->curruntDurection1, false);
        Show(c->currentDirection2, false);
    }
    // Stored before ApplyCase below reads it, and kept for later calls from the field, the magnets
    // and the contact.
    isABCDTrack = name == "CoilTrigger_2";
    Invoke(isABCDTrack ? "DelayABCD" : "DelayDCBA", invokeDelay);
    // The texts change while the labels are hidden, so the switch itself is not seen.
    if (Connected()) ApplyCase(false);
}

void CoilSides::OnTriggerExit(engine::Collider* other) {
    if (settings.halfTurnLabels || Gone(other) || other->gameObject()->name != "CoilTrigger_1") return;
    SetText(abcdReferance, Reversed() ? "ABCD" : "DCBA");
    if (Contact()) Contact()->SetArrows(!Reversed(), Reversed());
    if (Contact()) Contact()->SetCircuitArrow();
}

void CoilSides::DelayABCD() {
    MotorContact* c = Contact();
    GameObject* coilArrows = c ? c->SelectedCoilArrows() : nullptr;
    MotorRotor* r = Motor().rotor.get();
    if (Connected()) {
        Show(Motor().holder->currentArrowP, true);
        Show(Ref<GameObject>(coilArrows), true);
    } else {
        if (Motor().holder) Show(Motor().holder->currentArrowP, false);
        if (c) {
            Show(c->smallCoilCArrowP, false);
            Show(c->largeCoilCArrowP, false);
        }
    }
    if (r) Show(r->motionArrowP, true);
    ShowLabels(true);
    Show(Ref<GameObject>(coilArrows), true);
    // Entry hid both circuit arrows; this brings back the one for the present sense.
    if (c) c->SetCircuitArrow();
}

// Both names run the same code; the side is already in isABCDTrack.
void CoilSides::DelayDCBA() { DelayABCD(); }

}  // namespace kit
