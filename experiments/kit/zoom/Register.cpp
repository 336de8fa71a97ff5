// The instruction zoom aid as scene data sees it.
#include "engine/reflect/Reflect.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace kit {

QUILLET_REGISTER(KitZoom) {
    using engine::Behaviour;
    using engine::Class;
    // The strings are the keys scene data uses, so renaming a C++ member must leave them
    // unchanged.
    Class<ZoomManager, Behaviour>("kit.ZoomManager")
        .Field("Target", &ZoomManager::Target)
        .Field("Clicked", &ZoomManager::Clicked)
        .Field("Panel", &ZoomManager::Panel);
    // `sourceBelow` has no entry here, so this registration does not expose it to scene data.
    Class<InstructionZoom, Behaviour>("kit.InstructionZoom")
        .Field("ZoomManager", &InstructionZoom::ZoomManager)
        .Field("Target", &InstructionZoom::Target)
        .Field("Source", &InstructionZoom::Source);
}

}  // namespace kit
