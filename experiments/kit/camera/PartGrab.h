#pragma once
// The part a student is dragging holds the pointer: while it does, the lab's camera does not turn
// with the same drag (the bench would swing round under the part). A drag takes it on its press
// (in `Update` or `OnMouseDown`, both before the cameras' `LateUpdate`) and lets it go on the
// release, or when the dragging component goes; a hold never outlasts the primary button.
#include "engine/input/Input.h"

namespace kit {

class PartGrab {
  public:
    static void Take(const void* by) { holder_ = by; }
    static void Let(const void* by) {
        if (holder_ == by) holder_ = nullptr;
    }
    static bool Held() {
        using engine::Input;
        if (holder_ && !Input::GetMouseButton(0) && !Input::GetMouseButtonDown(0) &&
            !Input::GetMouseButtonUp(0))
            holder_ = nullptr;  // a drag that missed its release (its object hidden mid-drag)
        return holder_ != nullptr;
    }

  private:
    static inline const void* holder_ = nullptr;
};

// What a camera asks on each frame: whether the press under way belongs to a part. A press a part
// took stays the part's until the button is let go, even when the part lets it go earlier (a
// battery seated mid-drag), so the rest of that drag never turns the view either. One per camera,
// asked once a frame.
class PartPress {
  public:
    bool Taken() {
        using engine::Input;
        if (Input::GetMouseButtonDown(0)) taken_ = false;
        taken_ = taken_ || PartGrab::Held();
        const bool now = taken_;
        if (!Input::GetMouseButton(0)) taken_ = false;
        return now;
    }

  private:
    bool taken_ = false;
};

}  // namespace kit
