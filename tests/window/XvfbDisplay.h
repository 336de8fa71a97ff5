#pragma once
// A virtual X display for the window tests: Xvfb started on a free display number, named in
// $DISPLAY for this process and its children, stopped at the end.
#include <string>

namespace quillet_test {

class XvfbDisplay {
  public:
    // True when an Xvfb program is on the PATH.
    static bool Installed();
    // Starts Xvfb (once per process) with a screen of `width` x `height`; false with `error` set.
    static bool Start(std::string& error, int width = 1920, int height = 1080);
    static const std::string& name();
    // Starts the display and opens the app's window on it at `width` x `height` (0: the screen
    // size), without waiting for vertical sync; false with `error` set.
    static bool OpenWindow(std::string& error, int width = 0, int height = 0);
    static void Stop();
};

}  // namespace quillet_test
