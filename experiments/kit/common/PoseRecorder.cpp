/*
 * Records world poses in Start and writes them back in ResetAnimation. Both walk the hierarchy
 * through Listed, and entry i of the recorded lists belongs to entry i of that walk, so the two
 * must keep the same order.
 */
#include "experiments/kit/common/PoseRecorder.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace kit {

std::vector<engine::Transform*> PoseRecorder::Listed() {
    std::vector<engine::Transform*> out;
    std::function<void(engine::Transform*, bool)> walk = [&](engine::Transform* t, bool root) {
        // An inactive object drops out with its whole subtree. The root is exempt, so the list has
        // at least one entry.
        if (!root && !t->gameObject()->activeSelf()) return;
        out.push_back(t);
        for (engine::Transform* c : t->children()) walk(c, false);
    };
    walk(transform(), true);
    return out;
}

void PoseRecorder::Start() {
    defPos.clear();
    defRot.clear();
    for (engine::Transform* t : Listed()) {
        defPos.push_back(t->position());
        defRot.push_back(t->eulerAngles());
    }
    if (logsCalls)
        engine::Log::Info(gameObject()->name + ": recorded the poses of " + std::to_string(defPos.size()) +
                          " transforms");
}

void PoseRecorder::ResetAnimation() {
    if (defPos.empty() || defRot.empty()) {
        if (logsCalls) engine::Log::Info(gameObject()->name + ": no poses recorded to put back");
        return;
    }
    if (logsCalls) engine::Log::Info(gameObject()->name + ": poses put back");
    auto now = Listed();
    // With five poses recorded and `keepsLast` set, four are put back. The emptiness check above
    // keeps this unsigned subtraction from wrapping.
    size_t recorded = std::min(defPos.size(), defRot.size()) - (keepsLast ? 1 : 0);
    size_t count = std::min(now.size(), recorded);
    // Parents come before their children in the list, so a child's world pose is set after its
    // parent has moved.
    for (size_t i = 0; i < count; ++i) {
        now[i]->SetPosition(defPos[i]);
        now[i]->SetEulerAngles(defRot[i]);
    }
}

}  // namespace kit

QUILLET_REGISTER(KitPoseRecorder) {
    engine::Class<kit::PoseRecorder, engine::Behaviour>("kit.PoseRecorder")
        .Field("defPos", &kit::PoseRecorder::defPos)
        .Field("defRot", &kit::PoseRecorder::defRot)
        .Field("keepsLast", &kit::PoseRecorder::keepsLast)
        .Method("ResetAnimation", &kit::PoseRecorder::ResetAnimation);
}
