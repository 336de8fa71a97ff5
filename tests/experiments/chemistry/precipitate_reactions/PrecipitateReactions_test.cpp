// The precipitate bench on its own scene, headless with a fixed step, clicked as a student clicks
// it: magnesium sulphate chosen from the salt tab, its tube into the stand, the alkali poured, the
// shake that forms the white precipitate and the board's equation, the alkali in excess; clicks
// out of turn, Reset in the middle, the salt chosen again; the tab's lists; the shakes of a tube
// whose precipitate forms or dissolves; an oxide's powder by the spatula, stirred in the alkali with
// the glass rod until it dissolves; the guidance each apparatus reports on its first and later uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Canvas.h"
#include "experiments/chemistry/precipitate_reactions/Apparatus.h"
#include "experiments/chemistry/precipitate_reactions/Environments.h"
#include "experiments/chemistry/precipitate_reactions/LabFrame.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace PrecipitateReactions;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/precipitate_reactions/scenes/PrecipitateReactions.json";
const std::string kMg = "Salts/MagnesiumSulphateTest/";

struct PrecipitateBench : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.3f); }
    engine::Vector3 At(const std::string& part) { return Any(kMg + part)->transform()->position(); }
    float PptHeight() { return Any(kMg + "SaltTube/Precipitate")->transform()->localScale.y; }
    bool PptSeen() { return Shown(kMg + "SaltTube/Precipitate") && PptHeight() > 0.9f; }
    float Added() { return Any(kMg + "SaltTube/Liquid")->transform()->localScale.y; }
    TasksManager* Script() { return Any("Salts/MagnesiumSulphateTest")->GetComponent<TasksManager>(); }
    TestTube_1* Tube() { return Any(kMg + "SaltTube")->GetComponent<TestTube_1>(); }
    void ChooseMagnesium() {
        Click(Shown("Canvas/SaltTabCurrent") ? "Canvas/SaltTabCurrent" : "Canvas/SaltTab");
        Click("Canvas/SaltList/MagnesiumSulphateItem");
        Run(0.3f);
    }
    // Looks with the salt's tube in the rack, then in the stand, the magnesium test on the bench.
    template <class Look>
    void AtEachTubePlace(Look&& look) {
        ChooseMagnesium();
        for (bool inStand : {false, true}) {
            SCOPED_TRACE(inStand ? "the tube in the stand" : "the tube in the rack");
            if (inStand) {
                Press(kMg + "SaltTube");
                Run(2.5f);
            }
            Run(0.1f);
            look();
        }
    }
    void PutTubeAndPour() {
        Press(kMg + "SaltTube");
        Run(2.5f);
        Press(kMg + "AlkaliTube");
        Run(6.5f);
    }
};

// The alkali's stream falls into the clamped tube: no drop goes on below its bottom to the bench.
TEST_F(PrecipitateBench, TheAlkalisStreamEndsInTheClampedTube) {
    ChooseMagnesium();
    Press(kMg + "SaltTube");
    Run(2.5f);
    Press(kMg + "AlkaliTube");
    auto* stream = Any(kMg + "AlkaliTube/Stream")->GetComponent<engine::ParticleSystem>();
    const float bottom = At("SaltTube").y;
    int seen = 0;
    for (float t = 0; t < 4.2f; t += 0.1f) {
        Run(0.1f);
        for (const auto& drop : stream->DrawnParticles()) {
            ++seen;
            EXPECT_GT(drop.position.y, bottom - 0.005f) << "at " << t << " s of the pour";
        }
    }
    EXPECT_GT(seen, 0) << "the stream was seen pouring";
}

