// The heat lab's own scene, headless at a fixed step: the tab tree and the tour's order, the bench
// effects whose faults are mended (the bulb's glow after it is switched off and on, the top of the
// scale read from the mercury's own value), and the laboratory thermometer from the knob to its
// question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/bench/HeatingApparatus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/physics/heat/LabFrame.h"
#include "tests/experiments/HeatQuizPages.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::Press;
using engine::testkit::Shown;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/heat/scenes/Heat.json";

struct HeatLab : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Open(const std::string& group, const std::string& experiment) {
        Press("Canvas/TabBar/" + group);
        world.Step();
        Press("Canvas/TabBar/" + group + "/subTab_" + group + "/" + experiment);
        world.RunFor(0.5f);
    }
    void ClickPart(const std::string& name) {
        GameObject* part = GameObject::Find(name);
        ASSERT_NE(part, nullptr) << name;
        part->GetComponent<kit::InteractiveObjectTrigger>()->InteractNamed(name);
        world.Step();
    }
    Heat::ExperimentObject* Running() {
        for (auto& a : Heat::Controller::instance->activities)
            if (a && a->activeInHierarchy())
                if (auto* e = a->GetComponent<Heat::ExperimentObject>()) return e;
        return nullptr;
    }
};

TEST_F(HeatLab, TabsHoldEveryExperimentAndTheTourWalksThemInOrder) {
    for (const char* path :
         {"Canvas/TabBar/Measuring Heat/subTab_Measuring Heat/Laboratory Thermometer",
          "Canvas/TabBar/Transfer of Heat/subTab_Transfer of Heat/Quiz",
          "Canvas/TabBar/Transfer of Heat/subTab_Transfer of Heat/Radiation/subTab_Radiation/"
          "Experiment 2"})
        EXPECT_NE(engine::testkit::Any(path), nullptr) << path;
    const std::vector<std::string> order = {
        "Laboratory Thermometer", "Clinical Thermometer", "Conduction", "Convection",
        "Experiment 1",           "Experiment 2",         "Quiz"};
    EXPECT_EQ(Heat::UIManager::instance->experimentSequence, order);
    // Each name of the tour is an experiment of the controller.
    for (const std::string& name : order) EXPECT_NE(kit::FindAny(name), nullptr) << name;
}

TEST_F(HeatLab, TheBulbGlowsAgainWhenSwitchedOnAfterOff) {
    Open("Transfer of Heat", "Radiation");
    Press("Canvas/TabBar/Transfer of Heat/subTab_Transfer of Heat/Radiation/subTab_Radiation/Experiment 1");
    world.RunFor(0.5f);
    Heat::ExperimentObject* e = Running();
    ASSERT_NE(e, nullptr);
    engine::Material* glass = kit::FirstMaterial(kit::Child(GameObject::Find("Bulb"), 2));
    ASSERT_NE(glass, nullptr);
    const engine::Color glow = glass->GetColor("_EmissionColor");
    e->ApplyEffects("Button");
    e->ApplyEffects("ButtonOff");
    EXPECT_EQ(glass->GetColor("_EmissionColor"), glow * 0.f);
    e->ApplyEffects("Button");
    EXPECT_EQ(glass->GetColor("_EmissionColor"), glow);
    EXPECT_TRUE(GameObject::Find("BulbLight") != nullptr);
}

TEST_F(HeatLab, TheLaboratoryThermometerRisesToNinetyAndAsksForTheReading) {
    Open("Measuring Heat", "Laboratory Thermometer");
    Heat::ExperimentObject* e = Running();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->IsThermometerMax());
    ClickPart("Nob_Lab");
    ASSERT_TRUE(world.RunUntil([] { return Shown("UICanvas/TemperatureQuiz"); }, 20));
    // The top of the scale is read from the column's own animated value, as the reading is.
    EXPECT_TRUE(e->IsThermometerMax());
    EXPECT_FLOAT_EQ(e->GetCurrentTemp(), 90);
    // What the student reads it from: the thermometer's gauge, its bar ending at the scale's 90.
    const std::string gauge = "UICanvas/Thermometer_Popup/Thermometer_Layout/LaboratoryGauge/";
    ASSERT_TRUE(Shown(gauge + "LaboratoryGaugeSlider"));
    auto* bar = engine::testkit::Any(gauge + "LaboratoryGaugeSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->value(), 90);
    const engine::Rect along = engine::RectTransformUtility::ScreenRect(
        engine::testkit::Any(gauge + "LaboratoryGaugeSlider")->transform());
    bool read = false;
    for (int i = 0; i < 7; ++i) {
        const std::string mark = gauge + "LaboratoryGaugeMark" + std::to_string(i);
        ASSERT_TRUE(Shown(mark)) << mark;
        if (engine::testkit::TextOf(mark) != "90") continue;
        const engine::Rect at =
            engine::RectTransformUtility::ScreenRect(engine::testkit::Any(mark)->transform());
        const float end = along.x + along.width * (90.f + 10.f) / 120.f;
        EXPECT_NEAR(at.x + at.width / 2, end, 1.f);
        read = true;
    }
    EXPECT_TRUE(read) << "no 90 on the gauge's scale";
}

