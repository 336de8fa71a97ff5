// The tissue module's instruction hooks, the tour's button locks and the eye-catching cues, on a
// small bench of their own: a click advances the cards once while they show and never while they
// are away; each lock row frees exactly its buttons; the colour pulse keeps its pace and its alpha;
// the arrow moves down and snaps back; the muscle stretches and relaxes (a weight in between stays).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "experiments/biology/tissues/LabFrame.h"
#include "framework/instructions/InstructionsManager.h"

namespace HooksRef {

// A module that binds the muscle's stretch (the animal copy's cue).
inline constexpr char kModule[] = "HooksRef";
using Lab = kit::Module<kModule>;
class Streching_Unstreching_Script
    : public Lab::Thin<Streching_Unstreching_Script, kit::StretchToggle, "Streching_Unstreching_Script"> {};

}  // namespace HooksRef

namespace AnimalsRef {

// A module on the animal preset: its tab relay hides its back button on a web-browser build.
inline constexpr char kModule[] = "AnimalsRef";
inline kit::TissueProfile Settings() { return kit::TissueProfile::Animals(kModule); }
using Lab = kit::Module<kModule, Settings>;
class UIManager : public Lab::Thin<UIManager, kit::TissueTabs, "UIManager"> {};

}  // namespace AnimalsRef

QUILLET_REGISTER(HooksRefModule) {
    kit::RegisterThin<HooksRef::Lab, HooksRef::Streching_Unstreching_Script>();
    kit::RegisterThin<AnimalsRef::Lab, AnimalsRef::UIManager>();
}

namespace {

using engine::testkit::Obj;

// The tour's buttons; their ids are 20 on, in this order, the models' 50 on.
const char* const kButtons[] = {
    "Connective_Button",   "Epithelial_Button",          "Muscular_Button",
    "Nervous_Button",      "Left_Camera_Button",         "Front_Camera_Button",
    "Right_Camera_Button", "Top_Camera_Button",          "BackButton_",
    "resetButton",         "Simple_Epithelial",          "Complex_Epithelial_button",
    "Proper_Connective",   "Skeletal_Connective_button", "Fluid_Connective"};

std::string Buttons() {
    std::string out;
    int id = 0;
    for (const char* name : kButtons)
        out += ",{'id':" + std::to_string(20 + id++) + ",'name':'" + name +
               "','components':[{'type':'Button'}]}";
    return out;
}

std::string Locks(int models) {
    std::string fields;
    int id = 0;
    for (const char* name : kButtons)
        fields +=
            std::string(",'") + name + "':{'ref':" + std::to_string(20 + id++) + ",'component':'Button'}";
    std::string list, objects;
    for (int i = 0; i < models; ++i) {
        list += (i ? "," : "") + std::string("{'ref':") + std::to_string(50 + i) + "}";
        objects += ",{'id':" + std::to_string(50 + i) + ",'name':'Model" + std::to_string(i) + "'}";
    }
    return "{'name':'Locks','components':[{'type':'Tissues.Zelk_Instructions_Script','Slider_':{'ref':41}," +
           std::string("'Models_3d':[") + list + "]" + fields + "}]},{'id':41,'name':'Slider'}" + objects;
}

// The cards (three, on a displayer) with their background, the hook, its flag setter, the press.
const std::string kCards = R"(
  {'id':1,'name':'Cards','components':[{'type':'InstructionsManager','instructionBackground':{'ref':2},
    'uIInstructionDisplayer':{'ref':3,'component':'InstructionDisplayer'},
    'allInstructions':[{'name':'One','instruction':'one','instructionType':'UI','waitDuration':0},
                       {'name':'Two','instruction':'two','instructionType':'UI','waitDuration':0},
                       {'name':'Three','instruction':'three','instructionType':'UI','waitDuration':0}]}]},
  {'id':2,'name':'Background','active':false},
  {'id':3,'name':'Displayer','components':[{'type':'InstructionDisplayer'}]},
  {'id':4,'name':'Hook','components':[{'type':'Tissues.AnimalTissueInstructionHandler',
    'instructionBackground':{'ref':2},'instructionManagerRef':{'ref':1,'component':'InstructionsManager'}}]},
  {'id':5,'name':'FlagOn','components':[{'type':'Tissues.InstructionOnCheck',
    'animalTissueInstructionControl':{'ref':4,'component':'Tissues.AnimalTissueInstructionHandler'}}]},
  {'id':6,'name':'Press','components':[{'type':'Tissues.InstructionTest',
    'instructionScript':{'ref':1,'component':'InstructionsManager'}},{'type':'BoxCollider'}]})";

