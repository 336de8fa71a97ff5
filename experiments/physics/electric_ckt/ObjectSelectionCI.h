#pragma once
// One of the tester's seven objects: tapped, or dragged into the gap, it moves into the circuit's
// gap; its arrival there is the test's result (the scene says which of the two results it gives).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/events/Event.h"
#include "experiments/physics/electric_ckt/LabFrame.h"
#include "experiments/physics/electric_ckt/PlaceByDrag.h"

namespace electricCkt {

struct TestedObject {
    const char* name;
    bool conductor;
    const char* result;
};
// The seven objects in the test order, with what the test shows for each.
const TestedObject* TestedObjects(int& count);
// The object's place in the test order by its name, or -1.
int TestIndex(const std::string& name);

class ObjectSelectionCI : public Lab::Thin<ObjectSelectionCI, PlaceByDrag, "ObjectSelectionCI"> {
  public:
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> gapPos;   // where the object sits in the gap
    engine::Ref<engine::GameObject> restPos;  // where it lies on the bench
    float moveSeconds = 1;
    bool IsObjectMove = false;
    engine::Event<> onReachedGap;  // the scene binds BulbGlowEnableCI or BulbGlowDisableCI

    void OnMouseEnter() override;
    void OnMouseExit() override;

    void ConInsObjectInstructionClick();
    void BulbGlowEnableCI();
    void BulbGlowDisableCI();
    void ResetOtherObject();
    void ObserveInferenceCHelp();
    // Sends the object into the gap (true) or back to the bench (false).
    void SetMove(bool on);

  protected:
    engine::Transform* Carried() override;
    engine::Transform* PlaceOf() override;
    bool CanCarry() const override;
    bool Picked() override;
};

}  // namespace electricCkt
