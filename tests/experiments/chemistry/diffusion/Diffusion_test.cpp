// The diffusion bench on its own scene, headless with a fixed step: the dips' tint and its fade,
// the temperatures' speeds, the gas released while its button is held, the ring, the activity
// remembered across a reload, the guided mode's key and its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/diffusion/Bench.h"
#include "experiments/chemistry/diffusion/Frame.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Diffusion;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::AnyNamed;
using engine::testkit::Obj;

// QUILLET_CONTENT_DIR has to reach this file as a string from the build. The fixture loads this
// path before each bench test, while the two table tests below need no scene.
const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/diffusion/scenes/Diffusion.json";

TEST(DiffusionDips, EachDipRaisesTheTintByItsOwnStepOverItsOwnTime) {
    struct Case {
        const char* what;
        // The alpha at which this fade starts, not the clear water's. That is how dips add up: a
        // second cold dip starts from 0.205 and ends at 0.405.
        float from;
        DipFade dip;
        float elapsed, alpha;
    } cases[] = {
        {"cold, at the start", 0.005f, kColdDip, 0, 0.005f},
        {"cold, half way", 0.005f, kColdDip, 0.5f, 0.105f},
        {"cold, done", 0.005f, kColdDip, 1, 0.205f},
        {"cold, after it is done", 0.005f, kColdDip, 3, 0.205f},
        {"cold, the second dip", 0.205f, kColdDip, 1, 0.405f},
        {"hot, half way", 0.005f, kHotDip, 1, 0.205f},
        {"hot, done", 0.005f, kHotDip, 2, 0.405f},
        {"hot, the second dip", 0.405f, kHotDip, 2, 0.805f},
        {"no upper bound on the opacity", 0.805f, kHotDip, 2, 1.205f},
    };
    // The last row starts at 0.805 and adds 0.4, so it expects 1.205. Clamping the alpha to 1
    // inside FadeAlpha would break it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(FadeAlpha(c.from, c.dip, c.elapsed), c.alpha, 1e-5f);
    }
}

// Just the exact temperatures 50, 15 and 1 have a speed here. Others give an empty optional, so a
// caller can tell "leave the speed alone" from a speed of zero; the bench test with temp set to 20
// relies on that.
TEST(DiffusionTemperatures, GiveTheMoleculesTheirSpeeds) {
    struct Case {
        float temperature;
        std::optional<float> speed;
    } cases[] = {{50, 50.f}, {15, 10.f}, {1, 1.f}, {20, std::nullopt}, {0, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temperature);
        // Comparing optionals covers both outcomes at once: two empty ones are equal, and an empty
        // one differs from any number, 0 included.
        EXPECT_EQ(MoleculeSpeedFor(c.temperature), c.speed);
    }
}

// gtest builds a new fixture, and so a new world, for each TEST_F. Statics such as
// Time::timeScale, the manager instances and the ring's flags do not belong to the fixture, which
// is why the time scale is set by hand.
class DiffusionBench : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        // Set before the load, because Load already steps frames and they have to run at normal
        // speed.
        engine::Time::timeScale = 1;
        // A failed ASSERT inside Load leaves just Load, but gtest skips the test body after a
        // fatal failure in SetUp, so no test goes on with a scene that did not load.
        Load();
    }
    // A test may end with the bench paused, as the one about a fade during a pause does. Without
    // this the zero time scale would stay behind for whatever runs next in the process.
    void TearDown() override { engine::Time::timeScale = 1; }
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        // One frame, so that what the scene opens at its start is there to be found by the next
        // line.
        world.Step();
        // The game plan may or may not be open after a load. When it is, it gets closed and given
        // half a second, so each test starts on the bare bench.
        if (Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan")) {
            Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
            world.RunFor(0.5f);
        }
    }
    // The scene's reload, as Reset or the guided mode's button asks for it.
    void Reload() {
        // Starts no load by itself: the test has just clicked ResetButton, TourButton or
        // ExitTourButton, and these frames let that request go through. Tests take App(), Ui() and
        // the tour's instance after this call and keep no pointer across it.
        world.RunFor(0.2f);
        world.Step();
        if (Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan")) {
            Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
            world.RunFor(0.5f);
        }
    }
    // The tests use PressPart for the bench's 3D parts, such as a beaker or a bottle, and Click
    // for controls on a canvas.
    void PressPart(const std::string& path) { engine::testkit::PressPart(world, path); }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    // Read from the static instance at each call, so after a reload it gives the manager of the
    // scene now loaded.
    static AppManager* App() { return AppManager::instance.get(); }
    static UIManager* Ui() { return UIManager::instance.get(); }
};

TEST_F(DiffusionBench, DipsCountAndDeepenTheTintFasterInHotWater) {
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.3f);
    auto* app = App();
    // One dip takes 4.4 s of bench time here. The second wait outlasts the longer of the two
    // fades, the hot one of 2 s, so an alpha read afterwards is the final one.
    auto dip = [&](const char* water) {
        PressPart(std::string("DiffusionInLiquid/") + water);
        world.RunFor(2.2f);  // the clip
        world.RunFor(2.2f);  // the fade
    };
    // From the clear 0.005 the cold water goes to 0.205 and 0.405, and the hot water to 0.405 and
    // 0.805. One hot dip tints as much as two cold ones.
    dip("ColdWater");
    EXPECT_EQ(engine::testkit::TextOf("Canvas/LiquidControls/ColdDips"), "Dips : 1");
    EXPECT_NEAR(TintOf(app->coldWaterMat.get()).a, 0.205f, 1e-4f);
    dip("ColdWater");
    EXPECT_NEAR(TintOf(app->coldWaterMat.get()).a, 0.405f, 1e-4f);
    // The hot water starts from its own 0.005, though the cold one already stands at 0.405. If
    // both shared one material this would read 0.805 after a single hot dip.
    dip("HotWater");
    EXPECT_NEAR(TintOf(app->hotWaterMat.get()).a, 0.405f, 1e-4f);
    dip("HotWater");
    EXPECT_NEAR(TintOf(app->hotWaterMat.get()).a, 0.805f, 1e-4f);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/LiquidControls/HotDips"), "Dips : 2");
    engine::Color c = TintOf(app->hotWaterMat.get());
    // 0x43 is 67, so the red expected is about 0.263. The fades move the alpha and have to leave
    // this channel as it is.
    EXPECT_NEAR(c.r, 0x43 / 255.f, 1e-4f) << "the dye's colour";
}

