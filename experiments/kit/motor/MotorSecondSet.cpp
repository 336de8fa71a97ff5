/*
 * Runs a motor put together by hand: collisions tell whether its parts touch, two pole zones count
 * the magnets inside them, and the motor turns while both conditions hold. The parts share their
 * state through static members, so a destroyed part clears its own share, and a reloaded scene
 * does not start with old values.
 */
#include "experiments/kit/motor/MotorSecondSet.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"

namespace kit {

namespace {
template <class T>
void Release(T* self) {
    // A newer object may already have taken the slot, so it is emptied only if it still points at
    // the one going away.
    if (T::instance.get() == self) T::instance = nullptr;
}
constexpr int kMagnetLayer = 8;
// Colliders that can touch the assembled motor: its two magnets, the battery and the base.
constexpr int kMotorColliders = 4;
}  // namespace

bool TurnWhileAssembled::Turns() {
    // Each zone must hold exactly one magnet: two in the south and none in the north leaves the
    // motor still.
    return AssembledMotor::motorIsFixed && SouthZone::magnetsInSouth == 1 && NorthZone::magnetsInNorth == 1;
}

void TurnWhileAssembled::Awake() { instance = this; }
void TurnWhileAssembled::Start() {
    if (auto* drag = DragToTurn::instance.get()) hand = drag->hand;
}
void TurnWhileAssembled::OnDestroy() {
    Release(this);
    isCalledOnce = false;
}

void TurnWhileAssembled::Update() {
    if (!Turns()) return;
    transform()->Rotate(engine::Vector3(0, 0, -1), speed * engine::Time::deltaTime);
    isCalledOnce = false;
}

void AssembledMotor::OnDestroy() { motorIsFixed = false; }

void AssembledMotor::OnCollisionEnter(const engine::Collision&) {
    noOfColliders = std::min(noOfColliders + 1, kMotorColliders);
}

void AssembledMotor::OnCollisionStay(const engine::Collision&) {
    // Enter only counts; the motor becomes fixed here, on a contact that lasts, once the count has
    // reached 4.
    motorIsFixed = noOfColliders == kMotorColliders;
}

void AssembledMotor::OnCollisionExit(const engine::Collision&) {
    noOfColliders = std::max(noOfColliders - 1, 0);
    // Worked out again at once, since no Stay may follow when the last contact ends: going from 4
    // to 3 stops the motor.
    motorIsFixed = noOfColliders == kMotorColliders;
}

void PoleZone::Start() {
    // The zones let the magnets pass through the bench; the setting is the physics world's, so it
    // is put back as it was when the zone goes.
    wasIgnored_ = engine::Physics::GetIgnoreLayerCollision(0, 7);
    engine::Physics::IgnoreLayerCollision(0, 7, true);
    setIgnore_ = true;
}

void PoleZone::OnDestroy() {
    // Without the flag, a zone destroyed before its Start ran would write back a setting it had
    // never read.
    if (setIgnore_) engine::Physics::IgnoreLayerCollision(0, 7, wasIgnored_);
    Count() = 0;
}

void PoleZone::OnTriggerEnter(engine::Collider* other) {
    // The layer test keeps other colliders out of the count, which is held between 0 and 2.
    if (other && other->gameObject()->layer == kMagnetLayer) Count() = std::min(Count() + 1, 2);
}

void PoleZone::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->layer == kMagnetLayer) Count() = std::max(Count() - 1, 0);
}

void DragToTurn::Awake() { instance = this; }
void DragToTurn::OnDestroy() { Release(this); }
// Taken at the press so that the first drag step measures from here and not from where an earlier
// drag ended, which would make the object jump.
void DragToTurn::OnMouseDown() { lastX_ = engine::Input::mousePosition.x; }

void DragToTurn::OnMouseDrag() {
    const float dx = engine::Input::mousePosition.x - lastX_;
    lastX_ = engine::Input::mousePosition.x;
    transform()->RotateAround(transform()->position(), engine::Vector3(0, -1, 0), dx * rotationSpeed);
}

void SouthMagnetToggle::Awake() { instance = this; }
void SouthMagnetToggle::OnDestroy() { Release(this); }

void SouthMagnetToggle::OnMouseDown() {
    isSouthMMove = !isSouthMMove;
    // The flag is already flipped, so it names the target: from false, the first click moves the
    // magnet to the changed position and the next one moves it back.
    const auto& to = isSouthMMove ? southMagnetChangePos : southMagnetStartPos;
    if (southMagnet && to) engine::DOMove(southMagnet->transform(), to->transform()->position(), 1);
}

}  // namespace kit
