/*
 * Stores blend-shape weights in a list that grows on demand and may be shorter or longer than the
 * mesh's shape count. Writes are checked against the mesh, while reads are checked against the
 * list alone.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool SkinnedMeshRenderer::IndexOk(int index) const {
    if (index < 0) return false;
    if (sharedMesh_ && sharedMesh_->blendShapeCount() > 0) return index < sharedMesh_->blendShapeCount();
    return true;
}

// An index with no stored weight reads as 0.
float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= blendShapeWeights.size()) return 0.f;
    return blendShapeWeights[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!IndexOk(index)) {
        Log::Error("SkinnedMeshRenderer on '" + (gameObject() ? gameObject()->name : std::string()) +
                   "': blend shape index " + std::to_string(index) + " out of bounds");
        return;
    }
    // Setting index 4 on an empty list makes five entries, the first four 0.
    if (static_cast<size_t>(index) >= blendShapeWeights.size())
        blendShapeWeights.resize(static_cast<size_t>(index) + 1, 0.f);
    blendShapeWeights[static_cast<size_t>(index)] = weight;
}

void SkinnedMeshRenderer::set_sharedMesh(std::shared_ptr<Mesh> m) {
    sharedMesh_ = std::move(m);
    // Only grows the list: existing weights carry over to the new mesh by index, and a smaller or
    // null mesh discards none.
    if (sharedMesh_ && sharedMesh_->blendShapeCount() > static_cast<int>(blendShapeWeights.size()))
        blendShapeWeights.resize(static_cast<size_t>(sharedMesh_->blendShapeCount()), 0.f);
}

Bounds SkinnedMeshRenderer::localBounds() const { return sharedMesh_ ? sharedMesh_->bounds : Bounds{}; }

}  // namespace engine
