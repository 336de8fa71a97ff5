#pragma once
// The kit's instruction zoom under this module's names. Here the enlarged text sits three levels
// down the zoom manager's object (panel, frame, text), and the pressed text may be on the pressed
// object or any of its children.
#include "experiments/kit/zoom/InstructionZoom.h"

namespace EffectsofHeating {

class ZoomManager : public kit::ZoomManager {};

class InstructionZoom : public kit::InstructionZoom {
  protected:
    engine::Component* FindTarget(engine::GameObject* zoomManager) override;
    engine::Component* FindSource() override;
};

}  // namespace EffectsofHeating
