#pragma once
// Mesh data as far as the system's code reads it: vertices, normals, triangles, UV channels,
// vertex colours, blend-shape names and local bounds. Built-in primitives come by name ("cube", "sphere", ...).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/core/SharedList.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh : public Asset {
  public:
    static constexpr int kUvChannels = 8;

    int vertexCount() const { return static_cast<int>(vertices.size()); }
    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    // -1 when the mesh has no blend shape of that name.
    int GetBlendShapeIndex(const std::string& name) const;
    std::string GetBlendShapeName(int index) const;

    // UV channel 0..7; a list whose length differs from the vertex count is refused with an error.
    void SetUVs(int channel, const std::vector<Vector2>& uvs);
    void SetUVs(int channel, const std::vector<Vector3>& uvs);
    void SetUVs(int channel, const std::vector<Vector4>& uvs);
    std::vector<Vector4> GetUVs(int channel) const;
    // The channel as stored, without a copy (empty for a channel out of range).
    const std::vector<Vector4>& UvChannel(int channel) const;
    std::vector<Vector2> uv() const;
    void set_uv(std::vector<Vector2> uvs) { SetUVs(0, uvs); }

    // The volume the triangles enclose: the sum of the signed volumes of the tetrahedra each
    // triangle makes with the origin (positive for a closed mesh facing out, negative facing in;
    // an open mesh gives a number that depends on where the origin lies).
    float SignedVolume() const;

    void RecalculateBounds();
    // One normal per vertex: the sum of the faces round it, weighted by their areas, made unit
    // (a vertex on no face, or on faces of no area, gets (0, 1, 0)).
    void RecalculateNormals();
    void Clear();

    // A built-in shape, sized as the usual primitives (cube of side 1, sphere of diameter 1,
    // cylinder and capsule 2 high, plane 10 x 10, quad 1 x 1).
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // By name, case-insensitive: cube, sphere, cylinder, capsule, plane, quad. Null for other names.
    static std::shared_ptr<Mesh> CreatePrimitive(const std::string& name);

    // A copy of a mesh shares these lists until either writes one (see SharedList).
    SharedList<Vector3> vertices;
    SharedList<Vector3> normals;
    SharedList<int> triangles;
    SharedList<Color> colors;  // one per vertex, or none (the material's colour alone)
    std::vector<std::string> blendShapeNames;
    Bounds bounds;  // local space

  private:
    bool SetChannel(int channel, std::vector<Vector4> data);
    std::array<SharedList<Vector4>, kUvChannels> uvs_;
};

}  // namespace engine