TEST_F(PrecipitateBench, MagnesiumSulphateFormsItsWhitePrecipitateClickByClick) {
    EXPECT_FALSE(Shown("Salts/MagnesiumSulphateTest")) << "no salt chosen yet";
    EXPECT_FALSE(Shown("Canvas/SaltList"));
    EXPECT_TRUE(kit::AtStep("ChooseSalt"));
    ChooseMagnesium();
    EXPECT_TRUE(Shown("Salts/MagnesiumSulphateTest"));
    EXPECT_FALSE(Shown("Canvas/SaltList")) << "the list closes on a choice";
    EXPECT_NE(ShownTextOf("Canvas/SaltTabCurrent/SaltTabCurrentText").find("Magnesium Sulphate"), std::string::npos);
    EXPECT_EQ(ShownTextOf("Canvas/BenchClock/ClockText").substr(0, 4), "00:0");
    EXPECT_TRUE(kit::AtStep("PutTube"));

    const engine::Vector3 rack = At("SaltTube");
    Press(kMg + "SaltTube");
    Run(2.5f);
    const engine::Vector3 stand = At("SaltTube");
    EXPECT_LT(stand.x, rack.x - 0.15f) << "carried left to the stand";
    EXPECT_GT(stand.y, rack.y + 0.15f) << "held up in the clamp";
    EXPECT_TRUE(kit::AtStep("FillTube"));

    const engine::Vector3 alkaliRest = At("AlkaliTube");
    Press(kMg + "AlkaliTube");
    Run(2.2f);
    EXPECT_TRUE(Shown(kMg + "AlkaliTube/Stream")) << "pouring";
    EXPECT_LT(At("AlkaliTube").x, alkaliRest.x - 0.1f) << "over the stand's tube";
    Run(4.3f);
    EXPECT_FALSE(Shown(kMg + "AlkaliTube/Stream"));
    EXPECT_NEAR(At("AlkaliTube").x, alkaliRest.x, 0.01f) << "back in the rack";
    EXPECT_GT(Added(), 0.9f) << "the alkali stands in the salt's tube";
    EXPECT_FALSE(PptSeen()) << "nothing forms before the shake";
    EXPECT_TRUE(kit::AtStep("ShakeTube"));

    Press(kMg + "SaltTube");
    Run(3.2f);
    EXPECT_TRUE(PptSeen()) << "the white precipitate has formed";
    EXPECT_NEAR(At("SaltTube").x, stand.x, 0.01f) << "the shake ends in the clamp";
    EXPECT_FALSE(Shown(kMg + "Board/Equation0")) << "the board waits its five seconds";
    Run(3.5f);
    EXPECT_NE(ShownTextOf(kMg + "Board/Equation0").find("Mg(OH)₂↓"), std::string::npos);
    EXPECT_TRUE(kit::AtStep("FillAgain"));
    Run(1.5f);  // the student reads the board, as the hint asks, before the next click

    Press(kMg + "AlkaliTube");
    Run(6.5f);
    Press(kMg + "SaltTube");
    Run(7.0f);
    EXPECT_TRUE(PptSeen()) << "magnesium hydroxide does not dissolve in excess";
    EXPECT_NE(ShownTextOf(kMg + "Board/Equation1").find("does not dissolve"), std::string::npos);
    EXPECT_TRUE(kit::AtStep("ReadBoard"));
    EXPECT_TRUE(Script()->Finished());
}

// What the front view shows, on a laptop's screen and the suite's: the blackboard whole below the
// tabs, and the tube in the stand large enough to watch its precipitate form (at the first framing
// it stood a twelfth of the screen high).
TEST_F(PrecipitateBench, TheFrontViewShowsTheBoardBelowTheTabsAndTheTubeLarge) {
    ChooseMagnesium();
    Press(kMg + "SaltTube");
    Run(2.5f);
    for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        engine::Screen::SetResolution(w, h);
        Run(0.1f);
        const engine::Rect board = on_screen::Drawn("CommonEnvironment/BlackboardFrame");
        for (const char* tab : {"Canvas/SaltTabCurrent", "Canvas/OxideTab"})
            EXPECT_LT(board.y + board.height, on_screen::Laid(tab).y) << "the board's top under " << tab;
        EXPECT_GE(board.x, 0);
        EXPECT_LE(board.x + board.width, static_cast<float>(w));
        const engine::Rect tube = on_screen::Drawn(kMg + "SaltTube/SaltTubeGlass");
        EXPECT_GT(tube.height, 0.15f * h) << "the clamped tube";
        EXPECT_GT(tube.y, 0);
    }
    engine::Screen::SetResolution(1920, 1080);
}

// The clamp holds the tube at its neck: its jaws stand on the screen above everything the tube
// holds, so the student watches the precipitate form (the jaws at the tube's middle hid it).
TEST_F(PrecipitateBench, TheClampsJawsLeaveTheTubesContentsInSight) {
    ChooseMagnesium();
    PutTubeAndPour();
    Press(kMg + "SaltTube");
    Run(3.2f);
    ASSERT_TRUE(PptSeen());
    const engine::Rect tube = on_screen::Drawn(kMg + "SaltTube/SaltTubeGlass");
    for (const char* contents : {"SaltTube/Liquid", "SaltTube/Precipitate"}) {
        const engine::Rect held = on_screen::Drawn(kMg + contents);
        for (const char* jaw : {"CommonEnvironment/TubeStand/TubeStandJawFront",
                                "CommonEnvironment/TubeStand/TubeStandJawBack"}) {
            const engine::Rect grip = on_screen::Drawn(jaw);
            EXPECT_GT(grip.y, held.y + held.height) << jaw << " over " << contents;
            EXPECT_LT(grip.y + grip.height, tube.y + tube.height + 0.02f * tube.height)
                << jaw << " at the neck";
        }
    }
}

TEST_F(PrecipitateBench, TimedTasksWaitFiveSecondsWhateverTheSceneWrote) {
    ChooseMagnesium();  // the bench sets the waits when the salt's script first shows
    for (const kit::Task& t : Script()->tasks) EXPECT_EQ(t.afterTimeAfterPrevTask, 5.f) << t.name;
}

