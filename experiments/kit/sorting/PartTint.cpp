/*
 * Settles which material to tint before the base class wakes, and swaps two objects on a click.
 */
#include "experiments/kit/sorting/PartTint.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/common/Children.h"

namespace kit {

void PartTint::Awake() {
    // A material set by the scene wins over the renderer's.
    if (!rendererd)
        if (auto* r = gameObject()->GetComponent<engine::Renderer>()) rendererd = r->sharedMaterial();
    if (!rendererd) ReportMissing("a material to tint (rendererd, or a renderer on the part)");
    LeafTint::Awake();
}

void PartTint::OnMouseDown() {
    Show(EnableLeaf, true);
    Show(DisableLeaf, false);
}

}  // namespace kit
