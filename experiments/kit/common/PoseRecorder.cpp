#include "experiments/kit/common/PoseRecorder.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace kit {

std::vector<engine::Transform*> PoseRecorder::Listed() {
    std::vector<engine::Transform*> out;
    std::function<void(engine::Transform*, bool)> walk = [&](engine::Transform* t, bool root) {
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
}

void PoseRecorder::ResetAnimation() {
    if (defPos.empty()) return;
    auto now = Listed();
    for (size_t i = 0; i < now.size() && i < defPos.size() && i < defRot.size(); ++i) {
        now[i]->SetPosition(defPos[i]);
        now[i]->SetEulerAngles(defRot[i]);
    }
}

}  // namespace kit

QUILLET_REGISTER(KitPoseRecorder) {
    engine::Class<kit::PoseRecorder, engine::Behaviour>("kit.PoseRecorder")
        .Field("defPos", &kit::PoseRecorder::defPos)
        .Field("defRot", &kit::PoseRecorder::defRot)
        .Method("ResetAnimation", &kit::PoseRecorder::ResetAnimation);
}