TEST_F(PrecipitateBench, ClicksOutOfTurnAndResetLeaveASoundBench) {
    ChooseMagnesium();
    const engine::Vector3 alkaliRest = At("AlkaliTube"), rack = At("SaltTube");
    Press(kMg + "AlkaliTube");
    Run(1.0f);
    EXPECT_EQ(At("AlkaliTube"), alkaliRest) << "the alkali waits for the tube in the stand";
    EXPECT_EQ(Script()->taskCounter, 0);
    Press(kMg + "SaltTube");
    Press(kMg + "SaltTube");
    Run(2.5f);
    EXPECT_EQ(Script()->taskCounter, 1) << "the second press did nothing";
    Press(kMg + "AlkaliTube");
    Run(2.2f);
    Click("Canvas/ResetButton");
    Run(0.3f);
    EXPECT_EQ(Script()->taskCounter, 0);
    EXPECT_NEAR(At("SaltTube").x, rack.x, 0.001f);
    EXPECT_NEAR(At("AlkaliTube").x, alkaliRest.x, 0.001f);
    EXPECT_FALSE(Shown(kMg + "AlkaliTube/Stream"));
    EXPECT_LT(Added(), 0.01f) << "the poured alkali gone";
    // The salt chosen again: the test runs from its first click once more.
    ChooseMagnesium();
    PutTubeAndPour();
    Press(kMg + "SaltTube");
    Run(3.2f);
    EXPECT_TRUE(PptSeen());
    Click("Canvas/ResetButton");
    Run(0.3f);
    EXPECT_FALSE(PptSeen()) << "a reset clears the precipitate at once";
    EXPECT_FALSE(Shown(kMg + "Board/Equation0"));
}

// The next apparatus clicked a moment too soon (the chain still runs the step before): the click
// is refused and the student is told to wait; a click out of turn is not answered so.
TEST_F(PrecipitateBench, AClickTooSoonIsAnsweredWithAWait) {
    ChooseMagnesium();
    // What the guidance's toast was last given to say (emptied before each look).
    auto toast = [] { return engine::testkit::TextOfNamed("ToastText"); };
    auto forget = [] { kit::SetText(kit::FindTextComponent(engine::testkit::AnyNamed("ToastText")), ""); };
    forget();
    Press(kMg + "SaltTube");
    Run(0.2f);
    const engine::Vector3 alkaliRest = At("AlkaliTube");
    Press(kMg + "AlkaliTube");
    Run(0.2f);
    EXPECT_EQ(At("AlkaliTube"), alkaliRest) << "refused while the tube's step runs";
    EXPECT_EQ(toast(), kBusyMessage);
    Run(3);
    forget();
    Press(kMg + "AlkaliTube");
    Run(2.2f);
    EXPECT_LT(At("AlkaliTube").x, alkaliRest.x - 0.1f) << "once the step before is done the alkali pours";
    EXPECT_EQ(toast(), "") << "an admitted click is not told to wait";
    Click("Canvas/ResetButton");
    Run(0.3f);
    ChooseMagnesium();
    forget();
    Press(kMg + "AlkaliTube");
    Run(0.3f);
    EXPECT_EQ(toast(), "") << "out of turn (the tube not yet in the stand) is not a wait";
}

// The shakes of the salt's tube as the scene sets its two flags: what the student sees after each.
TEST_F(PrecipitateBench, ShakesFormAndDissolveThePrecipitateAsTheTubeIsSet) {
    struct Case {
        bool appear, dissolve;
        bool afterFirst, afterSecond, afterThird;
    };
    const Case cases[] = {
        {true, false, true, true, true},     // forms, stays in excess
        {true, true, true, false, false},    // forms, dissolves in excess, a third shake changes nothing
        {false, false, false, false, false}, // nothing forms
    };
    ChooseMagnesium();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "appear " << c.appear << ", dissolve " << c.dissolve);
        Click("Canvas/ResetButton");
        Run(0.3f);
        Tube()->appearPrecipitate_OnFirstTimeShake = c.appear;
        Tube()->disAppearPrecipitate_OnSecondTimeShake = c.dissolve;
        const bool seen[] = {c.afterFirst, c.afterSecond, c.afterThird};
        for (bool expected : seen) {
            Tube()->Play_TestTubeShakingThenBackToStand();
            Run(3.5f);
            EXPECT_EQ(PptSeen(), expected);
        }
    }
}

TEST_F(PrecipitateBench, TheSaltTabsListsOpenAndCloseByIndex) {
    auto* tabs = Any("TabsDropdown")->GetComponent<TabsDropdown>();
    struct Case {
        int index;
        bool before, after;
    };
    const Case cases[] = {{1, false, true}, {0, true, false}, {2, true, false}, {3, true, true}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        tabs->ShowHideDropDown(c.before ? 1 : 0);
        tabs->ShowHideDropDown(c.index);
        EXPECT_EQ(Shown("Canvas/SaltList"), c.after);
    }
    // A caption index outside the two leaves the captions and closes the lists.
    tabs->ShowCurrentSelected(1, "Magnesium Sulphate");
    tabs->ShowHideDropDown(1);
    tabs->ShowCurrentSelected(3, "x");
    EXPECT_TRUE(Shown("Canvas/SaltTabCurrent"));
    EXPECT_FALSE(Shown("Canvas/SaltList"));
    tabs->ShowCurrentSelected(0, "");
    EXPECT_FALSE(Shown("Canvas/SaltTabCurrent"));
    EXPECT_TRUE(Shown("Canvas/SaltTab")) << "the tab's own button back";
}

