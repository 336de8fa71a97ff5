#pragma once
// What draws an object: its material list, an enabled flag and per-renderer value overrides.
//
// `material()` / `materials()` hand out this renderer's own copies, made on first access from the
// shared materials (named "<name> (Instance)"); `sharedMaterial()` / `sharedMaterials()` are the
// materials as they are, shared with every renderer that uses them.
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Renderer : public Component {
  public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool on) { enabled_ = on; }
    bool isActiveAndEnabled() const override;
    // Drawn this frame: enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> m);
    std::vector<std::shared_ptr<Material>> materials();
    void set_materials(std::vector<std::shared_ptr<Material>> list);

    std::shared_ptr<Material> sharedMaterial() const;
    void set_sharedMaterial(std::shared_ptr<Material> m);
    std::vector<std::shared_ptr<Material>> sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> list);
    int materialCount() const { return static_cast<int>(materials_.size()); }

    // Overrides kept on the renderer (animations write here); the materials stay untouched.
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }
    MaterialPropertyBlock& propertyBlock() { return block_; }

    // A float as drawn: the property block's value, else the first material's.
    float GetDrawnFloat(const std::string& name) const;
    Color GetDrawnColor(const std::string& name) const;

    // World-space box around what the renderer draws (approximate: the local box's corners moved
    // by the transform).
    virtual Bounds bounds() const;
    virtual Bounds localBounds() const;

    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool receiveShadows = true;
    bool castShadows = true;

  protected:
    Renderer() = default;

  private:
    bool IsInstance(size_t slot) const { return slot < owned_.size() && owned_[slot]; }

    bool enabled_ = true;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // slot holds this renderer's own copy
    MaterialPropertyBlock block_;
};

}  // namespace engine
