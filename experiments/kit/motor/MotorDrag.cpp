#include "experiments/kit/motor/MotorDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/motor/BatteryHolder.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRules.h"
#include "experiments/kit/motor/MotorTour.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using namespace motor;

void MotorDrag::Awake() {
    switch (kind()) {
        case Kind::BarMagnet:
            // Each bar magnet carries one: the north magnet's is the one the tour enables.
            if (gameObject() == northMagnet.get())
                Claim(Motor().northDrag, this);
            else
                Claim(Motor().southDrag, this);
            break;
        case Kind::Horseshoe:
            Claim(Motor().horseshoeDrag, this);
            break;
        case Kind::Battery:
            Claim(Motor().batteryDrag, this);
            break;
        case Kind::AnyAlongX:
            break;
    }
}

void MotorDrag::OnDestroy() {
    PartGrab::Let(this);
    Release(Motor().northDrag, this);
    Release(Motor().southDrag, this);
    Release(Motor().horseshoeDrag, this);
    Release(Motor().batteryDrag, this);
}

void MotorDrag::Start() {
    if (kind() == Kind::Battery) trackStartZ = transform()->position().z;
    if (kind() == Kind::BarMagnet) {
        if (northMagnet) northMagnetStartPos = northMagnet->transform()->localPosition;
        if (southMagnet) southMagnetStartPos = southMagnet->transform()->localPosition;
        startKnown = true;
    }
    if (kind() == Kind::Horseshoe && horshoeMagnetStartPos && horshoeMagnet)
        horshoeMagnetStartPos->transform()->localPosition = horshoeMagnet->transform()->localPosition;
}

float MotorDrag::BatteryTrackZ(const engine::Ray& ray, bool released) const {
    // The battery slides on the bench along its track: the pointer's ray meets the plane the battery
    // rests in, wherever the camera looks from (a screen-depth plane moves it barely along z from the
    // front view). It stops at its seat and at its start, and a release near the seat seats it.
    const BatteryHolder* holder = Motor().holder.get();
    GameObject* seat = holder ? holder->setBatteryPos_2.get() : nullptr;
    float z = zPosition;
    if (std::fabs(ray.direction.y) > 1e-4f) {
        const float t = (yPosition - ray.origin.y) / ray.direction.y;
        if (t > 0) z = ray.GetPoint(t).z + grabOffsetZ;
    }
    if (!seat) return z;
    const float seatZ = seat->transform()->position().z;
    z = std::clamp(z, std::min(trackStartZ, seatZ), std::max(trackStartZ, seatZ));
    if (released && std::fabs(z - seatZ) <= kSnapToSeat) z = seatZ;
    return z;
}

void MotorDrag::Clamp(GameObject* go) const {
    if (!go) return;
    engine::Transform* t = go->transform();
    if (kind() == Kind::BarMagnet) {
        Vector3 p = t->position();
        if (go == southMagnet.get()) p.x = std::clamp(p.x, 0.8f, 1.25f);
        if (go == northMagnet.get()) p.x = std::clamp(p.x, -0.8f, -0.35f);
        t->SetPosition(p);
    } else if (kind() == Kind::Horseshoe) {
        t->localPosition.y = std::clamp(t->localPosition.y, 0.217f, 0.45f);
    }
}

void MotorDrag::Update() {
    const bool paused = engine::Time::timeScale == 0;
    if (kind() == Kind::BarMagnet && paused && !settings.barMagnetsDragWhilePaused) return;
    engine::Camera* cam = engine::Camera::main();
    if (cam && engine::Input::GetMouseButtonDown(0)) {
        engine::RaycastHit hit;
        target = nullptr;
        // The press picks the part under the pointer, not the invisible zones round it (the field
        // area encloses the magnets' inner ends).
        if (engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit,
                                     engine::Physics::Infinity, engine::Physics::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore) &&
            hit.collider && hit.collider->gameObject()->CompareTag(tagName)) {
            target = hit.collider->gameObject();
            const Vector3 p = target->transform()->position();
            xPosition = p.x;
            yPosition = p.y;
            zPosition = p.z;
            _mouseState = true;
            PartGrab::Take(this);
            screenSpace = cam->WorldToScreenPoint(p);
            const Vector3 m = engine::Input::mousePosition;
            offset = p - cam->ScreenToWorldPoint({m.x, m.y, screenSpace.z});
            // Where on the battery it was taken, along its track: it does not jump to the pointer.
            grabOffsetZ = 0;
            if (kind() == Kind::Battery) grabOffsetZ = p.z - BatteryTrackZ(cam->ScreenPointToRay(m), false);
        }
    }
    const bool released = engine::Input::GetMouseButtonUp(0);
    if (_mouseState && target && cam) {
        const Vector3 m = engine::Input::mousePosition;
        Vector3 p{xPosition, yPosition, zPosition};
        if (kind() == Kind::Battery) {
            p.z = BatteryTrackZ(cam->ScreenPointToRay(m), released);
        } else {
            const Vector3 at = cam->ScreenToWorldPoint({m.x, m.y, screenSpace.z}) + offset;
            if (kind() == Kind::BarMagnet || kind() == Kind::AnyAlongX) p.x = at.x;
            if (kind() == Kind::Horseshoe) p.y = at.y;
        }
        target->transform()->SetPosition(p);
        Clamp(target.get());
    }
    if (released) {
        _mouseState = false;
        PartGrab::Let(this);
    }
    if (kind() == Kind::BarMagnet && !InRange() && Tour()) Tour()->Complete(MotorStep::MagnetsDrag);
}

}  // namespace kit
