/*
 * Flips the muscle cell's animator flag on a press and shows the model and button to match,
 * reading the state from the animator so no second copy can drift.
 */
#include "experiments/biology/cell_structure/MuscleCellAnim.h"

#include "engine/core/Log.h"
#include "experiments/kit/common/Children.h"

namespace CellStructure {

void MuscleCellAnim::OnTriggerMuscleAnim() {
    if (!muscleController) {
        engine::Log::Warning("MuscleCellAnim " + gameObject()->name + ": no muscleController to contract");
        return;
    }
    // Holds the value before the flip: if it was true, the flag becomes false and relaxedObj shows
    // with contractedBtn.
    bool fired = muscleController->GetBool(ANIM_ISRELAXED);
    muscleController->SetBool(ANIM_ISRELAXED, !fired);
    // Only the button for the other state shows.
    kit::Show(relaxedObj.get(), fired);
    kit::Show(contractedObj.get(), !fired);
    kit::Show(relaxBtn.get(), !fired);
    kit::Show(contractedBtn.get(), fired);
}

}  // namespace CellStructure