// Through a dip, in each water, the bag's string runs from the bag up to its stand's arm: it pays
// out as the bag goes down and never hangs short of the arm nor past it.
TEST_F(DiffusionBench, TheBagsStringReachesItsArmThroughTheDip) {
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.3f);
    for (const char* water : {"ColdWater", "HotWater"}) {
        SCOPED_TRACE(water);
        const std::string w = water;
        GameObject* string = AnyNamed(w + "BagString");
        GameObject* arm = AnyNamed(w + "BagStandArm");
        GameObject* cloth = AnyNamed(w + "BagCloth");
        ASSERT_TRUE(string && arm && cloth);
        // The renderer's bounds take the string's stretching into account, which the object's
        // position alone would not show.
        auto top = [](GameObject* go) { return go->GetComponent<engine::MeshRenderer>()->bounds().max().y; };
        auto bottom = [](GameObject* go) { return go->GetComponent<engine::MeshRenderer>()->bounds().min().y; };
        // Both heights are read before the dip: the arm's is the fixed mark the string has to
        // reach, the cloth's is the rest from which the descent is measured.
        const float armY = arm->transform()->position().y;
        const float restY = cloth->transform()->position().y;
        PressPart("DiffusionInLiquid/" + w);
        float lowest = restY;
        // Looks at each frame instead of the end state, because a string that lags behind the bag
        // for a few frames would be right again once the bag is at rest.
        for (int frame = 0; frame < 130; ++frame) {
            world.Step();
            lowest = std::min(lowest, cloth->transform()->position().y);
            EXPECT_NEAR(top(string), armY, 0.008f) << "frame " << frame;
            EXPECT_NEAR(bottom(string), top(cloth), 0.008f) << "frame " << frame;
        }
        // Without this the loop would also pass for a bag that never moved, since a string at rest
        // touches both ends as well.
        EXPECT_LT(lowest, restY - 0.1f) << "the bag went down into the water";
        // Lets the rest of this dip and its fade play out before the other water is pressed.
        world.RunFor(2.5f);
    }
}

TEST_F(DiffusionBench, AFadeRunningWhenTheBenchPausesStillFinishes) {
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.3f);
    PressPart("DiffusionInLiquid/HotWater");
    world.RunFor(2.1f);  // out of the water: the fade has begun
    // At 2.1 s the bag's clip is over and the 2 s fade has barely started. If no fade were running
    // here, the checks after the pause would prove nothing.
    ASSERT_EQ(App()->RunningFades(), 1);
    Click("Canvas/PlayPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    // The time scale is 0, yet the fade has to end within these 2.5 s, so it must run on time the
    // pause does not scale. The ring's waits behave the other way and stop during a pause.
    world.RunFor(2.5f);
    EXPECT_EQ(App()->RunningFades(), 0);
    EXPECT_NEAR(TintOf(App()->hotWaterMat.get()).a, 0.405f, 1e-4f);
}

TEST_F(DiffusionBench, ASecondClickDuringADipStartsNoSecondDip) {
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.3f);
    PressPart("DiffusionInLiquid/ColdWater");
    world.RunFor(0.5f);
    // Comes half a second into the clip, while the bag is still busy. The press has to be dropped,
    // neither started at once nor kept for later.
    PressPart("DiffusionInLiquid/ColdWater");
    // Longer than the 4.4 s a whole dip and its fade take, so a dip wrongly started by the second
    // press would have been counted by now.
    world.RunFor(4.5f);
    EXPECT_EQ(App()->dipInColdWaterCounts, 1.f);
}

TEST_F(DiffusionBench, ADipLeftHalfDoneByASwitchDoesNotLockTheBag) {
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.3f);
    PressPart("DiffusionInLiquid/HotWater");
    // Half a second is well inside the clip, so the switch to air cuts the dip off before its own
    // end can free the bag.
    world.RunFor(0.5f);
    Click("Canvas/ModeBar/AirButton");
    world.RunFor(0.5f);
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.5f);
    PressPart("DiffusionInLiquid/HotWater");
    world.RunFor(2.3f);
    // A bag still locked by the cut-off dip would leave the count at 0, and counting the
    // unfinished dip as well would give 2.
    EXPECT_EQ(App()->dipInHotWaterCounts, 1.f);
}

// A dip left half done by a switch to another activity leaves no bag down in the water: back in the
// liquid, each bag hangs where it hung before its dip, above its water (the hot one stayed in the
// water, frozen mid-dip, while the panel said the dips had started again).
TEST_F(DiffusionBench, ADipLeftHalfDoneByASwitchLeavesEachBagHangingAboveItsWater) {
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.3f);
    for (const char* water : {"ColdWater", "HotWater"}) {
        SCOPED_TRACE(water);
        const std::string bag = std::string("DiffusionInLiquid/") + water + "Bag";
        // A copy of the position taken before the dip, so the later comparison does not depend on
        // where the bag's transform moves meanwhile.
        const engine::Vector3 hung = Obj(bag)->transform()->position();
        PressPart(std::string("DiffusionInLiquid/") + water);
        world.RunFor(1);
        // Makes sure the switch really happens with the bag lowered. Were it still hanging, the
        // return to its place below would hold without any reset.
        ASSERT_LT(Obj(bag)->transform()->position().y, hung.y - 0.05f) << "the bag is down in the water";
        Click("Canvas/ModeBar/AirButton");
        world.RunFor(0.5f);
        Click("Canvas/ModeBar/LiquidButton");
        world.RunFor(0.3f);
        EXPECT_NEAR(engine::Vector3::Distance(Obj(bag)->transform()->position(), hung), 0, 1e-3f)
            << "back where it hung";
        // The string's length follows from the y scale of its hold, so putting the bag back is not
        // enough: the scale has to return to 1 too.
        const auto* hold = Obj(bag + "/" + water + "BagStringHold")->transform();
        EXPECT_NEAR(hold->localScale.y, 1, 1e-3f) << "its string back to its length";
    }
}

