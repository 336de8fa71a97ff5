// The gas-test bench on its own scene, headless with a fixed step, pressed as a student presses it:
// the chlorine test from its tab to its do-again popup (what the papers, the board, the clock and
// the guidance show on the way), what a press out of turn does, Reset and the tab in the middle of
// the pour, the labels, pause, and the tabs of the tests still to come.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/gas_test/InstructionCards.h"
#include "experiments/chemistry/gas_test/TestEnvironments.h"
#include "experiments/chemistry/gas_test/UIManager.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace GasTest;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/gas_test/scenes/GasTest.json";
const std::string kChlorine = "Tests/ChlorineTest/";
const char* const kTests[] = {"Chlorine",         "HCL",     "SulphurDioxide",
                              "HydrogenSulphide", "Ammonia", "WaterVapour"};

engine::Color StripColour(const std::string& paper) {
    return Any(kChlorine + paper + "/Strip")->GetComponent<engine::MeshRenderer>()->material()->color();
}

// A quick colour step ends short of its colour (its last frame's blend), so "near" is a tenth of
// the way at most on each channel, well apart from the colours before it.
void ExpectColour(engine::Color seen, std::initializer_list<float> rgb, const char* what) {
    auto it = rgb.begin();
    EXPECT_NEAR(seen.r, it[0], 0.12f) << what;
    EXPECT_NEAR(seen.g, it[1], 0.12f) << what;
    EXPECT_NEAR(seen.b, it[2], 0.12f) << what;
}

// The equations on a test's board once all are shown, in the front view the lab opens with, as the
// window draws a 3D text (its size is its local up, a tenth of its characterSize x fontSize, on the
// screen; its capitals about 0.63 of that): at least 19 px at 768 high (capitals of 12 px), and each
// equation across the board between the side hint (over the board's left end) and the board's right
// edge (the window's font gives these lines about 0.42 of the size a character, spaces, sub- and
// superscripts among them; 0.45 here).
void ExpectTheBoardReadable(const std::string& board) {
    const engine::Camera* eye = engine::Camera::main();
    ASSERT_NE(eye, nullptr);
    const engine::Bounds slab = Any("Blackboard")->GetComponent<engine::MeshRenderer>()->bounds();
    const float right = eye->WorldToScreenPoint(slab.max()).x;
    const engine::Rect hint =
        engine::RectTransformUtility::ScreenRect(Any("ContextualHelp/SideHint")->transform());
    const float left = std::max(eye->WorldToScreenPoint(slab.min()).x, hint.x + hint.width);
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = Any(board + "/Equation" + std::to_string(i));
        if (!go || !go->activeInHierarchy()) continue;
        ++shown;
        SCOPED_TRACE(go->name);
        auto* mesh = go->GetComponent<engine::TextMesh>();
        ASSERT_NE(mesh, nullptr);
        const engine::Vector3 at = eye->WorldToScreenPoint(go->transform()->position());
        const engine::Vector3 up = eye->WorldToScreenPoint(
            go->transform()->TransformPoint({0, mesh->characterSize * mesh->fontSize / 10, 0}));
        const float size = std::hypot(up.x - at.x, up.y - at.y);
        EXPECT_GE(size * 768 / eye->pixelHeight(), 19)
            << "letters of " << size << " px of " << eye->pixelHeight();
        const auto letters = std::count_if(mesh->text.begin(), mesh->text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        const float half = 0.225f * size * letters;
        EXPECT_GE(at.x - half, left) << "\"" << mesh->text << "\" from " << at.x - half;
        EXPECT_LE(at.x + half, right) << "\"" << mesh->text << "\" to " << at.x + half;
    }
    EXPECT_GE(shown, 2) << board;
}

