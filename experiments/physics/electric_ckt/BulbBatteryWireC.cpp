/*
 * Moves a stripped wire to its place and keeps the counts that the rest of the bulb and cell setup
 * works from. A click or drop comes in through Picked, which starts the move, raises the shared
 * wireCount in BulbAndBattery and, in guided mode, unlocks the next wire. A move that ends with
 * the count at four shows the four end dots and sets isInsuRemoved back to false, so Stripped()
 * then fails and the wires neither show their info nor can be carried.
 */
#include "experiments/physics/electric_ckt/BulbBatteryWireC.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/electric_ckt/BulbAndBattery.h"
#include "experiments/physics/electric_ckt/WireCutterController.h"
#include "experiments/physics/electric_ckt/WireEndDot.h"

namespace electricCkt {

namespace {
constexpr float kMoveSeconds = 1;

bool Stripped() {
    const WireCutterController* cutter = WireCutterController::instance.get();
    return cutter && cutter->isInsuRemoved;
}
// The conditional picks the counter itself, not a copy, so the increment lands in BulbAndBattery.
// Without an instance the join is not counted.
void CountJoin(bool positive) {
    if (BulbAndBattery* b = BulbAndBattery::instance.get()) ++(positive ? b->positiveCount : b->negativeCount);
}
}  // namespace

void BulbBatteryWireC::OnMouseEnter() { kit::Show(wireInfo, Stripped()); }
// Tests again while the pointer rests on the wire, so the info follows a change of isInsuRemoved
// without a new enter.
void BulbBatteryWireC::OnMouseOver() { kit::Show(wireInfo, Stripped()); }
void BulbBatteryWireC::OnMouseExit() { kit::Show(wireInfo, false); }

engine::Transform* BulbBatteryWireC::Carried() {
    engine::GameObject* go = wireObject.get();
    return go ? go->transform() : transform();
}

engine::Transform* BulbBatteryWireC::PlaceOf() {
    engine::GameObject* go = wireSetPos.get();
    return go ? go->transform() : nullptr;
}

bool BulbBatteryWireC::CanCarry() const { return Stripped(); }

// False tells a drop that nothing was started, and PlaceByDrag then slides the wire back.
bool BulbBatteryWireC::Picked() {
    if (!Stripped()) return false;
    kit::Show(wireInfo, false);
    WireClickInstruction();
    NextCardIfGuided();
    return true;
}

void BulbBatteryWireC::WireClickInstruction() {
    if (!Stripped()) return;
    engine::GameObject* place = wireSetPos.get();
    engine::Transform* t = Carried();
    if (!place) {
        kit::ReportMissing("wireSetPos", this);
        return;
    }
    // The callback holds a Ref and tests it, because the wire may be gone when the move ends. Only
    // the position tween carries the callback, so one placing gives one WireMovementDone.
    engine::Ref<BulbBatteryWireC> self(this);
    engine::DOMove(t, place->transform()->position(), kMoveSeconds).OnComplete([self] {
        if (auto* w = self.get()) w->WireMovementDone();
    });
    engine::DORotate(t, place->transform()->eulerAngles(), kMoveSeconds);
    if (BulbAndBattery* b = BulbAndBattery::instance.get()) ++b->wireCount;
    // On its way to its place it takes no second click: a count of four means four wires placed.
    SetColliders(gameObject(), false);
    const std::string& name = gameObject()->name;
    if (name == "RedWire") kit::ReportStep(kPlaceRedWire);
    if (name == "BlackWire") kit::ReportStep(kPlaceBlackWire);
    if (name == "YellowWire") kit::ReportStep(kPlaceYellowWire);
    if (!IsGuided()) return;
    WireCutterController* cutter = WireCutterController::instance.get();
    if (!cutter) return;
    // The tour's order of the wires: red, black, yellow, green.
    auto wire = [&](size_t k) { return k < cutter->wires.size() ? cutter->wires[k].get() : nullptr; };
    // The indices follow the wires list, not the tour: red unlocks entry 1 (black), black unlocks
    // entry 3 (yellow) and yellow unlocks entry 2 (green).
    if (name == "RedWire") SetColliders(wire(1), true);
    if (name == "BlackWire") SetColliders(wire(3), true);
    if (name == "YellowWire") SetColliders(wire(2), true);
}

void BulbBatteryWireC::WireMovementDone() {
    BulbAndBattery* b = BulbAndBattery::instance.get();
    if (!b || b->wireCount != 4) return;
    if (WireCutterController* cutter = WireCutterController::instance.get()) cutter->isInsuRemoved = false;
    for (auto* d : {&b->redDotB, &b->greenDotB, &b->yellowDotB, &b->blackDotB}) {
        kit::Show(*d, true);
        // In guided mode the dots are shown but locked at first.
        if (IsGuided())
            if (auto* go = d->get())
                if (WireEndDot* dot = go->GetComponent<WireEndDot>()) dot->SetInteractable(false);
    }
    // Green is the tour's last wire, so its step is reported here, on arrival, and not with the
    // other three at the click.
    kit::ReportStep(kPlaceGreenWire);
}

void BulbBatteryWireC::RedToGreenConn() { CountJoin(true); }
void BulbBatteryWireC::RedToYellowConn() { CountJoin(true); }
void BulbBatteryWireC::YellowToBatPositive() { CountJoin(true); }
void BulbBatteryWireC::GreenToBatPositive() { CountJoin(true); }
void BulbBatteryWireC::BlackToGreenConn() { CountJoin(false); }
void BulbBatteryWireC::BlackToYellowConn() { CountJoin(false); }
void BulbBatteryWireC::YellowToBatNegative() { CountJoin(false); }
void BulbBatteryWireC::GreenToBatNegative() { CountJoin(false); }

}  // namespace electricCkt
