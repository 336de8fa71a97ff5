#pragma once
// One of the four wires of the bulb and cell: once its ends are stripped it is clicked, or dragged,
// to its place, and the ends of its joining animations count the joins on each side of the cell.
#include "engine/core/GameObject.h"
#include "experiments/physics/electric_ckt/LabFrame.h"
#include "experiments/physics/electric_ckt/PlaceByDrag.h"

namespace electricCkt {

class BulbBatteryWireC : public Lab::Thin<BulbBatteryWireC, PlaceByDrag, "BulbBatteryWireC"> {
  public:
    engine::Ref<engine::GameObject> wireInfo;
    engine::Ref<engine::GameObject> wireObject;
    engine::Ref<engine::GameObject> wireSetPos;
    engine::Ref<engine::GameObject> wireResetPos;

    void OnMouseEnter() override;
    void OnMouseOver() override;
    void OnMouseExit() override;

    void WireClickInstruction();
    void WireMovementDone();

    // The ends of the joining animations.
    void RedToGreenConn();
    void RedToYellowConn();
    void YellowToBatPositive();
    void GreenToBatPositive();
    void BlackToGreenConn();
    void BlackToYellowConn();
    void YellowToBatNegative();
    void GreenToBatNegative();

  protected:
    engine::Transform* Carried() override;
    engine::Transform* PlaceOf() override;
    bool CanCarry() const override;
    bool Picked() override;
};

}  // namespace electricCkt
