// The objective panel a chemistry lab opens with, as a student reads it: its words, wrapped at its
// text box's width, fit in the box, and the box ends above the panel's Next. In a box too short for
// them the lines ran out past the panel's top and under the button, which covered the last one.
// Letters are taken as 0.55 of the size wide on average and a line as 1.2 sizes high.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

// The lines `text` takes wrapped at `width`, each letter `advance` wide.
int WrappedLines(const std::string& text, float advance, float width) {
    int lines = 1;
    float used = 0;
    std::istringstream words(text);
    for (std::string w; words >> w;) {
        const float wide = advance * static_cast<float>(w.size());
        if (used > 0 && used + advance + wide > width) {
            ++lines;
            used = wide;
        } else {
            used += (used > 0 ? advance : 0) + wide;
        }
    }
    return lines;
}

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
    const int lines = WrappedLines(t->text, 0.55f * t->fontSize, box.width);
    EXPECT_LE(lines * 1.2f * t->fontSize, box.height) << lines << " lines in a box " << box.height << " high";
    const engine::Rect textOnScreen = engine::RectTransformUtility::ScreenRect(text->transform()),
                       nextOnScreen = engine::RectTransformUtility::ScreenRect(next->transform());
    EXPECT_GE(textOnScreen.y, nextOnScreen.y + nextOnScreen.height) << "the text's box reaches under its Next";
}

INSTANTIATE_TEST_SUITE_P(Labs, ObjectivePanel,
                         ::testing::Values("extraction_of_metals/scenes/ExtractionOfMetals.json",
                                           "carbon_compounds/scenes/ChemicalReactionsOfCarbonCompounds.json",
                                           "chemical_eq_and_reac/scenes/ChemicalEqAndReac.json",
                                           "titration/scenes/Titration.json"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string n = info.param;
                             return n.substr(0, n.find('/'));
                         });

}  // namespace
