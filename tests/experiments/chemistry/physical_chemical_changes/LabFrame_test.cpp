// The module's shell, switcher and bus as the student meets them: tab bar, experiment buttons,
// reset, pause, labels, and the parts' listeners surviving resets.
#include "engine/core/Log.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "tests/experiments/chemistry/physical_chemical_changes/LabScene.h"

namespace {

using namespace pcc_test;
using namespace PhysicalAndChemicalChanges;

TEST_F(ChangesLab, BuildsTheTabBarFromTheTabTree) {
    auto* ui = UIManager::instance.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->tabularButtons.size(), 2u);
    ASSERT_EQ(ui->experimentTabs.size(), 7u);
    EXPECT_EQ(TextOf("Canvas/TabBar/Physical Changes/TabPrefabText"), "Physical Changes");
    EXPECT_EQ(TextOf("Canvas/TabBar/Physical Changes/TabHint/TabHintBox"),
              "Click here to start Physical Changes experiments");
    // Second-level experiment buttons keep the plural caption.
    EXPECT_EQ(ui->experimentTabs[0]->transform()->GetPath(),
              "Canvas/TabBar/Physical Changes/subTab_Physical Changes/Breaking of eggs");
    EXPECT_TRUE(world.log().Contains("s: Physical Changes"));
}
}  // namespace
