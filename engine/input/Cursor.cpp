/*
 * Keeps the pointer's picture, hot spot and mode in one process-wide state that SetCursor
 * overwrites and the getters read back.
 */
#include "engine/input/Cursor.h"

namespace engine {

namespace {
struct CursorState {
    std::shared_ptr<Texture2D> texture;
    Vector2 hotspot;
    CursorMode mode = CursorMode::Auto;
    int count = 0;
};
CursorState& State() {
    static CursorState s;
    return s;
}
}  // namespace

void Cursor::SetCursor(std::shared_ptr<Texture2D> texture, Vector2 hotspot, CursorMode mode) {
    auto& s = State();
    s.texture = std::move(texture);
    s.hotspot = hotspot;
    s.mode = mode;
    ++s.count;
}

const std::shared_ptr<Texture2D>& Cursor::texture() { return State().texture; }
Vector2 Cursor::hotspot() { return State().hotspot; }
CursorMode Cursor::mode() { return State().mode; }
int Cursor::setCount() { return State().count; }

void Cursor::Reset() {
    // Assigning a fresh state releases the texture reference and zeroes the count. The two statics
    // below live outside that state, so they are set back separately.
    State() = CursorState();
    visible = true;
    lockState = CursorLockMode::None;
}

}  // namespace engine