struct GasTestBench : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    TasksManager* Chlorine() { return Any("Tests/ChlorineTest")->GetComponent<TasksManager>(); }
    engine::Vector3 At(const std::string& part) { return Any(kChlorine + part)->transform()->position(); }
    std::string Clock() { return ShownTextOf("Canvas/BenchClock/ClockText"); }
    void PickChlorine() {
        Click("Canvas/ChlorineTab");
        Run(0.3f);
    }
    // A test's tab pressed and its labels shown (the button toggles them, so it is pressed only while
    // they are hidden).
    void OpenWithItsLabels(const std::string& test) {
        Click("Canvas/" + test + "Tab");
        Run(0.5f);
        if (!Shown("Tests/" + test + "Test/ReactionLabel")) Click("Canvas/LabelsButton");
        Run(0.2f);
    }
    // The acid poured, the gas made and the wait over: the litmus paper's turn.
    void UpToTheLitmus() {
        PickChlorine();
        Press(kChlorine + "AcidTube");
        Run(14.5f);
    }
};

TEST_F(GasTestBench, TheChlorineTestRunsFromItsTabToItsDoAgainPopup) {
    EXPECT_TRUE(kit::AtStep("PickTest"));
    PickChlorine();
    EXPECT_TRUE(Shown("Tests/ChlorineTest"));
    EXPECT_TRUE(kit::AtStep(kChlorineStart));
    EXPECT_EQ(Clock().substr(0, 4), "00:0");
    const engine::Vector3 rest = At("AcidTube");
    Press(kChlorine + "AcidTube");
    Run(4.6f);
    EXPECT_NE(At("AcidTube"), rest) << "carried over the clamped tube";
    EXPECT_TRUE(Shown(kChlorine + "AcidTube/Stream")) << "pouring";
    Run(4.0f);
    EXPECT_TRUE(Shown(kChlorine + "Chlorine/ChlorinePuffs")) << "the gas rises";
    EXPECT_NE(ShownTextOf(kChlorine + "ChlorineBoard/Equation0").find("2KMnO₄ + 16HCl"), std::string::npos);
    EXPECT_FALSE(Shown(kChlorine + "ChlorineBoard/Equation1"));
    EXPECT_NE(ShownTextOf("Canvas/SmellSign/SmellSignText").find("choking"), std::string::npos);
    EXPECT_NE(ShownTextOf("PopUpMessage/MessageBody/MessageText").find("The gas fills the tube"), std::string::npos);
    {
        // The pop-up's words are on the card's side the student looks at (behind it the card showed
        // blank), and the card stands clear of the equation already on the board.
        const engine::Camera* eye = engine::Camera::main();
        ASSERT_NE(eye, nullptr);
        const engine::Vector3 from = eye->transform()->position();
        const engine::Bounds card =
            Any("PopUpMessage/MessageBody/MessageCard")->GetComponent<engine::MeshRenderer>()->bounds();
        const engine::Vector3 words = Any("PopUpMessage/MessageBody/MessageText")->transform()->position();
        EXPECT_LT((words - from).magnitude(), (card.center - from).magnitude())
            << "the words before the card";
        const engine::Vector3 low = eye->WorldToScreenPoint(card.min()),
                              high = eye->WorldToScreenPoint(card.max());
        const engine::Vector3 line =
            eye->WorldToScreenPoint(Any(kChlorine + "ChlorineBoard/Equation0")->transform()->position());
        EXPECT_GT(line.y, std::max(low.y, high.y)) << "the first equation shows above the card";
    }
    Run(6.6f);
    EXPECT_EQ(Clock().substr(0, 3), "10:") << "the wait moved the clock on ten minutes";
    EXPECT_EQ(At("AcidTube"), rest) << "the acid tube is back in its rack";
    EXPECT_GT(Any(kChlorine + "ReactionTube/ReactionTubeFill")->transform()->localScale.y, 0.9f) << "the acid is in";

    ExpectColour(StripColour("BlueLitmus"), {0.22f, 0.42f, 0.9f}, "moist blue litmus");
    Press(kChlorine + "BlueLitmus");
    Run(3.0f);
    ExpectColour(StripColour("BlueLitmus"), {0.9f, 0.22f, 0.25f}, "chlorine first turns it red");
    Run(3.5f);
    ExpectColour(StripColour("BlueLitmus"), {0.96f, 0.96f, 0.93f}, "then bleaches it");
    EXPECT_TRUE(Shown(kChlorine + "ChlorineBoard/Equation1"));
    EXPECT_TRUE(kit::AtStep("ChlorineIodide")) << "the guidance is on the next paper";
    Run(4.5f);
    Press(kChlorine + "StarchIodide");
    Run(5.0f);
    ExpectColour(StripColour("StarchIodide"), {0.12f, 0.1f, 0.3f}, "starch-iodide paper turns blue-black");
    Run(1.5f);
    EXPECT_TRUE(Shown(kChlorine + "ChlorineBoard/Equation2"));
    ExpectTheBoardReadable(kChlorine + "ChlorineBoard");
    EXPECT_FALSE(Shown("Canvas/DoAgainPopup"));
    Run(6.0f);
    ASSERT_TRUE(Shown("Canvas/DoAgainPopup"));
    EXPECT_NE(ShownTextOf("Canvas/DoAgainPopup/DoAgainTextChlorine").find("greenish-yellow"), std::string::npos);
    EXPECT_FALSE(Shown(kChlorine + "Chlorine/ChlorinePuffs")) << "the end stops the gas";
    EXPECT_TRUE(Chlorine()->Finished());

    Click("Canvas/DoAgainPopup/DoAgainButton");
    Run(0.3f);
    EXPECT_FALSE(Shown("Canvas/DoAgainPopup"));
    EXPECT_EQ(Chlorine()->taskCounter, 0);
    EXPECT_FALSE(Shown(kChlorine + "ChlorineBoard/Equation0")) << "the board is wiped";
    EXPECT_TRUE(kit::AtStep(kChlorineStart));
    ExpectColour(StripColour("BlueLitmus"), {0.22f, 0.42f, 0.9f}, "a fresh litmus paper");
}

