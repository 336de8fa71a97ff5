// The objective panel a chemistry lab opens with, as a student reads it: its words, wrapped at its
// text box's width, fit in the box, and the box ends above the panel's Next. In a box too short for
// them the lines ran out past the panel's top and under the button, which covered the last one.
// Letters are taken as 0.55 of the size wide on average and a line as 1.2 sizes high.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tests/experiments/chemistry/TextFit.h"

namespace {

using engine::GameObject;

class ObjectivePanel : public ::testing::TestWithParam<const char*> {};

TEST_P(ObjectivePanel, ItsWordsFitTheirBoxAboveItsNext) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/" + GetParam());
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    GameObject* text = engine::testkit::AnyNamed("ObjectiveText");
    GameObject* next = engine::testkit::AnyNamed("ObjectiveNext");
    ASSERT_TRUE(text && next);
    auto* t = text->GetComponent<engine::Text>();
    ASSERT_NE(t, nullptr);
    const engine::Rect box = engine::RectTransformUtility::LocalRect(text->transform());
    const int lines = chemistrytests::WrappedLines(t->text, 0.55f * t->fontSize, box.width);
    EXPECT_LE(lines * 1.2f * t->fontSize, box.height) << lines << " lines in a box " << box.height << " high";
    const engine::Rect textOnScreen = engine::RectTransformUtility::ScreenRect(text->transform()),
                       nextOnScreen = engine::RectTransformUtility::ScreenRect(next->transform());
    EXPECT_GE(textOnScreen.y, nextOnScreen.y + nextOnScreen.height) << "the text's box reaches under its Next";
}

INSTANTIATE_TEST_SUITE_P(Labs, ObjectivePanel,
                         ::testing::Values("extraction_of_metals/scenes/ExtractionOfMetals.json",
                                           "carbon_compounds/scenes/ChemicalReactionsOfCarbonCompounds.json",
                                           "chemical_eq_and_reac/scenes/ChemicalEqAndReac.json",
                                           "titration/scenes/Titration.json",
                                           "fire_and_flame/scenes/FireAndFlame.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('/'));
                         });

}  // namespace
