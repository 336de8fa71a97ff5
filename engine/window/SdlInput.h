#pragma once
// Turns the window's events into the engine's input, through the same driver the headless tests
// use: the mouse (pixels from the bottom-left), its buttons and wheel, touches, keys and typed
// characters. Each pump queues one frame's events; a press and release of the same key or
// button inside one pump are split over two frames so the engine sees both.
#include <bitset>
#include <functional>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine::window {

class SdlInput {
  public:
    // The engine's key for an SDL key code (SDL_Keycode); KeyCode::None for keys it has no name for.
    static KeyCode MapKey(int sdlKey);

    // Where pointer presses go first: true when the window used the press (an open drop-down list).
    std::function<bool(Vector2 screenPoint)> interceptPress;

    // Starts a pump: the frame's batch begins empty.
    void BeginPump() { touched_.reset(); }
    // Handles one event for a screen `height` pixels high with `pixelsPerPoint` drawing pixels per
    // window point. True when the event asks the app to close.
    bool Handle(const SDL_Event& e, int width, int height, float pixelsPerPoint);

  private:
    void Key(KeyCode key, bool down);
    std::bitset<kKeyCodeCount> touched_;  // keys pressed or released in this pump
    std::bitset<kKeyCodeCount> held_;
    bool swallowed_[8] = {};  // buttons whose press the window used
};

}  // namespace engine::window
