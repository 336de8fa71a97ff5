#pragma once
// The lab's guided tour: its button starts the instruction cards (and so guided mode, in which every
// activity moves the cards on and locks what the next card does not ask for); its exit reloads the
// scene, which is the only way out of guided mode.
#include "experiments/kit/camera/CameraWatchers.h"
#include "experiments/physics/fun_with_magnets/Frame.h"

namespace funWithMagnets {

class InstructionDataScript : public Lab::Thin<InstructionDataScript, engine::Behaviour, "InstructionDataScript"> {
  public:
    engine::Ref<engine::GameObject> exitButton;

    void InstructionClick();
    void ShowNextInstruction();
    void ExitInstructionMode();
};

// The tour's zoom card: the first forward turn of the wheel moves the cards on and swaps the
// frame's two camera hints (zoom hint off, the next on). The kit's watcher counts a wheel turn once
// per frame and then rests, so a turn spread over several physics steps is one step of the tour.
class CameraZoom : public Lab::Thin<CameraZoom, kit::CameraZoomWatcher, "CameraZoom"> {
  protected:
    engine::GameObject* HintObject(int i) const override;
};

}  // namespace funWithMagnets
