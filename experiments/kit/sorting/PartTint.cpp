#include "experiments/kit/sorting/PartTint.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "experiments/kit/common/Children.h"

namespace kit {

void PartTint::Awake() {
    if (!rendererd)
        if (auto* r = gameObject()->GetComponent<engine::Renderer>()) rendererd = r->sharedMaterial();
    if (rendererd)
        startcolor = rendererd->color();
    else
        ReportMissing("a material to tint (rendererd, or a renderer on the part)");
}

void PartTint::OnMouseEnter() {
    if (rendererd) rendererd->set_color({1, 0, 0, 1});
}

void PartTint::OnMouseExit() {
    if (rendererd) rendererd->set_color(startcolor);
}

void PartTint::OnDisable() { OnMouseExit(); }

void PartTint::OnMouseDown() {
    Show(EnableLeaf, true);
    Show(DisableLeaf, false);
}

}  // namespace kit
