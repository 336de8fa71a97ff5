/*
 * Converts between keys and their names with a table built from the same macro list as the enum,
 * so a key's value is its index.
 */
#include "engine/input/KeyCode.h"

namespace engine {

namespace {
constexpr const char* kNames[] = {
#define QUILLET_KEYCODE_NAME(name) #name,
    QUILLET_KEYCODES(QUILLET_KEYCODE_NAME)
#undef QUILLET_KEYCODE_NAME
};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == kKeyCodeCount);
}  // namespace

const char* KeyCodeName(KeyCode key) {
    int i = static_cast<int>(key);
    return i >= 0 && i < kKeyCodeCount ? kNames[i] : "None";
}

KeyCode KeyCodeFromName(const std::string& name) {
    // The match is exact, so "escape" gives None.
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (name == kNames[i]) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

}  // namespace engine
