/*
 * Ties an outline to the current OutlineEffect: enabling registers it, disabling or destroying
 * takes it out. Each instance also sits in a LiveList from constructor to destructor, which is
 * where an effect enabled later finds outlines already waiting. Show and Hide look the effect up
 * on each call, so no pointer to it is kept.
 */
#include "engine/render/MeshOutline.h"

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

MeshOutline::MeshOutline() { LiveList<MeshOutline>::Add(this); }
MeshOutline::~MeshOutline() { LiveList<MeshOutline>::Remove(this); }

void MeshOutline::Awake() {
    GameObject* go = gameObject();
    renderer_ = go->GetComponent<Renderer>();
    skinned_ = go->GetComponent<SkinnedMeshRenderer>();
    sprite_ = go->GetComponent<SpriteRenderer>();
    filter_ = go->GetComponent<MeshFilter>();
}

const std::vector<std::shared_ptr<Material>>& MeshOutline::sharedMaterials() {
    // The flag is set only once there was a renderer to ask, so a call before Awake returns an
    // empty list and a later one still fetches.
    if (!materialsFetched_ && renderer_) {
        sharedMaterials_ = renderer_->sharedMaterials();
        materialsFetched_ = true;
    }
    return sharedMaterials_;
}

bool MeshOutline::isShown() const {
    auto* e = OutlineEffect::Instance();
    return e && e->Contains(this);
}

Color MeshOutline::LineColor(const OutlineEffect& effect) const { return effect.GetLineColor(color); }

void MeshOutline::Show() {
    if (auto* e = OutlineEffect::Instance()) e->AddOutline(this);
}

void MeshOutline::Hide() {
    if (auto* e = OutlineEffect::Instance()) e->RemoveOutline(this);
}

void MeshOutline::OnEnable() { Show(); }
void MeshOutline::OnDisable() { Hide(); }
void MeshOutline::OnDestroy() { Hide(); }

}  // namespace engine
