#pragma once
// The mirrors lab's name for its scenes and its pointer test: the kit's pointer flag asked on
// request (an overlay element, or a collider within 512 units of the main camera), keeping the
// first instance as the lab's scene-wide components do.
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Mirrors {

struct Lab {
    static constexpr const char* kName = "Mirrors";
    static kit::LabFrameSettings Settings() {
        kit::LabFrameSettings s;
        s.bus = kName;
        return s;
    }
};

class MouseCursor : public kit::Thin<Lab, MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() {
        mode = Mode::OnRequest;
        keepFirstInstance = true;
    }
    void Awake() override {
        if (!instance) instance = this;
        kit::PointerFlag::Awake();
    }
};

}  // namespace Mirrors
