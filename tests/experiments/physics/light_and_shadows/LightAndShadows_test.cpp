// The light-and-shadows lab on its own scene, headless at a fixed step: the samples taken to the
// torch's beam one after the other, the glass clouded over by its slider, and the sorting quiz.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/sky/SkySimulation.h"
#include "experiments/physics/light_and_shadows/ExperimentObject.h"
#include "experiments/physics/light_and_shadows/LabFrame.h"
#include "experiments/physics/light_and_shadows/Pinhole.h"
#include "tests/experiments/HeatQuizPages.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Click;
using engine::testkit::Obj;
using engine::testkit::PressPart;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/light_and_shadows/scenes/LightAndShadows.json";
const std::string kBench = "Controller/Transparency/TransparencyBench(Clone)/";
const std::string kQuiz = kBench + "QuizCanvas/TransparencyQuiz/";
const std::vector<std::string> kSamples = {"Alumimum", "Mirror", "Cd", "Plastic", "Wood", "Cloth", "Glass"};

struct LightAndShadowsLab : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.5f);
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void OpenTransparency() {
        Click(world, "Canvas/TabBar/Transparency");
        world.RunFor(1);
    }
    // Takes the samples to the beam in turn, up to the one named, each step played out.
    void TakeUpTo(const std::string& last) {
        for (const std::string& s : kSamples) {
            PressPart(world, kBench + s);
            world.RunFor(2);
            if (s == last) return;
        }
    }
    // The guided tour from its button through the camera lesson, until it asks for the transparency tab.
    void TourUntilTransparencyIsAsked() {
        Click(world, "Canvas/TourButton");
        world.RunFor(1);
        for (const char* path :
             {"Canvas/ObjectivePanel/ObjectiveNext", "Canvas/CamViewButtons/LeftViewButton",
              "Canvas/CamViewButtons/FrontViewButton", "Canvas/camZoomClickI/ZoomHintButton",
              "Canvas/camOrbitClickI/OrbitHintButton"}) {
            ASSERT_TRUE(world.RunUntil([&] { return Shown(path); }, 5)) << path;
            Click(world, path);
        }
        ASSERT_TRUE(world.RunUntil([&] { return Shown(TabStart("Transparency")); }, 5));
    }
    static std::string TabStart(const std::string& tab) {
        return "Canvas/TabBar/" + tab + "/TabHint/TabHintActions/TabHintStart";
    }
    // ... and on to the transparency bench.
    void StartTourAtTransparency() {
        TourUntilTransparencyIsAsked();
        Click(world, TabStart("Transparency"));
        world.RunFor(1.5f);
    }
    // The sorting quiz answered right and submitted.
    void SortEveryTileRight() {
        const std::pair<const char*, const char*> answers[] = {
            {"Aluminium Sheet", "Opaque"}, {"Mirror", "Opaque"},       {"CD", "Opaque"},
            {"Polythene", "Translucent"},  {"Wooden Board", "Opaque"}, {"Cloth", "Translucent"}};
        for (auto [tile, category] : answers) {
            Click(world, kQuiz + tile);
            Click(world, kQuiz + category);
        }
        Click(world, kQuiz + "SubmitQuiz");
    }
    engine::Vector3 At(const std::string& sample) { return Obj(kBench + sample)->transform()->position(); }
    float Alpha(const std::string& path) { return kit::FirstMaterial(Any(path))->color().a; }
};

TEST_F(LightAndShadowsLab, EachSampleInTheBeamSendsTheOneBeforeItBackToTheRack) {
    OpenTransparency();
    const engine::Vector3 rest = At("Alumimum");
    TakeUpTo("Alumimum");
    // In the holder, in the beam (as far back as the torch), its shadow on the screen.
    const float beamZ = Obj(kBench + "Torch/TorchLens")->transform()->position().z;
    EXPECT_NEAR(At("Alumimum").z, beamZ, 0.01);
    EXPECT_TRUE(Shown(kBench + "Screen/AlumimumShadow"));
    for (size_t i = 1; i < kSamples.size(); ++i) {
        PressPart(world, kBench + kSamples[i]);
        world.RunFor(2);
        SCOPED_TRACE(kSamples[i]);
        EXPECT_NEAR(At(kSamples[i]).z, beamZ, 0.01);
        EXPECT_TRUE(Shown(kBench + "Screen/" + kSamples[i] + "Shadow"));
        EXPECT_LT(At(kSamples[i - 1]).z, beamZ - 0.2f) << kSamples[i - 1] << " is still in the beam";
        EXPECT_FALSE(Shown(kBench + "Screen/" + kSamples[i - 1] + "Shadow"));
    }
    EXPECT_NEAR(At("Alumimum").x, rest.x, 0.01);
    EXPECT_NEAR(At("Alumimum").y, rest.y, 0.01);
    EXPECT_NEAR(At("Alumimum").z, rest.z, 0.01);
}

