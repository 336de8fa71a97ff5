/*
 * Applies one on or off state to a list of scene objects, or to one control's interactable flag
 * when it exists.
 */
#include "experiments/biology/body_movement/LabFrame.h"

#include "engine/ui/Selectable.h"
#include "experiments/kit/common/Children.h"

namespace Body_Movement {

void ShowAll(std::initializer_list<engine::GameObject*> objects, bool on) {
    for (auto* o : objects) kit::Show(o, on);
}

void Unlock(engine::Selectable* control, bool on) {
    if (control) control->interactable = on;
}

}  // namespace Body_Movement
