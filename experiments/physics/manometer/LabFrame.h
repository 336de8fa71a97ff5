#pragma once
// The manometer lab: the module's name, the guidance steps its code reports by their names in the
// scene, the gauge's arithmetic, and the kit's camera, pointer flag and enlarge-on-hover it binds.
#include <string>

#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "framework/camera/PointerDrag.h"

namespace manometer {

inline constexpr char kModule[] = "manometer";
using Lab = kit::Module<kModule>;

inline const Lab::Step kPipeStep{"JoinPipe"};       // the can joined to the U-tube
inline const Lab::Step kPourStep{"PourWater"};      // the bottle has poured the water in
inline const Lab::Step kBurnerStep{"BurnerOn"};     // the burner lit under a can with water
inline const Lab::Step kLiftStep{"LiftCan"};        // the can put into the bowl after the boil
inline const Lab::Step kOpenLiquidStep{"OpenLiquid"};  // the liquid set-up shown, the can's steps done
inline const Lab::Step kLiquidStep{"ChooseLiquid"};    // a liquid chosen in the liquid set-up
inline const Lab::Step kFunnelStep{"DragFunnel"};   // the funnel taken by the hand

// The U-tube's arithmetic. A column's height is in units of 1 cm of the limb's scale; the level
// difference counts both limbs (one goes down as far as the other goes up).
namespace gauge {
inline constexpr float kAtmospheric = 101.325f;  // kPa
inline constexpr float kMercuryDensity = 13593;  // kg/m³
inline constexpr float kGravity = 9.81f;         // m/s²
inline constexpr float kLevel = 3;               // both columns with no pressure difference
// The level difference in metres: (B - A) x 2 x 0.01.
inline float ChangeInHeight(float a, float b) { return (b - a) * 2 * 0.01f; }
// The mercury column's pressure in kPa for a difference in metres.
inline float MercuryPressure(float dh) { return kMercuryDensity * kGravity * dh * 0.001f; }
// The reading in kPa: the air outside plus the mercury column.
inline float Reading(float a, float b) { return kAtmospheric + MercuryPressure(ChangeInHeight(a, b)); }
// "101.33 kPa".
std::string Kpa(float kpa);
}  // namespace gauge

// The orbit camera: yaw and pitch straight from the mouse round the set-up's target, behind the
// pointer flag (a press on apparatus drags the apparatus); the wheel, the pinch and the two zoom
// buttons zoom within 20..120 with the slider following; in the tour its first zoom and the
// release after it are the camera lesson's steps.
kit::CameraProfile CameraProfile();
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
    engine::Ref<engine::Transform> targetAir, targetLiquid;
    bool isOrbit = false;  // the tour's orbit step is done

    // The set-up's target: the camera orbits it at the distance it stands.
    void TargetOn(engine::Transform* t);

  protected:
    void ZoomMarked() override;
    void OrbitReleased() override;
    void OnFreeOrbitHeld() override;
    bool LabTourOn() const override;
};

// The pointer flag: a press on the overlay or on any collider (the apparatus is dragged by hand),
// with the pointer's picture over colliders.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

class PointerDrag : public Lab::Thin<PointerDrag, framework::PointerDrag, "PointerDrag"> {};

}  // namespace manometer