// Outside the tour each step's notice names the sample to try next (after the first only the idle
// outline showed which), and goes while the sample travels.
TEST_F(LightAndShadowsLab, OutsideTheTourTheHintNamesEachSampleToTryNext) {
    OpenTransparency();
    const std::string hint = "Canvas/StepHint";
    const std::vector<std::string> named = {"aluminium", "mirror", "cd",   "polythene",
                                            "wood",      "cloth",  "glass"};
    for (size_t i = 0; i < kSamples.size(); ++i) {
        SCOPED_TRACE(kSamples[i]);
        ASSERT_TRUE(Shown(hint));
        EXPECT_NE(ShownTextOf(hint).find(named[i]), std::string::npos) << ShownTextOf(hint);
        PressPart(world, kBench + kSamples[i]);
        world.RunFor(0.3f);
        EXPECT_FALSE(Shown(hint)) << "the hint stays while the sample is on its way";
        world.RunFor(1.7f);
    }
    EXPECT_FALSE(Shown(hint)) << "after the glass its panel asks for the slider";
    Click(world, "Canvas/ResetButton");
    world.RunFor(1.5f);
    ASSERT_TRUE(Shown(hint));
    EXPECT_NE(ShownTextOf(hint).find("aluminium"), std::string::npos) << "a reset starts again at the first";
}

