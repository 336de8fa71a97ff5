#include "WindowDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "XvfbDisplay.h"
#include "engine/core/Screen.h"
#include "engine/window/WindowFrontEnd.h"

namespace quillet_test {

bool OpenTestWindow(std::string& error) {
    if (!XvfbDisplay::Start(error)) return false;
    engine::window::WindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.vsync = false;
    if (engine::window::TryOpen(options)) return true;
    error = "no window on " + XvfbDisplay::name();
    return false;
}

void ClickAt(engine::Vector2 s) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<int>(s.x);
    move.motion.y = engine::Screen::height() - static_cast<int>(s.y);
    ASSERT_EQ(SDL_PushEvent(&move), 1) << SDL_GetError();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event b{};
        b.type = type;
        b.button.button = SDL_BUTTON_LEFT;
        b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        b.button.clicks = 1;
        b.button.x = move.motion.x;
        b.button.y = move.motion.y;
        ASSERT_EQ(SDL_PushEvent(&b), 1) << SDL_GetError();
    }
}

}  // namespace quillet_test
