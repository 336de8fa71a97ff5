#pragma once
// The mirrors lab's name for its scenes and its pointer test: the kit's pointer flag asked on
// request (an overlay element, or a collider within 512 units of the main camera), keeping the
// first instance as the lab's scene-wide components do.
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Mirrors {

inline constexpr char kModule[] = "Mirrors";
using Lab = kit::Module<kModule>;

// The guidance steps the ray bench reports: the candle moved to C, then between C and F.
inline const Lab::Step kLabAtC{"LabAtC"};
inline const Lab::Step kLabBetweenCAndF{"LabBetweenCAndF"};
// The pen and its image: a marker pressed before the mirror.
inline const Lab::Step kPenAndImage{"Simulator"};

class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {
  public:
    MouseCursor() {
        mode = Mode::OnRequest;
        keepFirstInstance = true;
    }
    void Awake() override {
        if (!instance)
            Thin::Awake();
        else
            kit::PointerFlag::Awake();
    }
};

}  // namespace Mirrors
