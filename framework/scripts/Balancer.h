#pragma once
// Drops coloured cubes into the scene where the student clicks ("Fire1" on a 3D object).
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
struct Ray;
}

namespace framework {

class Balancer : public engine::Behaviour {
  public:
    // A plane as normal and distance from the origin: points p with Dot(normal, p) + distance == 0.
    struct Plane {
        engine::Vector3 normal{0, 0, -1};
        float distance = 0;
        // How far along the ray the plane lies; false when the ray runs parallel or away from it.
        bool Raycast(const engine::Ray& ray, float& enter) const;
    };

    static constexpr float kRayLength = 10000;

    std::vector<engine::Color> colors{engine::Color::red(), engine::Color::blue(), engine::Color::green(),
                                      engine::Color::gray(), engine::Color::yellow()};
    Plane plane;

    void Start() override;
    void Update() override;

  private:
    void DropCube(engine::Vector3 at);
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace framework
