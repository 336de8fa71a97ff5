/*
 * Runs one conduction test from the pick to the written result. Picked clears the previous test,
 * locks the object and sends it to the gap; on arrival onReachedGap calls the glow method bound in
 * the scene, which sets the bulb through ConductorInsulatorC and shows the result. The table's
 * order is also the guided order, so an object's index decides which collider is unlocked next and
 * which step is reported.
 */
#include "experiments/physics/electric_ckt/ObjectSelectionCI.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/electric_ckt/ConductorInsulatorC.h"
#include "experiments/physics/electric_ckt/SelectElectricCktTypes.h"
#include "experiments/physics/electric_ckt/UIManangerElectricCkt.h"

namespace electricCkt {

namespace {
// The object names are the scene's (the pencil's is written "Pencile" there); the results are read.
constexpr TestedObject kObjects[] = {{"Matches_Box", false, "Matchbox is an insulator"},
                                     {"10_Coin", true, "Coin is a conductor"},
                                     {"Screwdriver", false, "Screwdriver is an insulator"},
                                     {"Key", true, "Key is a conductor"},
                                     {"Nail", true, "Nail is a conductor"},
                                     {"Eraser", false, "Eraser is an insulator"},
                                     {"Pencile", false, "Pencil is an insulator"}};

// The result appears only when the bulb agrees with the table: "10_Coin" with a glow shows its
// text, while "Matches_Box" with a glow shows nothing. A name outside the table also shows
// nothing.
void ShowResult(const std::string& name, bool glowed) {
    const int k = TestIndex(name);
    if (k < 0 || kObjects[k].conductor != glowed) return;
    ConductorInsulatorC* tester = ConductorInsulatorC::instance.get();
    if (tester)
        if (auto* t = tester->conInsInferenceText.get()) t->text = kObjects[k].result;
    SelectElectricCktTypes* s = SelectElectricCktTypes::instance.get();
    if (s && s->inferences.size() > 2) kit::Show(s->inferences[2], true);
}
}  // namespace

const TestedObject* TestedObjects(int& count) {
    count = static_cast<int>(std::size(kObjects));
    return kObjects;
}

// The match is exact, so "Key" gives 3 and "key" gives -1. Renaming a scene object means changing
// the table too.
int TestIndex(const std::string& name) {
    for (int i = 0; i < static_cast<int>(std::size(kObjects)); ++i)
        if (name == kObjects[i].name) return i;
    return -1;
}

void ObjectSelectionCI::OnMouseEnter() { kit::Show(infoPanel, true); }
void ObjectSelectionCI::OnMouseExit() { kit::Show(infoPanel, false); }

engine::Transform* ObjectSelectionCI::Carried() { return transform(); }

engine::Transform* ObjectSelectionCI::PlaceOf() {
    engine::GameObject* go = gapPos.get();
    return go ? go->transform() : nullptr;
}

// The collider doubles as the lock: off means in use or not yet its turn. An object without a
// collider can be carried.
bool ObjectSelectionCI::CanCarry() const {
    const auto* c = GetComponent<engine::Collider>();
    return !c || c->enabled();
}

bool ObjectSelectionCI::Picked() {
    if (!CanCarry()) return false;
    kit::Show(infoPanel, false);
    ConInsObjectInstructionClick();
    NextCardIfGuided();
    return true;
}

void ObjectSelectionCI::SetMove(bool on) {
    IsObjectMove = on;
    engine::GameObject* to = (on ? gapPos : restPos).get();
    if (!to) return;
    // Stops a move still under way, so that the trip out and the trip back don't pull on the
    // object together.
    engine::DOKill(transform());
    engine::Ref<ObjectSelectionCI> self(this);
    auto move = engine::DOMove(transform(), to->transform()->position(), moveSeconds);
    engine::DORotate(transform(), to->transform()->eulerAngles(), moveSeconds);
    if (on)
        move.OnComplete([self] {
            // The flag is tested again on arrival, so an object recalled in the meantime gives no
            // result.
            if (auto* o = self.get(); o && o->IsObjectMove) o->onReachedGap.Invoke();
        });
}

void ObjectSelectionCI::ConInsObjectInstructionClick() {
    // The reset has to come first. It recalls every object marked as moved and sets all listed
    // colliders, so after SetMove(true) it would send this object back and could undo the locks
    // set below.
    ResetOtherObject();
    const int i = TestIndex(gameObject()->name);
    ConductorInsulatorC* tester = ConductorInsulatorC::instance.get();
    if (auto* c = GetComponent<engine::Collider>()) c->set_enabled(false);
    SetMove(true);
    // In guided mode the reset has just locked everything, so this opens one object: after the
    // coin (1) comes entry 2. The last entry has no successor, and the bounds test skips it.
    if (IsGuided() && tester && i >= 0 && i + 1 < static_cast<int>(tester->objectsList.size()))
        if (auto* next = tester->objectsList[i + 1].get()) next->set_enabled(true);
    if (i == 0) {
        kit::ReportStep(kTestMatchbox);
        const UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get();
        // The method is given by name as a string, so a rename must change both places. Without
        // the UI manager the delay is 8.
        Invoke("ObserveInferenceCHelp", static_cast<float>(ui ? ui->observeDelayCHelp : 8));
    }
    if (i == 1) kit::ReportStep(kTestCoin);
}

void ObjectSelectionCI::ObserveInferenceCHelp() {
    // The call comes late, so it reports only if the guidance is at this step by then.
    if (kit::AtStep(kObserveMatchbox)) kit::ReportStep(kObserveMatchbox);
}

void ObjectSelectionCI::BulbGlowEnableCI() {
    if (ConductorInsulatorC* tester = ConductorInsulatorC::instance.get()) tester->BulbGlowsConInsu();
    ShowResult(gameObject()->name, true);
}

void ObjectSelectionCI::BulbGlowDisableCI() {
    if (ConductorInsulatorC* tester = ConductorInsulatorC::instance.get()) tester->BulbNotGlowsConInsu();
    ShowResult(gameObject()->name, false);
}

void ObjectSelectionCI::ResetOtherObject() {
    ConductorInsulatorC* tester = ConductorInsulatorC::instance.get();
    if (!tester) return;
    tester->BulbNotGlowsConInsu();
    SelectElectricCktTypes* s = SelectElectricCktTypes::instance.get();
    if (s && s->inferences.size() > 2) kit::Show(s->inferences[2], false);
    if (auto* t = tester->conInsInferenceText.get()) t->text = " ";
    for (auto& o : tester->objectAnim)
        if (auto* obj = o.get(); obj && obj->IsObjectMove) obj->SetMove(false);
    const bool guided = IsGuided();
    // Free mode opens every object for testing, while guided mode closes them all until the caller
    // unlocks the next.
    for (auto& c : tester->objectsList)
        if (auto* col = c.get()) col->set_enabled(!guided);
}

}  // namespace electricCkt