// The order a screen element is drawn in: its nearest canvas's (a later one is drawn over it).
int DrawOrder(const engine::GameObject* element) {
    for (const engine::Transform* t = element->transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<engine::Canvas>()) return c->EffectiveSortingOrder();
    ADD_FAILURE() << element->name << " is on no canvas";
    return 0;
}

// An open list falls over the hint's panel at the screen's top left: every entry the panel overlaps
// is drawn over it, and a click on it through the pointer chooses that salt.
TEST_F(PrecipitateBench, AnOpenListIsDrawnOverTheHintAndEachEntryTakesItsClick) {
    struct Case {
        const char* tab;
        const char* list;
        std::vector<std::pair<const char*, const char*>> entries;  // (item, the test it shows)
    };
    const Case cases[] = {{"Canvas/SaltTab",
                           "Canvas/SaltList",
                           {{"MagnesiumSulphateItem", "MagnesiumSulphateTest"},
                            {"CalciumNitrateItem", "CalciumNitrateTest"},
                            {"FerrousSulphateItem", "FerrousSulphateTest"},
                            {"FerricChlorideItem", "FerricChlorideTest"},
                            {"CopperSulphateItem", "CopperSulphateTest"},
                            {"LeadNitrateItem", "LeadNitrateTest"},
                            {"ZincSulphateItem", "ZincSulphateTest"}}},
                          {"Canvas/OxideTab",
                           "Canvas/OxideList",
                           {{"ZincOxideItem", "ZincOxideTest"},
                            {"AluminumOxideItem", "AluminumOxideTest"},
                            {"LeadOxideItem", "LeadOxideTest"}}}};
    const std::string hint = "ContextualHelp/SideHint/SideHintBox";
    // As the app does once its sign-on's background has gone.
    ASSERT_NE(framework::ContextualHelpSystem::instance.get(), nullptr);
    framework::ContextualHelpSystem::instance->ReorderToBringCanvasToFront();
    on_screen::AtBothSizes(
        [&] {
            int underTheHint = 0;
            for (const Case& c : cases)
                for (const auto& [item, test] : c.entries) {
                    SCOPED_TRACE(item);
                    const std::string tab = c.tab;
                    Click(Shown(tab + "Current") ? tab + "Current" : tab);
                    Run(0.2f);
                    ASSERT_TRUE(Shown(hint)) << "the hint is up while the student chooses";
                    const std::string entry = std::string(c.list) + "/" + item;
                    if (on_screen::Laid(entry).Overlaps(on_screen::Laid(hint))) {
                        ++underTheHint;
                        EXPECT_GT(DrawOrder(Any(entry)), DrawOrder(Any(hint))) << "the hint is drawn over it";
                    }
                    Click(entry);
                    Run(0.3f);
                    EXPECT_TRUE(Shown(std::string("Salts/") + test));
                }
            EXPECT_GT(underTheHint, 0) << "the salt list reaches down past the hint's top";
        },
        [&] { Run(0.1f); });
}

// The tube the student sends to the stand, and the alkali's on its way to pour, stay in sight all
// along their carries: under the tabs at the window's top (carried higher, each went out of the
// window there for a moment).
TEST_F(PrecipitateBench, ATubeCarriedToTheStandStaysInSightUnderTheTabs) {
    struct Case {
        const char* tab;
        const char* item;
        const char* env;
        std::vector<std::pair<const char*, float>> carries;  // (tube, seconds of its move), in turn
    };
    const Case cases[] = {
        {"Canvas/SaltTab",
         "Canvas/SaltList/MagnesiumSulphateItem",
         "Salts/MagnesiumSulphateTest/",
         {{"SaltTube", 2.5f}, {"AlkaliTube", 6.f}}},
        {"Canvas/OxideTab", "Canvas/OxideList/ZincOxideItem", "Salts/ZincOxideTest/", {{"OxideTube", 2.5f}}}};
    on_screen::AtBothSizes(
        [&] {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.env);
                Click("Canvas/ResetButton");
                Run(0.5f);
                const std::string tab = c.tab;
                Click(Shown(tab + "Current") ? tab + "Current" : tab);
                Click(c.item);
                Run(0.3f);
                const float under = on_screen::Laid("Canvas/SaltTab").y;  // the tabs' lower edge
                for (const auto& [tube, seconds] : c.carries) {
                    const std::string path = std::string(c.env) + tube;
                    Press(path);
                    float highest = 0;
                    for (float t = 0; t < seconds; t += 0.05f) {
                        Run(0.05f);
                        const engine::Rect r = on_screen::Drawn(path);
                        highest = std::max(highest, r.y + r.height);
                    }
                    EXPECT_LE(highest, under)
                        << tube << " rose to " << highest << " px, the tabs' edge at " << under;
                }
            }
        },
        [&] { Run(0.1f); });
}

