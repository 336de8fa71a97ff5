/*
 * Swaps the part's material on a click event that carries its name, with toggleState recording
 * which of the two is on.
 */
#include "experiments/kit/bench/MakeTransparent.h"

#include "engine/core/ComponentQueries.h"
#include "engine/render/MeshRenderer.h"
#include "experiments/kit/bus/ThisEvent.h"

namespace kit {

void MakeTransparent::ChangeMaterial(const std::any& name) {
    if (kit::ArgText(name) != gameObject()->name || !change) return;
    // The renderer may sit on a parent; without one, toggleState stays unchanged.
    auto* r = gameObject()->GetComponentInParent<engine::MeshRenderer>();
    if (!r) return;
    if (toggleState) {
        r->set_material(Normal);
        toggleState = false;
    } else {
        r->set_material(Transparent);
        toggleState = true;
    }
}

}  // namespace kit
