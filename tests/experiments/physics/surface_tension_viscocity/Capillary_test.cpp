// The capillary bench on the lab's own scene, headless at a fixed step: the rise, the column and the
// excess pressure by liquid and radius, the level marker on its mark, the bubble only in water, the
// depth slider's table, the live colouring of the rise answer, and the tour's order of controls.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/InputField.h"
#include "experiments/physics/surface_tension_viscocity/Capillary.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/physics/surface_tension_viscocity/LabScene.h"

namespace {

using engine::GameObject;
using namespace Surface_Tension_Viscocity;
namespace tk = engine::testkit;

const std::string kBench = "Main/Capillary Action/CapillaryExperiment(Clone)/CapillaryBench/";
const std::string kRig = kBench + "CapillaryRig/";
const std::string kPanel = kBench + "CapCanvas/CapPanel/";

struct CapillaryLab : lab_scene::LabScene {
    CapillaryController* Open() {
        OpenTab(kCapillary);
        return CapillaryController::instance.get();
    }
    void Choose(int liquid) {
        tk::Press(kPanel + "CapLiquidChoice/CapLiquidChoiceOption" + std::to_string(liquid));
        world.Step();
    }
    // The radius slider, its panel opened by its button first (the panel writes the radius while shown).
    void Radius(float mm) {
        if (!tk::Shown(kPanel + "RadiusPanel")) tk::Press(kPanel + "RadiusButton");
        tk::SetSlider(kPanel + "RadiusPanel/RadiusSlider", mm);
        world.Step();
        world.Step();
    }
    void PlaceAndZoom() {
        tk::PressPart(world, kRig + "CapillaryTube");
        world.RunFor(3.5f);
        tk::PressPart(world, kRig + "MeniscusLens");
        world.RunFor(2.5f);
    }
};

TEST_F(CapillaryLab, TheRiseColumnAndPressureFollowTheLiquidAndTheRadius) {
    CapillaryController* c = Open();
    ASSERT_NE(c, nullptr);
    struct Case {
        int liquid;
        float radius, riseCm, scale, answer;
        const char* tension;
    };
    const Case cases[] = {{0, 0.5f, 2.836f, 2.09f, 288, "0.072"},
                          {0, 1.0f, 1.418f, 1.39f, 144, "0.072"},
                          {3, 1.0f, -0.473f, 1.95f, 1000, "0.5"},
                          {1, 0.5f, 1.155f, 1.28f, 120, "0.03"}};
    for (const Case& k : cases) {
        Choose(k.liquid);
        Radius(k.radius);
        EXPECT_NEAR(c->waterrise_cm, k.riseCm, 0.001f) << k.liquid << " " << k.radius;
        EXPECT_FLOAT_EQ(c->a, k.scale) << k.liquid << " " << k.radius;
        EXPECT_FLOAT_EQ(c->answer, k.answer) << k.liquid << " " << k.radius;
        EXPECT_FLOAT_EQ(tk::Any(kRig + "CapillaryTube/RiseColumnHolder/RiseColumn")->transform()->localScale.y, k.scale);
        EXPECT_EQ(tk::TextOf(kPanel + "TensionValue"), k.tension);
    }
    // Mercury is shown by its own liquid in the beaker.
    Choose(3);
    EXPECT_TRUE(tk::Shown(kRig + "CapBeaker/MercuryBody"));
    EXPECT_FALSE(tk::Shown(kRig + "CapBeaker/CapBeakerLiquid"));
}

TEST_F(CapillaryLab, TheLevelMarkerStandsAtTheMarkOfTheRise) {
    Open();
    Radius(1);
    world.RunFor(0.1f);
    auto* marker = tk::Any(kRig + "RiseScale/RiseMarker");
    auto* mark = tk::Any(kRig + "RiseScale/1.4");
    ASSERT_TRUE(marker && mark);
    EXPECT_FLOAT_EQ(marker->transform()->localPosition.y, mark->transform()->localPosition.y);
    Choose(3);  // mercury: a depression, the mark below the surface
    world.RunFor(0.1f);
    EXPECT_FLOAT_EQ(marker->transform()->localPosition.y, tk::Any(kRig + "RiseScale/-0.5")->transform()->localPosition.y);
    EXPECT_LT(marker->transform()->localPosition.y, 0);
}

TEST_F(CapillaryLab, TheLiquidInTheTubeEndsAtTheRiseAboveOrBelowTheSurface) {
    Open();
    PlaceAndZoom();
    struct Case {
        int liquid;
        float radius;
        bool aboveSurface;  // a rise (water, oil) or a depression (mercury)
    };
    const std::string tube = kRig + "CapillaryTube/";
    for (const Case& k : {Case{0, 1, true}, Case{0, 0.5f, true}, Case{1, 2, true}, Case{3, 1, false}, Case{3, 0.5f, false}}) {
        Choose(k.liquid);
        Radius(k.radius);
        world.RunFor(0.1f);
        // The top of the liquid the student sees in the tube: the column over the surface, or the
        // liquid under it when nothing rises.
        const bool column = tk::Shown(tube + "RiseColumnHolder/RiseColumnBody");
        EXPECT_EQ(column, k.aboveSurface) << k.liquid << " " << k.radius;
        GameObject* body = tk::Any(column ? tube + "RiseColumnHolder/RiseColumnBody"
                                          : tube + "LowerColumnHolder/LowerColumn/LowerColumnBody");
        ASSERT_NE(body, nullptr);
        const float top = body->transform()->TransformPoint({0, 0.5f, 0}).y;
        const float marker = tk::Any(kRig + "RiseScale/RiseMarker")->transform()->position().y;
        const float surface = tk::Any(kRig + "LiquidSurface")->transform()->position().y;
        // The marker stands at the rise rounded to the millimetre: half a millimetre of the scale.
        EXPECT_NEAR(top, marker, 0.5f * 0.1f * 0.0407f * 0.5f + 1e-4f) << k.liquid << " " << k.radius;
        EXPECT_EQ(top > surface, k.aboveSurface) << k.liquid << " " << k.radius;
    }
}

// The tube waits above the beaker, empty, and the lens lies on the bench, until the student clicks
// them: the tube then goes down into the liquid and its column shows; the lens rises to the tube.
TEST_F(CapillaryLab, TheTubeAndTheLensWaitUntilClicked) {
    Open();
    world.RunFor(2);
    GameObject* tube = tk::Any(kRig + "CapillaryTube");
    GameObject* lens = tk::Any(kRig + "MeniscusLens");
    ASSERT_TRUE(tube && lens);
    const float surface = tk::Any(kRig + "LiquidSurface")->transform()->position().y;
    const float rim = tk::Any(kRig + "CapBeaker")->GetComponentInChildren<engine::Renderer>()->bounds().max().y;
    const float bench = tk::Any(kRig + "CapBeaker")->transform()->position().y;
    EXPECT_GT(tube->transform()->position().y, rim) << "the tube's foot is above the beaker";
    EXPECT_FALSE(tk::Shown(kRig + "CapillaryTube/RiseColumnHolder"));
    EXPECT_FALSE(tk::Shown(kRig + "CapillaryTube/LowerColumnHolder/LowerColumn/LowerColumnBody")) << "the tube is empty";
    EXPECT_FALSE(tk::Shown(kRig + "Bubble") && tk::Any(kRig + "Bubble")->transform()->localScale.x > 0);
    EXPECT_NEAR(lens->transform()->position().y, bench, 0.01f) << "the lens lies on the bench";
    PlaceAndZoom();
    EXPECT_LT(tube->transform()->position().y, surface);
    EXPECT_TRUE(tk::Shown(kRig + "CapillaryTube/RiseColumnHolder"));
    EXPECT_TRUE(tk::Shown(kRig + "CapillaryTube/LowerColumnHolder/LowerColumn/LowerColumnBody"));
    EXPECT_GT(lens->transform()->position().y, surface);
}

// Once the zoom has brought the rise question, the liquid list opened over the same panel stands
// clear of it: every liquid's button whole, none under the question's card.
TEST_F(CapillaryLab, TheLiquidListStandsClearOfTheRiseQuestion) {
    Open();
    PlaceAndZoom();
    ASSERT_TRUE(tk::Shown(kPanel + "RiseQuestion"));
    if (!tk::Shown(kPanel + "CapLiquidChoice")) tk::Press(kPanel + "LiquidButton");
    world.Step();
    ASSERT_TRUE(tk::Shown(kPanel + "CapLiquidChoice"));
    const engine::Rect question = on_screen::Laid(kPanel + "RiseQuestion");
    for (int i = 0; i < 5; ++i) {
        const std::string option = kPanel + "CapLiquidChoice/CapLiquidChoiceOption" + std::to_string(i);
        EXPECT_FALSE(on_screen::Laid(option).Overlaps(question)) << option;
    }
}

// The liquid list and the radius slider share the panel's place: each button opens its own and puts
// the other away, and one press opens it whichever was open before.
TEST_F(CapillaryLab, TheLiquidListAndTheRadiusSliderOpenInTurnAtOnePress) {
    Open();
    PlaceAndZoom();
    const std::string list = kPanel + "CapLiquidChoice", radius = kPanel + "RadiusPanel";
    struct Step {
        const char* button;
        bool list, radius;
    } steps[] = {{"LiquidButton", true, false}, {"RadiusButton", false, true}, {"LiquidButton", true, false},
                 {"RadiusButton", false, true}, {"RadiusButton", false, false}, {"LiquidButton", true, false},
                 {"LiquidButton", false, false}};
    for (const Step& st : steps) {
        tk::Press(kPanel + st.button);
        world.Step();
        EXPECT_EQ(tk::Shown(list), st.list) << "after " << st.button;
        EXPECT_EQ(tk::Shown(radius), st.radius) << "after " << st.button;
    }
}

TEST_F(CapillaryLab, OnlyWaterMakesABubbleInTheZoomedView) {
    Open();
    EXPECT_TRUE(lab_scene::Offered(kRig + "CapillaryTube"));
    PlaceAndZoom();
    ASSERT_TRUE(tk::Shown(kPanel + "BubbleButton"));
    struct Case {
        int liquid;
        bool unlocked;
    };
    for (const Case& k : {Case{1, false}, Case{0, true}, Case{4, false}, Case{0, true}}) {
        Choose(k.liquid);
        EXPECT_EQ(lab_scene::Interactable(kPanel + "BubbleButton"), k.unlocked) << k.liquid;
    }
    // The bubble view: the depth panel instead of the radius one, the bulb ready to blow.
    tk::Press(kPanel + "BubbleButton");
    world.Step();
    EXPECT_TRUE(tk::Shown(kPanel + "DepthPanel"));
    EXPECT_FALSE(tk::Shown(kPanel + "RiseQuestion"));
    EXPECT_TRUE(lab_scene::Offered(kRig + "CapillaryTube/TubeBulb"));
    EXPECT_FALSE(lab_scene::Interactable(kPanel + "LiquidButton"));
}

TEST_F(CapillaryLab, TheDepthSliderPlacesTheTubeAndNotTheExcessPressure) {
    CapillaryController* c = Open();
    PlaceAndZoom();
    Radius(1);
    tk::Press(kPanel + "BubbleButton");
    struct Case {
        float step, tubeY, depth;
    };
    for (const Case& k : {Case{1, 0.1191f, 0.01f}, Case{4, -0.0057f, 0.04f}, Case{8, -0.1658f, 0.08f}}) {
        tk::SetSlider(kPanel + "DepthPanel/DepthSlider", k.step);
        world.Step();
        EXPECT_FLOAT_EQ(tk::Any(kRig + "CapillaryTube")->transform()->localPosition.y, k.tubeY) << k.step;
        EXPECT_FLOAT_EQ(c->howdip, k.depth) << k.step;
        EXPECT_FLOAT_EQ(c->answer, 144) << k.step;
    }
    // The bulb blows the bubble; its end unlocks the question.
    tk::PressPart(world, kRig + "CapillaryTube/TubeBulb");
    world.RunFor(3);
    EXPECT_TRUE(lab_scene::Interactable(kPanel + "CapQuestionButton"));
}

TEST_F(CapillaryLab, TheRiseAnswerIsColouredAsTheStudentTypes) {
    CapillaryController* c = Open();
    PlaceAndZoom();
    Radius(0.945f);  // water: 15 mm
    ASSERT_FLOAT_EQ(c->waterrise_mm, 15);
    const std::string field = kPanel + "RiseQuestion/RiseAnswer";
    auto* input = tk::Obj(field)->GetComponent<engine::InputField>();
    struct Case {
        const char* typed;
        float r, g, b;
    };
    // Wrong is a light red, the typed number readable on it.
    const Case cases[] = {{"15.4", 0, 1, 0}, {"15.5", 1, 0.55f, 0.55f}, {"14.6", 0, 1, 0}, {"14.5", 1, 0.55f, 0.55f}, {"", 1, 1, 1},
                          {"15", 0, 1, 0}, {".", 0, 1, 0}};  // not a number: the colour stays
    for (const Case& k : cases) {
        input->set_text(k.typed);
        world.Step();
        EXPECT_EQ(input->colors.normalColor.r, k.r) << "'" << k.typed << "'";
        EXPECT_EQ(input->colors.normalColor.g, k.g) << "'" << k.typed << "'";
        EXPECT_EQ(input->colors.selectedColor.b, k.b) << "'" << k.typed << "'";
    }
}

TEST_F(CapillaryLab, TheTourUnlocksOneControlAtATime) {
    tk::Press("Canvas/TourButton");
    world.Step();
    tk::Press("Canvas/TabBar/Capillary Action");
    world.RunFor(0.5f);
    // Nothing is offered and every control is locked until the liquid's hint, a second on.
    EXPECT_FALSE(lab_scene::Offered(kRig + "CapillaryTube"));
    EXPECT_FALSE(lab_scene::Interactable(kPanel + "LiquidButton"));
    EXPECT_FALSE(tk::Shown(kBench + "CapCanvas/CapInstruction1"));
    world.RunFor(0.7f);
    EXPECT_TRUE(tk::Shown(kBench + "CapCanvas/CapInstruction1"));
    EXPECT_TRUE(lab_scene::Interactable(kPanel + "LiquidButton"));
    EXPECT_FALSE(lab_scene::Interactable(kPanel + "RadiusButton"));
    tk::Press(kPanel + "LiquidButton");
    world.Step();
    EXPECT_FALSE(lab_scene::Interactable(kPanel + "LiquidButton"));
    EXPECT_TRUE(lab_scene::Interactable(kPanel + "RadiusButton"));
    tk::Press(kPanel + "RadiusButton");
    world.Step();
    EXPECT_TRUE(lab_scene::Offered(kRig + "CapillaryTube"));
    EXPECT_NE(tk::Obj("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)"), nullptr);
}

}  // namespace
