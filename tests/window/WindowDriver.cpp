/*
 * Opens a window on the virtual display and feeds it input by pushing SDL events onto the queue.
 * Nothing reaches the scene until the player next pumps that queue, so a test must run a frame or
 * more before checking the result. Screen points come in with y counted from the bottom and are
 * turned over for SDL. A push that SDL refuses or filters out fails the test.
 */
#include "WindowDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>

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
    // SDL counts y down from the top: in a 720 px high window a point at y = 200 becomes 520.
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

void TurnWheelAt(engine::Vector2 s, int notches) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = static_cast<int>(s.x);
    move.motion.y = engine::Screen::height() - static_cast<int>(s.y);
    ASSERT_EQ(SDL_PushEvent(&move), 1) << SDL_GetError();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = notches;
    wheel.wheel.preciseY = static_cast<float>(notches);
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    ASSERT_EQ(SDL_PushEvent(&wheel), 1) << SDL_GetError();
}

void StrikeKeys(const std::string& text) {
    // A failed assertion in here leaves only the lambda, so the remaining keys are still pushed.
    auto key = [](Uint32 type, SDL_Keycode sym) {
        SDL_Event k{};
        k.type = type;
        k.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        k.key.keysym.sym = sym;
        ASSERT_EQ(SDL_PushEvent(&k), 1) << SDL_GetError();
    };
    for (char c : text) {
        // The cctype calls need a non-negative value, which a plain char may not hold.
        auto u = static_cast<unsigned char>(c);
        const SDL_Keycode sym = c == '\t' ? SDLK_TAB : c == '\n' ? SDLK_RETURN : c == '\b' ? SDLK_BACKSPACE
                                                                                       : std::tolower(u);
        // 'Q' gives Shift down, q down, the text "Q", q up, Shift up.
        if (std::isupper(u)) key(SDL_KEYDOWN, SDLK_LSHIFT);
        key(SDL_KEYDOWN, sym);
        if (std::isprint(u)) {
            SDL_Event t{};
            t.type = SDL_TEXTINPUT;
            // The zeroed event already ends the one-character string.
            t.text.text[0] = c;
            ASSERT_EQ(SDL_PushEvent(&t), 1) << SDL_GetError();
        }
        key(SDL_KEYUP, sym);
        if (std::isupper(u)) key(SDL_KEYUP, SDLK_LSHIFT);
    }
}

}  // namespace quillet_test
