#pragma once
// The input of the current frame and the events waiting for the next ones. The headless driver
// (and later a window) queues events; the frame start applies one frame's batch and Input reads it.
#include <bitset>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

struct InputEvent {
    enum class Kind { MoveMouse, KeyDown, KeyUp, Scroll, TouchDown, TouchMove, TouchUp, TouchCancel, Type };
    Kind kind = Kind::MoveMouse;
    KeyCode key = KeyCode::None;
    Vector2 position;
    int finger = 0;
    std::string text;
};

// Keys that type a character or shape one (letters, digits, space, punctuation, the keypad's
// digits and signs, Shift, Caps Lock, Alt); the others act (Tab, Return, Backspace, arrows,
// Escape, Control, the mouse buttons...).
bool TypesCharacter(KeyCode key);

class InputState {
  public:
    static InputState& Get();

    // Applies the next queued batch once per frame number (later calls in the same frame do nothing).
    void BeginFrame(long long frame, float unscaledDeltaTime);
    void Reset();

    // Events for the frame `frameOffset` frames after the next one (0: the next frame).
    void Queue(int frameOffset, InputEvent e);
    // The next event of a stream delivered in order (a window's event queue, where one pump may hold
    // a fast typist's many keys, or a paste): it goes to the frame of the stream's event before it,
    // or to a later one, so that the frames see the stream in its order. A frame holds one change of
    // a key, and a key that acts rather than types (TypesCharacter: Tab, Return, a mouse button)
    // ends its frame and starts none that holds text before it: the characters typed before it reach
    // the field that had the keyboard, and those typed after it the one it moved the keyboard to.
    void QueueInOrder(InputEvent e);
    int PendingFrames() const { return static_cast<int>(pending_.size()); }

    // Current frame.
    std::bitset<kKeyCodeCount> held, down, up;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 scrollDelta;
    std::vector<Touch> touches;
    std::string typed;
    std::map<std::string, float> smoothedAxes;
    long long lastFrame = -1;

  private:
    void Apply(const InputEvent& e);
    void SetKey(KeyCode k, bool pressed);
    Touch* FindTouch(int finger);
    std::deque<std::vector<InputEvent>> pending_;
    size_t streamFrame_ = 0;     // the frame (in pending_) of the stream's last event
    bool streamEnded_ = false;  // that event was an acting key: the stream goes on in the frame after
};

}  // namespace engine
