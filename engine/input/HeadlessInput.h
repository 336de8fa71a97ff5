#pragma once
// Feeds Input without a window: tests, the scenario runner and (later) the window's event pump
// call these between frames. Each call queues events for a coming frame; the next frame start
// applies them, so a press is "down" for exactly the frame that follows the call.
#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class HeadlessInput {
  public:
    // Mouse, in pixels from the bottom-left corner of the screen.
    static void MoveMouse(Vector2 position);
    static void PressMouse(int button = 0);
    static void ReleaseMouse(int button = 0);
    // Moves and presses in the next frame, releases in the frame after.
    static void Click(Vector2 position, int button = 0);
    // Moves to `from` and presses; moves in `frames` even steps to `to`; releases one frame later.
    static void Drag(Vector2 from, Vector2 to, int frames, int button = 0);
    static void Scroll(float deltaY);
    static void Scroll(Vector2 delta);

    // Touches by finger id. Finger 0 also moves and presses the mouse (Input::simulateMouseWithTouches).
    static void BeginTouch(int finger, Vector2 position);
    static void MoveTouch(int finger, Vector2 position);
    static void EndTouch(int finger);
    static void CancelTouch(int finger);
    // Touch down in the next frame, up in the frame after.
    static void Tap(Vector2 position, int finger = 0);
    static void TouchDrag(int finger, Vector2 from, Vector2 to, int frames);
    // Two fingers on a horizontal line through `center`, `startDistance` apart, moving in `frames`
    // steps to `endDistance` apart, lifted one frame later.
    static void Pinch(Vector2 center, float startDistance, float endDistance, int frames);

    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Pressed in the next frame, released in the frame after.
    static void TapKey(KeyCode key);
    // Characters for Input::inputString and a focused input field ('\b' backspace, '\n' return).
    static void TypeText(const std::string& text);
    // A fast typist (or a paste): each character of `text` struck as a keyboard sends it (its key
    // down, the character, its key up; Shift round a capital; '\t' strikes Tab, '\n' Return, '\b'
    // Backspace), all before the next frame, in order as a window's event queue delivers them.
    static void StrikeKeys(const std::string& text);

    // Applies the next frame's events (the frame start calls this; repeated calls in one frame do nothing).
    static void BeginFrame(long long frame, float unscaledDeltaTime);
    // Frames that still have events waiting.
    static int PendingFrames();
    // Forgets every held key, touch and waiting event (a new world starts clean).
    static void Reset();
};

}  // namespace engine