// The liquid's timer counts from the first dip and starts again at 0.00 when the student comes back
// to the activity; the dips it counted start again with it (the counts, the waters' dye, a fade
// still under way), so that the panel's time and dips tell of the same dipping.
TEST_F(DiffusionBench, ComingBackToTheLiquidStartsItsTimeAndItsDipsAgainTogether) {
    auto* app = App();
    // Read before any dip and used as the clear value for both waters.
    const float clear = TintOf(app->coldWaterMat.get()).a;
    auto shown = [](const char* text) {
        return engine::testkit::TextOf(std::string("Canvas/LiquidControls/") + text);
    };
    auto away_and_back = [&] {
        Click("Canvas/ModeBar/AirButton");
        world.RunFor(0.5f);
        Click("Canvas/ModeBar/LiquidButton");
        world.RunFor(0.3f);
    };
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.3f);
    for (const char* water : {"ColdWater", "ColdWater", "HotWater"}) {
        PressPart(std::string("DiffusionInLiquid/") + water);
        world.RunFor(4.4f);
    }
    ASSERT_EQ(shown("ColdDips"), "Dips : 2");
    // The reset is worth checking only if there was something to reset, so the test stops here
    // when the dips or the time did not register.
    ASSERT_NE(shown("LiquidTimer"), "0.00");

    away_and_back();
    EXPECT_EQ(shown("LiquidTimer"), "0.00");
    EXPECT_EQ(shown("ColdDips"), "Dips : 0");
    EXPECT_EQ(shown("HotDips"), "Dips : 0");
    EXPECT_NEAR(TintOf(app->coldWaterMat.get()).a, clear, 1e-4f) << "the cold water is clear again";
    EXPECT_NEAR(TintOf(app->hotWaterMat.get()).a, clear, 1e-4f) << "the hot water is clear again";

    PressPart("DiffusionInLiquid/ColdWater");
    world.RunFor(4.4f);
    EXPECT_EQ(shown("ColdDips"), "Dips : 1");
    // 0.205 is the clear 0.005 plus one cold step of 0.2. Had the earlier 0.405 survived behind
    // the reset count, this dip would have ended at 0.605.
    EXPECT_NEAR(TintOf(app->coldWaterMat.get()).a, 0.205f, 1e-4f) << "the first dip of the new start";

    // Away while the hot water's fade is still under way: it stops there.
    PressPart("DiffusionInLiquid/HotWater");
    world.RunFor(2.1f);
    ASSERT_EQ(app->RunningFades(), 1);
    away_and_back();
    // Longer than the hot fade's 2 s. A fade that outlived the switch would have time to tint the
    // cleared water again, and the alpha check below would catch it.
    world.RunFor(2.5f);
    EXPECT_EQ(app->RunningFades(), 0);
    EXPECT_NEAR(TintOf(app->hotWaterMat.get()).a, clear, 1e-4f);
    EXPECT_EQ(shown("HotDips"), "Dips : 0");
}

