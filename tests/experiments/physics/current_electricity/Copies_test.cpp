// A tab's bench and panel are copied together: each copy's references to the other reach the other
// copy, not the inactive template, on the first opening and after a reset.
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "experiments/physics/current_electricity/MeterBridge_Controller.h"
#include "experiments/physics/current_electricity/PlacementController.h"
#include "experiments/physics/current_electricity/RBoxAnimationController.h"
#include "experiments/physics/current_electricity/SwitchTerminals.h"
#include "tests/experiments/physics/current_electricity/ElecLab.h"

namespace elec_test {
namespace {

using CurrentElectricity::MeterBridge_Controller;
using CurrentElectricity::PlacementController;
using CurrentElectricity::RBoxAnimationController;
using CurrentElectricity::SwitchTerminals;
using engine::GameObject;

// The object is below the live copy at `root` (shown or not), not in the inactive template.
bool Below(const GameObject* o, const std::string& root) {
    // Looked up on each call, so the answer follows whatever stands at the path now. A missing
    // root or a null object gives false, which makes a lost reference fail the expectation instead
    // of crashing the test.
    GameObject* r = Obj(root);
    if (!o || !r) return false;
    // The climb starts at the object's own transform, so the root itself counts as below.
    for (const engine::Transform* t = o->transform(); t; t = t->parent())
        if (t->gameObject() == r) return true;
    return false;
}

TEST_F(ElecLab, EachTabsBenchAndPanelReachEachOthersCopies) {
    // The order matters: the second pass resets the bench that the first one opened.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "after a reset");
        if (opening == 0) {
            OpenBench();
        } else {
            Click("UICanvas/ResetButton");
            Run(1.2f);
        }
        // Fetched anew in each pass, because a pointer kept from before the reset could belong to
        // a copy that has been replaced.
        auto* placement = Obj(kBench)->GetComponentInChildren<PlacementController>();
        ASSERT_NE(placement, nullptr);
        for (const auto* r : {&placement->CorrectPanel, &placement->IncorrectPanel, &placement->MainPanel})
            EXPECT_TRUE(Below(r->get(), "UICanvas/Panel1.1/VIPanel(Clone)"));
        // The null test comes first because b->gameObject() would dereference an unset button.
        for (auto* b : {placement->LetsGo.get(), placement->checkBtn.get(), placement->ConnectWireBtn.get()})
            EXPECT_TRUE(b && Below(b->gameObject(), "UICanvas/Panel1.1/VIPanel(Clone)"));
        auto rows = Obj(kUI)->GetComponentsInChildren<SwitchTerminals>(true);
        // Without this, an empty list would skip the loop and pass with nothing checked.
        ASSERT_FALSE(rows.empty());
        // Now the other direction, from panel to bench. Plus may be unset on a row, and such a row
        // is passed over.
        for (auto* row : rows)
            if (row->Plus) { EXPECT_TRUE(Below(row->Plus->gameObject(), "Experiments/1.1/VIBench(Clone)")); }
    }
    // Tab 1.2 is outside the loop, so its references are checked on one opening, with no reset.
    Click("UICanvas/TabBar/1.2");
    Run(1.2f);
    auto* bridge = MeterBridge_Controller::instance.get();
    ASSERT_NE(bridge, nullptr);
    EXPECT_TRUE(bridge->JockeySlider && Below(bridge->JockeySlider->gameObject(), "UICanvas/Panel1.2/BridgePanel(Clone)"));
    auto plugs = Obj("UICanvas/Panel1.2/BridgePanel(Clone)")->GetComponentsInChildren<RBoxAnimationController>(true);
    ASSERT_FALSE(plugs.empty());
    for (auto* p : plugs) EXPECT_TRUE(p->RBox && Below(p->RBox->gameObject(), "Experiments/1.2/BridgeBench(Clone)"));
}

}  // namespace
}  // namespace elec_test
