/*
 * Checks that a pH meter writes its phValue into the linked FormulaText on each frame, with one
 * decimal. Tests change phValue, step the world and compare the displayed string.
 */
#include "experiments/kit/panels/PHMeter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/FormulaText.h"
#include "engine/testing/TestWorld.h"

namespace {

const char* kScene = R"({'objects': [
  {'id': 1, 'name': 'PHMeter', 'components': [
     {'type': 'kit.PHMeter', 'value': {'ref': 2, 'component': 'FormulaText'}, 'phValue': 7}],
   'children': [{'id': 2, 'name': 'Value', 'components': [{'type': 'FormulaText', 'text': ''}]}]}]})";

struct Meter {
    kit::PHMeter* meter;
    engine::FormulaText* text;
};

Meter Load(engine::testkit::TestWorld& world) {
    EXPECT_TRUE(world.LoadSceneText(kScene).ok);
    auto* go = engine::GameObject::Find("PHMeter");
    auto* value = engine::GameObject::Find("PHMeter/Value");
    return {go->GetComponent<kit::PHMeter>(), value->GetComponent<engine::FormulaText>()};
}

}  // namespace

TEST(PHMeter, ShowsTheValueWithOneDecimalAcrossTheScale) {
    engine::testkit::TestWorld world;
    Meter m = Load(world);
    ASSERT_TRUE(m.meter && m.text);
    // Values are rounded, not cut: 6.96 reads "7.0" and 7.06 reads "7.1". The last two, -1.26 and
    // 100, lie outside the 0 to 14 scale and are shown as they are, without clamping.
    struct Case {
        float ph;
        const char* shown;
    } cases[] = {{7, "7.0"},     {0, "0.0"},     {14, "14.0"},     {1.23f, "1.2"}, {6.96f, "7.0"},
                 {7.04f, "7.0"}, {7.06f, "7.1"}, {13.99f, "14.0"}, {9.5f, "9.5"},  {12.345f, "12.3"},
                 {0.04f, "0.0"}, {0.06f, "0.1"}, {-1.26f, "-1.3"}, {100, "100.0"}};
    for (const Case& c : cases) {
        m.meter->phValue = c.ph;
        world.Step();
        EXPECT_EQ(m.text->text, c.shown) << c.ph;
    }
}

TEST(PHMeter, FollowsItsValueEveryFrame) {
    engine::testkit::TestWorld world;
    Meter m = Load(world);
    ASSERT_TRUE(m.meter && m.text);
    world.Step();
    EXPECT_EQ(m.text->text, "7.0");
    m.meter->phValue = 3.4f;
    EXPECT_EQ(m.text->text, "7.0");  // not before the next frame
    world.Step();
    EXPECT_EQ(m.text->text, "3.4");
    // phValue stays at 3.4 here, so the text comes back only if the meter writes it every frame
    // and not just on a change.
    m.text->text = "scribbled";
    world.Step();
    EXPECT_EQ(m.text->text, "3.4");
}

TEST(PHMeter, WithoutADisplayItRunsQuietly) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(
        world
            .LoadSceneText(
                R"({'objects': [{'id': 1, 'name': 'PHMeter', 'components': [{'type': 'kit.PHMeter', 'phValue': 5}]}]})")
            .ok);
    // The scene leaves out the value reference, so the meter updates with no text to write to and
    // must log no exception.
    world.RunFor(0.2f);
    EXPECT_FALSE(world.log().Contains("Exception"));
}