TEST_F(GasTestBench, APressOutOfTurnDoesNothingTheStudentCanSee) {
    PickChlorine();
    struct Case {
        const char* part;
        float wait;  // after the acid's press, 0: before it
    } cases[] = {{"BlueLitmus", 0}, {"StarchIodide", 0}, {"BlueLitmus", 9}, {"StarchIodide", 14.5f}};
    float waited = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        if (c.wait > 0 && waited < 0) {
            Press(kChlorine + "AcidTube");
            waited = 0;
        }
        if (c.wait > waited) {
            Run(c.wait - waited);
            waited = c.wait;
        }
        const int due = Chlorine()->taskCounter;
        const engine::Vector3 rest = At(c.part);
        Press(kChlorine + c.part);
        Run(2.0f);
        waited += 2.1f;
        EXPECT_EQ(At(c.part), rest) << "the paper stays in its stand";
        EXPECT_LE(Chlorine()->taskCounter - due, 1) << "only the chain's own tasks moved on";
    }
}

TEST_F(GasTestBench, ResetOrTheTabInTheMiddleOfThePourPutsTheBenchBackAsItWas) {
    for (const char* how : {"Canvas/ResetButton", "Canvas/ChlorineTab"}) {
        SCOPED_TRACE(how);
        PickChlorine();
        const engine::Vector3 rest = At("AcidTube");
        Press(kChlorine + "AcidTube");
        Run(7.0f);
        ASSERT_NE(At("AcidTube"), rest);
        Click(how);
        Run(0.2f);
        EXPECT_EQ(At("AcidTube"), rest);
        EXPECT_FALSE(Shown(kChlorine + "AcidTube/Stream"));
        EXPECT_FALSE(Shown(kChlorine + "Chlorine/ChlorinePuffs"));
        EXPECT_LT(Any(kChlorine + "ReactionTube/ReactionTubeFill")->transform()->localScale.y, 0.05f);
        EXPECT_FALSE(Shown(kChlorine + "ChlorineBoard/Equation0"));
        EXPECT_EQ(Clock(), "00:00");
        EXPECT_EQ(Chlorine()->taskCounter, 0);
        EXPECT_TRUE(kit::AtStep(kChlorineStart));
        Run(10.0f);
        EXPECT_EQ(At("AcidTube"), rest) << "nothing of the stopped pour comes back";
        EXPECT_EQ(Chlorine()->taskCounter, 0);
    }
}

