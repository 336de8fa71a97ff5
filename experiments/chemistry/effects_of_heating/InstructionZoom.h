#pragma once
// The kit's instruction zoom under this module's names. Here the enlarged text sits three levels
// down the zoom manager's object (panel, frame, text), and the pressed text may be on the pressed
// object or any of its children.
#include "experiments/chemistry/effects_of_heating/LabFrame.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace EffectsofHeating {

class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};

class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {
  protected:
    engine::Component* FindTarget(engine::GameObject* zoomManager) override;
    engine::Component* FindSource() override;
};

}  // namespace EffectsofHeating
