#pragma once
// The drop bench, the module's second scene: a ball and a feather hang in a chamber; the student
// sets the air (0 %, 50 %, 100 %) and presses Fall; the bodies get damping by the air, the air's
// arrows show, and a stopwatch in hours, minutes and seconds runs until the trigger at the bottom
// stops it. Its frame (UIManagerA) pauses and zooms; its camera (MouseMovementA) orbits by the
// mouse and zooms by the wheel and the frame's zoom bar, obeying the module's switches (AppConfig).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/physics/friction/AirMedium.h"
#include "experiments/physics/friction/LabFrame.h"

namespace engine {
class Button;
class Collider;
class Rigidbody;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace Friction {

// The module's shared switches and the older medium buttons ("Air" and "Solid"). The switches
// belong to one scene: a scene's AppConfig clears them when it wakes, so a pause left set in one
// visit does not invert the next one's play control.
class AppConfig : public Lab::Thin<AppConfig, engine::Behaviour, "AppConfig"> {
  public:
    static inline bool isMouseDragForGravitation = false;
    static inline bool isMouseDrag = false;
    static inline bool isPauseApp = false;
    static inline bool isInstruction = false;
    static inline int Gravitation = 0;
    engine::Ref<engine::GameObject> air, solid;
    engine::Ref<engine::Behaviour> complitePlayerControler;

    void Awake() override;
    void OnClick(engine::Button* button);

  private:
    // Where the camera stood over the desk before the air's follower took it: "Solid" brings it back
    // there, since the follower, switched off, leaves the camera beside the chamber.
    bool hasDeskView_ = false;
    engine::Vector3 deskView_;
};
// The drop bench's copy of the switches, read by no operation.
class AppConfigerA : public Lab::Thin<AppConfigerA, engine::Behaviour, "AppConfigerA"> {
  public:
    static inline bool isMouseDragForGravitation = false, isMouseDrag = false, isPauseApp = false;
    static inline int Gravitation = 0;
};

// The dampings of a fall (feather, ball) by air amount; false off the slider.
bool FallDamping(int air, bool speedFall, float& feather, float& ball);
// The stopwatch's "HH:MM:SS.cc": the hundredths too, since a fall lasts under a second.
std::string HoursMinutesSeconds(float seconds);

class TimerSpeed : public Lab::Thin<TimerSpeed, engine::Behaviour, "TimerSpeed"> {
  public:
    engine::Ref<engine::Text> TextTimer;
    float thetimer = 0;
    float speed = 1;
    bool playing = false;
    void Start() override;
    void Update() override;
    void clickplay() { playing = true; }
    void clickStop() { playing = false; }
    // Stopped at zero, "00:00:00".
    void Clear();
};
class TimerSpeedA : public Lab::Thin<TimerSpeedA, TimerSpeed, "TimerSpeedA"> {};

class UIManagerA;

class GravitationalHandlerA
    : public Lab::Thin<GravitationalHandlerA, engine::Behaviour, "GravitationalHandlerA"> {
  public:
    engine::Ref<engine::GameObject> _feather, _ball;
    engine::Ref<engine::Rigidbody> _feather_rigidbody, _ball_rigidbody;
    engine::Ref<engine::Slider> AirBar;
    engine::Ref<engine::GameObject> AddAir;
    engine::Ref<engine::Button> Fall, ok1;
    engine::Ref<engine::GameObject> forceArrow50, forceArrow100, frictionArrow, breakpoint;
    engine::Ref<TimerSpeed> timerspeed;
    engine::Ref<UIManagerA> uIManager;

    void Start() override;
    // The reset, "ok1" and Fall buttons pass themselves.
    void OnClick(engine::Button* button);
    void Speedfall();

  private:
    engine::Vector3 ballStart_, featherStart_, featherScale_;
    engine::Quaternion ballTurn_, featherTurn_;
    bool taken_ = false;
    bool Drop(bool speedFall);
};

class VaccumeAirA : public Lab::Thin<VaccumeAirA, VaccumeAir, "VaccumeAirA"> {};

// The trigger at the chamber's bottom: anything entering it stops the stopwatch.
class TriggerColliderA : public Lab::Thin<TriggerColliderA, engine::Behaviour, "TriggerColliderA"> {
  public:
    engine::Ref<engine::GameObject> _ball, breakpoint;
    engine::Ref<TimerSpeed> timerspeed;
    void OnTriggerEnter(engine::Collider* other) override;
};
class TriggerCollider : public Lab::Thin<TriggerCollider, engine::Behaviour, "TriggerCollider"> {
  public:
    engine::Ref<engine::GameObject> _ball, breakpoint;
    engine::Ref<TimerSpeed> timerspeed;
    engine::Ref<GravitationalHandler> gravitationalHandler;
};

class MouseMovementA;

class UIManagerA : public Lab::Thin<UIManagerA, engine::Behaviour, "UIManagerA"> {
  public:
    engine::Ref<MouseMovementA> mouseMovement;
    engine::Ref<engine::Slider> ZoomBar;
    engine::Ref<engine::GameObject> _PlayPause;
    std::shared_ptr<engine::Sprite> _Play_Button, _Pause_Button;
    // The play control's caption ("Pause" while running, "Play" while paused).
    engine::Ref<engine::Text> playPauseCaption;

