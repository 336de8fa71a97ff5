#pragma once
// How the app's window opens, and the screenshot it takes before it quits.
#include <string>

namespace engine::window {

struct WindowOptions {
    std::string title = "Quillet";
    // 0: the screen size the app is set to (Screen), made to fit the display.
    int width = 0;
    int height = 0;
    bool vsync = true;
    // When set, the window writes a PNG of what it shows there `screenshotAfter` seconds after
    // it starts drawing, then asks the app to quit.
    std::string screenshotPath;
    float screenshotAfter = 1.f;
};

}  // namespace engine::window
