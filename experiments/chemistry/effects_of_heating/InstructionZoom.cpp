/*
 * Finds the two texts of the instruction zoom: the enlarged one by following first children three
 * levels down from the zoom manager, and the pressed one by a search from this component's own
 * object.
 */
#include "experiments/chemistry/effects_of_heating/InstructionZoom.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/TextField.h"

namespace EffectsofHeating {

engine::Component* InstructionZoom::FindTarget(engine::GameObject* zoomManager) {
    engine::GameObject* go = zoomManager;
    for (int level = 0; go && level < 3; ++level)
        go = go->transform()->childCount() > 0 ? go->transform()->GetChild(0)->gameObject() : nullptr;
    engine::Component* text = go ? kit::FindTextComponent(go) : nullptr;
    // A text on any object but the third-level one is refused with a warning.
    if (zoomManager && (!text || text->gameObject() != go))
        engine::Log::Warning("InstructionZoom: no text three levels down \"" + zoomManager->name + "\"");
    return text && text->gameObject() == go ? text : nullptr;
}

engine::Component* InstructionZoom::FindSource() { return kit::FindTextComponent(gameObject()); }

}  // namespace EffectsofHeating