TEST_F(PrecipitateBench, TheLabelsStartShownAndToggle) {
    ChooseMagnesium();
    EXPECT_TRUE(Shown(kMg + "SaltLabel"));
    Click("Canvas/LabelsButton");
    EXPECT_FALSE(Shown(kMg + "SaltLabel"));
    EXPECT_FALSE(Shown(kMg + "AlkaliLabel"));
    Click("Canvas/LabelsButton");
    EXPECT_TRUE(Shown(kMg + "AlkaliLabel"));
}

// Pause stops the clock, the pour and the chain's waits; its caption says what the next press does.
// Each label's leader line runs from its card down to its tube under no card's letters, the tube in
// the rack or in the stand (the salt's line left its card's middle and, the tube in the stand level
// with it, ran along under its own words; the alkali's ran across the salt's card).
TEST_F(PrecipitateBench, TheLabelsLinesCrossNoCard) {
    const char* kLabels[] = {"SaltLabel", "AlkaliLabel"};
    AtEachTubePlace([&] {
        engine::Camera* cam = engine::Camera::main();
        for (const char* line : kLabels) {
            const auto* drawn = Any(kMg + line)->GetComponent<engine::LineRenderer>();
            ASSERT_NE(drawn, nullptr);
            ASSERT_EQ(drawn->positionCount(), 2);
            const engine::Vector3 from = drawn->GetPosition(0), to = drawn->GetPosition(1);
            for (const char* card : kLabels) {
                // The card's face on the screen, a pixel inside its edges.
                engine::Transform* face = Any(kMg + card + "/" + card + "Body/" + card + "Card")->transform();
                engine::Vector3 corner[4];
                for (int k = 0; k < 4; ++k)
                    corner[k] = cam->WorldToScreenPoint(
                        face->TransformPoint({k == 1 || k == 2 ? 0.5f : -0.5f, k >= 2 ? 0.5f : -0.5f, 0}));
                auto inside = [&](engine::Vector3 p) {
                    int sign = 0;
                    for (int k = 0; k < 4; ++k) {
                        const engine::Vector3 a = corner[k], b = corner[(k + 1) % 4];
                        const float len = std::hypot(b.x - a.x, b.y - a.y);
                        const float side = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
                        if (std::abs(side) < 1) return false;  // on the edge, as the line leaves its foot
                        const int s = side > 0 ? 1 : -1;
                        if (sign && s != sign) return false;
                        sign = s;
                    }
                    return true;
                };
                for (int i = 0; i <= 20; ++i)
                    EXPECT_FALSE(inside(cam->WorldToScreenPoint(from + (to - from) * (i / 20.f))))
                        << line << "'s line over " << card << "'s card";
            }
        }
    });
}

// All along the tube's carry to the stand and the alkali's pour, each label's line leaves its card's
// edge and runs over none of its own words (from the card's foot, the line of a tube lifted over its
// card ran up across them; carried behind its card, the tube draws no line), and each card is drawn
// level on the screen (turned to the camera's place, the alkali's card at the view's right was drawn
// slanted). The alkali's line may cross the salt's card only while its tube, rising from the rack,
// passes behind that card's end.
TEST_F(PrecipitateBench, TheLabelsStayLevelAndTheirLinesCrossNoCardWhileTheTubesMove) {
    const char* kLabels[] = {"SaltLabel", "AlkaliLabel"};
    ChooseMagnesium();
    engine::Camera* cam = engine::Camera::main();
    auto screen = [cam](engine::Vector3 p) {
        const engine::Vector3 s = cam->WorldToScreenPoint(p);
        return engine::Vector2{s.x, s.y};
    };
    for (const auto& [tube, seconds] : {std::pair{"SaltTube", 2.5f}, std::pair{"AlkaliTube", 6.f}}) {
        SCOPED_TRACE(tube);
        Press(kMg + tube);
        float overCard = 0, fromEdge = 0, slant = 0;
        for (float t = 0; t < seconds; t += 0.05f) {
            Run(0.05f);
            for (const char* line : kLabels) {
                const auto* drawn = Any(kMg + line)->GetComponent<engine::LineRenderer>();
                ASSERT_TRUE(drawn && drawn->positionCount() == 2) << line;
                const engine::Vector2 from = screen(drawn->GetPosition(0)),
                                      to = screen(drawn->GetPosition(1));
                const std::string name = line;
                const auto face =
                    on_screen::FaceOnScreen(Any(kMg + name + "/" + name + "Body/" + name + "Card"));
                overCard = std::max(overCard, on_screen::InsideLength(from, to, face));
                if (std::hypot(to.x - from.x, to.y - from.y) > 1)
                    fromEdge = std::max(fromEdge, on_screen::FromEdge(from, face));
                slant = std::max({slant, std::abs(face[0].y - face[1].y), std::abs(face[2].y - face[3].y)});
            }
        }
        EXPECT_LE(overCard, 1.f) << "a line ran over its own card";
        EXPECT_LE(fromEdge, 1.f) << "a line started off its card's edge";
        EXPECT_LE(slant, 1.f) << "a card's edge ran " << slant << " px down across the screen";
    }
}