// So does the air's: coming back, its timer reads 0.00 and the gas and the lid start again with it
// (no gas let in, the lid on), so that the time counts from the student's own gas and lid.
TEST_F(DiffusionBench, ComingBackToTheAirStartsItsTimeItsGasAndItsLidAgainTogether) {
    auto* app = App();
    engine::Transform* gas = app->gasMoleculesParent->transform();
    // The lid on and the lid off are two separate objects, one shown at a time. Both are checked,
    // since a half-done reset could leave both or neither on show.
    auto lidOn = [&] {
        return app->closedGlassContainer->activeInHierarchy() &&
               !app->openGlassContainer->activeInHierarchy();
    };
    auto timer = [] { return engine::testkit::TextOf("Canvas/AirControls/AirTimer"); };
    PressPart("DiffusionInAir/GlassContainerCollider");
    world.RunFor(0.3f);
    // A drag of zero length over 20 steps is a held press: the pointer stays on the button while
    // the callback steps the world, so gas has frames in which to flow.
    engine::UiTestDriver::DragUI(Obj("Canvas/AirControls/GasButton"), {0, 0}, 20, [&] { world.Step(); });
    Click("Canvas/AirControls/LidButton");
    world.RunFor(1.5f);
    // These three confirm that gas, lid and time have all left their start state before the
    // activity is left.
    ASSERT_GT(gas->children().size(), 0u) << "the gas let in";
    ASSERT_FALSE(lidOn()) << "the lid lifted off";
    ASSERT_NE(timer(), "0.00");

    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.5f);
    Click("Canvas/ModeBar/AirButton");
    world.RunFor(0.5f);
    // Half a second has passed since the return, so a timer that had gone back to zero but was
    // already running would not read 0.00 any more.
    EXPECT_EQ(timer(), "0.00");
    EXPECT_EQ(gas->children().size(), 0u) << "no gas in the container yet";
    EXPECT_TRUE(lidOn()) << "the lid is on again";
    EXPECT_FALSE(app->timerStarts) << "the time waits for the gas or the lid";
    // Looks for the words anywhere in the texts now visible, so the test does not depend on which
    // text object carries the guidance.
    auto guidanceSays = [](const std::string& words) {
        for (const auto& t : engine::UiTestDriver::VisibleTexts())
            if (t.text.find(words) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(guidanceSays("Hold the gas button")) << "the guidance asks for the gas again";

    // The student's gas and lid start it again, and the lid opens at the first click.
    engine::UiTestDriver::DragUI(Obj("Canvas/AirControls/GasButton"), {0, 0}, 20, [&] { world.Step(); });
    EXPECT_GT(gas->children().size(), 0u);
    // If the lid's remembered state were still "open" while the closed container is shown, this
    // click would merely close it and a second one would be needed.
    Click("Canvas/AirControls/LidButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(lidOn());
    EXPECT_NE(timer(), "0.00");
}

// A few seconds after the lid the guidance leads on to the temperatures, the bench's next control,
// rather than to a Reset the student has no need of; a temperature then moves it to the next activity.
TEST_F(DiffusionBench, AfterTheGasSpreadsTheGuidanceLeadsToTheTemperatures) {
    auto guidanceSays = [](const std::string& words) {
        for (const auto& t : engine::UiTestDriver::VisibleTexts())
            if (t.text.find(words) != std::string::npos) return true;
        return false;
    };
    PressPart("DiffusionInAir/GlassContainerCollider");
    world.RunFor(0.3f);
    engine::UiTestDriver::DragUI(Obj("Canvas/AirControls/GasButton"), {0, 0}, 20, [&] { world.Step(); });
    Click("Canvas/AirControls/LidButton");
    world.RunFor(1);
    ASSERT_TRUE(guidanceSays("Watch the gas"));
    // The wait is taken from the bench's own setting plus a second of margin, so the test keeps
    // working when that delay is changed.
    world.RunFor(Ui()->observeDelayCHelp + 1.f);
    EXPECT_FALSE(guidanceSays("Watch the gas"));
    EXPECT_TRUE(guidanceSays("choose a temperature")) << "the guidance leads on to the temperature buttons";
    Click("Canvas/AirControls/Temp15");
    world.RunFor(0.5f);
    EXPECT_TRUE(guidanceSays("Choose Ammonium chloride"));
}

// The hot water's burner is lit: its flame shows from the barrel's top up to the tripod's gauze, and
// no leg of the tripod stands between the student and it (a small flame well under the gauze was half
// behind the front leg).
TEST_F(DiffusionBench, TheHotWatersBurnerShowsItsFlame) {
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.5f);
    engine::GameObject* flame = Obj("DiffusionInLiquid/HotWaterBurner/HotWaterBurnerFlame");
    ASSERT_NE(flame, nullptr) << "the burner has no flame";
    EXPECT_TRUE(flame->activeInHierarchy());
    auto* drawn = flame->GetComponent<engine::Renderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->enabled());
    const engine::Bounds barrel = Obj("DiffusionInLiquid/HotWaterBurner/HotWaterBurnerBarrel")
                                      ->GetComponent<engine::Renderer>()
                                      ->bounds();
    const engine::Bounds b = drawn->bounds();
    // Bottom on the barrel and top at the gauze are checked separately, each within 0.01, so
    // neither a floating flame nor one that is too short passes.
    EXPECT_NEAR(b.min().y, barrel.max().y, 0.01f) << "it stands on the barrel's top";
    EXPECT_GT(b.size().y, 0.03f) << "tall enough to see";
    const engine::Bounds gauze = Obj("DiffusionInLiquid/HotWaterTripod/HotWaterTripodGauze")
                                     ->GetComponent<engine::Renderer>()
                                     ->bounds();
    EXPECT_NEAR(b.max().y, gauze.min().y, 0.01f) << "it reaches the gauze under the beaker";
    const engine::Camera* eye = engine::Camera::main();
    ASSERT_NE(eye, nullptr);
    // The camera's position serves to tell which legs are nearer than the flame; the screen
    // rectangles below carry no depth.
    const engine::Vector3 from = eye->transform()->position();
    const engine::Rect seen = on_screen::Drawn(flame);
    // The flame's middle half across, where the student looks for it.
    const engine::Rect middle{seen.x + seen.width / 4, seen.y, seen.width / 2, seen.height};
    for (int leg = 1; leg <= 3; ++leg) {
        engine::GameObject* go =
            Obj("DiffusionInLiquid/HotWaterTripod/HotWaterTripodLeg" + std::to_string(leg));
        ASSERT_NE(go, nullptr) << leg;
        const engine::Vector3 at = go->GetComponent<engine::Renderer>()->bounds().center;
        // A leg farther from the camera than the flame cannot hide it, even where their rectangles
        // overlap on the screen.
        if ((at - from).magnitude() > (b.center - from).magnitude()) continue;  // behind the flame
        EXPECT_FALSE(on_screen::Drawn(go).Overlaps(middle)) << "leg " << leg << " in front of the flame";
    }
}

TEST_F(DiffusionBench, TheCloseControlDoesNotEndTheAppOnItsOwn) {
    // Run on its own, with no app's way back in the scene, the lab stays open (the app's back
    // button would take the student back to the experiment list).
    Ui()->CloseMe();
    // Gives an unload or a change of scene asked for by CloseMe time to happen before the bench is
    // looked for.
    world.RunFor(0.3f);
    EXPECT_TRUE(UIManager::instance);
    EXPECT_TRUE(Obj("DiffusionInAir"));
}

TEST_F(DiffusionBench, TheGasFlowsWhileItsButtonIsHeldAndThenOnlyWanders) {
    auto* app = App();
    engine::Transform* holder = app->gasMoleculesParent->transform();
    // The holder's children are counted relative to this, so anything already in it does not count
    // as gas let in.
    const size_t before = holder->children().size();
    // Calls the button's handlers directly, which lets the test set the time between press and
    // release exactly.
    Ui()->GasButtonPressed();
    world.Step();
    // While the button is held the gas streams in. The random wandering starts at the release,
    // which is checked further down.
    EXPECT_FALSE(app->moveItRandom);
    world.RunFor(0.55f);
    Ui()->GasButtonReleased();
    const size_t made = holder->children().size() - before;
    // One molecule at once and one at 0.1, 0.2, 0.3, 0.4 and 0.5 s make 6. The range of 5 to 7
    // leaves room for how the fixed steps fall against the 0.1 s interval.
    EXPECT_GE(made, 5u) << "one at once and one every 0.1 s";
    EXPECT_LE(made, 7u);
    EXPECT_TRUE(app->moveItRandom);
    // At one molecule every 0.1 s a flow that went on would add about five here, so an unchanged
    // count shows it has stopped.
    world.RunFor(0.5f);
    EXPECT_EQ(holder->children().size() - before, made) << "no more once it is let go";
    EXPECT_TRUE(app->timerStarts);
}

