/*
 * Switches a list of mesh outlines on or off together, skipping empty entries; Start searches for
 * outlines only when the list is empty, so a partly filled list is not completed.
 */
#include "experiments/kit/highlight/OutlineGroup.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshOutline.h"

namespace kit {

void OutlineGroup::Start() {
    if (Outlines.empty())
        for (auto* o : gameObject()->GetComponentsInChildren<engine::MeshOutline>(false)) Outlines.emplace_back(o);
    if (showsOnFirstFrame) SetEnable();
}

void OutlineGroup::SetEnable() {
    for (auto& o : Outlines)
        if (o) o->set_enabled(true);
}

void OutlineGroup::SetDisable() {
    for (auto& o : Outlines)
        if (o) o->set_enabled(false);
}

}  // namespace kit
