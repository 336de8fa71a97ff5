/*
 * Takes the current's sense from the battery terminal that touches the contact and switches the
 * arrows to match. An entry sets reverseCurrent, which keeps its value after the terminal leaves
 * and reaches the other parts through Reversed(). With settings.arrowGroups off, an entry sets the
 * coil and circuit arrows and an exit does nothing. With it on, an entry shows the arrow groups
 * and has the coil sides apply their case, and an exit hides the arrows at once and some of them
 * again a second later.
 */
#include "experiments/kit/motor/MotorContact.h"

#include "engine/physics/Collider.h"
#include "experiments/kit/motor/BatteryHolder.h"
#include "experiments/kit/motor/CoilSides.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRotor.h"
#include "experiments/kit/motor/MotorScreen.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

void MotorContact::Awake() { Claim(Motor().contact, this); }
void MotorContact::OnDestroy() { Release(Motor().contact, this); }

GameObject* MotorContact::SelectedCoilArrows() const {
    // With no screen claimed, the small coil's group is the answer.
    const bool small = !Screen() || Screen()->isSmallCoilS;
    return (small ? smallCoilCArrowP : largeCoilCArrowP).get();
}

// Both coil sizes get the same sense, so the arrows agree whichever size is selected. In each
// _1/_2 pair one is switched on and the other off.
void MotorContact::SetArrows(bool coilArrows1, bool circuitArrow1) {
    Show(curruntDurectionCoilSmall_1, coilArrows1);
    Show(curruntDurectionCoilLarge_1, coilArrows1);
    Show(curruntDurectionCoilSmall_2, !coilArrows1);
    Show(curruntDurectionCoilLarge_2, !coilArrows1);
    ShowCircuitArrow(circuitArrow1);
}

void MotorContact::SetCircuitArrow() { ShowCircuitArrow(reverseCurrent); }

// The circuit's arrow shows only with the battery in its holder: the magnets' entry and each half
// turn of a coasting coil would otherwise point a current round an open circuit.
void MotorContact::ShowCircuitArrow(bool reversed) {
    const bool on = Connected();
    Show(curruntDurection1, on && reversed);
    Show(currentDirection2, on && !reversed);
}

void MotorContact::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    GameObject* go = other->gameObject();
    if (!go->CompareTag("PositiveCharge") && !go->CompareTag("NegativeCharge")) return;
    // Set before any arrow, because SetCircuitArrow() reads it. A "NegativeCharge" gives true:
    // with the battery connected, curruntDurection1 shows and currentDirection2 hides.
    reverseCurrent = go->CompareTag("NegativeCharge");
    if (!settings.arrowGroups) {
        // The older bench: the six arrows by the sense, nothing else.
        SetArrows(!reverseCurrent, reverseCurrent);
        return;
    }
    if (Motor().holder) Show(Motor().holder->currentArrowP, true);
    SetCircuitArrow();
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, InRange());
    Show(Ref<GameObject>(SelectedCoilArrows()), true);
    if (Motor().sides) Motor().sides->ApplyCase(false);
}

void MotorContact::OnTriggerExit(engine::Collider* other) {
    // Gone() is also true for a terminal that was switched off, so such an exit leaves the arrows
    // as they are.
    if (!settings.arrowGroups || Gone(other)) return;
    const std::string& name = other->gameObject()->name;
    if (name != "PositiveCharge" && name != "NegativeCharge") return;
    if (Motor().holder) Show(Motor().holder->currentArrowP, false);
    Show(curruntDurection1, false);
    Show(currentDirection2, false);
    Show(Ref<GameObject>(SelectedCoilArrows()), false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
    Invoke("DisableArrows", 1);
}

void MotorContact::DisableArrows() {
    // The coil size is asked afresh here, so this hides the group selected now, which can differ
    // from the one hidden at the exit.
    Show(Ref<GameObject>(SelectedCoilArrows()), false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
}

}  // namespace kit
