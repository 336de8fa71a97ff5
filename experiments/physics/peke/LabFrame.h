#pragma once
// The diver scene as a module of the kit's frame: its scene prefix "PEKE" and its thin classes,
// each with its own `instance` (the last one awoken). The scene has no tabbed lab, so its settings
// are the kit's own.
#include "experiments/kit/frame/ModuleFrame.h"

namespace PEKE {

struct Lab {
    static constexpr const char* kName = "PEKE";
    static kit::LabFrameSettings Settings() { return {}; }
};
template <class Self, kit::ClassName Name>
using Thin = kit::Thin<Lab, Self, engine::Behaviour, Name>;

}  // namespace PEKE