// Each label's words sit inside its card, a little margin at each end (a letter of these about 0.46
// of their line high: "Sodium hydroxide solution" ran past its card), and the salt's and the alkali's
// cards stand apart on the screen, the tube in the rack or in the stand (they met at a corner).
TEST_F(PrecipitateBench, EachLabelsWordsSitInsideItsCardAndTheCardsStandApart) {
    int labels = 0;
    engine::World::CurrentOrNull()->ForEachObject(
        [&](engine::GameObject* go) {
            auto* label = go->GetComponent<Label>();
            if (!label) return;
            ++labels;
            const engine::TextMesh* words = nullptr;
            const engine::Transform* card = nullptr;
            for (auto* t : go->GetComponentsInChildren<engine::TextMesh>(true)) words = t;
            for (auto* r : go->GetComponentsInChildren<engine::Renderer>(true))
                if (r->gameObject()->name == go->name + "Card") card = r->transform();
            ASSERT_TRUE(words && card) << go->name;
            const float line = words->characterSize * words->fontSize / 10;
            const auto letters = std::count_if(label->textValue.begin(), label->textValue.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // a letter, not a byte of one
            });
            const float needed = 0.46f * line * float(letters) + line / 2;
            EXPECT_GE(card->localScale.x, needed) << go->name << ": \"" << label->textValue << '"';
        },
        true);
    EXPECT_GT(labels, 2);
    AtEachTubePlace([&] {
        const float gap = on_screen::Apart(
            on_screen::FaceOnScreen(Any(kMg + "SaltLabel/SaltLabelBody/SaltLabelCard")),
            on_screen::FaceOnScreen(Any(kMg + "AlkaliLabel/AlkaliLabelBody/AlkaliLabelCard")));
        EXPECT_GE(gap * 768 / engine::Camera::main()->pixelHeight(), 4) << "a gap of " << gap << " px";
    });
}

TEST_F(PrecipitateBench, PauseFreezesTheBenchAndPlayGoesOn) {
    ChooseMagnesium();
    Press(kMg + "SaltTube");
    Run(2.5f);
    Press(kMg + "AlkaliTube");
    Run(1.0f);
    Click("Canvas/PauseButton");
    EXPECT_EQ(ShownTextOf("Canvas/PauseButton/PauseButtonText"), "Play");
    const engine::Vector3 held = At("AlkaliTube");
    const std::string clock = ShownTextOf("Canvas/BenchClock/ClockText");
    Run(8.0f);
    EXPECT_EQ(At("AlkaliTube"), held) << "the pour stands still";
    EXPECT_EQ(ShownTextOf("Canvas/BenchClock/ClockText"), clock) << "the clock stands still";
    EXPECT_LT(Added(), 0.9f);
    Click("Canvas/PauseButton");
    EXPECT_EQ(ShownTextOf("Canvas/PauseButton/PauseButtonText"), "Pause");
    Run(5.5f);
    EXPECT_GT(Added(), 0.9f) << "the pour went on from where it stood";
    EXPECT_TRUE(kit::AtStep("ShakeTube"));

    // Whatever slowed the bench, a press brings it back to normal speed; only normal speed pauses.
    auto* ui = Any("UIManager")->GetComponent<UIManager>();
    const std::pair<float, float> cases[] = {{1.f, 0.f}, {0.f, 1.f}, {0.5f, 1.f}};
    for (const auto& [before, after] : cases) {
        engine::Time::timeScale = before;
        ui->PlayPauseGame();
        EXPECT_EQ(engine::Time::timeScale, after) << "from " << before;
    }
}

