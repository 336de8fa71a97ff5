#pragma once
// Deletes every child of a scene object at once.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace framework {

struct TransformEx {
    static engine::Transform* DeleteAllChilds(engine::Transform* t);
    static engine::RectTransform* DeleteAllChilds(engine::RectTransform* t);
};

}  // namespace framework
