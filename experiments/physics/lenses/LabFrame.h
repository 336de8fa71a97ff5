#pragma once
// The image-formation bench's frame: its name for the scenes and its camera, the kit's
// pan-and-views camera with the bench's four views.
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Lenses {

struct Lab {
    static constexpr const char* kName = "Lenses";
    static kit::LabFrameSettings Settings() { return {}; }
};

class CameraSwitchLens : public kit::Thin<Lab, CameraSwitchLens, kit::PanViewCamera, "CameraSwitchLens"> {};

}  // namespace Lenses
