#include "experiments/kit/camera/PrintedOnFace.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace kit {

void PrintedOnFace::LateUpdate() {
    auto* words = GetComponent<engine::Text>();
    engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
    if (!words || !cam) return;
    // The words read looking along their forward: the face looks back, against it.
    const engine::Vector3 to = (cam->transform()->position() - transform()->position()).normalized();
    const float facing = -engine::Vector3::Dot(transform()->forward(), to);
    words->set_enabled(facing > std::cos(seenWithin * 3.14159265f / 180.f));
}

}  // namespace kit
