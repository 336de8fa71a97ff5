#pragma once
// A scroll view under its own name; it adds nothing to the engine's.
#include "engine/ui/ScrollRect.h"

namespace framework {

class PinchableScrollRect : public engine::ScrollRect {};

}  // namespace framework
