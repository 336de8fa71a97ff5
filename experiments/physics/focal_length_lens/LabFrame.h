#pragma once
// The lens bench's frame: its name for the scenes and its camera, the kit's pan-and-views camera
// with a zoom onto the bench's scale.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Slider;
}

namespace focalLengthLens {

inline constexpr char kModule[] = "focalLengthLens";
using Lab = kit::Module<kModule>;

// The guidance steps the bench reports, in the order a student meets them.
inline const Lab::Step kDeviceChosen{"DeviceChosen"};              // an application device clicked
inline const Lab::Step kLensOfDevice{"LensOfDevice"};              // its lens clicked
inline const Lab::Step kObjectAtInfinity{"ObjectAtInfinity"};      // the object sent far away
inline const Lab::Step kLensForRoughFocus{"LensForRoughFocus"};    // the lens set for the rough focus
inline const Lab::Step kScreenDragged{"ScreenDragged"};            // the screen dragged (convex tab)
inline const Lab::Step kZoomOnScale{"ZoomOnScale"};                // the zoom onto the scale
inline const Lab::Step kFocalLengthEntry{"FocalLengthEntry"};      // the focal-length entry opened
inline const Lab::Step kRoughFocusAccepted{"RoughFocusAccepted"};  // the rough focal length accepted
inline const Lab::Step kLensStandClicked{"LensStandClicked"};      // the lens stand clicked
inline const Lab::Step kLensOnBench{"LensOnBench"};                // the lens clicked after acceptance
inline const Lab::Step kObjectStandClicked{"ObjectStandClicked"};  // the object-needle stand clicked
inline const Lab::Step kCameraFirstRow{"CameraFirstRow"};          // row 0 chosen with the camera
inline const Lab::Step kImageStandClicked{"ImageStandClicked"};    // the image-needle stand clicked
inline const Lab::Step kNeedleDragged{"NeedleDragged"};            // the image needle dragged (convex tab)
inline const Lab::Step kNeedleSlider{"NeedleSlider"};              // the needle slider moved
inline const Lab::Step kBenchZoom{"BenchZoom"};                    // the zoom along the bench
inline const Lab::Step kFocalLengthEntryAgain{"FocalLengthEntryAgain"};  // the entry opened again
inline const Lab::Step kTabReopened{"TabReopened"};  // a reload reopened a tab or the empty lab

class CameraController : public Lab::Thin<CameraController, kit::PanViewCamera, "CameraController"> {
  public:
    // The zoom onto the scale, to read where the screen or a needle stands: its pose, the pieces
    // it centres on (the first one shown), and its button's caption ("Zoom In", "Zoom Out").
    engine::Ref<engine::GameObject> camZoomPos;
    std::vector<engine::Ref<engine::GameObject>> zoomTargets;
    engine::Ref<engine::Component> zoomButtonText;
    bool isZoomView = false;
    void ScaleZoomPos();

    // The zoom that runs along the bench: the camera glides down to `benchLeftZoomPos` and then
    // follows the bench slider (BenchCamera); time runs at half speed until it is left. Its
    // button's caption is `benchcLeftzoomButtonText`.
    engine::Ref<engine::GameObject> benchLeftZoomPos;
    engine::Ref<engine::Component> benchcLeftzoomButtonText;
    bool isBenchLeftZoom = false;
    void BenchLeftZoomPos();
    void CameraPositionChange();  // the end of the glide: onto the slider's place
    void OnDestroy() override;

  protected:
    // Every view leaves the bench zoom first.
    void BeforeView() override { LeaveBenchZoom(); }

  private:
    void LeaveBenchZoom();
};

// The bench zoom's slider: while zoomed in it moves the camera along the bench (x = value / 10).
class BenchCamera : public Lab::Thin<BenchCamera, engine::Behaviour, "BenchCamera"> {
  public:
    engine::Ref<engine::Slider> benchSlider;
    void BenchCameraClick();
    void CameraSliderDrag(float value);
};

}  // namespace focalLengthLens
