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

struct Lab {
    static constexpr const char* kName = "focalLengthLens";
    static kit::LabFrameSettings Settings() { return {}; }
};
template <class Self, class Base, kit::ClassName Name>
using Thin = kit::Thin<Lab, Self, Base, Name>;

class CameraController : public Thin<CameraController, kit::PanViewCamera, "CameraController"> {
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
class BenchCamera : public engine::Behaviour {
  public:
    static inline engine::Ref<BenchCamera> instance;
    engine::Ref<engine::Slider> benchSlider;
    void Awake() override;
    void BenchCameraClick();
    void CameraSliderDrag(float value);
};

}  // namespace focalLengthLens
