#pragma once
// The outlines of a model switched with it: on its first frame it takes every mesh outline on its
// object and its active descendants (unless the scene listed them), then each enable switches them
// all on and each disable all off. An enable before the first frame switches nothing; a group with
// `showsOnFirstFrame` switches them on once it has taken them.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class MeshOutline;
}

namespace kit {

class OutlineGroup : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::MeshOutline>> Outlines;
    bool showsOnFirstFrame = false;

    void Start() override;
    void OnEnable() override { SetEnable(); }
    void OnDisable() override { SetDisable(); }
    void SetEnable();
    void SetDisable();
};

}  // namespace kit