TEST_F(PrecipitateBench, TheTabsCaptionTheChosenSaltOnItsOwnTab) {
    Click("Canvas/OxideTab");
    EXPECT_TRUE(Shown("Canvas/OxideList"));
    EXPECT_FALSE(Shown("Canvas/SaltList"));
    Click("Canvas/OxideList/ZincOxideItem");
    Run(0.3f);
    EXPECT_TRUE(Shown("Canvas/OxideTabCurrent"));
    EXPECT_FALSE(Shown("Canvas/SaltTabCurrent"));
    EXPECT_FALSE(Shown("Canvas/OxideList"));
    EXPECT_NE(ShownTextOf("Canvas/OxideTabCurrent/OxideTabCurrentText").find("Zinc Oxide"), std::string::npos);
    EXPECT_FALSE(Shown("Canvas/OxideTab")) << "the caption stands in for its tab's button";
    EXPECT_TRUE(Shown("Canvas/SaltTab"));
    EXPECT_TRUE(Shown("Salts/ZincOxideTest"));
    EXPECT_TRUE(kit::AtStep("PutOxideTube"));
    Click("Canvas/SaltTab");
    Click("Canvas/SaltList/LeadNitrateItem");
    Run(0.3f);
    EXPECT_TRUE(Shown("Canvas/SaltTabCurrent"));
    EXPECT_FALSE(Shown("Canvas/OxideTabCurrent"));
    EXPECT_FALSE(Shown("Salts/ZincOxideTest"));
    EXPECT_TRUE(Shown("Salts/LeadNitrateTest"));
    EXPECT_TRUE(kit::AtStep("PutTube"));
}

TEST_F(PrecipitateBench, ChoosingAnotherSaltMidTestResetsTheOneBefore) {
    ChooseMagnesium();
    PutTubeAndPour();
    Press(kMg + "SaltTube");
    Run(3.2f);
    ASSERT_TRUE(PptSeen());
    Run(20.f);  // the clock has run on
    Click("Canvas/SaltTabCurrent");  // the tab's caption, naming magnesium sulphate, lies over it
    Click("Canvas/SaltList/CopperSulphateItem");
    Run(0.3f);
    EXPECT_FALSE(Shown("Salts/MagnesiumSulphateTest"));
    EXPECT_TRUE(Shown("Salts/CopperSulphateTest"));
    EXPECT_EQ(ShownTextOf("Canvas/BenchClock/ClockText").substr(0, 4), "00:0") << "the clock restarted";
    EXPECT_EQ(Script()->taskCounter, 0);
    EXPECT_FALSE(PptSeen()) << "magnesium sulphate's test was put back";
}

// An oxide: the empty tube into the stand, the spatula's powder, the alkali, the rod's stirring.
TEST_F(PrecipitateBench, AnOxidesPowderDissolvesWhenStirredInTheAlkali) {
    const std::string zn = "Salts/ZincOxideTest/";
    auto powder = [&] { return Any(zn + "OxideTube/Precipitate")->transform()->localScale.y; };
    Click("Canvas/OxideTab");
    Click("Canvas/OxideList/ZincOxideItem");
    Run(0.3f);
    Press(zn + "OxideTube");
    Run(2.5f);
    EXPECT_TRUE(kit::AtStep("AddPowder"));
    const engine::Vector3 spoonRest = Any(zn + "Spatula")->transform()->position();
    Press(zn + "Spatula");
    Run(1.3f);
    EXPECT_TRUE(Shown(zn + "Spatula/Powder")) << "scooped from the plate";
    Run(1.0f);
    EXPECT_TRUE(Shown(zn + "OxideTube/FallingPowder")) << "tipped into the tube";
    EXPECT_FALSE(Shown(zn + "Spatula/Powder"));
    Run(2.5f);
    EXPECT_NEAR(Any(zn + "Spatula")->transform()->position().x, spoonRest.x, 0.01f) << "laid back";
    EXPECT_FALSE(Shown(zn + "OxideTube/FallingPowder"));
    EXPECT_GT(powder(), 0.9f) << "the powder lies in the tube";
    EXPECT_TRUE(kit::AtStep("PourOnOxide"));
    Press(zn + "StirringRod");
    Run(1.0f);
    EXPECT_TRUE(kit::AtStep("PourOnOxide")) << "the rod waits for the alkali";
    Press(zn + "AlkaliTube");
    Run(6.5f);
    EXPECT_TRUE(kit::AtStep("StirOxide"));
    Press(zn + "StirringRod");
    Run(2.0f);
    EXPECT_GT(powder(), 0.2f) << "still dissolving while the rod stirs";
    Run(3.0f);
    EXPECT_LT(powder(), 0.05f) << "dissolved";
    EXPECT_LT(Any(zn + "OxideTube/Precipitate")->transform()->lossyScale().x, 0.01f)
        << "no disc of powder left at the tube's bottom";
    Run(5.0f);
    EXPECT_NE(ShownTextOf(zn + "Board/Equation0").find("Na₂ZnO₂"), std::string::npos);
    EXPECT_TRUE(kit::AtStep("ReadOxideBoard"));
    Click("Canvas/ResetButton");
    Run(0.3f);
    EXPECT_TRUE(kit::AtStep("PutOxideTube")) << "a reset sends the guidance to the oxide's first step";
    EXPECT_LT(powder(), 0.05f);
}

