/*
 * Turns clicks, drags, touches and key strokes into InputEvents and queues them in the shared
 * InputState at frame offsets, where 0 is the next frame to start. Readers of Input see nothing of
 * them until BeginFrame applies a batch, one for each new frame number. Gestures spread their
 * events over consecutive offsets, so gestures queued before the same frame start share batches,
 * in call order. StrikeKeys goes through the ordered stream instead, which picks the frame of each
 * event itself.
 */
#include "engine/input/HeadlessInput.h"

#include <algorithm>
#include <cctype>

#include "engine/input/Input.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
using Kind = InputEvent::Kind;

void Q(int frame, Kind kind, Vector2 pos = {}, KeyCode key = KeyCode::None, int finger = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = pos;
    e.key = key;
    e.finger = finger;
    InputState::Get().Queue(frame, std::move(e));
}

// Clamps instead of rejecting: button 9 becomes Mouse6 and -1 becomes Mouse0. The sum relies on
// Mouse0 to Mouse6 being consecutive in KeyCode.
KeyCode MouseKey(int button) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + std::clamp(button, 0, 6));
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
}  // namespace

void HeadlessInput::MoveMouse(Vector2 p) { Q(0, Kind::MoveMouse, p); }
void HeadlessInput::PressMouse(int b) { Q(0, Kind::KeyDown, {}, MouseKey(b)); }
void HeadlessInput::ReleaseMouse(int b) { Q(0, Kind::KeyUp, {}, MouseKey(b)); }

void HeadlessInput::Click(Vector2 p, int b) {
    Q(0, Kind::MoveMouse, p);
    Q(0, Kind::KeyDown, {}, MouseKey(b));
    // In the same batch as the press, this release would leave the button never held at the time
    // scripts read it.
    Q(1, Kind::KeyUp, {}, MouseKey(b));
}

void HeadlessInput::Drag(Vector2 from, Vector2 to, int frames, int b) {
    // At least one step, so the division below never has a zero divisor and the pointer always
    // gets to `to`.
    frames = std::max(frames, 1);
    Q(0, Kind::MoveMouse, from);
    Q(0, Kind::KeyDown, {}, MouseKey(b));
    // Offset 0 already holds the press at `from`, so steps start at 1. With 4 frames, offsets 1 to
    // 4 reach 0.25, 0.5, 0.75 and 1 of the way, and the release falls on offset 5.
    for (int i = 1; i <= frames; ++i) Q(i, Kind::MoveMouse, Lerp(from, to, static_cast<float>(i) / frames));
    Q(frames + 1, Kind::KeyUp, {}, MouseKey(b));
}

void HeadlessInput::Scroll(float dy) { Scroll(Vector2{0, dy}); }
void HeadlessInput::Scroll(Vector2 d) { Q(0, Kind::Scroll, d); }

void HeadlessInput::BeginTouch(int f, Vector2 p) { Q(0, Kind::TouchDown, p, KeyCode::None, f); }
void HeadlessInput::MoveTouch(int f, Vector2 p) { Q(0, Kind::TouchMove, p, KeyCode::None, f); }
// Ending events carry no position; the touch keeps the last one it had.
void HeadlessInput::EndTouch(int f) { Q(0, Kind::TouchUp, {}, KeyCode::None, f); }
void HeadlessInput::CancelTouch(int f) { Q(0, Kind::TouchCancel, {}, KeyCode::None, f); }

void HeadlessInput::Tap(Vector2 p, int f) {
    Q(0, Kind::TouchDown, p, KeyCode::None, f);
    Q(1, Kind::TouchUp, {}, KeyCode::None, f);
}

void HeadlessInput::TouchDrag(int f, Vector2 from, Vector2 to, int frames) {
    frames = std::max(frames, 1);
    Q(0, Kind::TouchDown, from, KeyCode::None, f);
    for (int i = 1; i <= frames; ++i)
        Q(i, Kind::TouchMove, Lerp(from, to, static_cast<float>(i) / frames), KeyCode::None, f);
    Q(frames + 1, Kind::TouchUp, {}, KeyCode::None, f);
}

