/*
 * Turns the object about its negative z axis while the shared motor and zone state says the
 * assembly is complete. Update asks Turns() afresh each frame, so the motion stops as soon as one
 * condition fails.
 */
#include "experiments/kit/motor/TurnWhileAssembled.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "experiments/kit/motor/AssembledMotor.h"
#include "experiments/kit/motor/DragToTurn.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/PoleZone.h"

namespace kit {

bool TurnWhileAssembled::Turns() {
    // Exactly one magnet per zone: a second one stops the turning just as an empty zone does.
    return AssembledMotor::motorIsFixed && SouthZone::magnetsInSouth == 1 && NorthZone::magnetsInNorth == 1;
}

// The hand is the drag's, which sits on the same turning object.
void TurnWhileAssembled::Start() {
    if (auto* drag = gameObject()->GetComponent<DragToTurn>()) hand = drag->hand;
}
void TurnWhileAssembled::OnDestroy() { isCalledOnce = false; }

void TurnWhileAssembled::Update() {
    if (!Turns()) return;
    transform()->Rotate(engine::Vector3(0, 0, -1), speed * engine::Time::deltaTime);
    isCalledOnce = false;
}

}  // namespace kit