// Each oxide's tube comes out of the rack empty, and its card says so: named for the oxide, it told
// the student the oxide was in the empty tube while its powder lay on the watch glass.
TEST_F(PrecipitateBench, AnOxidesEmptyTubeIsLabelledATestTube) {
    for (const char* oxide : {"ZincOxide", "AluminumOxide", "LeadOxide"}) {
        SCOPED_TRACE(oxide);
        const std::string env = std::string("Salts/") + oxide + "Test/";
        // Once an oxide is chosen its caption stands for the tab and opens the list.
        Click(Shown("Canvas/OxideTabCurrent") ? "Canvas/OxideTabCurrent" : "Canvas/OxideTab");
        Click("Canvas/OxideList/" + std::string(oxide) + "Item");
        Run(0.3f);
        ASSERT_TRUE(Shown(env + "OxideLabel"));
        EXPECT_EQ(ShownTextOf(env + "OxideLabel/OxideLabelBody/OxideLabelText"), "Test tube");
        EXPECT_LT(Any(env + "OxideTube/Precipitate")->transform()->localScale.y, 0.05f)
            << "the tube is empty";
    }
}

// The alkali stands where a student expects it in the tube in the stand: nothing before it is
// poured (flattened, it was a disc floating in the empty oxide tube), then on the salt's solution
// (it stood 1.7 cm over it, a gap of air under it) or from the empty tube's bottom; and an oxide's
// powder is a low heap, no coloured cloud standing in a tube with no liquid in it.
TEST_F(PrecipitateBench, TheAlkaliRestsOnWhatIsInTheTubeAndThePowderLiesLow) {
    struct Case {
        const char* tab;
        const char* item;
        const char* env;
        const char* tube;
        bool oxide;
    } cases[] = {
        {"Canvas/SaltTab", "Canvas/SaltList/CopperSulphateItem", "Salts/CopperSulphateTest/", "SaltTube",
         false},
        {"Canvas/OxideTab", "Canvas/OxideList/LeadOxideItem", "Salts/LeadOxideTest/", "OxideTube", true}};
    auto top = [](engine::GameObject* go) {
        float y = -1e9f;
        for (auto* r : go->GetComponentsInChildren<engine::Renderer>()) y = std::max(y, r->bounds().max().y);
        return y;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env);
        const std::string tube = std::string(c.env) + c.tube;
        Click(c.tab);
        Click(c.item);
        Run(0.3f);
        Press(tube);
        Run(2.5f);
        EXPECT_FALSE(Shown(tube + "/Liquid")) << "no alkali before it is poured";
        const float bottom = Any(tube)->transform()->position().y;
        if (c.oxide) {
            Press(std::string(c.env) + "Spatula");
            Run(5.0f);
            EXPECT_LT(top(Any(tube + "/Precipitate")) - bottom, 0.025f)
                << "the powder lies low at the bottom";
        }
        Press(std::string(c.env) + "AlkaliTube");
        Run(6.5f);
        ASSERT_TRUE(Shown(tube + "/Liquid"));
        const float base = Any(tube + "/Liquid")->transform()->position().y;
        if (c.oxide)
            EXPECT_LT(base - bottom, 0.012f) << "from the round bottom of the empty tube";
        else
            EXPECT_NEAR(base, top(Any(tube + "/" + c.tube + "Contents")), 0.002f)
                << "on the solution's surface";
        Click("Canvas/ResetButton");
        Run(0.5f);
        EXPECT_FALSE(Shown(tube + "/Liquid")) << "Reset takes the alkali away";
    }
}

// The spatula and the rod tell their first use after a reset from the later ones.
TEST_F(PrecipitateBench, SpatulaAndRodReportFirstUseThenLaterUses) {
    Click("Canvas/OxideTab");
    Click("Canvas/OxideList/ZincOxideItem");
    Run(0.3f);
    auto* spoon = Any("Salts/ZincOxideTest/Spatula")->GetComponent<Spatula>();
    auto* rod = Any("Salts/ZincOxideTest/StirringRod")->GetComponent<StirringRod>();
    auto* rec = Any("Salts/ZincOxideTest/Spatula")->GetComponent<CallContextual>();
    rec->onSecondTubeDropping_Spatula = "PourOnOxide";
    auto* rodRec = Any("Salts/ZincOxideTest/StirringRod")->GetComponent<CallContextual>();
    rodRec->onSecondTimeStirr = "ShakeTube";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        kit::JumpToStep("AddPowder");
        spoon->Spatula_ToPlate_ToLeftStandTube_ToBack();
        EXPECT_TRUE(kit::AtStep("PourOnOxide")) << "the first drop";
        spoon->Spatula_ToPlate_ToLeftStandTube_ToBack();
        EXPECT_TRUE(kit::AtStep("StirOxide")) << "a later drop reports its own step";
        rod->StirringRod_ToLeftStandTube_ToBack();
        EXPECT_TRUE(kit::AtStep("ReadOxideBoard")) << "the first stirring";
        kit::JumpToStep("ShakeTube");
        rod->StirringRod_ToLeftStandTube_ToBack();
        EXPECT_TRUE(kit::AtStep("FillAgain")) << "a later stirring";
        spoon->ResetObjectToInitial();
        rod->ResetObjectToInitial();
    }
}

}  // namespace
