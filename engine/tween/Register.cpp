// The tween engine takes part in every world's frame.
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tweens.h"

namespace engine {

QUILLET_REGISTER(EngineTweens) {
    World::RegisterSystemFactory([] { return std::make_unique<Tweens>(); });
}

}  // namespace engine
