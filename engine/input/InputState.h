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

class InputState {
  public:
    static InputState& Get();

    // Applies the next queued batch once per frame number (later calls in the same frame do nothing).
    void BeginFrame(long long frame, float unscaledDeltaTime);
    void Reset();

    // Events for the frame `frameOffset` frames after the next one (0: the next frame).
    void Queue(int frameOffset, InputEvent e);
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
};

}  // namespace engine