// The torch's beam reaches the screen past the empty holder and past a sample that lets light
// through; a sample that stops the light stops the beam (it ended at the holder while the screen
// was lit).
TEST_F(LightAndShadowsLab, TheBeamReachesTheScreenWhereNothingInTheHolderStopsIt) {
    OpenTransparency();
    const std::string beyond = kBench + "Torch/BeamBeyond";
    auto reachesScreen = [&] {
        const auto* r = Obj(beyond) ? Obj(beyond)->GetComponent<engine::Renderer>() : nullptr;
        const float face =
            Obj(kBench + "Screen/ScreenBoard")->GetComponent<engine::Renderer>()->bounds().max().x;
        return Shown(beyond) && r && r->bounds().min().x < face + 0.01f;
    };
    EXPECT_TRUE(reachesScreen()) << "the holder stands empty";
    struct Case {
        const char* sample;
        bool passes;
    } cases[] = {{"Alumimum", false}, {"Mirror", false}, {"Cd", false},  {"Plastic", true},
                 {"Wood", false},     {"Cloth", true},   {"Glass", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        PressPart(world, kBench + c.sample);
        world.RunFor(2);
        EXPECT_EQ(reachesScreen(), c.passes);
    }
    Click(world, "Canvas/ResetButton");
    world.RunFor(1.5f);
    EXPECT_TRUE(reachesScreen()) << "the reset empties the holder";
}

TEST_F(LightAndShadowsLab, SentBackIsTheSampleTriedBefore) {
    struct Case {
        const char* event;
        const char* back;
    };
    for (const Case& c : std::vector<Case>{{"Aluminium", ""},
                                           {"Mirror", "Alumimum"},
                                           {"CD", "Mirror"},
                                           {"Plastic", "Cd"},
                                           {"Wood", "Plastic"},
                                           {"Cloth", "Wood"},
                                           {"Glass", "Cloth"},
                                           {"Scissor", ""}})
        EXPECT_EQ(LightAndShadows::ExperimentObject::SampleSentBack(c.event), c.back) << c.event;
}

TEST_F(LightAndShadowsLab, TheGlassSliderCloudsTheGlassOfThisRunOnly) {
    OpenTransparency();
    TakeUpTo("Glass");
    ASSERT_TRUE(Shown("Canvas/CustomizedGlassUI"));
    const engine::Color before = kit::FirstMaterial(Any(kBench + "Glass"))->color();
    engine::testkit::SetSlider("Canvas/CustomizedGlassUI/GlassSlider", 0.25f);
    const engine::Color after = kit::FirstMaterial(Any(kBench + "Glass"))->color();
    EXPECT_FLOAT_EQ(after.a, 0.25f);
    EXPECT_FLOAT_EQ(after.r, before.r);
    EXPECT_FLOAT_EQ(after.g, before.g);
    EXPECT_FLOAT_EQ(after.b, before.b);
    EXPECT_GT(Alpha(kBench + "Screen/GlassShadow"), 0.15f);

    // Reset and the glass again: the slider moves the new glass, and the panel starts clear.
    Click(world, "Canvas/ResetButton");
    world.RunFor(1);
    EXPECT_FALSE(Shown("Canvas/CustomizedGlassUI"));
    TakeUpTo("Glass");
    EXPECT_NEAR(Alpha(kBench + "Glass"), 0.15f, 1e-4);
    engine::testkit::SetSlider("Canvas/CustomizedGlassUI/GlassSlider", 0.9f);
    EXPECT_FLOAT_EQ(Alpha(kBench + "Glass"), 0.9f);
    EXPECT_EQ(Any("Canvas/CustomizedGlassUI/GlassSlider")
                  ->GetComponent<engine::Slider>()
                  ->onValueChanged.ListenerCount(),
              1);
}

TEST_F(LightAndShadowsLab, TheQuizComesTenSecondsAfterTheGlassUnlessTheBenchWasResetBefore) {
    OpenTransparency();
    TakeUpTo("Glass");
    world.RunFor(5);
    EXPECT_FALSE(Shown(kQuiz));
    // A reset before the quiz came: the new bench has no quiz over it.
    Click(world, "Canvas/ResetButton");
    world.RunFor(8);
    EXPECT_EQ(Obj(kQuiz), nullptr);
    TakeUpTo("Glass");
    world.RunFor(8.5f);
    EXPECT_TRUE(Shown(kQuiz));
    // It puts the glass panel and the view buttons away, and holds the reset hint back.
    EXPECT_FALSE(Shown("Canvas/CustomizedGlassUI"));
    EXPECT_FALSE(Shown("Canvas/CamViewButtons"));
    world.RunFor(12);
    EXPECT_FALSE(Shown("Canvas/ResetButton/ResetHint"));
}

// The quiz's question reads across the top of its panel, on one line inside it: a word-wide column
// ran down over the wall above the panel.
TEST_F(LightAndShadowsLab, TheSortingQuizAsksItsQuestionAcrossItsPanel) {
    OpenTransparency();
    TakeUpTo("Glass");
    world.RunFor(10);
    ASSERT_TRUE(Shown(kQuiz + "QuizQuestion"));
    const engine::Rect panel = engine::RectTransformUtility::ScreenRect(Obj(kQuiz)->transform());
    const engine::Rect question =
        engine::RectTransformUtility::ScreenRect(Obj(kQuiz + "QuizQuestion")->transform());
    EXPECT_GT(question.width, panel.width / 2);
    EXPECT_GE(question.x, panel.x);
    EXPECT_LE(question.x + question.width, panel.x + panel.width);
    EXPECT_GE(question.y, panel.y);
    EXPECT_LE(question.y + question.height, panel.y + panel.height);
}

TEST_F(LightAndShadowsLab, TheSortingQuizKeepsRightTilesAndFreesTheOthers) {
    OpenTransparency();
    TakeUpTo("Glass");
    world.RunFor(10);
    ASSERT_TRUE(Shown(kQuiz));
    auto sort = [&](const std::string& tile, const std::string& category) {
        Click(world, kQuiz + tile);
        Click(world, kQuiz + category);
    };
    // The cloth lets some light through: opaque is wrong. The mirror is left unsorted.
    sort("Aluminium Sheet", "Opaque");
    sort("Cloth", "Opaque");
    sort("Polythene", "Translucent");
    Click(world, kQuiz + "SubmitQuiz");
    EXPECT_TRUE(Shown(kQuiz + "Aluminium Sheet/Aluminium SheetRight"));
    EXPECT_TRUE(Shown(kQuiz + "Cloth/ClothWrong"));
    EXPECT_TRUE(Shown(kQuiz + "Mirror/MirrorWrong"));
    world.RunFor(3.2f);
    EXPECT_FALSE(Shown(kQuiz + "Cloth/ClothWrong"));
    EXPECT_TRUE(Obj(kQuiz + "Cloth")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Obj(kQuiz + "Aluminium Sheet")->GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(TextOf(kQuiz + "Cloth/ClothAnswer"), "Opaque");

    sort("Cloth", "Translucent");
    sort("Mirror", "Opaque");
    sort("CD", "Opaque");
    sort("Wooden Board", "Opaque");
    Click(world, kQuiz + "SubmitQuiz");
    // All right: the view buttons come back at once, the quiz goes 3 s later, then the reset hint.
    EXPECT_TRUE(Shown("Canvas/CamViewButtons"));
    EXPECT_TRUE(Shown(kQuiz));
    world.RunFor(3.2f);
    EXPECT_FALSE(Shown(kQuiz));
    EXPECT_TRUE(Shown("Canvas/CustomizedGlassUI"));
    world.RunFor(3);
    EXPECT_TRUE(Shown("Canvas/ResetButton/ResetHint"));
}

// The tour's bubble points at the sample it asks for, and its words leave the sample already in the
// torch's beam in sight (they stood over the holder, covering it).
// Each eclipse's slider panel holds its words clear of its edges: the slider's "in line" words
// stood on the panel's foot.
TEST_F(LightAndShadowsLab, TheEclipseSlidersWordsStandInsideTheirPanel) {
    for (const char* eclipse : {"Solar Eclipse", "Lunar Eclipse"}) {
        SCOPED_TRACE(eclipse);
        Click(world, "Canvas/TabBar/Eclipses");
        world.RunFor(0.2f);
        Click(world, std::string("Canvas/TabBar/Eclipses/subTab_Eclipses/") + eclipse);
        world.RunFor(1);
        const std::string canvas =
            std::string(eclipse[0] == 'S' ? "Solar" : "Lunar") + "EclipseCanvas/MoonPanel";
        const engine::Rect panel = engine::RectTransformUtility::ScreenRect(Obj(canvas)->transform());
        for (const char* words : {"/InLine", "/MoonCaption"}) {
            const engine::Rect r = engine::RectTransformUtility::ScreenRect(Obj(canvas + words)->transform());
            EXPECT_GE(r.y - panel.y, 10) << words << " from the panel's foot";
            EXPECT_GE(panel.y + panel.height - (r.y + r.height), 4) << words << " from the panel's top";
        }
    }
}

TEST_F(LightAndShadowsLab, TheTourBubblePointsAtTheSampleItAsksFor) {
    StartTourAtTransparency();
    const engine::Camera* cam = engine::Camera::main();
    for (auto [inBeam, asked] : {std::pair{"Alumimum", "Mirror"}, std::pair{"Mirror", "Cd"}}) {
        PressPart(world, kBench + inBeam);
        world.RunFor(2);
        GameObject* bubbles = Obj("ExperimentInstructions");
        ASSERT_NE(bubbles, nullptr) << asked;
        ASSERT_EQ(bubbles->transform()->childCount(), 1) << asked;
        GameObject* bubble = bubbles->transform()->GetChild(0)->gameObject();
        const engine::Vector3 pointer = bubble->transform()->GetChild(0)->position();
        const engine::Vector3 part = cam->WorldToScreenPoint(At(asked));
        EXPECT_NEAR(pointer.x, part.x, 40) << asked;
        EXPECT_NEAR(pointer.y, part.y, 40) << asked;
        const engine::Rect words = engine::RectTransformUtility::ScreenRect(bubble->transform()->GetChild(1));
        const engine::Vector3 held = cam->WorldToScreenPoint(At(inBeam));
        EXPECT_FALSE(words.Contains({held.x, held.y}))
            << inBeam << " in the beam, under the bubble asking for " << asked;
    }
}

// In the tour the glass's hint asks for its slider and OK, which bring the sorting quiz: the hint of
// the next experiment waits for them and for the quiz (it came while the glass's hint still asked).
TEST_F(LightAndShadowsLab, InTheTourTheNextExperimentWaitsForTheGlassAndItsQuiz) {
    StartTourAtTransparency();
    TakeUpTo("Glass");
    const std::string glassOk = "Canvas/CustomizedGlassUI/GlassHint/GlassHintActions/GlassHintStart";
    const std::string next = "Canvas/ResetButton/NextExperimentHint";
    ASSERT_TRUE(Shown(glassOk));
    world.RunFor(15);
    EXPECT_FALSE(Shown(next)) << "the glass's hint still asks for its slider and OK";
    EXPECT_FALSE(Shown(kQuiz));
    Click(world, glassOk);
    world.RunFor(1.5f);
    ASSERT_TRUE(Shown(kQuiz));
    world.RunFor(12);
    EXPECT_FALSE(Shown(next)) << "the quiz is open";
    SortEveryTileRight();
    EXPECT_TRUE(world.RunUntil([&] { return Shown(next); }, 15)) << "the quiz closed";
}

// Each time the tour asks for a tab, that tab is the one that stands out: it alone can be pressed,
// and it is drawn brighter than the tabs the tour has locked (the tour locks them all again when an
// experiment opens, so what shows is the tabs' own locked look).
TEST_F(LightAndShadowsLab, TheTabTheTourAsksForIsTheBrightOneAmongTheLockedTabs) {
    const std::vector<std::string> tabs = {"Transparency", "Pinhole Camera", "Shadow", "Eclipses", "Quiz"};
    auto drawn = [](const std::string& tab) {
        auto* b = Obj("Canvas/TabBar/" + tab)->GetComponent<engine::Button>();
        engine::Color c = b->image()->color * b->currentTransitionColor();
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    struct Case {
        const char* asked;
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"Transparency", [&] { TourUntilTransparencyIsAsked(); }},
        {"Pinhole Camera",
         [&] {
             Click(world, TabStart("Transparency"));
             world.RunFor(1.5f);
             TakeUpTo("Glass");
             Click(world, "Canvas/CustomizedGlassUI/GlassHint/GlassHintActions/GlassHintStart");
             world.RunFor(1.5f);
             SortEveryTileRight();
             const std::string next =
                 "Canvas/ResetButton/NextExperimentHint/NextExperimentHintActions/NextExperimentHintStart";
             ASSERT_TRUE(world.RunUntil([&] { return Shown(next); }, 30));
             Click(world, next);
             ASSERT_TRUE(world.RunUntil([&] { return Shown(TabStart("Pinhole Camera")); }, 5));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        c.reach();
        for (const std::string& tab : tabs) {
            if (tab == c.asked) continue;
            EXPECT_FALSE(Obj("Canvas/TabBar/" + tab)->GetComponent<engine::Button>()->interactable) << tab;
            EXPECT_GT(drawn(c.asked), 1.5f * drawn(tab)) << tab << " is drawn as bright as the tab asked for";
        }
        EXPECT_TRUE(
            Obj("Canvas/TabBar/" + std::string(c.asked))->GetComponent<engine::Button>()->interactable);
    }
}

// On the pinhole bench the tools lie to the right: the tour's words about them go up to the left of
// their pointer rather than under the view buttons and off the screen.
TEST_F(LightAndShadowsLab, TheTourBubbleWordsStayClearOfTheViewButtons) {
    StartTourAtTransparency();
    TakeUpTo("Glass");
    Click(world, "Canvas/CustomizedGlassUI/GlassHint/GlassHintActions/GlassHintStart");
    world.RunFor(1.5f);
    SortEveryTileRight();
    for (const char* path :
         {"Canvas/ResetButton/NextExperimentHint/NextExperimentHintActions/NextExperimentHintStart",
          "Canvas/TabBar/Pinhole Camera/TabHint/TabHintActions/TabHintStart"}) {
        ASSERT_TRUE(world.RunUntil([&] { return Shown(path); }, 20)) << path;
        Click(world, path);
    }
    world.RunFor(1.5f);
    const std::string rig = "Controller/Pinhole Camera/PinholeBench(Clone)/PinholeRig/";
    const float views = engine::RectTransformUtility::ScreenRect(Obj("Canvas/CamViewButtons")->transform()).x;
    for (const char* part : {"Scissor", "Scissor", "Paper", "Boxs"}) {
        GameObject* bubbles = Obj("ExperimentInstructions");
        ASSERT_TRUE(bubbles && bubbles->transform()->childCount() == 1) << part;
        const engine::Rect words =
            engine::RectTransformUtility::ScreenRect(bubbles->transform()->GetChild(0)->GetChild(1));
        EXPECT_LT(words.x + words.width, views) << "the bubble asking for " << part;
        EXPECT_GT(words.x, 0) << "the bubble asking for " << part;
        PressPart(world, rig + part);
        world.RunFor(2.5f);
    }
}

TEST_F(LightAndShadowsLab, LeavingMidStepAndComingBackStartsTheBenchAfresh) {
    OpenTransparency();
    TakeUpTo("Cloth");
    PressPart(world, kBench + "Glass");
    world.RunFor(0.3f);  // the glass on its way, its panel up
    ASSERT_TRUE(Shown("Canvas/CustomizedGlassUI"));
    Click(world, "Canvas/TabBar/Quiz");
    world.RunFor(1);
    EXPECT_FALSE(Shown("Canvas/CustomizedGlassUI"));
    OpenTransparency();
    world.RunFor(12);  // past the old run's quiz delay: nothing of it comes back
    EXPECT_FALSE(Shown(kQuiz));
    EXPECT_FALSE(Shown("Canvas/CustomizedGlassUI"));
    EXPECT_FALSE(Shown(kBench + "Screen/GlassShadow"));
    // The aluminium is awaited again.
    PressPart(world, kBench + "Alumimum");
    world.RunFor(2);
    EXPECT_TRUE(Shown(kBench + "Screen/AlumimumShadow"));
}

TEST_F(LightAndShadowsLab, AResetWithTheQuizOpenTakesTheGlassPanelAway) {
    OpenTransparency();
    TakeUpTo("Glass");
    world.RunFor(10);
    ASSERT_TRUE(Shown(kQuiz));
    // The quiz, closing with its bench, asks for the glass's panel back: the bench is gone, so is it.
    Click(world, "Canvas/ResetButton");
    world.RunFor(1);
    EXPECT_FALSE(Shown("Canvas/CustomizedGlassUI"));
    EXPECT_FALSE(Shown(kQuiz));
}

TEST_F(LightAndShadowsLab, TheHeatQuizOpensAfreshWithoutTheCameraPanels) {
    Click(world, "Canvas/TabBar/Quiz");
    world.RunFor(1);
    const std::string quiz = "Controller/Quiz/QuizBench(Clone)/HeatQuizCanvas/QuizPanel/";
    EXPECT_FALSE(Shown("Canvas/CamViewButtons"));
    Click(world, quiz + "Radiation");
    Click(world, quiz + "Quiz1/RadiationFillArea");
    EXPECT_EQ(TextOf(quiz + "Quiz1/RadiationFillArea/Q1RadiationLabel"), "Radiation");
    OpenTransparency();
    EXPECT_TRUE(Shown("Canvas/CamViewButtons"));
    Click(world, "Canvas/TabBar/Quiz");
    world.RunFor(1);
    EXPECT_EQ(TextOf(quiz + "Quiz1/RadiationFillArea/Q1RadiationLabel"), "");
    EXPECT_TRUE(Shown(quiz + "Radiation"));
}

// The tour's line over the heat quiz spans its strip, not wrapped a word a line in a text's own size.
TEST_F(LightAndShadowsLab, TheHeatQuizsLineForTheTourReadsAcrossItsStrip) {
    Click(world, "Canvas/TabBar/Quiz");
    world.RunFor(1);
    const std::string strip = "Controller/Quiz/QuizBench(Clone)/HeatQuizCanvas/QuizPanel/QuizInstructions";
    ASSERT_TRUE(Any(strip) && Any(strip + "/QuizInstructionsText"));  // shown in the tour only
    const engine::Rect wide = engine::RectTransformUtility::ScreenRect(Any(strip)->transform());
    const engine::Rect line =
        engine::RectTransformUtility::ScreenRect(Any(strip + "/QuizInstructionsText")->transform());
    EXPECT_NEAR(line.width, wide.width, 1.f) << "the line squeezed into a column";
    EXPECT_NEAR(line.x, wide.x, 1.f);
}

// Each page of the heat quiz shows the picture its sentences ask about, clear of its words: the pages
// once held only their titles and sentences.
TEST_F(LightAndShadowsLab, EachHeatQuizPageShowsItsPictureClearOfItsWords) {
    Click(world, "Canvas/TabBar/Quiz");
    world.RunFor(1);
    heat_quiz_pages::WalkLookingAtEachPicture(world, "Controller/Quiz/QuizBench(Clone)/HeatQuizCanvas/QuizPanel/");
}

// ---- the pinhole camera -------------------------------------------------------------------------

struct PinholeCamera : LightAndShadowsLab {
    const std::string rig = "Controller/Pinhole Camera/PinholeBench(Clone)/PinholeRig/";
    const std::string panels = "Controller/Pinhole Camera/PinholeBench(Clone)/PinholeCanvas/";
    void Open() {
        Click(world, "Canvas/TabBar/Pinhole Camera");
        world.RunFor(1);
    }
    void Step(const std::string& part, float seconds = 2.5f) {
        PressPart(world, rig + part);
        world.RunFor(seconds);
    }
    float ImageHeight() { return Any(rig + "Boxs/Box_2/PaperScreen/Image")->transform()->localScale.y; }
};

TEST_F(PinholeCamera, TheScissorsPaperAndBoxMakeTheCameraStepByStep) {
    Open();
    EXPECT_FALSE(Shown(rig + "Boxs/hole/HoleMark"));
    Step("Scissor");
    EXPECT_TRUE(Shown(rig + "Boxs/hole/HoleMark"));
    EXPECT_TRUE(Shown(rig + "Boxs/Box_2/BackPiece"));
    Step("Scissor");
    EXPECT_FALSE(Shown(rig + "Boxs/Box_2/BackPiece"));
    EXPECT_FALSE(Shown(rig + "Boxs/Box_2/PaperScreen"));
    Step("Paper");
    EXPECT_TRUE(Shown(rig + "Boxs/Box_2/PaperScreen/Image"));
    EXPECT_FALSE(Shown(panels + "PanelBox"));
    Step("Boxs");
    EXPECT_TRUE(Shown(panels + "PanelBox"));
    EXPECT_TRUE(Shown(panels + "PanelBottle"));
    // The scissors are back where they lay.
    EXPECT_LT(Obj(rig + "Scissor")->transform()->localPosition.y, 0.01f);
}

TEST_F(PinholeCamera, NearerThePictureOnThePaperGrows) {
    Open();
    for (const char* part : {"Scissor", "Scissor", "Paper", "Boxs"}) Step(part);
    const float far = ImageHeight();
    const float boxX = Obj(rig + "Boxs")->transform()->localPosition.x;
    engine::testkit::SetSlider(panels + "PanelBox/SliderBox", 1);
    world.RunFor(0.2f);
    EXPECT_LT(Obj(rig + "Boxs")->transform()->localPosition.x, boxX - 0.05f);
    const float boxNear = ImageHeight();
    EXPECT_GT(boxNear, far * 1.2f);
    engine::testkit::SetSlider(panels + "PanelBottle/SliderBottle", 1);
    world.RunFor(0.2f);
    EXPECT_GT(ImageHeight(), boxNear * 1.2f);
    engine::testkit::SetSlider(panels + "PanelBox/SliderBox", 0);
    engine::testkit::SetSlider(panels + "PanelBottle/SliderBottle", 0);
    world.RunFor(0.2f);
    EXPECT_NEAR(ImageHeight(), far, 1e-3);
}

TEST_F(PinholeCamera, APictureScalesAsTheDistanceShrinks) {
    using LightAndShadows::PinholeImage;
    const engine::Vector3 one{1, 1, 1};
    struct Case {
        float start, now, scale;
    };
    for (const Case& c :
         std::vector<Case>{{0.6f, 0.6f, 1}, {0.6f, 0.3f, 2}, {0.6f, 1.2f, 0.5f}, {0.6f, 0, 12}})
        EXPECT_NEAR(PinholeImage::ScaleFor(one, c.start, c.now).y, c.scale, 1e-4) << c.now;
}

// ---- the eclipses ---------------------------------------------------------------------------------

struct Eclipse : LightAndShadowsLab {
    std::string bench;
    void Open(const std::string& which) {
        Click(world, "Canvas/TabBar/Eclipses");
        world.Step();
        Click(world, "Canvas/TabBar/Eclipses/subTab_Eclipses/" + which);
        world.RunFor(1);
        std::string flat = which;
        flat.erase(std::remove(flat.begin(), flat.end(), ' '), flat.end());
        bench = "Controller/" + which + "/" + flat + "Bench(Clone)/";
    }
    void MoveMoon(float to) {
        engine::testkit::SetSlider(bench + flat() + "Canvas/MoonPanel/MoonSlider", to);
        world.RunFor(0.2f);
    }
    std::string flat() const {
        // "Controller/Solar Eclipse/SolarEclipseBench(Clone)/" -> "SolarEclipse"
        const size_t a = bench.find('/', 11) + 1;
        return bench.substr(a, bench.find("Bench(Clone)") - a);
    }
    engine::Vector3 Moon() { return Any(bench + "Bodies/Moon")->transform()->position(); }
    bool NoteShown() { return Shown(bench + flat() + "Canvas/EclipseNote"); }
};

// The lab's objective card, up until its Next is pressed, stands off the Sun and the Earth of each
// eclipse a student opens first (it stood over the Sun).
TEST_F(Eclipse, TheObjectiveCardStandsOffTheSunAndTheEarth) {
    for (const char* which : {"Solar Eclipse", "Lunar Eclipse"}) {
        SCOPED_TRACE(which);
        Open(which);
        ASSERT_TRUE(Shown("Canvas/ObjectivePanel"));
        const engine::Rect card =
            engine::RectTransformUtility::ScreenRect(Obj("Canvas/ObjectivePanel")->transform());
        for (const char* body : {"Sun", "Earth"}) {
            const engine::Bounds b =
                Obj(bench + "Bodies/" + body)->GetComponentInChildren<engine::Renderer>()->bounds();
            engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (int k = 0; k < 8; ++k) {
                const engine::Vector3 corner{k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                             k & 4 ? b.max().z : b.min().z};
                const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(corner);
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)},
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            EXPECT_FALSE(card.Overlaps(engine::Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y})) << body;
        }
    }
}

TEST_F(Eclipse, TheMoonBetweenTheSunAndTheEarthCastsItsShadowOnTheEarth) {
    Open("Solar Eclipse");
    EXPECT_FALSE(NoteShown());
    const engine::Vector3 sun = Any(bench + "Bodies/Sun")->transform()->position();
    const engine::Vector3 earth = Any(bench + "Bodies/Earth")->transform()->position();
    MoveMoon(0.5f);
    EXPECT_TRUE(NoteShown());
    EXPECT_GT(Any(bench + "Bodies/Earth/MoonShadow")->transform()->localScale.x, 0.2f);
    // The moon stands between the two, on their line's height.
    EXPECT_GT(Moon().x, sun.x);
    EXPECT_LT(Moon().x, earth.x);
    EXPECT_NEAR(Moon().y, earth.y, 0.01);
    MoveMoon(1);
    EXPECT_FALSE(NoteShown());
    EXPECT_LT(Any(bench + "Bodies/Earth/MoonShadow")->transform()->localScale.x, 0.01f);
}

TEST_F(Eclipse, TheMoonBehindTheEarthTurnsDarkRedInItsShadow) {
    Open("Lunar Eclipse");
    const engine::Vector3 earth = Any(bench + "Bodies/Earth")->transform()->position();
    auto drawn = [&] {
        return Any(bench + "Bodies/Moon")->GetComponent<engine::Renderer>()->GetDrawnColor("_Color");
    };
    const float lit = drawn().g;
    MoveMoon(0.5f);
    EXPECT_TRUE(NoteShown());
    EXPECT_GT(Moon().x, earth.x);
    EXPECT_NEAR(Moon().y, earth.y, 0.01);
    const engine::Color red = drawn();
    EXPECT_LT(red.g, lit * 0.5f);
    EXPECT_GT(red.r, red.g * 2);
    MoveMoon(0);
    EXPECT_FALSE(NoteShown());
    EXPECT_FLOAT_EQ(drawn().g, lit);
}

// ---- the sun across the sky ----------------------------------------------------------------------

struct ShadowDay : LightAndShadowsLab {
    std::string bench;
    void Open(const std::string& day) {
        Click(world, "Canvas/TabBar/Shadow");
        world.Step();
        Click(world, "Canvas/TabBar/Shadow/subTab_Shadow/" + day);
        world.RunFor(1);
        bench = "Controller/" + day + "/" + (day == "Clear Day" ? std::string("ClearDay") : day) +
                "Bench(Clone)/";
    }
    void SlideTo(float hour) {
        engine::testkit::SetSlider(bench + "TimeCanvas/TimePanel/TimeSlider", hour);
        world.RunFor(0.2f);
    }
    engine::Light* Sun() { return Any(bench + "Sim/Directional")->GetComponent<engine::Light>(); }
    engine::Color SkyColour() { return kit::FirstMaterial(Any(bench + "SkyBackdrop"))->color(); }
    engine::Transform* Shadow() { return Any(bench + "Sim/ShadowPivot/PoleShadow")->transform(); }
};

TEST_F(ShadowDay, EachHourGivesTheSkyAndTheSunItsLook) {
    Open("Clear Day");
    // The field, not the laboratory: the room is away.
    EXPECT_FALSE(Shown("SimulationLab"));
    const float delta = 0.2f;  // the scene's LightIntensityDelta
    struct Case {
        float hour;
        float intensity;
        engine::Color sky;
    };
    const std::vector<Case> cases = {{1, delta + 0.5f, {1, 0.82f, 0.64f, 1}},
                                     {2, delta + 0.7f, {0.6f, 0.78f, 1, 1}},
                                     {3, delta + 1.0f, {0.45f, 0.68f, 1, 1}},
                                     {4, delta + 0.7f, {0.6f, 0.78f, 1, 1}},
                                     {5, delta + 0.5f, {1, 0.7f, 0.5f, 1}}};
    for (const Case& c : cases) {
        SlideTo(c.hour);
        SCOPED_TRACE(c.hour);
        EXPECT_FLOAT_EQ(Sun()->intensity, c.intensity);
        EXPECT_FLOAT_EQ(Sun()->color.g, c.sky.g);
        EXPECT_FLOAT_EQ(SkyColour().g, c.sky.g);
        EXPECT_FLOAT_EQ(SkyColour().b, c.sky.b);
    }
}

// With every experiment closed (as the tour's "Next experiment" closes one to offer the next) the
// lab stands in its room again: left out in the field, the student saw an empty screen with only the
// tour's words until the next experiment was opened.
TEST_F(ShadowDay, ClosingEveryExperimentBringsTheRoomBack) {
    for (const char* day : {"Clear Day", "Cloudy", "Night"}) {
        SCOPED_TRACE(day);
        Open(day);
        ASSERT_FALSE(Shown("SimulationLab"));
        kit::ModuleEventBus::TriggerEvent(LightAndShadows::kModule, "resetScene",
                                          std::string("Solar Eclipse"));
        world.RunFor(0.5f);
        EXPECT_TRUE(Shown("SimulationLab")) << "an empty screen between experiments";
    }
}

// The sky glows with its hour's colour (its colour is also its glow), so no light of the field may
// fall on the face the student sees: the open sky's light from the student's side once washed every
// hour's sky out to white.
TEST_F(ShadowDay, NoLightOfTheFieldFallsOnTheSkysFace) {
    for (const char* day : {"Clear Day", "Cloudy"}) {
        SCOPED_TRACE(day);
        Open(day);
        GameObject* sky = Any(bench + "SkyBackdrop");
        ASSERT_NE(sky, nullptr);
        // The face turned to the camera.
        const engine::Vector3 toCamera =
            engine::Camera::main()->transform()->position() - sky->transform()->position();
        const engine::Vector3 face = engine::Vector3::Dot(sky->transform()->forward(), toCamera) > 0
                                         ? sky->transform()->forward()
                                         : sky->transform()->forward() * -1.f;
        int lights = 0;
        for (auto* light : Any("Controller/" + std::string(day))->GetComponentsInChildren<engine::Light>()) {
            if (light->type != engine::LightType::Directional || !light->gameObject()->activeInHierarchy())
                continue;
            ++lights;
            for (float hour : {1.f, 3.f, 5.f}) {
                SlideTo(hour);
                EXPECT_LE(engine::Vector3::Dot(face, light->transform()->forward() * -1.f), 1e-3f)
                    << light->gameObject()->name << " lights the sky at step " << hour;
            }
        }
        EXPECT_GE(lights, 2) << "the sun and the open sky's light";
    }
}

TEST_F(ShadowDay, TheShadowTurnsAwayFromTheSunAndIsShortestAtNoon) {
    Open("Clear Day");
    std::vector<float> lengths;
    std::vector<engine::Vector3> tips;
    std::vector<float> suns;
    for (float hour : {1.f, 2.f, 3.f, 4.f, 5.f}) {
        SlideTo(hour);
        suns.push_back(Any(bench + "Sim/Sun")->transform()->position().x);
        lengths.push_back(Shadow()->lossyScale().x);
        tips.push_back(Shadow()->position() - Any(bench + "Sim/ShadowPivot")->transform()->position());
    }
    EXPECT_LT(lengths[2], lengths[1]);
    EXPECT_LT(lengths[1], lengths[0]);
    EXPECT_LT(lengths[2], lengths[3]);
    EXPECT_LT(lengths[3], lengths[4]);
    // The morning sun stands on the left: the shadow falls to the right; the evening's the other way.
    EXPECT_LT(suns[0], 0);
    EXPECT_GT(tips[0].x, 0);
    EXPECT_GT(suns[4], 0);
    EXPECT_LT(tips[4].x, 0);
}

TEST_F(ShadowDay, BetweenHoursTheSunMovesButNoColourChanges) {
    Open("Clear Day");
    SlideTo(2);
    const engine::Color sky = SkyColour();
    const float intensity = Sun()->intensity;
    const float x = Any(bench + "Sim/Sun")->transform()->position().x;
    auto* slider = Any(bench + "TimeCanvas/TimePanel/TimeSlider")->GetComponent<engine::Slider>();
    slider->wholeNumbers = false;  // a slider that is not whole-numbered gives 2.5
    slider->set_value(2.5f);
    world.RunFor(0.2f);
    EXPECT_FLOAT_EQ(SkyColour().b, sky.b);
    EXPECT_FLOAT_EQ(Sun()->intensity, intensity);
    EXPECT_GT(Any(bench + "Sim/Sun")->transform()->position().x, x + 0.1f);
}

TEST_F(ShadowDay, ACloudyDayIsADayWithAFaintShadow) {
    Open("Clear Day");
    const float clear = kit::FirstMaterial(Any(bench + "Sim/ShadowPivot/PoleShadow"))->color().a;
    Open("Cloudy");
    SlideTo(3);
    EXPECT_FLOAT_EQ(Sun()->intensity, 0.2f + 1.0f);
    EXPECT_LT(kit::FirstMaterial(Any(bench + "Sim/ShadowPivot/PoleShadow"))->color().a, clear);
    for (const char* name : {"Clear Day", "Cloudy"})
        EXPECT_EQ(kit::SkyKindOf(name), kit::SkyKind::Day) << name;
    EXPECT_EQ(kit::SkyKindOf("Night"), kit::SkyKind::Night);
    EXPECT_EQ(kit::SkyKindOf("Transparency"), kit::SkyKind::Other);
}

TEST_F(ShadowDay, AtNightTheSliderLightsTheLampsOneByOneAndThenNone) {
    Open("Night");
    struct Case {
        float step;
        std::vector<bool> lamps;
        bool dark;
    };
    const std::vector<Case> cases = {{4, {true, true, true, true}, false},
                                     {5, {false, false, false, false}, true},
                                     {1, {true, false, false, false}, false},
                                     {3, {true, true, true, false}, false}};
    for (const Case& c : cases) {
        SlideTo(c.step);
        SCOPED_TRACE(c.step);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Shown(bench + "Sim/Pole" + std::to_string(i + 1) + "/Lamp"), c.lamps[i])
                << "lamp " << i + 1;
        EXPECT_EQ(Shown(bench + "TimeCanvas/NightNote/NightNoteDark"), c.dark);
        EXPECT_EQ(Shown(bench + "TimeCanvas/NightNote/NightNoteNoShadow"), c.dark);
        // The moon's faint light stays at every step, so the field is never left without a light
        // (the window would light and shade it itself, brighter with every lamp off than on); it
        // is a point, which gives no shadow, and dimmer than a lamp.
        int lit = 0;
        for (engine::Light* l : Any(bench)->GetComponentsInChildren<engine::Light>()) {
            if (!l->isActiveAndEnabled() || l->intensity <= 0) continue;
            ++lit;
            EXPECT_NE(l->type, engine::LightType::Directional) << l->gameObject()->name;
        }
        EXPECT_EQ(lit, 1 + std::count(c.lamps.begin(), c.lamps.end(), true));
        engine::Light* moon = Any(bench + "Sim/Moon/Moonlight")->GetComponent<engine::Light>();
        EXPECT_TRUE(moon->isActiveAndEnabled());
        EXPECT_LT(moon->intensity, 0.5f);
    }
    // The night keeps its own dark blue sky: neither the first frame nor the slider gives it a day's.
    const engine::Color sky = SkyColour();
    EXPECT_NEAR(sky.r, 0.05f, 1e-4);
    EXPECT_NEAR(sky.b, 0.2f, 1e-4);
    EXPECT_NEAR(sky.a, 1, 1e-4);
    // Out in the field the laboratory's light is off with the room.
    EXPECT_EQ(Obj("SimulationLab/Directional Light"), nullptr);
}

}  // namespace
