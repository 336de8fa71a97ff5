#pragma once
// OpenGL copies of the meshes the scene draws: each mesh's vertices (position, normal, texture
// coordinates, colour) and triangles go into buffers once, when first drawn, and again only when
// the mesh changes. A mesh's copy also keeps what drawing it needs and would otherwise compute
// each frame: its bounding sphere, for culling, and its foot, for flames.
//
// What a mesh hands the window: `Mesh::vertices` with `normals` (lit when there is one per
// vertex), texture coordinates in UV channel 0 (projected on its box when it has none),
// `Mesh::colors` (one per vertex, multiplied with the material's colour; white when absent) and
// `triangles` (three indices a triangle, any winding).
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Mesh;
}

namespace engine::window {

struct GpuMesh {
    unsigned vertexBuffer = 0, indexBuffer = 0;
    int vertexCount = 0, indexCount = 0;
    bool normals = false;      // lit: one normal per vertex
    bool colors = false;       // one colour per vertex
    bool shortIndices = false; // indices fit 16 bits
    Vector3 centre;            // bounding sphere, in the mesh's own space
    float radius = 0;
    float foot = 0;            // lowest y
    float top = 0;             // highest y
    Vector3 lo, hi;            // the box round the vertices, in the mesh's own space
    // +1 when the triangles close round solids (every edge met once each way) and each solid's
    // triangles wind anticlockwise seen from outside, -1 when they all wind clockwise, 0 when
    // neither (an open sheet, a flat or inside-out part): seen from outside such a solid, a
    // triangle turned away from the eye is behind one of its own that faces it.
    int closed = 0;
    // The built-in cylinder with fewer sides: coarse[k - 2] draws every k-th of its 24 sides
    // from the same vertices (count 0: not the cylinder). Seen small, its 48 tall thin side
    // triangles cost a software renderer many times the pixels they cover.
    struct Range {
        int first = 0, count = 0;
    };
    static constexpr int kRoundSides = 24;
    std::array<Range, 3> coarse{};
    // Its triangles are the six faces of its box, whole (a cube): drawn opaque and untextured,
    // it hides whatever lies behind it, box and all.
    bool box = false;
    // A small mesh's own positions and triangles (empty past kKeptTriangles), so that the drawer
    // can leave out the triangles a box in front of them hides (a floor's behind a wall).
    static constexpr int kKeptTriangles = 1024;
    std::vector<Vector3> positions;
    std::vector<uint32_t> triangles;
};

class MeshCache {
  public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The mesh's copy, uploaded when new or changed; null for a mesh that cannot be drawn (no
    // vertices, a triangle list not in threes, or an index out of range). `frame` is the
    // frame's number: a mesh drawn by several cameras in one frame is checked once.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh, long long frame);
    // Frees the copies of meshes that no longer exist.
    void Collect();
    void Clear();
    size_t size() const { return entries_.size(); }
    // Uploads since the cache was made (a mesh that stays as it is is uploaded once).
    long long uploads() const { return uploads_; }

  private:
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        GpuMesh gpu;
        bool drawable = false;
        // What the copy was made from: the arrays' places and sizes, checked each frame, and a
        // hash of their contents, checked once in a while (a mesh edited in place).
        const void* data[4] = {};
        size_t sizes[4] = {};
        uint64_t hash = 0;
        long long checkedFrame = -1;
    };
    void Upload(const Mesh& mesh, Entry& e);
    std::unordered_map<const Mesh*, Entry> entries_;
    long long uploads_ = 0;
};

}  // namespace engine::window