// Each radiation experiment ends on the board with what the student could not read off the bench
// and the physics it shows: the black can warmer under the bulb, and, since a good absorber is a
// good emitter, the black can's water cooling faster (never "releases it slowly").
TEST_F(HeatLab, TheRadiationBoardGivesTheReadingAndTheRightPhysics) {
    struct Case {
        const char* experiment;
        std::vector<const char*> presses;
        const char *says, *never;
    } cases[] = {
        {"Experiment 1",
         {"White_Can", "Black_Can", "Switch", "Laboratory_Thermometer_2"},
         "reads 40 \u00b0C in the black can and 32 \u00b0C in the white",
         "releases"},
        {"Experiment 2",
         {"White_Can", "Black_Can", "Laboratory_Thermometer_2"},
         "black can cools faster",
         "slowly"},
    };
    for (const Case& c : cases) {
        Open("Transfer of Heat", "Radiation");
        Press(std::string(
                  "Canvas/TabBar/Transfer of Heat/subTab_Transfer of Heat/Radiation/subTab_Radiation/") +
              c.experiment);
        world.RunFor(1.2f);
        for (const char* part : c.presses) {
            ClickPart(part);
            world.RunFor(1.5f);
        }
        world.RunFor(7.f);
        const std::string board = engine::testkit::TextOfNamed("SoftBoard_Text");
        EXPECT_NE(board.find(c.says), std::string::npos) << c.experiment << ": " << board;
        EXPECT_EQ(board.find(c.never), std::string::npos) << c.experiment << ": " << board;
    }
}

