/*
 * Builds a fresh pointer event on each call, so the answer fits the current mouse position and
 * does not depend on events already delivered. One hit is enough.
 */
#include "framework/camera/PointerOverUI.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace framework {

bool IsPointerOverUIObject() {
    engine::PointerEventData data(engine::EventSystem::current.get());
    data.position = {engine::Input::mousePosition.x, engine::Input::mousePosition.y};
    std::vector<engine::RaycastResult> results;
    engine::EventSystem::RaycastAll(data, results);
    return !results.empty();
}

}  // namespace framework
