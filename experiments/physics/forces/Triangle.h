#pragma once
// A triangle of the cloth's mesh: its three vertex indices in the order the mesh lists them.
#include <array>

namespace forces {

class Triangle {
  public:
    std::array<int, 3> vertices{};

    Triangle() = default;
    Triangle(int v0, int v1, int v2) : vertices{v0, v1, v2} {}
    // True when two of its corners are one vertex: it has no area and fewer than three edges.
    bool IsDegenerate() const {
        return vertices[0] == vertices[1] || vertices[0] == vertices[2] || vertices[1] == vertices[2];
    }
};

}  // namespace forces
