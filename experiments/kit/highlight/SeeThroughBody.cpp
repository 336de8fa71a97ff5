/*
 * Switches a body's materials between two looks by rewriting their blending, depth writing,
 * keywords, queue and colour. Both public switches go through Apply, which collects the materials
 * first if Start has not yet done so.
 */
#include "experiments/kit/highlight/SeeThroughBody.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace kit {

void SeeThroughBody::Start() { Collect(); }

// Taken once, on the first frame or the first switch before it.
void SeeThroughBody::Collect() {
    if (collected_) return;
    // Set once and not cleared here, so renderers added or activated later are not switched with
    // the body.
    collected_ = true;
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        skinnedMeshRenderer.emplace_back(r);
        for (auto& m : r->materials()) {
            materials.push_back(m);
            // An empty material still gets an entry, because Apply reads own_ and materials by the
            // same index.
            own_.push_back(m ? m->color() : engine::Color::white());
        }
    }
}

void SeeThroughBody::Apply(bool seeThrough) {
    Collect();
    const engine::Color& look = seeThrough ? transparent : opaque;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        auto& m = materials[i];
        if (!m) continue;
        m->SetInt("_SrcBlend", 1);                    // one
        m->SetInt("_DstBlend", seeThrough ? 10 : 0);  // one minus source alpha, or zero
        m->SetInt("_ZWrite", seeThrough ? 0 : 1);
        m->DisableKeyword("_ALPHATEST_ON");
        m->DisableKeyword("_ALPHABLEND_ON");
        if (seeThrough)
            m->EnableKeyword("_ALPHAPREMULTIPLY_ON");
        else
            m->DisableKeyword("_ALPHAPREMULTIPLY_ON");
        m->renderQueue = seeThrough ? 3000 : -1;
        engine::Color c = keepsOwnColour ? own_[i] : look;
        // The alpha comes from the look even when the colour is the material's own: one collected
        // at alpha 0.4 becomes 1 after MakeOpaque with the default opaque.
        c.a = look.a;
        m->set_color(c);
    }
}

void SeeThroughBody::MakeTransparent() { Apply(true); }
void SeeThroughBody::MakeOpaque() { Apply(false); }

}  // namespace kit
