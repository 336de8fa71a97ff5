#include "experiments/kit/motor/TurnWhileAssembled.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "experiments/kit/motor/AssembledMotor.h"
#include "experiments/kit/motor/DragToTurn.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/PoleZone.h"

namespace kit {

bool TurnWhileAssembled::Turns() {
    return AssembledMotor::motorIsFixed && SouthZone::magnetsInSouth == 1 && NorthZone::magnetsInNorth == 1;
}

void TurnWhileAssembled::Awake() { instance = this; }
void TurnWhileAssembled::Start() {
    if (auto* drag = DragToTurn::instance.get()) hand = drag->hand;
}
void TurnWhileAssembled::OnDestroy() {
    motor::Release(instance, this);
    isCalledOnce = false;
}

void TurnWhileAssembled::Update() {
    if (!Turns()) return;
    transform()->Rotate(engine::Vector3(0, 0, -1), speed * engine::Time::deltaTime);
    isCalledOnce = false;
}

}  // namespace kit
