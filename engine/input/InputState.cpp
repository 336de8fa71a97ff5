/*
 * Stores future events as one batch per frame and folds a batch into the current input at each new
 * frame number. Queue and QueueInOrder fill pending_, whose front is the next frame. BeginFrame
 * clears what lasts one frame, pops the front batch, applies its events in order and then lets
 * Input publish the result. Held keys, the mouse position and open touches carry over from frame
 * to frame.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

// The ranges follow the declaration order in KeyCode, so moving or inserting a key there can
// change the answer. KeypadEnter lies between KeypadPlus and KeypadEquals, and the Control keys
// between LeftShift and RightAlt, which is why the ranges stop and resume there.
bool TypesCharacter(KeyCode key) {
    auto in = [key](KeyCode first, KeyCode last) {
        return static_cast<int>(key) >= static_cast<int>(first) && static_cast<int>(key) <= static_cast<int>(last);
    };
    return in(KeyCode::Space, KeyCode::Z) || in(KeyCode::Keypad0, KeyCode::KeypadPlus) ||
           key == KeyCode::KeypadEquals || in(KeyCode::Comma, KeyCode::LeftShift) ||
           in(KeyCode::RightAlt, KeyCode::LeftAlt);
}

InputState& InputState::Get() {
    static InputState s;
    return s;
}

// Also sets lastFrame back to -1, so a new world may reuse a frame number already seen.
void InputState::Reset() { *this = InputState(); }

void InputState::Queue(int frameOffset, InputEvent e) {
    // Gaps are filled with empty batches: offset 3 on an empty queue makes four, and the first
    // three frames apply nothing.
    if (frameOffset < 0) frameOffset = 0;
    while (static_cast<int>(pending_.size()) <= frameOffset) pending_.emplace_back();
    pending_[frameOffset].push_back(std::move(e));
}

void InputState::QueueInOrder(InputEvent e) {
    const bool key = e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp;
    const bool acts = key && !TypesCharacter(e.key);
    // With nothing pending, the stream starts over at the next frame.
    size_t at = pending_.empty() ? 0 : streamFrame_;
    // An acting key closed its frame, so whatever follows goes one later. On an empty queue,
    // striking "\nb" puts Return down in frame 0, Return up in 1, B down and its text in 2, and B
    // up in 3.
    if (streamEnded_ && !pending_.empty()) {
        ++at;
    } else if (at < pending_.size()) {
        const auto& frame = pending_[at];
        auto holds = [&](auto what) { return std::any_of(frame.begin(), frame.end(), what); };
        if (key && holds([&](const InputEvent& q) {
                return (q.kind == InputEvent::Kind::KeyDown || q.kind == InputEvent::Kind::KeyUp) && q.key == e.key;
            }))
            ++at;  // a second change of the key: the frame sees the first, the next one this
        else if (acts && holds([](const InputEvent& q) { return q.kind == InputEvent::Kind::Type; }))
            ++at;  // the text typed before it reaches the field first
    }
    Queue(static_cast<int>(at), std::move(e));
    streamFrame_ = at;
    streamEnded_ = acts;
}

Touch* InputState::FindTouch(int finger) {
    for (auto& t : touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void InputState::SetKey(KeyCode k, bool pressed) {
    int i = static_cast<int>(k);
    if (i <= 0 || i >= kKeyCodeCount) return;
    // Only a real change marks down or up, so pressing a held key again does nothing. A press and
    // release in one batch set both marks and leave the key not held.
    if (pressed && !held[i]) {
        held[i] = true;
        down[i] = true;
    } else if (!pressed && held[i]) {
        held[i] = false;
        up[i] = true;
    }
}

void InputState::Apply(const InputEvent& e) {
    // The first finger also drives the mouse, so mouse-reading code works on touch screens.
    bool simulate = Input::simulateMouseWithTouches && e.finger == 0;
    switch (e.kind) {
        case InputEvent::Kind::MoveMouse:
            mousePosition = e.position;
            break;
        case InputEvent::Kind::KeyDown:
            SetKey(e.key, true);
            break;
        case InputEvent::Kind::KeyUp:
            SetKey(e.key, false);
            break;
        case InputEvent::Kind::Scroll:
            scrollDelta = scrollDelta + e.position;
            break;
        case InputEvent::Kind::Type:
            typed += e.text;
            break;
        case InputEvent::Kind::TouchDown: {
            // A second touch-down is ignored while the finger is still listed, even if it ended
            // earlier in this batch.
            if (FindTouch(e.finger)) break;
            Touch t;
            t.fingerId = e.finger;
            t.position = t.rawPosition = e.position;
            t.phase = TouchPhase::Began;
            touches.push_back(t);
            if (simulate) {
                mousePosition = e.position;
                SetKey(KeyCode::Mouse0, true);
            }
            break;
        }
        case InputEvent::Kind::TouchMove:
            if (Touch* t = FindTouch(e.finger)) {
                // Several moves in one batch add up: x going from 10 to 14 to 20 gives a delta of
                // 10.
                t->deltaPosition = t->deltaPosition + (e.position - t->position);
                t->position = e.position;
                // A touch that began in this batch stays Began, so scripts don't miss its start.
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                if (simulate) mousePosition = e.position;
            }
            break;
        case InputEvent::Kind::TouchUp:
        case InputEvent::Kind::TouchCancel:
            // The touch stays listed so this frame's scripts can see its last phase; the next
            // BeginFrame removes it.
            if (Touch* t = FindTouch(e.finger)) {
                t->phase = e.kind == InputEvent::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
                if (simulate) SetKey(KeyCode::Mouse0, false);
            }
            break;
    }
}

void InputState::BeginFrame(long long frame, float dt) {
    if (frame == lastFrame) return;
    lastFrame = frame;
    down.reset();
    up.reset();
    scrollDelta = {};
    typed.clear();
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        // Only a TouchMove in the coming batch turns this into Moved.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = dt;
    }
    // Taken before the batch, so mouseDelta is the net movement of the frame, including jumps made
    // by the first finger.
    Vector2 before = mousePosition;
    if (!pending_.empty()) {
        auto batch = std::move(pending_.front());
        pending_.pop_front();
        // The stream goes on in its frame, now one nearer; or, that frame applied, in the next one.
        if (streamFrame_ > 0)
            --streamFrame_;
        else
            streamEnded_ = false;
        for (auto& e : batch) Apply(e);
    }
    mouseDelta = mousePosition - before;
    // Must come last, since it copies the finished state, scroll and touches included, into Input.
    Input::UpdateFrame(dt);
}

}  // namespace engine