TEST_F(GasTestBench, LabelsAndPause) {
    PickChlorine();
    EXPECT_FALSE(Shown(kChlorine + "BlueLitmusLabel"));
    Click("Canvas/LabelsButton");
    EXPECT_TRUE(Shown(kChlorine + "BlueLitmusLabel"));
    EXPECT_NE(ShownTextOf(kChlorine + "ReactionLabel/ReactionLabelBody/ReactionLabelText").find("KMnO₄"),
              std::string::npos);
    Click("Canvas/LabelsButton");
    EXPECT_FALSE(Shown(kChlorine + "BlueLitmusLabel"));

    Click("Canvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_NE(ShownTextOf("Canvas/PauseButton/PauseButtonText").find("Play"), std::string::npos);
    Click("Canvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1.f);

}

// On every test's bench, its labels shown, each label's words sit inside its card (a letter of these
// about 0.46 of their line high, a little margin at each end) and any two cards stand a letter's width
// apart on the screen (the burner's card met the red litmus paper's at its corner).
TEST_F(GasTestBench, EachTestsLabelsReadWholeOnCardsThatStandApart) {
    for (const char* test : kTests) {
        SCOPED_TRACE(test);
        OpenWithItsLabels(test);
        std::vector<std::pair<std::string, std::vector<engine::Vector2>>> faces;
        for (auto* label : Any(std::string("Tests/") + test + "Test")->GetComponentsInChildren<Label>()) {
            const std::string name = label->gameObject()->name;
            const auto* words =
                Any(std::string("Tests/") + test + "Test/" + name + "/" + name + "Body/" + name + "Text");
            const GameObject* card =
                Any(std::string("Tests/") + test + "Test/" + name + "/" + name + "Body/" + name + "Card");
            ASSERT_TRUE(words && card) << name;
            const auto* mesh = words->GetComponent<engine::TextMesh>();
            const float line = mesh->characterSize * mesh->fontSize / 10;
            // A letter of the name, not a byte of it: a subscript's three bytes are one narrow letter.
            const auto letters = std::count_if(label->textValue.begin(), label->textValue.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            });
            EXPECT_GE(card->transform()->localScale.x, 0.46f * line * float(letters) + line / 2)
                << name << ": \"" << label->textValue << '"';
            faces.emplace_back(name, on_screen::FaceOnScreen(card));
        }
        EXPECT_GE(faces.size(), 3u);
        for (size_t i = 0; i < faces.size(); ++i)
            for (size_t j = i + 1; j < faces.size(); ++j) {
                const float gap = on_screen::Apart(faces[i].second, faces[j].second);
                EXPECT_GE(gap * 768 / engine::Camera::main()->pixelHeight(), 12)
                    << faces[i].first << " and " << faces[j].first << ": a gap of " << gap << " px";
            }
    }
}

// On every test's bench as it opens, its labels shown, each label's line leaves its own card's edge
// and runs to its apparatus over no card, its own or another's (it ran from the card's middle under
// its own words, and the upper paper's line down across the lower paper's words), from the front and
// from either side (where the papers line up one behind the other, and the upper paper's line ran
// down across the lower paper's card; there only the papers' lines and cards are judged, the bench's
// other names standing behind them).
TEST_F(GasTestBench, EachTestsLabelLinesRunFromTheirCardsEdgesOverNoCard) {
    auto paper = [](const std::string& name) {
        return name != "ReactionLabel" && name != "ReagentLabel" && name != "BurnerLabel";
    };
    engine::Camera* eye = engine::Camera::main();
    ASSERT_NE(eye, nullptr);
    auto onScreen = [eye](engine::Vector3 p) {
        const engine::Vector3 s = eye->WorldToScreenPoint(p);
        return engine::Vector2{s.x, s.y};
    };
    for (const char* view : {"Front", "Left", "Right"})
        for (const char* test : kTests) {
            SCOPED_TRACE(std::string(test) + " from the " + view);
            OpenWithItsLabels(test);
            Click(std::string("Canvas/CameraButtons/") + view + "ViewButton");
            Run(1.5f);
            const std::string bench = std::string("Tests/") + test + "Test/";
            std::vector<std::pair<std::string, std::vector<engine::Vector2>>> cards;
            const auto labels = Any(bench)->GetComponentsInChildren<Label>();
            for (auto* label : labels) {
                const std::string name = label->gameObject()->name;
                cards.emplace_back(
                    name, on_screen::FaceOnScreen(Any(bench + name + "/" + name + "Body/" + name + "Card")));
            }
            ASSERT_GE(labels.size(), 3u);
            for (size_t i = 0; i < labels.size(); ++i) {
                const auto* line = labels[i]->GetComponent<engine::LineRenderer>();
                ASSERT_TRUE(line && line->positionCount() == 2) << cards[i].first;
                const bool front = std::string(view) == "Front";
                if (!front && !paper(cards[i].first)) continue;
                const engine::Vector2 from = onScreen(line->GetPosition(0)),
                                      to = onScreen(line->GetPosition(1));
                EXPECT_LE(on_screen::FromEdge(from, cards[i].second), 1.f)
                    << cards[i].first << "'s line starts off its card's edge";
                for (const auto& [name, face] : cards)
                    if (front || paper(name))
                        EXPECT_LE(on_screen::InsideLength(from, to, face), 1.f)
                            << cards[i].first << "'s line runs over " << name << "'s card";
            }
        }
}

// On every test's bench that has the stand, its labels shown, no part of the stand comes between the
// camera and a name's card, from the front or from either side: seen from the left, the clamped tube's
// "KMnO₄" stood behind the stand's post, which cut its first letter off.
TEST_F(GasTestBench, NoNameStandsBehindTheStandInAnyView) {
    std::vector<const engine::Renderer*> stand;
    for (const auto* part : Any("ExperimentStand")->GetComponentsInChildren<engine::Renderer>())
        stand.push_back(part);
    ASSERT_GE(stand.size(), 3u);
    for (const char* view : {"Front", "Left", "Right"})
        for (const char* test : kTests) {
            if (std::string(test) == "WaterVapour") continue;  // the stand is put away for the flask
            SCOPED_TRACE(std::string(test) + " from the " + view);
            OpenWithItsLabels(test);
            Click(std::string("Canvas/CameraButtons/") + view + "ViewButton");
            Run(1.5f);
            ASSERT_TRUE(Shown("ExperimentStand"));
            engine::Camera* eye = engine::Camera::main();
            const std::string bench = std::string("Tests/") + test + "Test/";
            for (auto* label : Any(bench)->GetComponentsInChildren<Label>()) {
                const std::string name = label->gameObject()->name;
                const GameObject* card = Any(bench + name + "/" + name + "Body/" + name + "Card");
                ASSERT_NE(card, nullptr) << name;
                // Across the card's middle, from the end where its words begin to the end where they end.
                for (float x : {-0.45f, -0.25f, 0.f, 0.25f, 0.45f}) {
                    const engine::Vector3 at = card->transform()->TransformPoint({x, 0, 0});
                    const engine::Ray look(eye->transform()->position(), at - eye->transform()->position());
                    const float far = (at - look.origin).magnitude();
                    for (const auto* part : stand) {
                        if (!part->gameObject()->activeInHierarchy()) continue;
                        const float hit = on_screen::EntersBox(look, part->bounds());
                        EXPECT_FALSE(hit >= 0 && hit < far)
                            << name << "'s card at " << x << " of its width is behind "
                            << part->gameObject()->name;
                    }
                }
            }
        }
}

TEST_F(GasTestBench, EachOtherGasShowsItsTestOnItsPapersAndItsOwnWordsAtTheEnd) {
    struct Probe {
        const char* name;
        float r, g, b;       // the paper's colour in the gas
        bool fumes = false;  // a rod: the white fumes it makes
    };
    struct Case {
        const char* test;    // the environment, "<Key>Test"
        const char* tab;
        const char* maker;   // the apparatus that makes the gas
        Probe probes[2];
        const char* words;   // on the do-again popup
    } cases[] = {
        {"HCL", "HCLTab", "AcidTube", {{"BlueLitmus", 0.9f, 0.22f, 0.25f}, {"AmmoniaRod", 0, 0, 0, true}},
         "Hydrogen chloride is colourless"},
        {"SulphurDioxide", "SulphurDioxideTab", "AcidTube",
         {{"DichromatePaper", 0.25f, 0.6f, 0.3f}, {"BlueLitmus", 0.9f, 0.22f, 0.25f}}, "Sulphur dioxide is colourless"},
        {"HydrogenSulphide", "HydrogenSulphideTab", "AcidTube",
         {{"LeadAcetatePaper", 0.08f, 0.08f, 0.08f}, {"BlueLitmus", 0.7f, 0.4f, 0.65f}}, "smells of rotten eggs"},
        {"Ammonia", "AmmoniaTab", "Burner", {{"RedLitmus", 0.22f, 0.42f, 0.9f}, {"HclRod", 0, 0, 0, true}},
         "Ammonia is colourless"},
        {"WaterVapour", "WaterVapourTab", "Burner",
         {{"CobaltChloridePaper", 0.95f, 0.55f, 0.7f}, {"CopperSulphatePaper", 0.2f, 0.45f, 0.95f}},
         "turns blue cobalt chloride paper pink"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test);
        const std::string env = std::string("Tests/") + c.test + "Test/";
        Click(std::string("Canvas/") + c.tab);
        Run(0.3f);
        ASSERT_TRUE(Shown(std::string("Tests/") + c.test + "Test"));
        EXPECT_EQ(Shown("ExperimentStand"), std::string(c.test) != "WaterVapour") << "the stand, but for the flask";
        EXPECT_FALSE(Shown("Tests/ChlorineTest")) << "one test on the bench at a time";
        Press(env + c.maker);
        Run(15.2f);
        EXPECT_EQ(Clock().substr(0, 3), "10:");
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(p.name);
            Press(env + p.name);
            Run(4.0f);
            if (p.fumes) {
                EXPECT_TRUE(Shown(env + p.name + "Fumes/" + p.name + "FumesPuffs")) << "white fumes at the rod";
            } else {
                auto seen = Any(env + p.name + "/Strip")->GetComponent<engine::MeshRenderer>()->material()->color();
                ExpectColour(seen, {p.r, p.g, p.b}, p.name);
            }
            Run(7.0f);
        }
        Run(3.0f);
        ASSERT_TRUE(Shown("Canvas/DoAgainPopup"));
        ExpectTheBoardReadable(env + c.test + "Board");
        EXPECT_NE(ShownTextOf(std::string("Canvas/DoAgainPopup/DoAgainText") + c.test).find(c.words),
                  std::string::npos);
        EXPECT_FALSE(Shown("Canvas/DoAgainPopup/DoAgainTextChlorine")) << "only this test's words";
        EXPECT_TRUE(Any(std::string("Tests/") + c.test + "Test")->GetComponent<TasksManager>()->Finished());
    }
}

}  // namespace

