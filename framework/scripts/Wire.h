#pragma once
// Wires from each of `points` to `mainPoint`: one ring object per point, named
// "Connecting ring #<index>", holding a cylinder stretched along the line between the two.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace framework {

class Wire : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> pivot;  // not used
    std::shared_ptr<engine::Material> lineMat;
    float radius = 0.05f;
    engine::Ref<engine::GameObject> mainPoint;
    std::vector<engine::Ref<engine::GameObject>> points;
    std::shared_ptr<engine::Mesh> cylinderMesh;
    std::vector<engine::Ref<engine::GameObject>> rings;

    void Start() override;
    void Update() override;
};

}  // namespace framework
