#pragma once
// The per-object marker of the mesh outline: while enabled on an active object it is registered
// with the scene's outline effect (when there is one), which draws the object's outline in line
// colour `color`, or in a colour of the outline's own (LineColor). Disabling or destroying it
// removes the outline.
//
// Modules with their own outline rules (a delayed show, a blink) derive from it and call
// Show()/Hide() themselves.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

class OutlineEffect;

class MeshOutline : public Behaviour {
  public:
    MeshOutline();
    ~MeshOutline() override;

    // Whether the outline should be drawn now; an effect enabled later takes up every outline
    // that wants drawing. Subclasses with their own rules answer for them.
    virtual bool WantsShown() const { return isActiveAndEnabled(); }
    // True while registered with the outline effect.
    bool isShown() const;
    // The colour its line is drawn in: the effect's line colour `color`. An outline with a colour
    // of its own (a blinking one's) answers with that, whatever the effect's colours.
    virtual Color LineColor(const OutlineEffect& effect) const;
    // Registers with / leaves the current outline effect; without one they do nothing.
    void Show();
    void Hide();

    // The render components of this object, looked up when it wakes (each may be null).
    Renderer* renderer() const { return renderer_.get(); }
    SkinnedMeshRenderer* skinnedMeshRenderer() const { return skinned_.get(); }
    SpriteRenderer* spriteRenderer() const { return sprite_.get(); }
    MeshFilter* meshFilter() const { return filter_.get(); }
    // The renderer's shared materials, fetched on the first request and kept.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials();

    int color = 0;  // line colour index of the effect: 0, 1 or 2
    bool eraseRenderer = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Ref<Renderer> renderer_;
    Ref<SkinnedMeshRenderer> skinned_;
    Ref<SpriteRenderer> sprite_;
    Ref<MeshFilter> filter_;
    bool materialsFetched_ = false;
    std::vector<std::shared_ptr<Material>> sharedMaterials_;
};

}  // namespace engine
