#pragma once
// What the window tests do to the window: open it on the virtual display, click in it.
#include <string>

#include "engine/core/Math.h"

namespace quillet_test {

// Starts Xvfb and opens a 1280 x 720 window on it; false with `error` set.
bool OpenTestWindow(std::string& error);
// A left click pushed to the window at a screen point (pixels from the bottom-left).
void ClickAt(engine::Vector2 screenPoint);
// The pointer moved to a screen point and the wheel turned there by whole notches (positive: away
// from the student), as a mouse's wheel reports them.
void TurnWheelAt(engine::Vector2 screenPoint, int notches);
// A fast typist's keys pushed to the window all at once, as its event queue holds them when keys
// come faster than frames: each character's key down, its text, its key up (Shift round a
// capital; '\t' Tab, '\n' Return, '\b' Backspace).
void StrikeKeys(const std::string& text);

}  // namespace quillet_test
