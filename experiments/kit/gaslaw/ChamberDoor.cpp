/*
 * Casts a ray through the pointer, walks its hits from nearest to farthest and toggles the bench's
 * door on the first hit named "door"; without a bench or a main camera the press counts as a miss.
 */
#include "experiments/kit/gaslaw/ChamberDoor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "experiments/kit/gaslaw/IdealGasApparatus.h"

namespace kit::gaslaw {

bool PressDoorUnderPointer(const std::string& bus) {
    IdealGasApparatus* bench = IdealGasApparatus::Of(bus);
    engine::Camera* cam = engine::Camera::main();
    if (!bench || !cam) return false;
    auto hits = engine::Physics::RaycastAll(cam->ScreenPointToRay(engine::Input::mousePosition));
    // The walk below stops at the first door, so the nearest must come first.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    for (const auto& hit : hits)
        if (engine::GameObject* go = hit.gameObject(); go && go->name == "door") {
            bench->DoorClicked();
            return true;  // only the first door counts
        }
    return false;
}

}  // namespace kit::gaslaw
