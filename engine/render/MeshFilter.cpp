/*
 * Gives a filter a mesh of its own on demand: the first mesh() call puts a copy in place of
 * sharedMesh, and owned_ keeps later calls from copying again.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (sharedMesh && !owned_) {
        auto copy = std::make_shared<Mesh>(*sharedMesh);
        copy->name = sharedMesh->name + " Instance";
        copy->path.clear();
        sharedMesh = copy;
        owned_ = true;
    }
    return sharedMesh;
}

void MeshFilter::set_mesh(std::shared_ptr<Mesh> m) {
    sharedMesh = std::move(m);
    // A mesh handed in here counts as the filter's own, so mesh() returns it uncopied.
    owned_ = sharedMesh != nullptr;
}

}  // namespace engine