// The board is cleaned when its experiment closes: the cooling cans' conclusion once stayed on the
// wall through the thermometers, the conduction rods and the tour, about another experiment.
TEST_F(HeatLab, TheBoardIsCleanedWhenItsExperimentCloses) {
    const struct {
        const char* next;
        std::function<void()> go;
    } cases[] = {
        {"the laboratory thermometer", [this] { Open("Measuring Heat", "Laboratory Thermometer"); }},
        {"conduction", [this] { Open("Transfer of Heat", "Conduction"); }},
        {"the tour", [this] { Press("Canvas/TourButton"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
        world.Step();
        Open("Transfer of Heat", "Radiation");
        Press("Canvas/TabBar/Transfer of Heat/subTab_Transfer of Heat/Radiation/subTab_Radiation/"
              "Experiment 2");
        world.RunFor(1.2f);
        for (const char* part : {"White_Can", "Black_Can", "Laboratory_Thermometer_2"}) {
            ClickPart(part);
            world.RunFor(1.5f);
        }
        world.RunFor(7.f);
        ASSERT_NE(engine::testkit::TextOfNamed("SoftBoard_Text").find("cools faster"), std::string::npos);
        c.go();
        world.RunFor(1.f);
        EXPECT_EQ(engine::testkit::TextOfNamed("SoftBoard_Text"), "");
    }
}

// The board's paragraph stands clear above the lamp's stand from the front: at the board's middle the
// stand's rod and clamp crossed the radiation experiment's lines.
TEST_F(HeatLab, TheBoardsWordsStandAboveTheLampsStand) {
    Open("Transfer of Heat", "Radiation");
    Press("Canvas/TabBar/Transfer of Heat/subTab_Transfer of Heat/Radiation/subTab_Radiation/Experiment 1");
    world.RunFor(1.5f);
    GameObject *board = GameObject::Find("SoftBoard_Text"), *rod = engine::testkit::AnyNamed("LampStandRod");
    ASSERT_TRUE(board && rod);
    engine::Vector3 top{0, -1e9f, 0};  // the rod's highest drawn point
    for (auto* mf : rod->GetComponentsInChildren<engine::MeshFilter>(true))
        if (mf->sharedMesh)
            for (const engine::Vector3& v : mf->sharedMesh->vertices) {
                const engine::Vector3 w = mf->transform()->TransformPoint(v);
                if (w.y > top.y) top = w;
            }
    ASSERT_GT(top.y, 0.f) << "the stand's rod draws nothing";
    engine::Camera* eye = engine::Camera::main();
    const float toSmallScreen = 768.f / static_cast<float>(engine::Screen::height());
    const float above =
        (eye->WorldToScreenPoint(board->transform()->position()).y - eye->WorldToScreenPoint(top).y) *
        toSmallScreen;
    EXPECT_GE(above, 10.f) << "the board's middle line is " << above << " px above the stand's top";
}

// The question's answer field stands apart from its panel, so that the student sees where to type
// (white on the white panel it could not be told from it).
TEST_F(HeatLab, TheQuestionsAnswerFieldShowsOnItsPanel) {
    Open("Measuring Heat", "Laboratory Thermometer");
    ClickPart("Nob_Lab");
    world.RunFor(3.f);
    ClickPart("Nob_Lab");
    ASSERT_TRUE(world.RunUntil([] { return Shown("UICanvas/TemperatureQuiz"); }, 5))
        << "put out early, no question";
    ASSERT_TRUE(Shown("UICanvas/TemperatureQuiz/AnswerInput"));
    auto tint = [](const std::string& path) {
        return engine::testkit::Any(path)->GetComponent<engine::Image>()->color;
    };
    auto luminance = [](engine::Color c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    const float field = luminance(tint("UICanvas/TemperatureQuiz/AnswerInput"));
    const float panel = luminance(tint("UICanvas/TemperatureQuiz"));
    const float ratio = (std::max(field, panel) + 0.05f) / (std::min(field, panel) + 0.05f);
    EXPECT_GE(ratio, 1.2f) << "the answer field is lost on its panel";
}

// The clinical question is judged to a tenth of a degree: its gauge, while the mercury rises, is
// marked in tenths along the bar, each tick where its tenth lies and far enough from the next to be
// told apart on a 768-high screen.
TEST_F(HeatLab, TheClinicalGaugeIsMarkedInTheTenthsItsQuestionJudges) {
    Open("Measuring Heat", "Clinical Thermometer");
    ClickPart("Nob");
    world.RunFor(2.f);
    const std::string gauge = "UICanvas/Thermometer_Popup/Thermometer_Layout/ClinicalGauge/";
    ASSERT_TRUE(Shown(gauge + "ClinicalGaugeSlider"));
    const engine::Rect along = engine::RectTransformUtility::ScreenRect(
        engine::testkit::Any(gauge + "ClinicalGaugeSlider")->transform());
    const float toSmallScreen = 768.f / static_cast<float>(engine::Screen::height());
    for (int i = 0; i <= 70; ++i) {
        const std::string tick = gauge + "ClinicalGaugeTick" + std::to_string(i);
        ASSERT_TRUE(Shown(tick)) << tick;
        const engine::Rect at =
            engine::RectTransformUtility::ScreenRect(engine::testkit::Any(tick)->transform());
        EXPECT_NEAR(at.x + at.width / 2, along.x + along.width * i / 70.f, 1.f) << tick;
    }
    EXPECT_GE(along.width / 70.f * toSmallScreen, 5.f) << "a tenth too narrow to read";
}

TEST_F(HeatLab, TheQuizsLineForTheTourReadsAcrossItsStrip) {
    Open("Transfer of Heat", "Quiz");
    GameObject* strip = engine::testkit::AnyNamed("QuizInstructions");
    GameObject* line = engine::testkit::AnyNamed("QuizInstructionsText");
    ASSERT_TRUE(strip && line);
    const engine::Rect wide = engine::RectTransformUtility::ScreenRect(strip->transform());
    const engine::Rect text = engine::RectTransformUtility::ScreenRect(line->transform());
    EXPECT_NEAR(text.width, wide.width, 1.f) << "the line squeezed into a column";
    EXPECT_NEAR(text.x, wide.x, 1.f);
}

// A page's closing words (the current's on the heater's page, the reveal on the last) read across
// their strip, clear of the verdict: the current's once stood in a column a word wide, its last line
// over "That's Correct!".
TEST_F(HeatLab, TheQuizsClosingWordsReadAcrossTheirStripClearOfTheVerdict) {
    Open("Transfer of Heat", "Quiz");
    const std::pair<const char*, const char*> closing[] = {{"AnswerArrows", "Arrows"},
                                                           {"Quiz4Reveal", "Quiz4RevealText"}};
    for (int page = 1; page <= 4; ++page) {
        const std::string at = "Quiz" + std::to_string(page) + "/";
        for (const char* mode : {"Radiation", "Convection", "Conduction"}) {
            Press(std::string("QuizPanel/") + mode);
            world.Step();
            Press(at + mode + "FillArea");
            world.Step();
        }
        Press("QuizPanel/QuizSubmit");
        world.RunFor(0.2f);
        ASSERT_EQ(engine::testkit::TextOf("QuizPanel/AnswerPanel/AnswerPanelText"), "That's Correct!")
            << page;
        if (page >= 3) {
            SCOPED_TRACE(page);
            const auto& [strip, words] = closing[page - 3];
            GameObject* line = Obj(at + strip + "/" + words);
            ASSERT_TRUE(line && line->activeInHierarchy()) << words << " not shown";
            const engine::Rect wide = engine::RectTransformUtility::ScreenRect(Obj(at + strip)->transform());
            const engine::Rect text = engine::RectTransformUtility::ScreenRect(line->transform());
            EXPECT_NEAR(text.width, wide.width, 1.f) << words << " squeezed into a column";
            EXPECT_FALSE(text.Overlaps(
                engine::RectTransformUtility::ScreenRect(Obj("QuizPanel/AnswerPanel")->transform())));
        }
        if (page < 4) {
            Press("QuizPanel/QuizNext");
            world.RunFor(0.2f);
        }
    }
}

// Each page of the quiz shows the picture its sentences ask about, clear of its words: the pages once
// held only their titles and sentences.
TEST_F(HeatLab, EachQuizPageShowsItsPictureClearOfItsWords) {
    Open("Transfer of Heat", "Quiz");
    heat_quiz_pages::WalkLookingAtEachPicture(world, "QuizPanel/");
}

TEST_F(HeatLab, AKnobTurnedOffEarlyBringsItsStepBackOnce) {
    Open("Measuring Heat", "Laboratory Thermometer");
    Heat::ExperimentObject* e = Running();
    ASSERT_NE(e, nullptr);
    ClickPart("Nob_Lab");
    world.RunFor(2);
    ASSERT_EQ(e->currentObjectIndex(), 1);
    ClickPart("Nob_Lab");
    world.RunFor(2);
    // Short of the top: the knob's first step is awaited again.
    EXPECT_EQ(e->currentObjectIndex(), 0);
    EXPECT_FALSE(e->isFlameOn);
}

}  // namespace

namespace {

// The thermometer that reads the cans goes into each of them in turn: its bulb inside the white can,
// then inside the black one, each for a while; it once stood in the air between them.
TEST_F(HeatLab, TheReadingThermometerGoesIntoEachCanInTurn) {
    struct Case {
        const char* experiment;
        std::vector<const char*> before;
    } cases[] = {{"Experiment 1", {"White_Can", "Black_Can", "Switch"}},
                 {"Experiment 2", {"White_Can", "Black_Can"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        Open("Transfer of Heat", "Radiation");
        Press(std::string(
                  "Canvas/TabBar/Transfer of Heat/subTab_Transfer of Heat/Radiation/subTab_Radiation/") +
              c.experiment);
        world.RunFor(1.2f);
        for (const char* part : c.before) {
            ClickPart(part);
            world.RunFor(1.5f);
        }
        GameObject* t = GameObject::Find("Laboratory_Thermometer_2");
        ASSERT_NE(t, nullptr);
        ClickPart("Laboratory_Thermometer_2");
        // The student's seconds (frames of the window, whatever the bench clock's speed) with the bulb
        // (the glass's lower end) inside each can, in the order it got there.
        std::vector<std::pair<std::string, float>> visits;
        for (int frame = 0; frame < 10 * 60; ++frame) {
            world.Step();
            const engine::Vector3 bulb = t->transform()->TransformPoint({0, -0.9f, 0});
            for (const char* can : {"White_Can", "Black_Can"}) {
                const engine::Bounds b = GameObject::Find(can)->GetComponent<engine::Renderer>()->bounds();
                const bool in = std::hypot(bulb.x - b.center.x, bulb.z - b.center.z) < b.extents.x &&
                                bulb.y > b.min().y && bulb.y < b.max().y;
                if (!in) continue;
                if (visits.empty() || visits.back().first != can) visits.emplace_back(can, 0.f);
                visits.back().second += 1.f / 60.f;
            }
        }
        ASSERT_EQ(visits.size(), 2u);
        EXPECT_EQ(visits[0].first, "White_Can");
        EXPECT_EQ(visits[1].first, "Black_Can");
        for (const auto& v : visits) EXPECT_GE(v.second, 0.5f) << v.first << " read too briefly to be seen";
    }
}

}  // namespace
