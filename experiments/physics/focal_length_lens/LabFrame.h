#pragma once
// The lens bench's frame: its name for the scenes and its camera, the kit's pan-and-views camera
// with a zoom onto the bench's scale.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"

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
};

}  // namespace focalLengthLens
