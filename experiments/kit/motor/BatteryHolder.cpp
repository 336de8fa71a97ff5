/*
 * Turns the battery's entry into and exit from the holder's trigger into the connected flag that
 * the rest of the motor reads through Motor().holder. On entry it shows the arrows, refreshes the
 * contact's circuit arrow, recomputes the coil's speed and reports to the tour; on exit it clears
 * the flag and hides the arrows.
 */
#include "experiments/kit/motor/BatteryHolder.h"

#include "engine/physics/Collider.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/motor/CoilSides.h"
#include "experiments/kit/motor/MotorContact.h"
#include "experiments/kit/motor/MotorDrag.h"
#include "experiments/kit/motor/MotorField.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRotor.h"
#include "experiments/kit/motor/MotorRules.h"
#include "experiments/kit/motor/MotorScreen.h"
#include "experiments/kit/motor/MotorTour.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

void BatteryHolder::Awake() { Claim(Motor().holder, this); }
void BatteryHolder::OnDestroy() { Release(Motor().holder, this); }

GameObject* BatteryHolder::SelectedCoilArrows() const {
    // Without a screen the small coil is assumed.
    const bool small = !Screen() || Screen()->isSmallCoilS;
    return (small ? smallCoilArrowP : largeCoilArrowP).get();
}

void BatteryHolder::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("triggerBattery")) return;
    // Set before the speed call below, which does nothing while the battery is not connected.
    isBatteryConnected = true;
    if (settings.arrowGroups) {
        Show(currentArrowP, true);
        if (Motor().rotor) Show(Motor().rotor->motionArrowP, InRange());
        Show(Ref<GameObject>(SelectedCoilArrows()), true);
    }
    // The terminals may have touched before the holder counted the battery in.
    if (MotorContact* c = Contact()) c->SetCircuitArrow();
    if (settings.guidance) ReportStep(settings.seatedStep);
    // Seated with a magnet out: the coil stands, and the guidance says so.
    if (Field() && !Field()->isMagnetinRange) Field()->GuidanceFollows(false);
    if (Motor().rotor) Motor().rotor->CoilRotationSpeedCalculation();
    // A battery seated while turned round does not complete the drag step.
    if (Tour() && !(Screen() && Screen()->isBatteryRotated)) Tour()->Complete(MotorStep::BatteryDrag);
}

void BatteryHolder::OnTriggerExit(engine::Collider* other) {
    if (Gone(other) || !other->gameObject()->CompareTag("triggerBattery")) return;
    isBatteryConnected = false;
    if (MotorContact* c = Contact()) c->SetCircuitArrow();  // out of the circuit: no current's arrow
    // Without arrow groups the flag and the circuit arrow are all that change.
    if (!settings.arrowGroups) return;
    Show(currentArrowP, false);
    if (Motor().rotor) Show(Motor().rotor->motionArrowP, false);
    if (CoilSides* s = Motor().sides.get()) {
        // A single space blanks the labels without hiding their objects.
        SetText(s->abcdReferance, " ");
        SetText(s->motionABCD, " ");
    }
    Show(Ref<GameObject>(SelectedCoilArrows()), false);
}

}  // namespace kit
