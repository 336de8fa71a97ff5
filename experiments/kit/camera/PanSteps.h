#pragma once
// One frame of the orthographic pan of the camera controllers that pan: the secondary button drags
// the camera along its own axes by the pointer's offset in viewport units, then its world x and y
// are clamped to the box and its z set to 0. `fromLastFrame` measures the offset from the last
// frame's pointer (holding still holds the camera still) instead of from the press.
#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace kit {

inline void OrthoPanStep(engine::Transform* t, engine::Vector3& dragOrigin, bool& isPanning, float dragSpeed,
                         float xMin, float xMax, float yMin, float yMax, bool fromLastFrame) {
    using engine::Input;
    if (Input::GetMouseButtonDown(1)) {
        dragOrigin = Input::mousePosition;
        isPanning = true;
    }
    if (!Input::GetMouseButton(1)) isPanning = false;
    if (!Input::GetMouseButton(1) || !isPanning) return;
    float w = static_cast<float>(std::max(1, engine::Screen::width()));
    float h = static_cast<float>(std::max(1, engine::Screen::height()));
    engine::Vector3 d = Input::mousePosition - dragOrigin;
    t->Translate(engine::Vector3(-d.x / w * dragSpeed, -d.y / h * dragSpeed, 0), true);
    engine::Vector3 p = t->position();
    t->SetPosition(
        engine::Vector3(engine::Mathf::Clamp(p.x, xMin, xMax), engine::Mathf::Clamp(p.y, yMin, yMax), 0));
    if (fromLastFrame) dragOrigin = Input::mousePosition;
}

}  // namespace kit
