#pragma once
// Turns the window's events into the engine's input, through the same driver the headless tests
// use: the mouse (pixels from the bottom-left), its buttons and wheel, touches, keys and typed
// characters. The events reach the frames in the order the window delivered them, however many
// one pump holds (InputState::QueueInOrder): a press and release of the same key or button are
// split over two frames so the engine sees both, and the letters typed before a Tab land in the
// field the Tab leaves.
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

    // Handles one event for a screen `height` pixels high with `pixelsPerPoint` drawing pixels per
    // window point. True when the event asks the app to close.
    bool Handle(const SDL_Event& e, int width, int height, float pixelsPerPoint);

  private:
    void Key(KeyCode key, bool down);
    std::bitset<kKeyCodeCount> held_;
    bool swallowed_[8] = {};  // buttons whose press the window used
};

}  // namespace engine::window
