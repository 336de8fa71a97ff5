#pragma once
// The kit's instruction zoom under this module's names: the enlarged text is the manager's own
// `Target` and the pressed text the one on the pressed object.
#include "experiments/kit/zoom/InstructionZoom.h"

namespace ChangesAroundUs {

class ZoomManager : public kit::ZoomManager {};
class InstructionZoom : public kit::InstructionZoom {};

}  // namespace ChangesAroundUs
