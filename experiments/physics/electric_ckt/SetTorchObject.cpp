/*
 * Sends a loose torch part to its place and tells the torch and the guidance about it. Picked does
 * the whole job: it counts the part on TorchController, starts the move, then turns the tour's
 * card.
 */
#include "experiments/physics/electric_ckt/SetTorchObject.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/electric_ckt/TorchController.h"

namespace electricCkt {

void SetTorchObject::OnMouseEnter() { kit::Show(clickInfoPanel, true); }
void SetTorchObject::OnMouseExit() { kit::Show(clickInfoPanel, false); }

// Without a movingbject the object holding this component is the one that moves.
engine::Transform* SetTorchObject::Carried() {
    engine::GameObject* go = movingbject.get();
    return go ? go->transform() : transform();
}

engine::Transform* SetTorchObject::PlaceOf() {
    engine::GameObject* go = mObjectSetPos.get();
    return go ? go->transform() : nullptr;
}

bool SetTorchObject::CanCarry() const { return true; }

bool SetTorchObject::Picked() {
    SetObjectInstructionClick();
    NextCardIfGuided();
    return true;
}

void SetTorchObject::SetObjectInstructionClick() {
    TorchController* torch = TorchController::instance.get();
    if (torch) ++torch->objectSetCount;
    kit::Show(clickInfoPanel, false);
    // With its colliders off the part takes no second click, which would push objectSetCount past
    // the exact 3 the switch asks for.
    SetColliders(gameObject(), false);
    if (engine::GameObject* place = mObjectSetPos.get())
        engine::DOMove(Carried(), place->transform()->position(), torch ? torch->objectMoveSpeed : 0.5f);
    else
        kit::ReportMissing("mObjectSetPos", this);
    const std::string& name = gameObject()->name;
    if (IsGuided() && torch) {
        // In the tour the parts open in order: the first cell frees the second, the second frees
        // the bulb.
        if (name == "Battery_One") {
            SetColliders(torch->battTwoObject, true);
            Interactable(torch->battOneRotB, false);
        }
        if (name == "Battery_Second") SetColliders(torch->bulbObject, true);
    }
    if (name == "Battery_One") kit::ReportStep(kSetFirstCell);
    if (name == "Battery_Second") kit::ReportStep(kSetSecondCell);
}

}  // namespace electricCkt