void HeadlessInput::Pinch(Vector2 c, float startDistance, float endDistance, int frames) {
    frames = std::max(frames, 1);
    // Finger 0 is left of the centre and finger 1 right, each half the distance away: 100 apart
    // gives x offsets of -50 and 50.
    auto at = [&](float d, int finger) { return c + Vector2{finger == 0 ? -d / 2 : d / 2, 0}; };
    for (int f = 0; f < 2; ++f) Q(0, Kind::TouchDown, at(startDistance, f), KeyCode::None, f);
    for (int i = 1; i <= frames; ++i) {
        float d = startDistance + (endDistance - startDistance) * static_cast<float>(i) / frames;
        for (int f = 0; f < 2; ++f) Q(i, Kind::TouchMove, at(d, f), KeyCode::None, f);
    }
    for (int f = 0; f < 2; ++f) Q(frames + 1, Kind::TouchUp, {}, KeyCode::None, f);
}

void HeadlessInput::PressKey(KeyCode k) { Q(0, Kind::KeyDown, {}, k); }
void HeadlessInput::ReleaseKey(KeyCode k) { Q(0, Kind::KeyUp, {}, k); }
void HeadlessInput::TapKey(KeyCode k) {
    Q(0, Kind::KeyDown, {}, k);
    Q(1, Kind::KeyUp, {}, k);
}

// The whole string is one event without key changes, so it fills inputString but sets no key down.
void HeadlessInput::TypeText(const std::string& text) {
    InputEvent e;
    e.kind = Kind::Type;
    e.text = text;
    InputState::Get().Queue(0, std::move(e));
}

void HeadlessInput::StrikeKeys(const std::string& text) {
    auto send = [](Kind kind, KeyCode key, std::string typed = {}) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        e.text = std::move(typed);
        InputState::Get().QueueInOrder(std::move(e));
    };
    for (char c : text) {
        // The ctype functions are undefined for negative values other than EOF, which a plain char
        // may hold.
        auto u = static_cast<unsigned char>(c);
        const bool capital = std::isupper(u);
        // Digits and letters are reached by offset, so Alpha0 to Alpha9 and A to Z must stay
        // consecutive: '7' is Alpha0 + 7, and both 'c' and 'C' are A + 2.
        KeyCode key = c == '\t'            ? KeyCode::Tab
                      : c == '\n'          ? KeyCode::Return
                      : c == '\b'          ? KeyCode::Backspace
                      : c == ' '           ? KeyCode::Space
                      : std::isdigit(u)    ? static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'))
                      : std::isalpha(u)    ? static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (std::tolower(u) - 'a'))
                                           : KeyCode::Period;  // a sign: some key that types one
        // On an empty queue "A" takes two frames: Shift down, A down and the text in the first, A
        // up and Shift up in the second.
        if (capital) send(Kind::KeyDown, KeyCode::LeftShift);
        send(Kind::KeyDown, key);
        // The keys that act type nothing themselves: the UI types their '\b' or '\n' for them.
        if (TypesCharacter(key)) send(Kind::Type, KeyCode::None, std::string(1, c));
        send(Kind::KeyUp, key);
        if (capital) send(Kind::KeyUp, KeyCode::LeftShift);
    }
}

void HeadlessInput::BeginFrame(long long frame, float dt) { InputState::Get().BeginFrame(frame, dt); }
int HeadlessInput::PendingFrames() { return InputState::Get().PendingFrames(); }

void HeadlessInput::Reset() {
    InputState::Get().Reset();
    // Copies the cleared state into Input's public statics, which would otherwise show the old
    // keys and touches until the next frame start.
    Input::UpdateFrame(0);
}

}  // namespace engine