    void PlayPause();
    void Reset();
    // Only says so: the app's Back is the way out (a quit would close a partner's host app too).
    void CloseMe();
    void OnClick(engine::Button* button);
    void OnCameraInOut(engine::Button* button);
    void OnSliderChangeValues();
};

// A caption or camera that keeps its offset from a target.
class ComplitePlayerControler
    : public Lab::Thin<ComplitePlayerControler, engine::Behaviour, "ComplitePlayerControler"> {
  public:
    float smoothSpeed = 0.125f;
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    void LateUpdate() override;
};
class ComplitePlayerControlerA
    : public Lab::Thin<ComplitePlayerControlerA, ComplitePlayerControler, "ComplitePlayerControlerA"> {};

// Turns its body about the world's up axis by the mouse's x when FixedUpdates is called.
class FirstPersonController
    : public Lab::Thin<FirstPersonController, engine::Behaviour, "FirstPersonController"> {
  public:
    float mouseSensitivity = 70;
    void Start() override;
    void Update() override;
    void FixedUpdates();

  private:
    float horizontal_ = 0, vertical_ = 0, mouseX_ = 0, mouseY_ = 0;
    engine::Rigidbody* rbody_ = nullptr;
};

// A caption facing the way the camera looks, with the camera's up.
class Billboard : public Lab::Thin<Billboard, engine::Behaviour, "Billboard"> {
  public:
    void LateUpdate() override;
};

kit::CameraProfile DropBenchCameraProfile();

// The drop bench's camera: the kit's orbit-and-zoom camera with this bench's profile and the
// module's switches (only the wheel while isMouseDragForGravitation, nothing while isMouseDrag).
class MouseMovementA : public Lab::Thin<MouseMovementA, kit::OrbitZoomCamera, "MouseMovementA"> {
  public:
    MouseMovementA() {
        UseProfile(DropBenchCameraProfile());
        maxZoomV = 70;
    }
    engine::Ref<UIManagerA> uIManager;

    void Start() override;
    void OnCameraBack();
    void OnCameraForward();
    void OnSliderChangeValues();

  protected:
    bool FrameSuspended() const override {
        return AppConfig::isMouseDrag && !AppConfig::isMouseDragForGravitation;
    }
    bool OrbitAllowed() const override { return !AppConfig::isMouseDragForGravitation; }
};
class MouseCursorA : public Lab::Thin<MouseCursorA, kit::PointerFlag, "MouseCursorA"> {};

}  // namespace Friction
