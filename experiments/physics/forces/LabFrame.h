#pragma once
// Forces: the module's name, the flags its activities share, the guidance steps its code reports by
// their names in the scene (in the order the guidance shows them), and its camera and pointer
// guard, the kit's.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace forces {

inline constexpr char kModule[] = "forces";
using Lab = kit::Module<kModule>;

// The push-and-pull drawer.
inline const Lab::Step kWeightStep{"Weight"};            // a weight clicked
inline const Lab::Step kForceStep{"Force"};              // the force set above 20 N
inline const Lab::Step kCloseDrawerStep{"CloseDrawer"};  // the drawer pushed closed
// The magnets.
inline const Lab::Step kHorseshoeStep{"DragHorseshoe"};  // the horseshoe magnet dragged to the pins
inline const Lab::Step kLargeMagnetStep{"LargeMagnet"};  // the large horseshoe chosen
inline const Lab::Step kBarMagnetStep{"DragBarMagnet"};  // the bar magnet dragged to the other
// The balloons.
inline const Lab::Step kYellowBalloonStep{"YellowBalloon"};  // the yellow balloon charged
inline const Lab::Step kRedBalloonStep{"RedBalloon"};        // the red balloon charged
// Gravitation.
inline const Lab::Step kCylindersStep{"TurnCylinders"};  // the cylinders turned
// The impact of a force (after the others: the guidance's re-synchronisation counts the first nine).
inline const Lab::Step kPushBallStep{"PushBall"};      // the ball pushed by a drag
inline const Lab::Step kSquashClayStep{"SquashClay"};  // the clay pressed

// The flags every activity of the bench reads. They start cleared with each scene (the scene
// handler clears them when it wakes), so a flag a last visit left set never reaches the next one.
struct AppConfig {
    static inline bool isMouseDragForGravitation = false;  // the gravitation tab is open: zoom only
    static inline bool isMouseDrag = false;                // a magnet or balloon is being dragged
    static inline bool isPauseApp = false;                 // the bench is paused
    static inline bool isInstruction = false;              // a guided tour holds the bench
    static void Clear() { isMouseDragForGravitation = isMouseDrag = isPauseApp = isInstruction = false; }
};

// The bench's camera: the kit's orbit round the open activity's pivot, always looking at it, zoomed
// within 20..70 degrees by the wheel, the zoom buttons and the slider (the slider holds the field
// of view). It waits while a part is dragged, and only zooms on the gravitation tab (a drag there
// turns the cylinders).
kit::CameraProfile CameraProfile();
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
    // One degree closer (the wheel forward, the zoom + button) or further (back, the - button).
    void OnCameraForward();
    void OnCameraBack();
    // The zoom slider moved: the field of view follows it, within the bounds.
    void OnSliderChangeValues();
    // The tour's zoom card waits on the wheel or a pinch, its orbit card on a drag.
    void LateUpdate() override;

  protected:
    bool FrameSuspended() const override;
    bool OrbitAllowed() const override;
    void OnFreeOrbitHeld() override;
};

// Remembers whether the last press began on the overlay, so a drag from a button does not turn the
// view.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

}  // namespace forces
