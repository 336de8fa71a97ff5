#pragma once
// Triangle meshes from binary glTF 2.0 files (".glb"), as the content bundles carry them: positions,
// normals, the first UV channel and vertex colours. A mesh file is outside input: it is checked whole
// (sizes, counts, every accessor inside its buffer, every index inside its vertices) and refused with
// a diagnostic rather than half read.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Mesh.h"

namespace engine {

struct MeshFileLimits {
    std::size_t maxBytes = 16u << 20;     // the whole file
    std::size_t maxVertices = 1u << 18;   // all primitives together
    std::size_t maxIndices = 3u << 19;    // three per triangle
    std::size_t maxPrimitives = 256;      // pieces merged into the one mesh
    std::size_t maxNodes = 1024;          // nodes visited while placing the pieces
};

struct MeshFileResult {
    std::shared_ptr<Mesh> mesh;  // null on failure
    std::string error;           // names the file and the fault
    bool ok() const { return mesh != nullptr; }
};

class MeshFile {
  public:
    // True for the paths this reader takes (".glb", any case).
    static bool Names(std::string_view path);
    // Reads every triangle primitive the file's scene places (each with its node's transform) into one
    // mesh, in the engine's left-handed frame (glTF's x mirrored, windings kept facing out). Missing
    // normals are computed from the faces. `where` names the file in the error.
    static MeshFileResult Read(std::string_view bytes, const std::string& where,
                               const MeshFileLimits& limits = {});
};

}  // namespace engine
