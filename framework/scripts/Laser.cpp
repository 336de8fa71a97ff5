#include "framework/scripts/Laser.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

namespace framework {

void Laser::Start() {
    lr = GetComponent<engine::LineRenderer>();
    // The beam needs its two ends; a fresh line has none to move.
    if (auto* line = lr.get(); line && line->positionCount() < 2) line->set_positionCount(2);
}

void Laser::Update() {
    auto* line = lr.get();
    if (!line) return;
    engine::Vector3 from = transform()->position();
    line->SetPosition(0, from);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(from, transform()->right(), hit)) line->SetPosition(1, hit.point);
}

}  // namespace framework
