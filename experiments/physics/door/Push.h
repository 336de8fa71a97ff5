#pragma once
// The door worked by hand: the swipe detector (a press on the handle, swipes in four directions, a
// click that is no swipe), and the controller that pushes the hinged door by its handle on an
// upward swipe, so that the same push turns it more the farther the handle sits from the hinge, and
// walks the camera up to the door.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/door/LabFrame.h"

namespace engine {
class Button;
class Rigidbody;
}

namespace Door {

class Swipe : public Lab::Thin<Swipe, engine::Behaviour, "Swipe"> {
  public:
    bool tap = false, swipeLeft = false, swipeRight = false, swipeUp = false, swipeDown = false;
    // A press on the handle let go with no swipe: a click on the handle, for the frame of the release.
    bool handleClick = false;
    engine::Vector2 startTouch, swipeDelta;
    float swipeMagnitude = 0;
    float clickedTime = 0;
    bool doorClicked = false;
    bool isDragging = false;
    engine::Ref<engine::GameObject> hitHandle;
    // Held this long on the handle, the press slides the handle along the door.
    float longPressSeconds = 1;
    bool Sliding() const { return doorClicked && clickedTime > longPressSeconds; }

    void Update() override;
    void Reset();
    float ClickedTime() const { return clickedTime; }
    engine::GameObject* HandleOfTheDoor() const { return hitHandle.get(); }
    float SwipeMagnitude() const { return swipeMagnitude; }
    engine::Vector2 SwipeDelta() const { return swipeDelta; }
    bool SwipeLeft() const { return swipeLeft; }
    bool SwipeRight() const { return swipeRight; }
    bool SwipeUp() const { return swipeUp; }
    bool SwipeDown() const { return swipeDown; }

  private:
    bool swiped_ = false;  // this gesture became a swipe: its release is no click
};

class DoorHandle : public Lab::Thin<DoorHandle, engine::Behaviour, "DoorHandle"> {
  public:
    engine::Ref<Swipe> swipeControls;
    engine::Ref<engine::GameObject> door, mainCameraPosition;
    engine::Ref<engine::Component> forceText, torqueText, distanceText;
    engine::Ref<engine::Button> closeDoorButton;
    engine::Vector3 doorPosition, doorRotation;
    float force = 2;
    // How long one swipe pushes, in seconds of physics time (the same push at any frame rate).
    float pushSeconds = 0.4f;
    float approachSpeed = 10;
    bool approaching = false;
    bool pushed = false;  // the door swings from a push, until it is closed

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // Walks the main camera up to `mainCameraPosition`; a second call while it walks does nothing.
    void MoveForwardCamera(int speed);
    // The close button of a pushed door: the same closing as the position frame's.
    void CloseDoor();
    static float NormalizedValue(float input, float min, float max) { return (input - min) / (max - min); }
    void HandelPositionSet() {}
    // Puts a pushed door back on its hinge pose, still (before it swings shut).
    void StopPush();
    // The handle slid along the door to where the pointer points (a long press on it).
    void Slide();
    // One step of the walk-up: the camera a fraction of the way there, at the view's angles. True
    // once it stands there.
    bool ApproachStep(float dt);

  private:
    float pushLeft_ = 0;
    float restFor_ = 0;
    engine::Rigidbody* Body() const;
    void Push();
};

// The door's parts as a scene names them; no behaviour of its own.
class DoorParts : public Lab::Thin<DoorParts, engine::Behaviour, "Door"> {
  public:
    engine::Ref<engine::GameObject> door;
    engine::Ref<Swipe> swipeControls;
    engine::Ref<engine::Component> forceText, distanceText, torqueText;
};

}  // namespace Door
