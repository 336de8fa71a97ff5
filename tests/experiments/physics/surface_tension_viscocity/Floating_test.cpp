// The floating bench of the concept tab on the lab's own scene, headless at a fixed step: the two
// cases' parts in their order with the zoomed view's diagrams, the splinter that lets the strider or
// the pin sink, the object choice's reset, and the tour that always takes the strider.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Dropdown.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/physics/surface_tension_viscocity/Floating.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"
#include "tests/experiments/physics/surface_tension_viscocity/LabScene.h"

namespace {

using engine::GameObject;
using namespace Surface_Tension_Viscocity;
namespace tk = engine::testkit;

const std::string kConceptBench = "Main/Surface tension : Concept/ConceptBench(Clone)/";
const std::string kBench = kConceptBench + "FloatingBench/";
const std::string kPanel = kBench + "FloatCanvas/FloatPanel/";
const std::string kZoom = kPanel + "ZoomView/";

bool Offered(const std::string& part) { return lab_scene::Offered(kBench + part); }

struct FloatingLab : lab_scene::LabScene {
    void OpenFloating() {
        OpenTab(kConcept);
        tk::Press(kConceptBench + "FilmBalance/FilmCanvas/FilmPanel/NextExperiment");
        world.RunFor(0.3f);
    }
    void Play(const std::string& part, float seconds = 3.5f) {
        tk::PressPart(world, kBench + part);
        world.RunFor(seconds);
    }
};

TEST_F(FloatingLab, TheNextActivityReplacesTheFilmBalanceOnce) {
    OpenFloating();
    EXPECT_TRUE(tk::Shown(kConceptBench + "FloatingBench"));
    EXPECT_FALSE(tk::Shown(kConceptBench + "FilmBalance"));
    EXPECT_EQ(SurfacetensionController::instance->g_o, 1);
}

TEST_F(FloatingLab, TheStridersPartsComeInOrderWithTheirDiagrams) {
    OpenFloating();
    // The strider is chosen as the bench opens: its first part is the magnifying glass.
    EXPECT_TRUE(Offered("MagnifyingGlass"));
    EXPECT_FALSE(Offered("Pin"));
    struct Step {
        const char* part;
        const char* shown;  // what the step's end shows in the zoomed view
        const char* next;   // the part offered next, or null past the end
    };
    const Step steps[] = {{"MagnifyingGlass", "StriderZoomCaption", "Protractor"},
                          {"Protractor", "StriderProtractor", "Splinter"}};
    for (const Step& s : steps) {
        Play(s.part);
        EXPECT_TRUE(tk::Shown(kZoom + s.shown)) << s.part;
        EXPECT_TRUE(Offered(s.next)) << s.part;
        EXPECT_FALSE(Offered(s.part)) << s.part;
    }
    EXPECT_TRUE(tk::Shown(kZoom + "StriderFoot"));
    EXPECT_FALSE(tk::Shown(kZoom + "PinSection"));
    // The splinter clears the zoomed view and the strider sinks.
    Play("Splinter", 4);
    EXPECT_FALSE(tk::Shown(kZoom + "StriderZoomCaption"));
    EXPECT_FALSE(tk::Shown(kZoom + "StriderProtractor"));
    EXPECT_EQ(kit::StateName(tk::Any(kBench + "WaterStrider")->GetComponent<engine::Animator>()), "Water_strider");
}

TEST_F(FloatingLab, ThePaperClipStartsAfreshWithItsPinOnTheWater) {
    OpenFloating();
    Play("MagnifyingGlass");
    Play("Protractor");  // stood up at the water
    tk::Press(kPanel + "ObjectChoice/ObjectChoiceOption1");
    world.RunFor(0.3f);
    // The protractor lies flat on the bench again, not stood up half into it.
    GameObject* protractor = tk::Any(kBench + "Protractor");
    ASSERT_NE(protractor, nullptr);
    EXPECT_LT(engine::Quaternion::Angle(protractor->transform()->localRotation, engine::Quaternion()), 0.5f);
    // The choice resets the bench: the strider's diagrams go, its glass is taken back, the pin offered.
    EXPECT_FALSE(tk::Shown(kZoom + "StriderZoomCaption"));
    EXPECT_FALSE(tk::Shown(kBench + "WaterStrider"));
    EXPECT_FALSE(Offered("MagnifyingGlass"));
    EXPECT_TRUE(Offered("Pin"));
    Play("Pin");
    EXPECT_TRUE(tk::Shown(kBench + "PinDip"));
    Play("MagnifyingGlass");
    EXPECT_TRUE(tk::Shown(kZoom + "PinZoomCaption"));
    EXPECT_TRUE(tk::Shown(kZoom + "PinSection"));
    Play("Protractor");
    EXPECT_TRUE(tk::Shown(kZoom + "PinProtractor"));
    Play("Splinter", 4);
    EXPECT_FALSE(tk::Shown(kBench + "PinDip"));
    EXPECT_EQ(kit::StateName(tk::Any(kBench + "Pin")->GetComponent<engine::Animator>()), "Pin_Spine");
    // Past the last part nothing more is offered.
    for (const char* part : {"Pin", "MagnifyingGlass", "Protractor", "Splinter"}) EXPECT_FALSE(Offered(part)) << part;
}

TEST_F(FloatingLab, TheTourTakesTheStriderAndEndsTheTabAfterItSinks) {
    tk::Press("Canvas/TourButton");
    world.Step();
    ASSERT_TRUE(TourOn());
    // The film balance's bubble over its weight goes with it when the next activity opens.
    OpenFloating();
    EXPECT_EQ(tk::Obj("Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)"), nullptr);
    // Until the object is chosen nothing is offered and the hint asks for the strider.
    EXPECT_TRUE(tk::Shown(kBench + "FloatCanvas/Instruction7"));
    EXPECT_FALSE(Offered("MagnifyingGlass"));
    // Even with the paper clip set on the choice, the tour takes the strider.
    tk::Any(kPanel + "ObjectChoice")->GetComponent<engine::Dropdown>()->SetValueWithoutNotify(1);
    tk::Press(kBench + "FloatCanvas/Instruction7/ChooseStrider");
    world.Step();
    EXPECT_EQ(One_twoCanvasController::instance->objec, FloatingObject::Water_strider);
    EXPECT_TRUE(Offered("MagnifyingGlass"));
    // Each bubble plays its part; after the splinter the tab's part of the tour ends 5 s later.
    const std::string bubble = "Canvas/ExperimentInstructions/WorldSpaceInstruction(Clone)/BubbleActions/BubbleButton";
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(tk::Obj(bubble), nullptr) << "bubble " << i;
        tk::PressShown(bubble);
        world.RunFor(4);
    }
    EXPECT_EQ(kit::StateName(tk::Any(kBench + "WaterStrider")->GetComponent<engine::Animator>()), "Water_strider");
    world.RunFor(3);
    EXPECT_TRUE(tk::Shown("Canvas/ResetButton/NextExperimentHint"));
}

}  // namespace