TEST_F(DiffusionBench, TheTemperatureSetsEveryMoversSpeedAndAnotherLeavesTheGasAlone) {
    auto* app = App();
    auto* gas = app->gasMoleculesParent->GetComponent<GasMolecularMovement>();
    Click("Canvas/AirControls/Temp50");
    // One click has to reach three separate movers: the gas, the open air and the air inside the
    // container.
    EXPECT_EQ(gas->speed, 50.f);
    EXPECT_EQ(app->airMoleculeParent->GetComponent<RandomizeForce>()->speed, 50.f);
    EXPECT_EQ(app->airMoleculesInContainerParent->GetComponent<RandomizeForce>()->speed, 50.f);
    Click("Canvas/AirControls/Temp1");
    EXPECT_EQ(gas->speed, 1.f);
    // 7 belongs to none of the three temperatures, so if the press below writes any speed at all,
    // the check sees it.
    gas->speed = 7;
    Ui()->temp = 20;  // a start value other than the three
    Ui()->GasButtonPressed();
    EXPECT_EQ(gas->speed, 7.f);
    Ui()->GasButtonReleased();
}

TEST_F(DiffusionBench, TheRingFormsOnceBothEndsAreFilledAndItsResetButtonFollows) {
    Click("Canvas/ModeBar/AmmoniaButton");
    world.RunFor(0.3f);
    // The tube has to ignore this press, because the ring and its molecular view need both ends
    // wet first.
    PressPart("AmmoniumChlorideExperiment/GlassPipe");
    EXPECT_FALSE(SelectionManager::instance->glassPipeSelected) << "not before both ends are filled";
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle1");
    world.RunFor(3.3f);
    EXPECT_TRUE(AnimationEventReceiver::leftSideIsFilled);
    // With just the left end filled no ring may show yet; it takes the second bottle as well.
    EXPECT_FALSE(SelectionManager::isShowing);
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle2");
    world.RunFor(3.3f);
    EXPECT_TRUE(SelectionManager::isShowing);
    EXPECT_TRUE(Obj("AmmoniumChlorideExperiment/SmokeRing"));
    EXPECT_FALSE(Obj("Canvas/AmmoniaControls/ResetAmmoniaButton"));
    // Covers the two waits of about 5 s that run one after the other: the label comes after the
    // first, the reset button after the second.
    world.RunFor(10.2f);
    EXPECT_TRUE(Obj("AmmoniumChlorideExperiment/RingLabel"));
    EXPECT_TRUE(Obj("Canvas/AmmoniaControls/ResetAmmoniaButton")) << "the ring's own reset comes 10 s after it";
    // The same press that was ignored at the start is now accepted, since both ends are filled.
    PressPart("AmmoniumChlorideExperiment/GlassPipe");
    EXPECT_TRUE(SelectionManager::instance->glassPipeSelected);
    EXPECT_FALSE(Obj("AmmoniumChlorideExperiment/SmokeRing")) << "the molecular view in place of the smoke";
}

// The two gases' molecules, jiggling once their plugs are wet, stay inside the glass tube all the
// while the ring forms and the student looks at them: none is pushed out through its wall or ends.
TEST_F(DiffusionBench, TheGasesMoleculesStayInsideTheTube) {
    Click("Canvas/ModeBar/AmmoniaButton");
    world.RunFor(0.3f);
    GameObject* tube = Obj("AmmoniumChlorideExperiment/GlassPipe");
    ASSERT_NE(tube, nullptr);
    // The tube lies along x, so a molecule's offset from here splits into x along the tube and y,
    // z across it.
    const engine::Vector3 axis = tube->transform()->position();
    const engine::Bounds glass = tube->GetComponent<engine::MeshRenderer>()->bounds();
    const float length = glass.size().x, radius = glass.extents.y;
    // Returns the names of the molecules that are out, so a failure says which ones. It tests
    // their centres: one with y = 0.3 and z = 0.4 off the axis counts as 0.5 away from it.
    auto outside = [&](GameObject* holder) {
        std::vector<std::string> out;
        for (engine::Transform* m : holder->transform()->children()) {
            engine::Vector3 p = m->position() - axis;
            if (std::abs(p.x) > length / 2 || std::hypot(p.y, p.z) > radius) out.push_back(m->gameObject()->name);
        }
        return out;
    };
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle1");
    world.RunFor(3.3f);
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle2");
    world.RunFor(3.3f);
    PressPart("AmmoniumChlorideExperiment/GlassPipe");
    // Checks once a second for 25 s instead of just at the end, since a molecule could leave the
    // tube and come back.
    for (int second = 0; second < 25; ++second) {
        world.RunFor(1);
        for (GameObject* side : {App()->leftSideCottonGO.get(), App()->rightSideCottonGO.get()})
            EXPECT_EQ(outside(side), std::vector<std::string>{}) << side->name << " after " << second + 1 << " s";
    }
}

// The ring's label comes after one wait of the screen and its reset button after a second; a
// pause holds them.
TEST_F(DiffusionBench, TheRingsLabelAndResetWaitTheirTurnAndAPauseHoldsThem) {
    // Has to exist before the ring forms, because the last check counts lines logged during both
    // waits.
    engine::Log::Capture log;
    Click("Canvas/ModeBar/AmmoniaButton");
    world.RunFor(0.3f);
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle1");
    world.RunFor(3.3f);
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle2");
    // Steps up to the very frame in which the ring appears, so the waits are timed from there. The
    // limit of 600 steps makes a ring that never forms fail the test instead of hanging it.
    for (int i = 0; i < 600 && !SelectionManager::isShowing; ++i) world.Step();
    ASSERT_TRUE(SelectionManager::isShowing);
    // The first wait is bracketed: nothing at 4.8 s, the label by 5.2 s.
    world.RunFor(4.8f);
    EXPECT_FALSE(Obj("AmmoniumChlorideExperiment/RingLabel")) << "not before the first wait ends";
    world.RunFor(0.4f);
    EXPECT_TRUE(Obj("AmmoniumChlorideExperiment/RingLabel"));
    EXPECT_FALSE(Obj("Canvas/AmmoniaControls/ResetAmmoniaButton"));
    Click("Canvas/PlayPauseButton");
    // Longer than the whole second wait, so the button would have come by now if the pause did not
    // hold it.
    world.RunFor(8);
    EXPECT_FALSE(Obj("Canvas/AmmoniaControls/ResetAmmoniaButton")) << "held while the bench is paused";
    Click("Canvas/PlayPauseButton");
    // About 0.2 s of the second wait had gone by before the pause, so 5 s more finish it. A wait
    // cut short or lost in the pause would fail on one side or the other.
    world.RunFor(5);
    EXPECT_TRUE(Obj("Canvas/AmmoniaControls/ResetAmmoniaButton"));
    // Counts whole lines equal to "calling": two, for the two waits. The pause and the resume must
    // add none.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), std::string("calling")), 2);
}

