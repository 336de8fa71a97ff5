#pragma once
// The lens bench's frame: its name for the scenes and its camera, the kit's pan-and-views camera.
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace focalLengthLens {

struct Lab {
    static constexpr const char* kName = "focalLengthLens";
    static kit::LabFrameSettings Settings() { return {}; }
};
template <class Self, class Base, kit::ClassName Name>
using Thin = kit::Thin<Lab, Self, Base, Name>;

class CameraController : public Thin<CameraController, kit::PanViewCamera, "CameraController"> {};

}  // namespace focalLengthLens
