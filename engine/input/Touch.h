#pragma once
// One finger on a touch screen, as Input::GetTouch reports it for the current frame.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition;    // where the finger first touched
    Vector2 deltaPosition;  // movement since the last frame
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