// The remembered activity opens through its mode button, as a click on it would; a scene that is
// not loaded opens nothing.
TEST_F(DiffusionBench, TheSceneCheckPressesTheRememberedActivitysButton) {
    // The air case comes last on purpose for what follows the loop: the check with the unloaded
    // scene needs the air activity open, so that opening the liquid would be noticed.
    struct Case {
        const char* remembered;
        ActiveScene opens;
        const char* shown;
    } cases[] = {
        {"DiffusionInLiquid", ActiveScene::DiffusionInLiquid, "DiffusionInLiquid"},
        {"AmmoniumChlorideExperiment", ActiveScene::AmmoniumChlorideExperiment, "AmmoniumChlorideExperiment"},
        {"DiffusionInAir", ActiveScene::DiffusionInAir, "DiffusionInAir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remembered);
        engine::Prefs::SetString(kActivityKey, c.remembered);
        int heard = 0;
        // The enum's value is used as the index into the buttons, so the list's order has to
        // follow ActiveScene.
        auto& button = Ui()->modeSelectionList[static_cast<size_t>(c.opens)];
        // The listener refers to the local heard, so it must be removed before this pass of the
        // loop ends; its id is kept for that.
        const int id = button->onClick.AddListener([&] { ++heard; });
        engine::Log::Capture log;
        Ui()->CheckForSceneStat(engine::SceneManager::GetActiveScene(), engine::LoadSceneMode::Single);
        // Opening the activity directly would leave this at 0, and pressing the button twice would
        // make it 2.
        EXPECT_EQ(heard, 1) << "through the mode button";
        EXPECT_EQ(App()->activeEnvironment, c.opens);
        EXPECT_TRUE(Obj(c.shown));
        // Matched letter for letter against what the bench logs, so the text here and there has to
        // change together.
        EXPECT_TRUE(log.Contains("scenne name :Single"));
        button->onClick.RemoveListener(id);
    }
    engine::Scene gone;
    gone.isLoaded = false;
    engine::Prefs::SetString(kActivityKey, "DiffusionInLiquid");
    engine::Log::Capture log;
    Ui()->CheckForSceneStat(gone, engine::LoadSceneMode::Single);
    EXPECT_TRUE(log.Contains("scene is not loaded"));
    EXPECT_EQ(App()->activeEnvironment, ActiveScene::DiffusionInAir) << "nothing opened";
}

// The chosen temperature reads as chosen, whether the student clicked it or the guided mode's
// hint pressed it with the pointer elsewhere.
TEST_F(DiffusionBench, TheChosenTemperatureIsMarkedAndTheOthersArePlain) {
    // Gathers the three things that mark a button: its image's colour, its caption's colour and
    // the caption's font style.
    auto look = [](const char* name) {
        auto* b = Obj(std::string("Canvas/AirControls/") + name);
        auto* img = b->GetComponent<engine::Image>();
        auto* caption = dynamic_cast<engine::Text*>(kit::FindTextComponent(b));
        return std::make_tuple(img->color, caption->color, caption->fontStyle);
    };
    const engine::Color marked{0x58 / 255.f, 0x5E / 255.f, 0x55 / 255.f, 1}, white{1, 1, 1, 1}, black{0, 0, 0, 1};
    // Checks all three buttons each time, so a mark left behind on the one chosen before fails
    // just as a missing one does.
    auto expectMarked = [&](const char* chosen) {
        for (const char* name : {"Temp50", "Temp15", "Temp1"}) {
            SCOPED_TRACE(name);
            auto [image, ink, style] = look(name);
            const bool on = std::string(name) == chosen;
            EXPECT_EQ(image, on ? marked : white);
            EXPECT_EQ(ink, on ? white : black);
            EXPECT_EQ(style, on ? engine::FontStyle::Bold : engine::FontStyle::Normal);
        }
    };
    engine::Log::Capture log;
    Click("Canvas/AirControls/Temp50");
    expectMarked("Temp50");
    EXPECT_TRUE(log.Contains("raycast count : "));
    EXPECT_TRUE(log.Contains("raycast 0 : "));
    Click("Canvas/AirControls/Temp1");
    expectMarked("Temp1");
    // With the pointer off the buttons, the mark can come just from the temperature set by the
    // call, not from what lies under the mouse.
    engine::HeadlessInput::MoveMouse({5, 5});  // away from the buttons
    world.Step();
    Ui()->SetTempratureTo15();
    expectMarked("Temp15");
    // -1 stands for no button under the pointer. The call must then leave the present mark alone,
    // which the next line checks.
    EXPECT_EQ(Ui()->SetButtonColor(Ui()->tempratureButtonsList), -1) << "none of them under the pointer";
    expectMarked("Temp15");
}

// The ring stays this load's: a first visit of the liquid keeps it, and a reload from another
// activity starts without it (no ring formed unseen at the load, the bottles to pour again).
TEST_F(DiffusionBench, TheRingBelongsToItsOwnLoad) {
    Click("Canvas/ModeBar/AmmoniaButton");
    world.RunFor(0.3f);
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle1");
    world.RunFor(3.3f);
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle2");
    world.RunFor(3.3f);
    ASSERT_TRUE(SelectionManager::isShowing);
    Click("Canvas/ModeBar/LiquidButton");
    world.RunFor(0.3f);
    Click("Canvas/ModeBar/AmmoniaButton");
    world.RunFor(0.3f);
    PressPart("AmmoniumChlorideExperiment/GlassPipe");
    EXPECT_TRUE(SelectionManager::instance->glassPipeSelected) << "both ends still filled after the liquid";

    // Going to air first makes air the remembered activity, so the reload opens there and not on
    // the ring's own activity.
    Click("Canvas/ModeBar/AirButton");
    Click("Canvas/ResetButton");
    Reload();
    world.RunFor(0.5f);
    // isShowing and leftSideIsFilled are static, so a new scene does not clear them by itself; the
    // bench has to do so on each load.
    EXPECT_FALSE(SelectionManager::isShowing) << "no ring formed at the load";
    EXPECT_FALSE(AnimationEventReceiver::leftSideIsFilled);
    Click("Canvas/ModeBar/AmmoniaButton");
    world.RunFor(0.3f);
    EXPECT_FALSE(Obj("AmmoniumChlorideExperiment/SmokeRing"));
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle1");
    world.RunFor(3.3f);
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle2");
    world.RunFor(3.3f);
    // Clearing the flags must leave the bottles usable: both are poured again and the ring has to
    // form as it did the first time.
    EXPECT_TRUE(SelectionManager::isShowing) << "the ring forms again on this load";
}

TEST_F(DiffusionBench, AReloadReopensTheLastActivityAndClearsTheRing) {
    Click("Canvas/ModeBar/AmmoniaButton");
    world.RunFor(0.3f);
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle1");
    world.RunFor(3.3f);
    // The activity is written when its mode button is clicked, before any reset, so the reload
    // finds it in the preferences.
    EXPECT_EQ(engine::Prefs::GetString(kActivityKey), "AmmoniumChlorideExperiment");
    Click("Canvas/ResetButton");
    Reload();
    EXPECT_EQ(App()->activeEnvironment, ActiveScene::AmmoniumChlorideExperiment);
    EXPECT_TRUE(Obj("AmmoniumChlorideExperiment"));
    EXPECT_FALSE(Obj("DiffusionInAir"));
    // One bottle was poured before the reset, so this flag was true and had to be cleared although
    // the same activity opens again.
    EXPECT_FALSE(AnimationEventReceiver::leftSideIsFilled) << "the ring's state starts afresh";
}

TEST_F(DiffusionBench, TheTimerShowsTwoDecimalsAndItsResetComesAfter100Seconds) {
    EXPECT_EQ(engine::testkit::TextOf("Canvas/AirControls/AirTimer"), "0.00");
    // The lid alone is enough to start the air's time; no gas is let in here.
    Click("Canvas/AirControls/LidButton");
    world.RunFor(99.5f);
    EXPECT_FALSE(Obj("Canvas/AirControls/ResetAirButton"));
    // Brings the time to about 100.3 s, past the limit that 99.5 s had not reached.
    world.RunFor(0.8f);
    EXPECT_TRUE(Obj("Canvas/AirControls/ResetAirButton"));
    Click("Canvas/ModeBar/LiquidButton");
    // The two activities keep separate times: the air's stands past 100 s while the liquid's has
    // not begun.
    EXPECT_EQ(engine::testkit::TextOf("Canvas/LiquidControls/LiquidTimer"), "0.00");
}

TEST_F(DiffusionBench, TheGuidedModeKeyOpensOneGuidedLoadInTheAirActivity) {
    EXPECT_EQ(engine::Prefs::GetString(kGuidedKey), "0") << "created as 0";
    EXPECT_FALSE(InGuidedMode());
    // Leaves another activity remembered, so the guided load has to choose air itself and cannot
    // get there by chance.
    Click("Canvas/ModeBar/LiquidButton");
    Click("Canvas/TourButton");
    Reload();
    EXPECT_TRUE(InGuidedMode());
    // The load uses the request up at once: guided mode is on while the key already reads "0", so
    // the state for this load is not to be read back from the key.
    EXPECT_EQ(engine::Prefs::GetString(kGuidedKey), "0") << "one load only";
    EXPECT_EQ(App()->activeEnvironment, ActiveScene::DiffusionInAir) << "the guided mode opens in air";
    for (auto& b : Ui()->modeSelectionList) EXPECT_FALSE(b->interactable);
    EXPECT_FALSE(Ui()->gasRealeseButton->interactable);
    engine::Transform* gas = App()->gasMoleculesParent->transform();
    const size_t before = gas->children().size();
    // Goes through the real control, not the handler, because the lock sits on the button.
    Click("Canvas/AirControls/GasButton");
    world.RunFor(0.3f);
    EXPECT_EQ(gas->children().size(), before) << "the locked gas button lets no gas in";
    EXPECT_FALSE(App()->timerStarts);
    Click("Canvas/ExitTourButton");
    Reload();
    // No guided load was asked for by the exit, so the key's "0" gives an ordinary load.
    EXPECT_FALSE(InGuidedMode());
    EXPECT_EQ(engine::Prefs::GetString(kActivityKey), "DiffusionInAir");
}

TEST_F(DiffusionBench, TheGuidedModeUnlocksEachStepAfterTheOneBefore) {
    Click("Canvas/TourButton");
    Reload();
    ASSERT_TRUE(InGuidedMode());
    world.RunFor(1.2f);  // the objective slides down
    // Taken after the reload, so it is the guided scene's own instance.
    auto* tour = InstructionDataDiffusion::instance.get();
    // A hint that is not there counts as not shown, so the checks fail with a message instead of
    // reading through null.
    auto shown = [](const engine::Ref<GameObject>& hint) { return hint && hint->activeSelf(); };
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    EXPECT_TRUE(shown(tour->camZoomClickI));
    Click("Canvas/camZoomClickI/ZoomHintButton");
    EXPECT_TRUE(shown(tour->camOrbitClickI));
    Click("Canvas/camOrbitClickI/OrbitHintButton");
    world.RunFor(1.2f);
    EXPECT_TRUE(shown(tour->onBoxI));
    // A hint lies beside the control it names, never over it.
    auto besideItsControl = [](const engine::Ref<GameObject>& hint, engine::Component* control) {
        // A missing hint or control gives false, so it fails the check instead of passing as "no
        // overlap".
        return hint && control &&
               !on_screen::Laid(hint.get()).Overlaps(on_screen::Laid(control->gameObject()));
    };
    PressPart("DiffusionInAir/GlassContainerCollider");
    EXPECT_TRUE(tour->isOnBox);
    EXPECT_TRUE(shown(tour->pressGassRealeseI));
    EXPECT_TRUE(besideItsControl(tour->pressGassRealeseI, Ui()->gasRealeseButton.get()));
    // The steps are kept in order by the locks: the lid stays locked until the gas has been let
    // in, and then the two swap.
    EXPECT_FALSE(Ui()->containerOpenButton->interactable);
    // This is the hint's own button, which carries out the step for the student; the gas button
    // itself is not touched.
    Click("Canvas/PressGassRealeseHint/PressGassRealeseHintButton");
    world.RunFor(2.2f);
    EXPECT_FALSE(tour->isOnBox);
    EXPECT_TRUE(shown(tour->openCintainerI));
    EXPECT_TRUE(besideItsControl(tour->openCintainerI, Ui()->containerOpenButton.get()));
    EXPECT_TRUE(Ui()->containerOpenButton->interactable);
    EXPECT_FALSE(Ui()->gasRealeseButton->interactable);
    Click("Canvas/AirControls/LidButton");
    EXPECT_TRUE(shown(tour->observeGassMoleculeI));
    Click("Canvas/ObserveGassMoleculeHint/ObserveGassMoleculeHintButton");
    EXPECT_TRUE(shown(tour->pauseGameI));
    EXPECT_FALSE(shown(tour->playGameI)) << "no Play to press yet";
    {
        // The hint whole on the screen, beside the button it names, not over it.
        const engine::Rect hint = on_screen::Laid(tour->pauseGameI.get());
        const engine::Rect button = on_screen::Laid("Canvas/PlayPauseButton");
        EXPECT_GE(hint.x, 0);
        EXPECT_FALSE(hint.Overlaps(button));
        EXPECT_LT(hint.x, button.x + button.width) << "the hint stands by the pause button";
    }
    // The same button pauses and then resumes, so the two hints have to take turns with it.
    Click("Canvas/PlayPauseButton");
    EXPECT_TRUE(shown(tour->playGameI));
    EXPECT_FALSE(shown(tour->pauseGameI));
    EXPECT_GE(on_screen::Laid(tour->playGameI.get()).x, 0) << "the play's hint whole on the screen";
    // Resumes the bench; the hint for the temperatures comes next, and it may not cover any of
    // their buttons.
    Click("Canvas/PlayPauseButton");
    for (auto& temperature : Ui()->tempratureButtonsList)
        EXPECT_TRUE(besideItsControl(tour->changeTempI, temperature.get())) << "the temperatures in sight";
    EXPECT_TRUE(Ui()->tempratureButtonsList[0]->interactable);
    EXPECT_FALSE(Ui()->tempratureButtonsList[1]->interactable) << "only 50 is the tour's";
    Click("Canvas/AirControls/Temp50");
    Click("Canvas/ObserveTempChangeHint/ObserveTempChangeHintButton");
    // The tour takes the ammonia (index 1) before the liquid (index 2), so just the next mode is
    // open and the student cannot skip ahead.
    EXPECT_TRUE(Ui()->modeSelectionList[1]->interactable);
    EXPECT_FALSE(Ui()->modeSelectionList[2]->interactable);
    Click("Canvas/ModeBar/AmmoniaButton");
    world.RunFor(0.3f);
    EXPECT_TRUE(shown(tour->bottleOneI));
    // The second bottle is held back through its collider: while that is disabled, a press on it
    // finds nothing.
    EXPECT_FALSE(App()->bottleColTwo->enabled()) << "the acid waits for the ammonia";
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle1");
    world.RunFor(3.3f);
    EXPECT_TRUE(App()->bottleColTwo->enabled());
    EXPECT_TRUE(shown(tour->bottleTwoI));
    PressPart("AmmoniumChlorideExperiment/Bottles/Bottle2");
    world.RunFor(3.5f);
    EXPECT_TRUE(shown(tour->tubeClickI));
    PressPart("AmmoniumChlorideExperiment/GlassPipe");
    EXPECT_TRUE(shown(tour->observeAmmoniumI));
    Click("Canvas/ObserveAmmoniumHint/ObserveAmmoniumHintButton");
    // One frame is needed before the mode buttons show the new step, as with the switch to the
    // liquid below.
    world.Step();
    EXPECT_TRUE(Ui()->modeSelectionList[2]->interactable) << "the liquid is next";
    EXPECT_FALSE(Ui()->modeSelectionList[0]->interactable);
    Click("Canvas/ModeBar/LiquidButton");
    world.Step();
    EXPECT_FALSE(tour->isObserveAmmoniaDone);
    EXPECT_FALSE(Ui()->modeSelectionList[2]->interactable) << "locked again from that frame on";
    // The tour asks for two dips in each water. 2.3 s covers the clip but not the whole fade, so
    // the next dip starts while the last tint may still be rising, and that must not block it.
    for (const char* water : {"ColdWater", "ColdWater", "HotWater", "HotWater"}) {
        PressPart(std::string("DiffusionInLiquid/") + water);
        world.RunFor(2.3f);
    }
    // Comes after the fourth dip, and its button leads to the closing hint that ends the tour.
    EXPECT_TRUE(shown(tour->observeDiffusionLiquidI));
    Click("Canvas/ObserveDiffusionLiquidHint/ObserveDiffusionLiquidHintButton");
    EXPECT_TRUE(shown(tour->instructionDoneI));
}

}  // namespace
