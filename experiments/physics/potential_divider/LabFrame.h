#pragma once
// The potential divider lab: the module's name, its small camera and pointer classes (the kit's
// pointer flag, the pose holder), and the guidance steps its code reports by name. The frame
// (AppManager, UIManager), the circuit parts, the six circuits and the tour have headers of their own.
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Transform;
}

namespace PotentialDivider {

inline constexpr char kModule[] = "PotentialDivider";
using Lab = kit::Module<kModule>;

// The guidance steps, in the order the scene lists them: the first two are both reported when a
// circuit is loaded (the list opened, then the circuit chosen), so loading one never skips past
// the rest.
inline const Lab::Step kCircuitShown{"CircuitShown"};
inline const Lab::Step kCircuitChosen{"CircuitChosen"};
inline const Lab::Step kMeasureMode{"MeasureMode"};          // the top view with the multimeter
inline const Lab::Step kMeasureResistor{"MeasureResistor"};  // circuit 1: across a resistor
inline const Lab::Step kReEnter{"ReEnter"};                  // back to the bench
inline const Lab::Step kPickBattery{"PickBattery"};          // the battery's panel opened
inline const Lab::Step kOpenAnswer{"OpenAnswer"};            // the answer panel opened

// The pointer test: a press on the overlay or on any part counts, with the pointer's picture over parts.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

// The camera's poses above the circuit, for the information, at the start and at the circuit's side.
class CameraMovement : public Lab::Thin<CameraMovement, engine::Behaviour, "CameraMovement"> {
  public:
    engine::Ref<engine::Transform> topCameraPosition, infoCameraPosition, originalCameraPosition,
        circuitSideCamera;
};

// An enlarged copy of a control shown while a finger is on it (touch builds only).
class PointerDrag : public Lab::Thin<PointerDrag, engine::Behaviour, "PointerDrag"> {
  public:
    engine::Ref<engine::GameObject> EnlargedObj;
    void OnPointerEnter();
    void OnPointerExit();
};

}  // namespace PotentialDivider
