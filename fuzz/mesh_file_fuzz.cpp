// Mesh files from content bundles: read into a mesh the window can draw, or refused with a reason;
// never a crash, a read past the bytes, or a mesh whose triangles name vertices it lacks.
#include <cmath>
#include <string_view>

#include "engine/assets/MeshFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::MeshFileLimits limits;
    limits.maxVertices = 1u << 14;  // small limits keep each run quick; the checks are the same
    limits.maxIndices = 3u << 14;
    auto r = engine::MeshFile::Read(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.glb", limits);
    if (!r.ok()) {
        if (r.error.empty()) __builtin_trap();
        return 0;
    }
    const engine::Mesh& m = *r.mesh;
    const int n = m.vertexCount();
    if (n == 0 || m.triangles.size() % 3 != 0 || m.normals.size() != m.vertices.size()) __builtin_trap();
    if (!m.colors.empty() && m.colors.size() != m.vertices.size()) __builtin_trap();
    for (int i : m.triangles)
        if (i < 0 || i >= n) __builtin_trap();
    for (const auto& v : m.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) __builtin_trap();
    return 0;
}
