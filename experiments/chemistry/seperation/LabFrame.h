#pragma once
// Separation Techniques: the module's name, the guidance steps its code reports by their names in
// the scene, and the kit's camera family under this module's names: the bench's orbit-and-zoom
// camera, its view switcher with the beaker and tower-layer close views, and the pointer guard.
#include <array>

#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Seperation {

inline constexpr char kModule[] = "Seperation";
using Lab = kit::Module<kModule>;

// The guidance, in the scene's order: simple distillation, chromatography, centrifugation,
// fractional distillation.
inline const Lab::Step kPourMixture{"PourMixture"};
inline const Lab::Step kPlaceThermometer{"PlaceThermometer"};
inline const Lab::Step kWaterIn{"WaterIn"};
inline const Lab::Step kLightBurner{"LightBurner"};
inline const Lab::Step kBurnerLevel{"BurnerLevel"};
inline const Lab::Step kWatchThermometer{"WatchThermometer"};
inline const Lab::Step kWatchFlask{"WatchFlask"};
inline const Lab::Step kDrawInkDot{"DrawInkDot"};
inline const Lab::Step kPaperToStand{"PaperToStand"};
inline const Lab::Step kLowerPaper{"LowerPaper"};
inline const Lab::Step kWatchPaper{"WatchPaper"};
inline const Lab::Step kFastForwardPaper{"FastForwardPaper"};
inline const Lab::Step kWatchRuler{"WatchRuler"};
inline const Lab::Step kChromatogramDone{"ChromatogramDone"};
inline const Lab::Step kReadBoard{"ReadBoard"};
inline const Lab::Step kSubmitRf{"SubmitRf"};
inline const Lab::Step kLoadTube{"LoadTube"};
inline const Lab::Step kBothTubesLoaded{"BothTubesLoaded"};
inline const Lab::Step kChooseSpeed{"ChooseSpeed"};
inline const Lab::Step kStartCentrifuge{"StartCentrifuge"};
inline const Lab::Step kRunOver{"RunOver"};
inline const Lab::Step kViewMilk{"ViewMilk"};
inline const Lab::Step kWatchMilk{"WatchMilk"};
inline const Lab::Step kViewMud{"ViewMud"};
inline const Lab::Step kFractionalOpen{"FractionalOpen"};
inline const Lab::Step kFurnaceInside{"FurnaceInside"};
inline const Lab::Step kTowerInside{"TowerInside"};
inline const Lab::Step kSubmitTemperatures{"SubmitTemperatures"};
inline const Lab::Step kSkipTemperatures{"SkipTemperatures"};
inline const Lab::Step kFurnaceOn{"FurnaceOn"};
inline const Lab::Step kWatchTower{"WatchTower"};

// The bench's orbit camera: yaw and pitch straight from the mouse round the live experiment's
// target behind the pointer guard (a press on any apparatus is the apparatus's), no orbit while
// the tower is shown, the wheel, a pinch (20..100) and the zoom buttons (guarded at 20 and 80)
// with the slider following within 20..70; the tour's zoom and orbit steps are the bench's.
kit::CameraProfile CameraProfile();

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }

  protected:
    bool OrbitAllowed() const override;
    void OnFreeOrbitHeld() override;
    void FrontViewForTour() override;
};

// The four views, each with a second pose while the tower is shown, the close view at the
// chromatography beaker and the seven tower-layer close views, each a toggle.
class CameraSwitchSeperation : public Lab::Thin<CameraSwitchSeperation, kit::CameraViews, "CameraSwitchSeperation"> {
  public:
    engine::Ref<engine::GameObject> camFrontFractionalDPos, camLeftFractionalDPos, camRightFractionalPos,
        camTopFractionalPos, beakerClosePos;
    std::vector<engine::Ref<engine::GameObject>> fractionalLayerPos;
    engine::Ref<engine::GameObject> beakerZoonInOutButton;
    std::vector<engine::Ref<engine::GameObject>> zoomInOutButton;
    std::string beakerZoonInImg = "Back", beakerZoomOutImg = "Close View";
    bool isBeakerCloseView = false, isLeftViewClick = false;
    std::array<bool, 7> layerClose{};

    void BeakerCloseView();
    // Layer k (1..7) toggled between its close view and the tower's front view.
    void ToggleLayer(int k);
    void CameraZoomOneFractional() { ToggleLayer(1); }
    void CameraZoomTwoFractional() { ToggleLayer(2); }
    void CameraZoomThreeFractional() { ToggleLayer(3); }
    void CameraZoomFourFractional() { ToggleLayer(4); }
    void CameraZoomFiveFractional() { ToggleLayer(5); }
    void CameraZoomSixFractional() { ToggleLayer(6); }
    void CameraZoomSevenFractional() { ToggleLayer(7); }

  protected:
    engine::GameObject* PoseFor(kit::CameraView view) const override;
    void AfterViewMove(kit::CameraView view) override;

  private:
    void SetToggleCaption(engine::GameObject* button, bool close) const;
};

// Whether the last press began on a panel or on a piece of apparatus, and the pointer's image
// over apparatus.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() { mode = Mode::OverlayOrCollider; }
};

}  // namespace Seperation
