#pragma once
// A loose part of the torch ("Battery_One", "Battery_Second", "Bulb"): clicked, or dragged onto its
// place, it moves into the torch's holder.
#include "engine/core/GameObject.h"
#include "experiments/physics/electric_ckt/LabFrame.h"
#include "experiments/physics/electric_ckt/PlaceByDrag.h"

namespace electricCkt {

class SetTorchObject : public Lab::Thin<SetTorchObject, PlaceByDrag, "SetTorchObject"> {
  public:
    engine::Ref<engine::GameObject> movingbject;
    engine::Ref<engine::GameObject> mObjectSetPos;
    engine::Ref<engine::GameObject> clickInfoPanel;
    bool isMouseOver = false;

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void SetObjectInstructionClick();

  protected:
    engine::Transform* Carried() override;
    engine::Transform* PlaceOf() override;
    bool CanCarry() const override;
    bool Picked() override;
};

}  // namespace electricCkt