namespace {

TEST_F(GasTestBench, InstructionModeAdmitsEachTaskOnlyAtItsOwnCard) {
    Click("Canvas/GuidedTourButton");
    MasterInstructionManager* cards = MasterInstructionManager::instance.get();
    ASSERT_NE(cards, nullptr);
    auto card = [] { return ShownTextOf("Canvas/InstructionCard/CardText"); };
    auto number = [] { return ShownTextOf("Canvas/InstructionCard/CardNumber"); };
    // The camera lesson first: each view button moves its card on, Next does the zoom and the orbit.
    EXPECT_NE(card().find("Press Left"), std::string::npos);
    EXPECT_EQ(number(), "Card 1") << "counted as the student counts, from 1";
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(0.2f);
    EXPECT_NE(card().find("Press Left"), std::string::npos) << "another view is not the card's";
    Click("Canvas/CameraButtons/LeftViewButton");
    Run(0.2f);
    EXPECT_NE(card().find("Press Front"), std::string::npos);
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(0.2f);
    EXPECT_NE(card().find("mouse wheel"), std::string::npos);
    Click("Canvas/InstructionCard/NextButton");
    Run(0.2f);
    EXPECT_NE(card().find("Drag on the bench"), std::string::npos);
    Click("Canvas/InstructionCard/NextButton");
    Run(1.2f);
    EXPECT_NE(card().find("Chlorine: press Next"), std::string::npos) << "one card on, not two";
    EXPECT_EQ(number(), "Card 5");
    EXPECT_EQ(ShownTextOf("Canvas/InstructionCard/CardSeconds"), "1 s") << "the seconds it has been up";
    EXPECT_TRUE(Shown("Canvas/InstructionCard/NextButton")) << "a card of 0.1 s or less: Next at once";
    EXPECT_FALSE(Shown("Canvas/GuidedTourButton"));
    EXPECT_TRUE(Shown("Canvas/ExitTourButton"));
    EXPECT_FALSE(Any("Canvas/HCLTab")->GetComponent<engine::Button>()->interactable) << "only the card's tab";
    Click("Canvas/InstructionCard/NextButton");
    Run(0.2f);
    EXPECT_TRUE(Shown("Tests/ChlorineTest"));
    EXPECT_NE(card().find("hydrochloric acid"), std::string::npos);
    EXPECT_FALSE(Shown("Canvas/InstructionCard/NextButton")) << "Next waits for the card's two seconds";
    Click("Canvas/PauseButton");
    Run(3.0f);
    EXPECT_FALSE(Shown("Canvas/InstructionCard/NextButton")) << "a paused bench keeps the card waiting";
    Click("Canvas/PauseButton");
    Run(2.1f);
    EXPECT_TRUE(Shown("Canvas/InstructionCard/NextButton"));

    Press(kChlorine + "BlueLitmus");
    EXPECT_EQ(Chlorine()->taskCounter, 0) << "the litmus is not this card's";
    Press(kChlorine + "AcidTube");
    Run(0.3f);
    EXPECT_GE(Chlorine()->taskCounter, 1) << "the first task of a test is done at any card";
    EXPECT_NE(card().find("hydrochloric acid"), std::string::npos) << "and moves no card";
    Click("Canvas/InstructionCard/NextButton");
    Run(2.2f);
    EXPECT_NE(card().find("moist blue litmus"), std::string::npos);
    Click("Canvas/InstructionCard/NextButton");
    Run(0.2f);
    EXPECT_NE(card().find("moist blue litmus"), std::string::npos) << "a Next before the bench can do it waits";
    const int due = Chlorine()->taskCounter;
    Click("Canvas/ResetButton");
    Run(0.2f);
    EXPECT_EQ(Chlorine()->taskCounter, due) << "the cards own the bench: Reset does nothing";
    Run(13.0f);
    Press(kChlorine + "BlueLitmus");
    Run(0.3f);
    EXPECT_NE(card().find("starch-iodide"), std::string::npos) << "the litmus at its card moved the cards on";
    EXPECT_FALSE(Shown("ContextualHelp/SideHint/SideHintBox")) << "the guidance's own hint stands down in the tour";
}

}  // namespace