const std::string kCues = R"(
  {'id':7,'name':'Glow','components':[{'type':'MeshRenderer','material':{'colors':{'_Color':[1,1,1,1]}}},
    {'type':'Tissues.HighlightScript','redCol':255,'greenCol':100,'blueCol':100}]},
  {'id':8,'name':'Arrow','transform':{'position':[0.3,1.0,0.2]},
    'components':[{'type':'Tissues.ArrowScript','start_arrow_val':1.0,'delay':0.5,'speed':1.0}]},
  {'id':9,'name':'Muscle','components':[{'type':'SkinnedMeshRenderer'},
    {'type':'HooksRef.Streching_Unstreching_Script','stretchMesh':{'ref':9,'component':'SkinnedMeshRenderer'}}]})";

struct TissueCues : ::testing::Test {
    engine::testkit::TestWorld world;
    void Load(int models = 17) {
        engine::Time::timeScale = 1;
        std::string scene = "{'objects':[" + kCards.substr(kCards.find('{')) + "," +
                            kCues.substr(kCues.find('{')) + Buttons() + "," + Locks(models) + "]}";
        for (auto& c : scene)
            if (c == '\'') c = '"';
        auto r = world.LoadSceneText(scene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    framework::InstructionsManager* Cards() {
        return Obj("Cards")->GetComponent<framework::InstructionsManager>();
    }
    Tissues::Explorer::AnimalTissueInstructionHandler* Hook() {
        return Tissues::Explorer::AnimalTissueInstructionHandler::instance.get();
    }
    // A slide clicked on the bench, as the animal half's slides and types tell the hook.
    void ClickSlide() { Hook()->ClickedOnBench(); }
    engine::Button* B(const std::string& name) { return Obj(name)->GetComponent<engine::Button>(); }
};

TEST_F(TissueCues, AClickMovesTheCardsOnOnceWhileTheyShowAndNeverWhileTheyAreAway) {
    Load();
    EXPECT_TRUE(Hook()->instructionCalledFromButton);  // nothing moves until a click clears it
    Hook()->CheckForNextInstruction();
    ClickSlide();
    EXPECT_EQ(Cards()->instructionCounter, -1);  // the cards are away

    Cards()->OnClick_StartToShowInstruction();
    Cards()->ShowNextInstruction();
    ASSERT_EQ(Cards()->instructionCounter, 0);
    ClickSlide();
    EXPECT_EQ(Cards()->instructionCounter, 1);
    // A check without a click in between does nothing; the flag setter keeps it so.
    Hook()->CheckForNextInstruction();
    Obj("FlagOn")->GetComponent<Tissues::Explorer::InstructionOnCheck>()->SetBooleanOn();
    Hook()->CheckForNextInstruction();
    EXPECT_EQ(Cards()->instructionCounter, 1);
    Obj("Press")->GetComponent<Tissues::Explorer::InstructionTest>()->OnMouseDown();
    EXPECT_EQ(Cards()->instructionCounter, 2);
}

TEST_F(TissueCues, EachLockRowFreesExactlyItsButtons) {
    Load();
    struct Case {
        void (kit::TourLocks::*op)();
        std::vector<std::string> on, off;
    };
    const std::vector<Case> cases = {
        {&kit::TourLocks::Objective_NextPressed,
         {"Left_Camera_Button"},
         {"BackButton_", "resetButton", "Front_Camera_Button", "Top_Camera_Button", "Right_Camera_Button"}},
        {&kit::TourLocks::Left_ViewPushed,
         {"Front_Camera_Button"},
         {"Left_Camera_Button", "Top_Camera_Button", "Right_Camera_Button", "BackButton_", "resetButton"}},
        {&kit::TourLocks::FrontViewPushed,
         {},
         {"Left_Camera_Button", "Front_Camera_Button", "Top_Camera_Button", "Right_Camera_Button",
          "BackButton_", "resetButton"}},
        {&kit::TourLocks::AnimalTissuePushed_Next,
         {"Epithelial_Button"},
         {"Connective_Button", "Muscular_Button", "Nervous_Button"}},
        {&kit::TourLocks::ForEpithelial_Next,
         {"Epithelial_Button"},
         {"Connective_Button", "Muscular_Button", "Nervous_Button"}},
        {&kit::TourLocks::Connective_Tissue_Pressed_Next,
         {"Connective_Button"},
         {"Epithelial_Button", "Muscular_Button", "Nervous_Button"}},
        {&kit::TourLocks::Muscular_Tissue_Pressed_Next,
         {"Muscular_Button"},
         {"Epithelial_Button", "Connective_Button", "Nervous_Button"}},
        {&kit::TourLocks::Nervous_Tissue_Pressed_Next,
         {"Nervous_Button"},
         {"Epithelial_Button", "Connective_Button", "Muscular_Button"}},
        {&kit::TourLocks::Simple_Epithelial_pushed_Next,
         {"Simple_Epithelial"},
         {"Complex_Epithelial_button"}},
        {&kit::TourLocks::Complex_Epithelial_Pushed_Next,
         {"Complex_Epithelial_button"},
         {"Simple_Epithelial"}},
        {&kit::TourLocks::Proper_Connective_Pushedd_Next,
         {"Proper_Connective"},
         {"Skeletal_Connective_button", "Fluid_Connective"}},
        {&kit::TourLocks::Skeletal_Connective_Pushedd_Next,
         {"Skeletal_Connective_button"},
         {"Proper_Connective", "Fluid_Connective"}},
        {&kit::TourLocks::Fluid_Connective_Pushedd_Next,
         {"Fluid_Connective"},
         {"Proper_Connective", "Skeletal_Connective_button"}}};
    auto* locks = Tissues::Explorer::Zelk_Instructions_Script::instance.get();
    ASSERT_NE(locks, nullptr);
    const std::vector<std::string> every(std::begin(kButtons), std::end(kButtons));
    auto named = [](const std::vector<std::string>& list, const std::string& n) {
        return std::find(list.begin(), list.end(), n) != list.end();
    };
    for (const Case& c : cases)
        for (bool others : {true, false}) {
            // The row's buttons start the other way; the buttons it does not name keep their state.
            for (const auto& n : every)
                B(n)->interactable = named(c.on, n) ? false : named(c.off, n) ? true : others;
            (locks->*c.op)();
            for (const auto& n : every) {
                bool want = named(c.on, n) ? true : named(c.off, n) ? false : others;
                EXPECT_EQ(B(n)->interactable, want) << n;
            }
        }
    EXPECT_FALSE(Obj("Slider"));  // the objective's row hides the slider
}

TEST_F(TissueCues, AllOffHidesTheSeventeenModels) {
    Load(17);
    Tissues::Explorer::Zelk_Instructions_Script::instance->All_Off_Push();
    for (int i = 0; i < 17; ++i) EXPECT_FALSE(Obj("Model" + std::to_string(i))) << i;
}

TEST_F(TissueCues, AShortModelListIsToldAndStillHidesItsModels) {
    Load(5);
    Tissues::Explorer::Zelk_Instructions_Script::instance->All_Off_Push();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Obj("Model" + std::to_string(i))) << i;
}

TEST_F(TissueCues, ThePulseStepsBlueByTwentyFiveEveryTenthKeepingRedAndAlpha) {
    Load();
    auto* glow = Tissues::Explorer::HighlightScript::instance.get();
    ASSERT_NE(glow, nullptr);
    // Blue starts at 100 above 30, so it falls first: 75, 50, 25, then climbs from 50.
    std::vector<int> blues;
    world.RunFor(0.05f, 0.01f);
    for (int i = 0; i < 12; ++i) {
        world.RunFor(0.1f, 0.01f);
        blues.push_back(glow->blueCol);
    }
    EXPECT_EQ(std::vector<int>(blues.begin(), blues.begin() + 5), (std::vector<int>{75, 50, 25, 50, 75}));
    EXPECT_EQ(glow->redCol, 255);
    auto colour = Obj("Glow")->GetComponent<engine::Renderer>()->materials()[0]->color();
    EXPECT_NEAR(colour.a, 200 / 255.f, 1e-4);
    EXPECT_NEAR(colour.r, 1, 1e-4);
    EXPECT_NEAR(colour.b, glow->blueCol / 255.f, 1e-4);
}

TEST_F(TissueCues, ThePulseFromZeroClimbsToTwoHundredAndFallsBack) {
    Load();
    kit::ColourPulse p;
    p.blueCol = 0;
    std::vector<int> blues;
    for (int i = 0; i < 12; ++i) {
        p.Step();
        blues.push_back(p.blueCol);
    }
    EXPECT_EQ(blues, (std::vector<int>{25, 50, 75, 100, 125, 150, 175, 200, 200, 175, 150, 125}));
    // Green moves one unit with each step of blue.
    EXPECT_EQ(p.greenCol, 8 - 3);
}

// Switched off and on again, the pulse keeps one step a tenth: the old chain does not run beside
// the new one.
TEST_F(TissueCues, ThePulseSwitchedOffAndOnKeepsItsPace) {
    Load();
    auto* glow = Tissues::Explorer::HighlightScript::instance.get();
    world.RunFor(0.05f, 0.01f);
    for (int i = 0; i < 3; ++i) {
        glow->set_enabled(false);
        world.RunFor(0.3f, 0.01f);
        glow->set_enabled(true);
    }
    glow->blueCol = 150;
    glow->flashingIn = true;
    world.RunFor(0.35f, 0.01f);
    EXPECT_EQ(glow->blueCol, 75);  // three steps of 25 in 0.35 s, not six
}

TEST_F(TissueCues, TheArrowMovesDownAndSnapsBackAgainAndAgain) {
    Load();
    auto* arrow = Obj("Arrow")->transform();
    // Its height over two loops (each: 0.5 s still, 1 s down to 0.58, then back to 1 at once).
    std::vector<float> ys;
    for (int i = 0; i < 160; ++i) {
        world.RunFor(0.02f, 0.01f);
        ys.push_back(arrow->position().y);
        EXPECT_NEAR(arrow->position().x, 0.3f, 1e-4);
        EXPECT_NEAR(arrow->position().z, 0.2f, 1e-4);
    }
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(ys[i], 1.0f, 1e-4) << i;  // the delay
    int snaps = 0;
    for (size_t i = 1; i < ys.size(); ++i) {
        EXPECT_GE(ys[i], 0.58f - 1e-4);
        if (ys[i] - ys[i - 1] > 0.3f) {
            ++snaps;
            EXPECT_NEAR(ys[i - 1], 0.58f, 0.01f) << i;
            EXPECT_NEAR(ys[i], 1.0f, 1e-4) << i;
        } else {
            EXPECT_LE(ys[i], ys[i - 1] + 1e-4) << i;  // otherwise it only moves down, or rests
        }
    }
    EXPECT_EQ(snaps, 2);
}

TEST_F(TissueCues, TheMuscleStretchesAndRelaxesAndAWeightBetweenStays) {
    Load();
    auto* muscle = Obj("Muscle")->GetComponent<HooksRef::Streching_Unstreching_Script>();
    auto* mesh = Obj("Muscle")->GetComponent<engine::SkinnedMeshRenderer>();
    muscle->ToggleMeshRenderer();
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 100);
    muscle->ToggleMeshRenderer();
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0);
    mesh->SetBlendShapeWeight(0, 50);
    muscle->ToggleMeshRenderer();
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 50);
}

