#pragma once
// The muscle cell that contracts: a press on the cell (or on the button shown for the other state)
// flips its animator's flag and shows the model and the button of the state it is now in.
#include <string>

#include "engine/anim/Animator.h"
#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

class MuscleCellAnim : public Lab::Thin<MuscleCellAnim, engine::Behaviour, "MuscleCellAnim"> {
  public:
    engine::Ref<engine::Animator> muscleController;
    std::string ANIM_ISRELAXED = "isFired";
    engine::Ref<engine::GameObject> relaxedObj, contractedObj;
    engine::Ref<engine::GameObject> relaxBtn, contractedBtn;

    void OnMouseDown() override { OnTriggerMuscleAnim(); }
    void OnTriggerMuscleAnim();
};

}  // namespace CellStructure
