#pragma once
// The wire cutter of the bulb and cell: pressed, it cuts the insulation off both ends of the four
// wires (its animation's events fling each piece off), after which the wires can be put in place.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace electricCkt {

class WireCutterController : public Lab::Thin<WireCutterController, engine::Behaviour, "WireCutterController"> {
  public:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    engine::Ref<engine::GameObject> cutterPanel;
    engine::Ref<engine::Animator> cutterAnim;
    engine::Ref<engine::Collider> cutterBoxCol;
    Objects wires;  // red, black, green, yellow
    Objects wiresResetPos;
    Objects redInsuObject, blackInsuObject, greenInsuObject, yellowInsuObject;
    Objects redInsuChangePos, blackInsuChangePos, greenInsuChangePos, yellowInsuChangePos;
    Objects redInsuResetPos, blackInsuResetPos, greenInsuResetPos, yellowInsuResetPos;
    float insuRemoveSpeed = 0.6f;
    int insulatorindex = 0;
    bool isInsuRemoved = false;

    void Start() override;
    void Update() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseUpAsButton() override;

    void CutterClickInstruction();
    void RedInsulator();
    void BlackInsulator();
    void GreenInsulator();
    void YellowInsulator();
    void ChangeIndex();
    void CutterMovementDone();
    void WireInsulatorReset();

  private:
    void FlyOff(const Objects& pieces, const Objects& to);
    bool heldNext_ = false;  // the tour card's Next locked by this cutter
};

}  // namespace electricCkt