// The animal preset's tab relay hides its back button on a web-browser build, the plant one keeps
// it; on other builds both keep it.
TEST(TissueTabs, OnlyTheAnimalCopyHidesItsBackButtonOnAWebBuild) {
    struct Case {
        engine::RuntimePlatform platform;
        bool animalBack, plantBack;
    };
    const auto before = engine::Application::platform();
    for (const Case& c : {Case{engine::RuntimePlatform::WebGLPlayer, false, true},
                          Case{engine::RuntimePlatform::LinuxPlayer, true, true}}) {
        engine::Application::SetPlatform(c.platform);
        engine::testkit::TestWorld world;
        std::string scene = R"({"objects":[{"id":1,"name":"AnimalBack"},{"id":2,"name":"PlantBack"},
            {"name":"A","components":[{"type":"AnimalsRef.UIManager","backButton":{"ref":1}}]},
            {"name":"P","components":[{"type":"Tissues.UIManager","backButton":{"ref":2}}]}]})";
        auto r = world.LoadSceneText(scene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        EXPECT_EQ(Obj("AnimalBack") != nullptr, c.animalBack);
        EXPECT_EQ(Obj("PlantBack") != nullptr, c.plantBack);
    }
    engine::Application::SetPlatform(before);
}

}  // namespace
