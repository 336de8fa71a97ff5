/*
 * Translates SDL events into InputEvents and queues them on InputState. Handle takes each SDL
 * event, converts its position to drawing pixels counted from the bottom, and passes it to Send.
 * Keys and mouse buttons go through Key first, which lets only real changes of state past. The
 * flags for swallowed presses and for the finger played by the left button last from a press to
 * its release, so both halves are treated alike.
 */
#include "engine/window/SdlInput.h"

#include <SDL.h>

#include "engine/input/InputState.h"
#include "engine/platform/Application.h"

namespace engine::window {

// Letters, digits, F1 to F12 and keypad 1 to 9 are runs of consecutive codes in SDL, so an offset
// from the run's start is enough, as long as KeyCode keeps the same runs in the same order. SDLK_c
// is 99 and SDLK_a is 97, so it gives KeyCode::A + 2.
KeyCode SdlInput::MapKey(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (k - SDLK_KP_1));
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_CLEAR:
            return KeyCode::Clear;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_PAUSE:
            return KeyCode::Pause;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        // SDL numbers keypad 0 after keypad 9, so the range test above does not catch it.
        case SDLK_KP_0:
            return KeyCode::Keypad0;
        case SDLK_KP_PERIOD:
            return KeyCode::KeypadPeriod;
        case SDLK_KP_DIVIDE:
            return KeyCode::KeypadDivide;
        case SDLK_KP_MULTIPLY:
            return KeyCode::KeypadMultiply;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_ENTER:
            return KeyCode::KeypadEnter;
        case SDLK_KP_EQUALS:
            return KeyCode::KeypadEquals;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_LGUI:
            return KeyCode::LeftCommand;
        case SDLK_RGUI:
            return KeyCode::RightCommand;
        case SDLK_MENU:
            return KeyCode::Menu;
        default:
            // Key drops None, so a key without a mapping queues nothing.
            return KeyCode::None;
    }
}

namespace {

// The window's events reach the frames in the order the window delivered them (InputState::QueueInOrder).
void Send(InputEvent::Kind kind, Vector2 position = {}, KeyCode key = KeyCode::None, int finger = 0,
          std::string text = {}) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.key = key;
    e.finger = finger;
    e.text = std::move(text);
    InputState::Get().QueueInOrder(std::move(e));
}

}  // namespace

bool SdlInput::MouseIsTheFinger() const {
    // The platform is asked first, so on other builds the touch screens are not counted and the
    // mouse stays a mouse.
    if (!Application::isMobilePlatform()) return false;
    return (touchScreens ? touchScreens() : SDL_GetNumTouchDevices()) == 0;
}

// Queues an event only when the key's state changes: a second press without a release, or a
// release without a press, is dropped. The key's value is the index into held_, so it must be
// below kKeyCodeCount.
void SdlInput::Key(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    auto i = static_cast<size_t>(key);
    if (held_[i] == down) return;
    held_[i] = down;
    Send(down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, key);
}

bool SdlInput::Handle(const SDL_Event& e, int width, int height, float ppp) {
    // SDL gives mouse positions in window points from the top-left. They are scaled to pixels
    // before the flip, because height is in pixels already: with height 1000 and ppp 2, the point
    // (10, 20) becomes (20, 960).
    auto point = [&](float x, float y) { return Vector2{x * ppp, static_cast<float>(height) - y * ppp}; };
    auto mouseKey = [](int sdlButton, int& index) {
        // SDL numbers left 1, middle 2, right 3; the engine left 0, right 1, middle 2.
        index = sdlButton == SDL_BUTTON_LEFT     ? 0
                : sdlButton == SDL_BUTTON_RIGHT  ? 1
                : sdlButton == SDL_BUTTON_MIDDLE ? 2
                                                 : sdlButton - 1;
        // Further buttons keep SDL's number less one, so button 4 is index 3. The clamp keeps the
        // index within swallowed_ and within the seven mouse keys from Mouse0; button 7 and those
        // above it share index 6.
        index = std::clamp(index, 0, 6);
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + index);
    };
    switch (e.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) return true;
            break;
        case SDL_MOUSEMOTION: {
            // Mouse events that SDL makes out of touches carry this id. The touch itself arrives
            // as a finger event, so taking both would count it twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Vector2 p = point(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            Send(InputEvent::Kind::MoveMouse, p);
            // While the left button stands for the finger, moving the mouse also drags that
            // finger.
            if (fingerDown_) Send(InputEvent::Kind::TouchMove, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            int index = 0;
            KeyCode key = mouseKey(e.button.button, index);
            Vector2 p = point(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // The position goes ahead of the button, so the press or release is read where it
            // happened, even with no motion event before it.
            Send(InputEvent::Kind::MoveMouse, p);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Only left presses are offered to the window. One it uses queues neither touch nor
            // key, and the mark in swallowed_ makes the matching release vanish too, so the engine
            // does not see half a click.
            if (down && index == 0 && interceptPress && interceptPress(p)) {
                swallowed_[index] = true;
                break;
            }
            if (!down && swallowed_[index]) {
                swallowed_[index] = false;
                break;
            }
            // The finger comes before the button: a button ends its frame, and both belong to one.
            if (index == 0 && down && !fingerDown_ && MouseIsTheFinger()) {
                fingerDown_ = true;
                Send(InputEvent::Kind::TouchDown, p);
            } else if (index == 0 && !down && fingerDown_) {
                // The release looks at fingerDown_ and does not ask MouseIsTheFinger again, so a
                // touch that was begun is ended even if the number of touch screens changed in
                // between.
                fingerDown_ = false;
                Send(InputEvent::Kind::TouchUp, p);
            }
            Key(key, down);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Wheel values are steps, not positions, so they are neither scaled nor flipped.
            Send(InputEvent::Kind::Scroll, Vector2{static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL's finger ids are 64 bits wide; the low byte is kept, giving a number from 0 to
            // 255 (id 259 gives 3).
            auto finger = static_cast<int>(e.tfinger.fingerId & 0xff);
            // Finger positions are fractions of the window from its top-left, so they are scaled
            // by the pixel size and ppp plays no part: y 0.25 at height 800 gives 600 from the
            // bottom.
            Vector2 p{e.tfinger.x * static_cast<float>(width),
                      (1.f - e.tfinger.y) * static_cast<float>(height)};
            Send(e.type == SDL_FINGERDOWN     ? InputEvent::Kind::TouchDown
                 : e.type == SDL_FINGERMOTION ? InputEvent::Kind::TouchMove
                                              : InputEvent::Kind::TouchUp,
                 p, KeyCode::None, finger);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            // A held Backspace goes on erasing: its repeats reach a focused field as typed erasures.
            // Its press, and Return's, reach the field as the key itself (the UI types '\b' or '\n'
            // for it in the frame it lands in), so it is neither lost nor typed twice.
            if (e.key.repeat) {
                if (down && e.key.keysym.sym == SDLK_BACKSPACE) Send(InputEvent::Kind::Type, {}, KeyCode::None, 0, "\b");
                break;
            }
            // The sym is the key's meaning in the user's keyboard layout, not its place on the
            // board.
            Key(MapKey(e.key.keysym.sym), down);
            break;
        }
        case SDL_TEXTINPUT:
            // One event may carry several UTF-8 bytes; they are copied into a string, so the
            // queued event does not depend on SDL's buffer.
            Send(InputEvent::Kind::Type, {}, KeyCode::None, 0, e.text.text);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace engine::window
