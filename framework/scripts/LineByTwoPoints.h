#pragma once
// Draws its line from `tipPoint` to `pivotPoint` every frame while `executeInEditMode` is set.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class LineRenderer;
}

namespace framework {

class LineByTwoPoints : public engine::Behaviour {
  public:
    bool executeInEditMode = false;
    engine::Ref<engine::GameObject> tipPoint;
    engine::Ref<engine::GameObject> pivotPoint;
    engine::Ref<engine::LineRenderer> lineRendComp;

    void Start() override;
    void Update() override;
};

}  // namespace framework
