#pragma once
// Mouse, touches, keys, named axes and buttons of the current frame, as the system's code reads
// them. The values change only at the start of a frame (fed by HeadlessInput or a window), so a
// "down" or "up" is seen by every script of exactly one frame.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
  public:
    // Pixels from the bottom-left corner of the screen; z is always 0.
    static inline Vector3 mousePosition;
    static inline Vector2 mouseScrollDelta;
    static inline int touchCount = 0;
    static inline std::vector<Touch> touches;
    static inline bool anyKey = false;
    static inline bool anyKeyDown = false;
    // Characters typed this frame ('\b' for backspace, '\n' for return).
    static inline std::string inputString;
    // Device abilities; headless runs are a desktop with a mouse unless a test says otherwise.
    static inline bool touchSupported = false;
    static inline bool mousePresent = true;
    static inline bool multiTouchEnabled = true;
    static inline bool simulateMouseWithTouches = true;
    // Mouse axes: pixels of movement times this ("Mouse X" 1 = 10 pixels).
    static inline float mouseSensitivity = 0.1f;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // An index outside 0..touchCount-1 gives a diagnostic and an empty touch.
    static Touch GetTouch(int index);

    // "Horizontal", "Vertical" (arrows and A/D, W/S, smoothed), "Mouse X", "Mouse Y",
    // "Mouse ScrollWheel". An unknown name gives a diagnostic (once) and 0.
    static float GetAxis(const std::string& axisName);
    static float GetAxisRaw(const std::string& axisName);
    // "Fire1" (Mouse0, left Ctrl), "Fire2", "Fire3", "Jump" (Space), "Submit", "Cancel" and the axes' keys.
    static bool GetButton(const std::string& buttonName);
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButtonUp(const std::string& buttonName);
    static void ResetInputAxes();

    // Called by the frame start after a new batch of events is applied.
    static void UpdateFrame(float unscaledDeltaTime);
};

}  // namespace engine
