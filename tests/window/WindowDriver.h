#pragma once
// What the window tests do to the window: open it on the virtual display, click in it.
#include <string>

#include "engine/core/Math.h"

namespace quillet_test {

// Starts Xvfb and opens a 1280 x 720 window on it; false with `error` set.
bool OpenTestWindow(std::string& error);
// A left click pushed to the window at a screen point (pixels from the bottom-left).
void ClickAt(engine::Vector2 screenPoint);

}  // namespace quillet_test
