/*
 * Checks a thermometer component and a wax nail handler against small scenes written as JSON text.
 * Two tests call the scale arithmetic directly, without a scene. The others load BenchScene with
 * the thermometer object named for either the laboratory or the clinical kind, and that name
 * decides which scale and picture they expect. The tile value goes in through the mercury line's
 * material property block, a world step lets the component read it, and the result is read back
 * from sliders, active flags, the board text and animator states.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/World.h"
#include "engine/render/FormulaText.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Slider.h"
#include "framework/helpers/ThermometerUtils.h"
#include "framework/helpers/WaxNailHandler.h"

using engine::GameObject;
using framework::ThermometerUtils;

namespace {

using engine::testkit::AnyNamed;

// Uses two ids, the given one for the picture and the next for its slider, so callers must step by
// two: 10, 12 and 14 in BenchScene. The slider is named after the picture, as in ClinicalSlider,
// which is how Reading finds it. The picture starts inactive, so a test that sees it shown knows
// the component did that.
std::string Picture(int id, const char* name) {
    return "{'id': " + std::to_string(id) + ", 'name': '" + name +
           "', 'active': false, 'rect': {}, 'children': [{'id': " + std::to_string(id + 1) + ", 'name': '" +
           name +
           "Slider', 'rect': {}, 'components': [{'type': 'Slider', 'minValue': -100, 'maxValue': 100}]}]}";
}

std::string BenchScene(const char* thermometer) {
    std::string nail =
        "{'name': 'Wax_Nail_#', 'components': [{'type': 'Animator', 'runtimeAnimatorController': {'name': "
        "'Nail', "
        "'layers': [{'name': 'Base Layer', 'states': [{'name': 'Fixed'}, {'name': 'Wax_Nail_#_Drop'}]}]}}]}";
    // Each nail is a copy of the template with its number put in for both # marks, giving for 3
    // the object Wax_Nail_3 with the state Wax_Nail_3_Drop. The inner loop ends because no
    // replacement holds a #. Each copy brings its own leading comma, since the nails follow the
    // last fixed object.
    std::string nails;
    for (const char* n : {"1", "3", "4", "5"}) {
        std::string s = nail;
        for (size_t at; (at = s.find('#')) != std::string::npos;) s.replace(at, 1, n);
        nails += ", " + s;
    }
    return std::string("{'objects': [") +
           "{'id': 1, 'name': 'UICanvas', 'rect': {}, 'components': [{'type': 'Canvas'}], 'children': [" +
           "{'id': 2, 'name': 'Other', 'rect': {}}," +
           "{'id': 3, 'name': 'Popup', 'active': false, 'rect': {}, 'children': [" +
           "{'id': 4, 'name': 'Thermometer_Layout', 'rect': {}, 'children': [" + Picture(10, "Clinical") +
           "," + Picture(12, "Broken") + "," + Picture(14, "Laboratory") + "]}]}]}," +
           "{'id': 20, 'name': 'Mercury_Line_2', 'components': [{'type': 'MeshRenderer'}]}," +
           "{'id': 21, 'name': 'BeakerMain', 'children': [{'id': 22, 'name': 'Bubbles', 'active': false}]}," +
           "{'id': 23, 'name': 'SoftBoard_Text', 'components': [{'type': 'FormulaText'}]}," +
           "{'id': 24, 'name': '" + thermometer + "', 'components': [{'type': 'ThermometerUtils'}," +
           "{'type': 'Animator', 'runtimeAnimatorController': {'name': 'Glass', 'layers': [{'name': 'Base "
           "Layer', " +
           "'states': [{'name': 'Whole'}, {'name': 'Glass_Crack'}]}]}}]}," +
           "{'id': 25, 'name': 'Nails', 'components': [{'type': 'WaxNailHandler'}]}" + nails + "]}";
}

struct Bench : ::testing::Test {
    engine::testkit::TestWorld world;
    void Load(const char* thermometer) {
        auto r = world.LoadSceneText(BenchScene(thermometer));
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // Reads the current block before changing it, so other properties of the renderer survive the
    // write back. The closing step is part of the contract: picture and slider follow the tile
    // when the world runs, not when the block is set.
    void SetTile(float tile) {
        auto* r = AnyNamed("Mercury_Line_2")->GetComponent<engine::MeshRenderer>();
        engine::MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        block.SetFloat("_tile", tile);
        r->SetPropertyBlock(block);
        world.Step();
    }
    static float Reading(const char* picture) {
        return AnyNamed(std::string(picture) + "Slider")->GetComponent<engine::Slider>()->value();
    }
    static bool Shown(const char* name) { return AnyNamed(name)->activeSelf(); }
    static std::string Board() {
        return AnyNamed("SoftBoard_Text")->GetComponent<engine::FormulaText>()->displayedText();
    }
};

TEST(ThermometerScale, TilesGiveTheReadingsOfEachScale) {
    struct Case {
        float tile;
        bool laboratory;
        float reading;
    };
    // Both scales are straight lines. The laboratory one is 100 * tile - 50, so 0.75 gives 25; the
    // clinical one is 12.5 * tile + 26.75, so 0.9 gives 11.25 + 26.75 = 38.
    const Case cases[] = {{0.75f, true, 25}, {0, true, -50},     {1, true, 50},     {0.9f, false, 38},
                          {0.5f, false, 33}, {0, false, 26.75f}, {1, false, 39.25f}};
    for (const auto& c : cases)
        EXPECT_NEAR(ThermometerUtils::TemperatureForTile(c.tile, c.laboratory), c.reading, 1e-4f)
            << c.tile << (c.laboratory ? " laboratory" : " clinical");
}

TEST(ThermometerScale, HalfwayHundredthsRoundToEven) {
    // Exact halves are rare from a tile in single precision, so the rounding step is checked on
    // exact ones; tile 0.50625 gives about 33.078 on the clinical scale.
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Round(0.125, 2)), 0.12f);
    // This half, 37.5 hundredths, goes up to the even 38, while 12.5 above goes down to 12.
    // Rounding halves up would fail the first check, and cutting them off would fail this one.
    EXPECT_FLOAT_EQ(static_cast<float>(engine::Round(0.375, 2)), 0.38f);
    EXPECT_NEAR(ThermometerUtils::TemperatureForTile(0.50625f, false), 33.08f, 1e-4f);
}

TEST_F(Bench, LaboratoryThermometerShowsItsPictureAndReading) {
    Load("Laboratory_Thermometer");
    // The popup is inactive in the scene text, so loading and one step must have opened it, before
    // any tile is set.
    EXPECT_TRUE(Shown("Popup"));
    SetTile(0.75f);
    EXPECT_TRUE(Shown("Laboratory"));
    EXPECT_FALSE(Shown("Clinical"));
    EXPECT_FALSE(Shown("Broken"));
    EXPECT_FLOAT_EQ(Reading("Laboratory"), 25);
    EXPECT_FLOAT_EQ(
        AnyNamed("Laboratory_Thermometer")->GetComponent<ThermometerUtils>()->temperatureOfThermometer, 25);
}

TEST_F(Bench, ClinicalThermometerBreaksAndSaysWhy) {
    Load("Clinical_Thermometer");
    SetTile(0.9f);
    EXPECT_TRUE(Shown("Clinical"));
    EXPECT_FLOAT_EQ(Reading("Clinical"), 38);
    auto* t = AnyNamed("Clinical_Thermometer")->GetComponent<ThermometerUtils>();
    t->PlayBreakGlassAnimation();
    // No step has run since the call, so both the crack state and the board text must be in place
    // when it returns.
    EXPECT_TRUE(AnyNamed("Clinical_Thermometer")
                    ->GetComponent<engine::Animator>()
                    ->GetCurrentAnimatorStateInfo(0)
                    .IsName("Glass_Crack"));
    EXPECT_EQ(
        Board(),
        "The Clinical thermometer breaks at sufficiently high temperature, it cannot be used to measure "
        "temperature above 42 Degree Celsius.");
    // The swap to the broken picture is looked for after one more step, unlike the animation and
    // the text.
    world.Step();
    EXPECT_TRUE(Shown("Broken"));
    EXPECT_FALSE(Shown("Clinical"));
    EXPECT_FALSE(Shown("Laboratory"));
}

TEST_F(Bench, SoftBoardChangesAtOnceWhateverTheDelayAndBubblesStart) {
    Load("Clinical_Thermometer");
    auto* t = AnyNamed("Clinical_Thermometer")->GetComponent<ThermometerUtils>();
    // The delay is 5, yet the board is read with no step in between, so a text that waited for its
    // delay would fail here.
    t->UpdateSoftBoardText("Heat flows", 5);
    EXPECT_EQ(Board(), "Heat flows");
    t->EnableBubbles();
    EXPECT_TRUE(Shown("Bubbles"));
}

TEST_F(Bench, EachDropPlaysItsNailsState) {
    Load("Laboratory_Thermometer");
    auto* nails = AnyNamed("Nails")->GetComponent<framework::WaxNailHandler>();
    struct Case {
        void (framework::WaxNailHandler::*drop)();
        const char* nail;
    };
    // The nail numbers do not follow the order of the metals: silver is 5 and iron is 3. There is
    // no nail 2 in the scene.
    const Case cases[] = {{&framework::WaxNailHandler::DropNailGold, "Wax_Nail_1"},
                          {&framework::WaxNailHandler::DropNailSilver, "Wax_Nail_5"},
                          {&framework::WaxNailHandler::DropNailIron, "Wax_Nail_3"},
                          {&framework::WaxNailHandler::DropNailAluminium, "Wax_Nail_4"}};
    for (const auto& c : cases) {
        (nails->*c.drop)();
        // Each nail has its own Animator, so this also shows that the drop reached the right
        // object and not just that some nail fell.
        EXPECT_EQ(AnyNamed(c.nail)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name,
                  std::string(c.nail) + "_Drop");
    }
    nails->UpdateSoftBoardText("Copper conducts best", 2);
    EXPECT_EQ(Board(), "Copper conducts best");
}

}  // namespace