namespace {

TEST_F(GasTestBench, TheTourStartsOnTheBenchAsTheLabOpensWhateverTestWasLeftHalfDone) {
    PickChlorine();
    Press(kChlorine + "AcidTube");
    Run(9.0f);
    ASSERT_TRUE(Shown(kChlorine + "Chlorine/ChlorinePuffs")) << "the gas rising when the student takes the tour";
    ASSERT_TRUE(Shown(kChlorine + "ChlorineBoard/Equation0"));
    Click("Canvas/GuidedTourButton");
    Run(2.5f);
    EXPECT_FALSE(Shown("Tests/ChlorineTest")) << "no test under the camera lesson";
    EXPECT_EQ(Clock(), "00:00") << "the clock stands still until a test is on the bench";
    const engine::Color tab = Any("Canvas/ChlorineTab")->GetComponent<engine::Image>()->color;
    EXPECT_FALSE(tab.g > 0.9f && tab.r < 0.1f && tab.b < 0.1f) << "no tab marked as picked";
    Click("Canvas/AmmoniaTab");
    Run(0.5f);
    EXPECT_FALSE(Shown("Tests/AmmoniaTest")) << "no tab answers in the camera lesson";
    // The camera lesson, then the chlorine card's Next: the test comes fresh, its acid in the rack.
    for (const char* view : {"LeftViewButton", "FrontViewButton"}) {
        Click(std::string("Canvas/CameraButtons/") + view);
        Run(0.2f);
    }
    Click("Canvas/InstructionCard/NextButton");
    Run(0.2f);
    Click("Canvas/InstructionCard/NextButton");
    Run(1.2f);
    ASSERT_NE(ShownTextOf("Canvas/InstructionCard/CardText").find("Chlorine: press Next"), std::string::npos);
    Click("Canvas/InstructionCard/NextButton");
    Run(0.3f);
    EXPECT_TRUE(Shown("Tests/ChlorineTest"));
    EXPECT_FALSE(Shown(kChlorine + "Chlorine/ChlorinePuffs"));
    EXPECT_FALSE(Shown(kChlorine + "ChlorineBoard/Equation0")) << "the board wiped";
    EXPECT_EQ(Chlorine()->taskCounter, 0);
    EXPECT_EQ(Clock().substr(0, 4), "00:0");
}

TEST_F(GasTestBench, ResetSendsTheGuidanceBackToTheFirstStepOfTheTestOnTheBench) {
    struct Case {
        const char* tab;
        const char* env;
        const char* maker;
        const Lab::Step& first;
    } cases[] = {{"ChlorineTab", "ChlorineTest", "AcidTube", kChlorineStart},
                 {"HCLTab", "HCLTest", "AcidTube", kHclStart},
                 {"SulphurDioxideTab", "SulphurDioxideTest", "AcidTube", kSulphurDioxideStart},
                 {"HydrogenSulphideTab", "HydrogenSulphideTest", "AcidTube", kHydrogenSulphideStart},
                 {"AmmoniaTab", "AmmoniaTest", "Burner", kAmmoniaStart},
                 {"WaterVapourTab", "WaterVapourTest", "Burner", kWaterVapourStart}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Click(std::string("Canvas/") + c.tab);
        Run(0.3f);
        EXPECT_TRUE(kit::AtStep(c.first)) << "the tab brings its test's first step";
        Press(std::string("Tests/") + c.env + "/" + c.maker);
        Run(1.0f);
        EXPECT_FALSE(kit::AtStep(c.first)) << "the first click moved the guidance on";
        Click("Canvas/ResetButton");
        Run(0.3f);
        EXPECT_TRUE(kit::AtStep(c.first));
    }
}

}  // namespace

namespace {

TEST_F(GasTestBench, TheCameraLessonMovesOnByTheStudentsOwnWheelAndDrag) {
    Click("Canvas/GuidedTourButton");
    auto card = [] { return ShownTextOf("Canvas/InstructionCard/CardText"); };
    Click("Canvas/CameraButtons/LeftViewButton");
    Run(1.2f);
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(1.2f);
    ASSERT_NE(card().find("mouse wheel"), std::string::npos);
    engine::HeadlessInput::Scroll(1.0f);
    Run(0.2f);
    ASSERT_NE(card().find("Drag on the bench"), std::string::npos) << "the wheel moved the zoom card on";
    engine::HeadlessInput::Click({683, 700});
    Run(0.2f);
    EXPECT_NE(card().find("Drag on the bench"), std::string::npos) << "a click is not a drag";
    engine::HeadlessInput::Drag({500, 650}, {800, 640}, 10);
    Run(1.5f);
    EXPECT_NE(card().find("Chlorine: press Next"), std::string::npos) << "the drag moved the orbit card on";
}

}  // namespace
