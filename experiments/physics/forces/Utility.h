#pragma once
// The module's static helpers: the cloth's grid mesh and mesh copy, and a few general maths
// operations (a 4 x 4 matrix's scaling and sum, point-in-box, ray-against-box, a mesh's extent,
// a list's shuffle).
#include <array>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/assets/Mesh.h"
#include "engine/core/Math.h"

namespace forces {

// Sixteen elements, row by row.
struct Matrix4x4 {
    std::array<float, 16> m{};
    float& operator()(int row, int column) { return m[row * 4 + column]; }
    float operator()(int row, int column) const { return m[row * 4 + column]; }
};

class Utility {
  public:
    // A grid of rows x columns quads, (rows + 1) x (columns + 1) vertices numbered row by row, a
    // 10 x 10 square in the x-z plane centred on the origin: column 0 at x = +5, row 0 at z = +5.
    // Two triangles per quad, (a, b, b + 1) and (a, b + 1, a + 1) with a the quad's corner in its
    // row and b the one below it. Fewer than one row or column is taken as one.
    static std::shared_ptr<engine::Mesh> CreateClothMesh(int rows, int columns);
    // The same vertex positions and triangles, nothing else; bounds and normals recomputed.
    static std::shared_ptr<engine::Mesh> DeepCopyMesh(const engine::Mesh& mesh);

    // The cotangent of the angle between two vectors: dot / |cross|.
    static float CotTheda(engine::Vector3 v, engine::Vector3 w);
    static Matrix4x4 ScaleMatrixByFloat(const Matrix4x4& m, float f);
    static Matrix4x4 AddMatrices(const Matrix4x4& lhs, const Matrix4x4& rhs);
    // Strictly inside the box of half-sizes `extent` centred on the origin.
    static bool IsPointInCube(engine::Vector3 point, engine::Vector3 extent);
    // The slab test: -1 when the ray misses the box [vmin, vmax] (or it lies behind), else the
    // distance along rdir to where it enters (negative when the ray starts inside).
    static float RayBoxIntersect(engine::Vector3 rpos, engine::Vector3 rdir, engine::Vector3 vmin,
                                 engine::Vector3 vmax);
    // (max x - min x, max z - min z) over the mesh's vertices; `scale` does not enter it.
    static engine::Vector2 GetMeshExtent(const engine::Mesh& mesh, float scale);

    // Fisher-Yates on the shared generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (size_t n = list.size(); n > 1; --n) {
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            std::swap(list[pick(rng())], list[n - 1]);
        }
    }
    // Made when first used, shared by Shuffle.
    static std::mt19937& rng();
};

}  // namespace forces
