#include "experiments/kit/motor/MotorDrag.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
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
    Release(Motor().northDrag, this);
    Release(Motor().southDrag, this);
    Release(Motor().horseshoeDrag, this);
    Release(Motor().batteryDrag, this);
}

void MotorDrag::Start() {
    if (kind() == Kind::BarMagnet) {
        if (northMagnet) northMagnetStartPos = northMagnet->transform()->localPosition;
        if (southMagnet) southMagnetStartPos = southMagnet->transform()->localPosition;
    }
    if (kind() == Kind::Horseshoe && horshoeMagnetStartPos && horshoeMagnet)
        horshoeMagnetStartPos->transform()->localPosition = horshoeMagnet->transform()->localPosition;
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
        if (engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition), hit) &&
            hit.collider && hit.collider->gameObject()->CompareTag(tagName)) {
            target = hit.collider->gameObject();
            const Vector3 p = target->transform()->position();
            xPosition = p.x;
            yPosition = p.y;
            zPosition = p.z;
            _mouseState = true;
            screenSpace = cam->WorldToScreenPoint(p);
            const Vector3 m = engine::Input::mousePosition;
            offset = p - cam->ScreenToWorldPoint({m.x, m.y, screenSpace.z});
        }
    }
    if (engine::Input::GetMouseButtonUp(0)) _mouseState = false;
    if (_mouseState && target && cam) {
        const Vector3 m = engine::Input::mousePosition;
        const Vector3 at = cam->ScreenToWorldPoint({m.x, m.y, screenSpace.z}) + offset;
        Vector3 p{xPosition, yPosition, zPosition};
        if (kind() == Kind::BarMagnet || kind() == Kind::AnyAlongX) p.x = at.x;
        if (kind() == Kind::Horseshoe) p.y = at.y;
        if (kind() == Kind::Battery) p.z = at.z;
        target->transform()->SetPosition(p);
        Clamp(target.get());
    }
    if (kind() == Kind::BarMagnet && !InRange() && Tour()) Tour()->Complete(MotorStep::MagnetsDrag);
}

}  // namespace kit
