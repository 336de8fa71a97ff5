// The physical-and-chemical-changes lab as it opens: no list of experiments over the objective and
// no clock reading before an experiment has started one.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "tests/experiments/chemistry/physical_chemical_changes/LabScene.h"

namespace pcc_test {
namespace {

TEST_F(ChangesLab, OpensWithItsObjectiveClearOfListsAndClockReadings) {
    EXPECT_TRUE(Shown("Canvas/ObjectivePanel"));
    std::vector<std::string> openRows, readings;
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            if (go->name.rfind("subTab_", 0) == 0) openRows.push_back(go->name);
            if (kit::GetText(kit::FindTextComponent(go, false)) == "00:00") readings.push_back(go->name);
        },
        false);
    EXPECT_TRUE(openRows.empty()) << openRows.size() << " lists open, the first " << openRows.front();
    EXPECT_TRUE(readings.empty()) << "a stray clock reading on " << readings.front();
}

}  // namespace
}  // namespace pcc_test
