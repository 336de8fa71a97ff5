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
    // When set, the window writes a PNG of what it shows there `screenshotAfter` seconds of the
    // scene after it starts drawing, then asks the app to quit.
    std::string screenshotPath;
    float screenshotAfter = 1.f;
    // Frames that run faster than the clock (--fast) are shown at most this often (seconds of the
    // clock, and never sooner than three times the last one took to show; 0: every frame). A look
    // at the frame (`legible`) and the screenshot draw their own.
    float showAtMostEvery = 0;
};

}  // namespace engine::window
