// The input service joins every world; key names can be written in scene data.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/reflect/Reflect.h"

namespace engine {

QUILLET_REGISTER(EngineInput) {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeyCodeCount; ++i) keys.emplace_back(KeyCodeName(static_cast<KeyCode>(i)));
    EnumNames<KeyCode>(std::move(keys));
    EnumNames<TouchPhase>({"Began", "Moved", "Stationary", "Ended", "Canceled"});
    EnumNames<CursorMode>({"Auto", "ForceSoftware"});
    EnumNames<CursorLockMode>({"None", "Locked", "Confined"});
    World::RegisterSystemFactory([] { return std::make_unique<InputSystem>(); });
}

}  // namespace engine
