#pragma once
// The radioactivity bench: the module's name, the guidance steps its code reports by their names in
// the scene, the isotopes' arithmetic, and the kit's camera and pointer flag it binds.
#include <optional>
#include <string>

#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Camera;
}

namespace Radioactivity {

inline constexpr char kModule[] = "Radioactivity";
using Lab = kit::Module<kModule>;

// The guidance, in the order a student meets it.
inline const Lab::Step kLookStep{"LookAtTheBench"};          // ten seconds after the bench opens
inline const Lab::Step kThoriumAnswerStep{"AnswerThorium"};  // a wrong X or Y for uranium-238
inline const Lab::Step kThoriumRetryStep{"RetryThorium"};    // the right answer moves past this one
inline const Lab::Step kThoriumPickStep{"PickThorium"};      // thorium picked in the periodic table
inline const Lab::Step kPathsStep{"TravelPaths"};            // the travel paths turned on or off
inline const Lab::Step kDecayStep{"StartDecay"};             // the first single-stage decay
inline const Lab::Step kWatchStep{"WatchAlpha"};             // ten seconds after it
inline const Lab::Step kMagneticStep{"MagneticField"};       // the magnetic field in single stage
inline const Lab::Step kCarbonStep{"Carbon"};                // carbon-14 chosen
inline const Lab::Step kCobaltStep{"Cobalt"};                // cobalt-60 chosen
inline const Lab::Step kMultiStep{"MultiStage"};             // never reported: the chain's report passes it
inline const Lab::Step kChainStep{"Chain"};                  // ten seconds after multi stage is chosen
inline const Lab::Step kLeadAnswerStep{"AnswerLead"};        // a wrong X or Y for lead-206
inline const Lab::Step kLeadRetryStep{"RetryLead"};          // the right answer moves past this one
inline const Lab::Step kLeadPickStep{"PickLead"};            // lead picked in multi stage
inline const Lab::Step kChainPressStep{"ChainPress"};        // every press of the decay button in the chain
inline const Lab::Step kChartBigStep{"ChartBig"};            // the chart enlarged
inline const Lab::Step kChartSmallStep{"ChartSmall"};        // the chart small again
inline const Lab::Step kChainOnStep{"ChainOn"};              // a press of the decay button, later in the chain
inline const Lab::Step kChainMagneticStep{"ChainMagnetic"};  // the magnetic field in multi stage

// An answer typed into a field: a whole number, blanks round it allowed; nothing for anything else
// (an empty field, letters, a sign, a number too long for a mass number).
std::optional<int> AnswerNumber(const std::string& typed);

// The orbit camera: yaw and pitch straight from the mouse round the bench behind the pointer flag;
// the wheel, the pinch and the zoom buttons with the slider following; in the tour the zoom and
// the release after it are the camera lesson's steps.
kit::CameraProfile CameraProfile();
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
    engine::Ref<engine::Button> cameraZoomIn, cameraZoomOut;

    void Start() override;

  protected:
    void OnFreeOrbitHeld() override;
    void OrbitReleased() override;
    void ZoomMarked() override;
    bool LabTourOn() const override;
};

// The pointer flag: a press on the overlay or on any part of the bench does not turn the camera,
// with the pointer's picture over the parts.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

// A board or label that keeps facing the way the camera looks, after everything else has moved.
class BillboardScript : public Lab::Thin<BillboardScript, engine::Behaviour, "BillboardScript"> {
  public:
    engine::Ref<engine::Camera> mainCam;
    engine::Vector3 offsetRot;
    void LateUpdate() override;
};

}  // namespace Radioactivity
