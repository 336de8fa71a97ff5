#pragma once
// Turns the window's events into the engine's input, through the same driver the headless tests
// use: the mouse (pixels from the bottom-left), its buttons and wheel, touches, keys and typed
// characters. The events reach the frames in the order the window delivered them, however many
// one pump holds (InputState::QueueInOrder): a press and release of the same key or button are
// split over two frames so the engine sees both, and the letters typed before a Tab land in the
// field the Tab leaves. On a phone or tablet build in a window with no touch screen, the left
// button is also the one finger: the labs that read touches turn and drag by the mouse, and those
// that read the mouse keep it.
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
    // How many touch screens the window has (SDL's count unless a test stands in another).
    std::function<int()> touchScreens;

    // Handles one event for a screen `height` pixels high with `pixelsPerPoint` drawing pixels per
    // window point. True when the event asks the app to close.
    bool Handle(const SDL_Event& e, int width, int height, float pixelsPerPoint);

  private:
    void Key(KeyCode key, bool down);
    // A phone or tablet build with no touch screen: the left button stands for the finger.
    bool MouseIsTheFinger() const;
    std::bitset<kKeyCodeCount> held_;
    bool swallowed_[8] = {};  // buttons whose press the window used
    bool fingerDown_ = false;  // the left button's press is finger 0 too, until its release
};

}  // namespace engine::window
