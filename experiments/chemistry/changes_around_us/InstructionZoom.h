#pragma once
// The kit's instruction zoom under this module's names: the enlarged text is the manager's own
// `Target` and the pressed text the one on the pressed object.
#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace ChangesAroundUs {

class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};
class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {};

}  // namespace ChangesAroundUs
