#pragma once
// A press turns a camera only once it is a drag: the pointer has to go `pixels` from where it went
// down first. A student's click on a part, a stand or the table (a hand slips a pixel or two) leaves
// the view where it was. Past the slip the turn follows the pointer's movement from there on: the
// camera keeps the pose it had at the press and does not catch up the pixels slipped, so the view
// never jumps. One per camera, followed once a frame before the camera reads the press (also on
// frames it turns nothing, so no press is missed). A finger slips as a hand does: `FollowFinger` is
// the same rule for a touch, measured from where the finger first touched.
#include "engine/input/Input.h"
#include "engine/input/Touch.h"

namespace kit {

class ClickSlip {
  public:
    static constexpr float kPixels = 8;
    float pixels = kPixels;  // 0: any movement turns

    // The primary button's press of this frame: true while it is held and has become a drag.
    bool Follow() {
        using engine::Input;
        const engine::Vector2 at{Input::mousePosition.x, Input::mousePosition.y};
        if (Input::GetMouseButtonDown(0) || (Input::GetMouseButton(0) && !held_)) {
            pressedAt_ = at;
            dragging_ = false;
        }
        held_ = Input::GetMouseButton(0);
        if (!held_) return dragging_ = false;
        dragging_ = dragging_ || (at - pressedAt_).magnitude() > pixels;
        return dragging_;
    }
    bool Dragging() const { return dragging_; }

    // One finger's touch of this frame: true while it is down and has become a drag.
    bool FollowFinger(const engine::Touch& t) {
        using engine::TouchPhase;
        if (t.phase == TouchPhase::Began || t.fingerId != finger_) {
            finger_ = t.fingerId;
            fingerDragging_ = false;
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return fingerDragging_ = false;
        fingerDragging_ = fingerDragging_ || (t.position - t.rawPosition).magnitude() > pixels;
        return fingerDragging_;
    }

  private:
    engine::Vector2 pressedAt_{0, 0};
    bool held_ = false, dragging_ = false;
    int finger_ = -1;
    bool fingerDragging_ = false;
};

}  // namespace kit
