/*
 * Keeps a material list and a parallel list of ownership flags, which decide when a slot must be
 * copied. The instance getters copy a slot that is not flagged and then flag it, so later calls
 * return the same copy. The shared setters clear flags, and the drawn-value getters look in the
 * property block before the first material.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"

namespace engine {

namespace {
// The suffix is added on each copy: an instance of "Rock" assigned as shared material and then
// read through material() becomes "Rock (Instance) (Instance)".
std::shared_ptr<Material> MakeInstance(const std::shared_ptr<Material>& m) {
    if (!m) return nullptr;
    auto copy = std::make_shared<Material>(*m);
    copy->name = m->name + " (Instance)";
    copy->path.clear();  // a copy of its own: written out in full, never as the asset's path
    return copy;
}
}  // namespace

bool Renderer::isActiveAndEnabled() const { return enabled_ && Component::isActiveAndEnabled(); }

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    if (!IsInstance(0)) {
        materials_[0] = MakeInstance(materials_[0]);
        // The flags may be shorter than the material list after set_sharedMaterial, so they are
        // sized before slot 0 is written. A null material stays unflagged.
        owned_.resize(materials_.size(), false);
        owned_[0] = materials_[0] != nullptr;
    }
    return materials_[0];
}

void Renderer::set_material(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        if (!m) return;
        materials_.push_back(nullptr);
    }
    materials_[0] = std::move(m);
    owned_.resize(materials_.size(), false);
    // The given material counts as this renderer's own, so material() returns that very object
    // instead of copying it.
    owned_[0] = materials_[0] != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    owned_.resize(materials_.size(), false);
    for (size_t i = 0; i < materials_.size(); ++i)
        if (!owned_[i] && materials_[i]) {
            materials_[i] = MakeInstance(materials_[i]);
            owned_[i] = true;
        }
    return materials_;
}

void Renderer::set_materials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    owned_.assign(materials_.size(), true);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        if (!m) return;
        materials_.push_back(nullptr);
    }
    // With an empty list, a null material returned early above, so no empty slot is added.
    materials_[0] = std::move(m);
    // A slot past the flags is not owned (each call that reads them sizes them first): a scene's
    // thousands of renderers given a material each need no list of flags made.
    if (!owned_.empty()) owned_[0] = false;
}

void Renderer::set_sharedMaterials(std::vector<std::shared_ptr<Material>> list) {
    materials_ = std::move(list);
    owned_.assign(materials_.size(), false);
}

float Renderer::GetDrawnFloat(const std::string& name) const {
    if (block_.HasFloat(name)) return block_.GetFloat(name);
    auto m = sharedMaterial();
    return m ? m->GetFloat(name) : 0.f;
}

Color Renderer::GetDrawnColor(const std::string& name) const {
    if (block_.HasColor(name)) return block_.GetColor(name);
    // Reads through sharedMaterial(), since material() would make a copy just for a lookup.
    auto m = sharedMaterial();
    return m ? m->GetColor(name) : Color::clear();
}

Bounds Renderer::localBounds() const {
    if (auto* f = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr)
        if (auto mesh = f->sharedMesh) return mesh->bounds;
    return {};
}

// Calls the virtual localBounds(), so a subclass need only override that to get a world box.
Bounds Renderer::bounds() const {
    Bounds local = localBounds();
    Transform* t = transform();
    if (!t) return local;
    Vector3 lo = local.min(), hi = local.max();
    // Starts from a real corner, not a default box, which could pull the world origin into the
    // result.
    Bounds out(t->TransformPoint(lo), {});
    // Each bit of i picks low or high on one axis: i = 5 gives hi.x, lo.y, hi.z. All eight corners
    // are needed because rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i)
        out.Encapsulate(
            t->TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return out;
}

}  // namespace engine
