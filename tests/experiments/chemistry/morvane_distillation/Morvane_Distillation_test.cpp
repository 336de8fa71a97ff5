// The paper chromatogram on its own scene, headless with a fixed step: the pencil's drawing, the
// paper's flight into the clip, the dip and the solvent's climb with its counter, the Rf of typed
// distances, the warnings, the restart in the middle of each stage, the hover cues and the camera.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/chemistry/morvane_distillation/Chromatography.h"
#include "tests/experiments/LabScene.h"

namespace {

using namespace Morvane_Distillation;
using engine::GameObject;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/morvane_distillation/scenes/Morvane_Distillation.json";

// The front stands at 10, so the Rf is the typed number over 10, written to one decimal. The front
// itself still counts (10 gives 1.0) and 10.01 does not. A negative distance shares the kind
// PastTheFront, yet "-0" is plain zero and must not come out as "-0.0".
TEST(MorvaneRf, ATypedDistanceGivesItsRfAgainstTheFront) {
    using K = RfReading::Kind;
    // Two cases pin the rounding. 9.5 gives 0.95, which must read "1.0", but the nearest double
    // lies just below 0.95 and a plain "%.1f" would print 0.9. 0.5 gives 0.05, which must read
    // "0.1". Spaces round the number are accepted; a unit or a decimal comma after it is not.
    struct Case {
        const char* typed;
        K kind;
        const char* rf;
    } cases[] = {
        {"4", K::Value, "0.4"},     {"0", K::Value, "0.0"},      {"10", K::Value, "1.0"},
        {"9.50", K::Value, "1.0"},  {"9.5", K::Value, "1.0"},    {" 3.0 ", K::Value, "0.3"},
        {".5", K::Value, "0.1"},    {"8.04", K::Value, "0.8"},   {"-0", K::Value, "0.0"},
        {"", K::NotANumber, ""},    {"abc", K::NotANumber, ""},  {"4 cm", K::NotANumber, ""},
        {"1,5", K::NotANumber, ""}, {"-1", K::PastTheFront, ""}, {"10.01", K::PastTheFront, ""},
    };
    for (const Case& c : cases) {
        // Names the typed text in a failure, since the rows share the same two expectations.
        SCOPED_TRACE(c.typed);
        RfReading r = RfFor(c.typed);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.text, c.rf);
    }
}

// Loads the scene afresh for each test and offers the stages of the experiment as helpers. They
// build on one another: DrawWithThePencil makes the paper clickable, HangThePaper makes the holder
// clickable, and DipAndWait needs the paper hung. Called out of order, a press meets a disabled
// collider and the stage does not begin.
class MorvaneBench : public lab_test::LabScene {
  protected:
    void SetUp() override {
        // The cursor is static state that outlives a test, and the hover tests read a null texture
        // as "no part under the pointer", so a texture left by an earlier test must not leak in.
        engine::Cursor::Reset();
        LoadLab(kScene, 0.3f);
        Run(0.5f);
    }
    // Asks for the instance at each call, because the restart test loads the scene again inside
    // its loop and a pointer kept from before could be stale.
    static ChromatographyManager* M() { return ChromatographyManager::instance.get(); }
    // False means either that the collider is off or that Obj found nothing, as happens for a
    // hidden object. The path must name an object with a BoxCollider, since the component is used
    // without a check.
    static bool ColliderOn(const std::string& path) {
        GameObject* go = Obj(path);
        return go && go->GetComponent<engine::BoxCollider>()->enabled();
    }
    // 5.5 s covers the line, the dot and the pencil's way back; the waits in the pencil's own test
    // add up to the same time.
    void DrawWithThePencil() {
        Press("Bench/Pen");
        Run(5.5f);
    }
    // 1.4 s outlasts the flight, so the loose paper is already hidden and the hung one shown when
    // this returns. At 0.6 s the paper is still in the air, which the restart test uses.
    void HangThePaper() {
        Press("Bench/Paper");
        Run(1.4f);
    }
    // The holder takes up to 1.1 s to go down before the solvent starts, and 90 s then outlasts
    // the climb of about 83 s. A failed ASSERT leaves this helper but not the test that called it,
    // so the test's later expectations may fail as well.
    void DipAndWait() {
        Press("Bench/PaperHolder");
        Run(1.1f);
        ASSERT_TRUE(M()->hasStarted);
        Run(90);
    }
    // The colour is the prefix of the control names, so "Yellow" types into YellowDistance and
    // clicks YellowFindRf. Nothing is checked here because some callers expect a refusal.
    void Measure(const std::string& colour, const std::string& typed) {
        engine::testkit::Type(world, "Canvas/Readings/" + colour + "Distance", typed);
        Click("Canvas/Readings/" + colour + "FindRf");
    }
    // Puts the pointer over a bench part as the main camera sees it.
    void Hover(const std::string& path) {
        // Aims at the part's own position, so the part must be active and in the camera's view.
        // The step afterwards lets the scene notice the pointer.
        engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(Obj(path)->transform()->position());
        engine::HeadlessInput::MoveMouse({s.x, s.y});
        world.Step();
    }
};

TEST_F(MorvaneBench, ThePencilDrawsTheLineThenTheDotAndGoesBackToRest) {
    GameObject* pen = Obj("Bench/Pen");
    const engine::Vector3 rest = pen->transform()->position();
    EXPECT_TRUE(Shown("Canvas/ClickOnPen"));
    Press("Bench/Pen");
    EXPECT_FALSE(ColliderOn("Bench/Pen")) << "a second click cannot start a second drawing";
    // The checks stand some way before and after each change instead of on its exact frame, so
    // they fix the order of line, dot and return without depending on the last tenth of a second.
    Run(1.8f);
    EXPECT_FALSE(Shown("Bench/Paper/PencilLine"));
    Run(0.4f);  // 2.3 s: the line is being drawn
    EXPECT_TRUE(Shown("Bench/Paper/PencilLine"));
    EXPECT_FALSE(Shown("Bench/Paper/InkDot"));
    // The line alone is not enough: the paper opens with the dot, when both the manager's flag and
    // the paper's collider change.
    EXPECT_FALSE(M()->canClickOnPaper);
    Run(1.1f);  // 3.4 s
    EXPECT_TRUE(Shown("Bench/Paper/InkDot"));
    EXPECT_TRUE(M()->canClickOnPaper);
    EXPECT_TRUE(ColliderOn("Bench/Paper"));
    EXPECT_FALSE(Shown("Canvas/ClickOnPen"));
    EXPECT_TRUE(Shown("Canvas/ClickOnPaper")) << "the screen's hint goes on to the paper";
    EXPECT_EQ(TextOf("Bench/PaperLabel"), "Click On the Paper");
    Run(2.2f);
    EXPECT_LT((pen->transform()->position() - rest).magnitude(), 1e-3f);
}

TEST_F(MorvaneBench, TheWholeRunFromPencilToRf) {
    DrawWithThePencil();
    HangThePaper();
    EXPECT_TRUE(Shown("Bench/PaperHolder/MainPaper"));
    EXPECT_EQ(Obj("Bench/Paper"), nullptr) << "the loose paper is now the hung one";
    EXPECT_TRUE(Shown("Canvas/ClickOnHolder"));
    EXPECT_FALSE(Shown("Canvas/ClickOnPaper"));
    EXPECT_TRUE(ColliderOn("Bench/PaperHolder"));
    // Read after the landing and before the dip. The hung paper is a child of the holder, so its
    // world height shows how far the holder has carried it down.
    const float hungY = Obj("Bench/PaperHolder/MainPaper")->transform()->position().y;
    Press("Bench/PaperHolder");
    Run(1.1f);
    EXPECT_NEAR(Obj("Bench/PaperHolder/MainPaper")->transform()->position().y, hungY - 0.025f, 1e-4f);
    EXPECT_FALSE(Shown("Canvas/ClickOnHolder"));
    ASSERT_TRUE(M()->hasStarted);
    EXPECT_TRUE(Shown("Bench/PaperHolder/MainPaper/ColorGradient"));
    // Half way up: each colour at half its final distance, in their order, the counter running.
    Run(41.6f);
    // Read after the dip, when the holder has come down, so the heights below are measured from
    // where the gradient now stands and not from its place before the dip.
    const float base = Obj("Bench/PaperHolder/MainPaper/ColorGradient")->transform()->position().y;
    // Looks the band up at each call, so the same lambda gives the half-way heights here and the
    // final ones after the climb.
    auto above = [&](const char* band) {
        return Obj(std::string("Bench/PaperHolder/MainPaper/ColorGradient/") + band)
                   ->transform()
                   ->position()
                   .y -
               base;
    };
    // The full climb is 5,000 / 60 = 83.3 s, so half is 41.7 s. The 0.02 allowed is about 1.7 s of
    // climb, more than the 1.1 s dip wait during which the solvent may already have started.
    EXPECT_NEAR(M()->gradientFill(), 0.5f, 0.02f);
    // Half of the final 0.08. A scene unit reads as a metre here: 0.08 is the 8.0 cm of the yellow
    // mark, and 8 typed below gives the Rf 0.8.
    EXPECT_NEAR(above("YellowBand"), 0.04f, 0.002f);
    EXPECT_GT(above("YellowBand"), above("RedBand"));
    EXPECT_GT(above("RedBand"), above("BlueBand"));
    EXPECT_EQ(TextOf("Canvas/TimerPanel/TimerText"), "42 sec");
    EXPECT_FALSE(Shown("Canvas/Readings/RfColumn"));
    EXPECT_FALSE(Shown("Canvas/MeasureColours"));
    // 41.6 s and 45 s make 86.6 s, about 3 s past the end of the climb.
    Run(45);
    EXPECT_FALSE(M()->hasStarted);
    EXPECT_TRUE(M()->canCalculate);
    EXPECT_TRUE(Shown("Canvas/Readings/RfColumn"));
    EXPECT_TRUE(Shown("Canvas/MeasureColours")) << "the hint says what to do with the finished paper";
    EXPECT_NEAR(above("YellowBand"), 0.08f, 1e-4f);
    EXPECT_NEAR(above("BlueBand"), 0.03f, 1e-4f);
    const std::string finalTime = TextOf("Canvas/TimerPanel/TimerText");
    EXPECT_EQ(finalTime, "83 sec") << "about 5,000 frames at 60 a second";
    Run(5);
    EXPECT_EQ(TextOf("Canvas/TimerPanel/TimerText"), finalTime) << "the counter stops with the solvent";

    // Three spellings of whole distances, which must all come out with one decimal.
    Measure("Yellow", "8");
    Measure("Red", "5.0");
    Measure("Blue", "3.00");
    EXPECT_EQ(TextOf("Canvas/Readings/RfColumn/YellowRf"), "0.8");
    EXPECT_EQ(TextOf("Canvas/Readings/RfColumn/RedRf"), "0.5");
    EXPECT_EQ(TextOf("Canvas/Readings/RfColumn/BlueRf"), "0.3");
}

TEST_F(MorvaneBench, RfAskedForTooEarlyWarnsForTwoSecondsAndComputesNothing) {
    // Nothing on the bench has been touched, so the solvent has not run. The field and the button
    // still take input at this stage; it is the calculation that is refused.
    Measure("Yellow", "8");
    EXPECT_TRUE(Shown("Canvas/StartBeforeCalculating"));
    // The Rf column is still hidden, so this reads the text the label holds, not something on the
    // screen.
    EXPECT_EQ(TextOf("Canvas/Readings/RfColumn/YellowRf"), "0");
    // 1.8 s and then 2.2 s after the click bracket the 2 s of the warning.
    Run(1.8f);
    EXPECT_TRUE(Shown("Canvas/StartBeforeCalculating"));
    Run(0.4f);
    EXPECT_FALSE(Shown("Canvas/StartBeforeCalculating"));
}

// A distance that is no number or no colour's distance leaves the row's Rf as it was and says why
// for 2 s: the field takes no letters, so "five" typed leaves it empty, and Find Rf then did nothing
// at all, with no word to the student.
TEST_F(MorvaneBench, ADistanceThatIsNoDistanceLeavesTheRfAsItWas) {
    DrawWithThePencil();
    HangThePaper();
    DipAndWait();
    // Gives Red a real result first. The refusals below are then tried on a row still at "0" and
    // on a row that holds "0.5", and neither may change.
    Measure("Red", "5");
    ASSERT_EQ(TextOf("Canvas/Readings/RfColumn/RedRf"), "0.5");
    EXPECT_FALSE(Shown("Canvas/NotANumber"));
    Measure("Yellow", "five");
    EXPECT_EQ(TextOf("Canvas/Readings/RfColumn/YellowRf"), "0");
    EXPECT_FALSE(Shown("Canvas/PastTheFront"));
    EXPECT_TRUE(Shown("Canvas/NotANumber")) << "the student is told to type a number";
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/NotANumber").find("number"), std::string::npos);
    Run(2.2f);
    EXPECT_FALSE(Shown("Canvas/NotANumber"));
    Measure("Red", "five");
    EXPECT_EQ(TextOf("Canvas/Readings/RfColumn/RedRf"), "0.5");
    // Typed while the warning for "five" is still up, so the second warning has to show without
    // waiting for the first to run out.
    Measure("Red", "12");
    EXPECT_EQ(TextOf("Canvas/Readings/RfColumn/RedRf"), "0.5") << "no colour climbs past the solvent";
    EXPECT_TRUE(Shown("Canvas/PastTheFront"));
    Run(2.2f);
    EXPECT_FALSE(Shown("Canvas/PastTheFront"));
}

TEST_F(MorvaneBench, TheDistanceMarksShowForTwoSecondsOnlyOnceTheColoursAreThere) {
    DrawWithThePencil();
    HangThePaper();
    DipAndWait();
    const std::string mark = "Bench/PaperHolder/MainPaper/ColorGradient/YellowMark";
    EXPECT_FALSE(Shown(mark));
    // The button sits in the Rf column, which stays hidden until the climb is over, so the marks
    // cannot be asked for sooner.
    Click("Canvas/Readings/RfColumn/YellowMeasure");
    EXPECT_TRUE(Shown(mark));
    EXPECT_EQ(TextOf(mark + "/YellowMarkText"), "Yellow: 8.0 cm");
    // The words begin right of the paper's edge, clear of the band they measure.
    GameObject* words = Obj(mark + "/YellowMarkText");
    GameObject* sheet = Obj("Bench/PaperHolder/MainPaper/MainPaperSheet");
    ASSERT_TRUE(words && sheet);
    // With a middle-left anchor the text starts at its transform's position, so the comparison
    // below tests where the words begin. With a centred anchor the same x would lie in the middle
    // of them.
    EXPECT_EQ(words->GetComponent<engine::TextMesh>()->anchor, engine::TextAnchor::MiddleLeft);
    // The sheet's right edge is its centre plus half its world width.
    EXPECT_GT(words->transform()->position().x,
              sheet->transform()->position().x + sheet->transform()->lossyScale().x / 2);
    Run(2.2f);
    EXPECT_FALSE(Shown(mark));
}

TEST_F(MorvaneBench, TheHolderBeforeThePaperIsHungDoesNothing) {
    EXPECT_FALSE(ColliderOn("Bench/PaperHolder"));
    EXPECT_FALSE(ColliderOn("Bench/Paper")) << "the paper waits for the pencil";
    const float y = Obj("Bench/PaperHolder")->transform()->position().y;
    Press("Bench/PaperHolder");
    Press("Bench/Paper");
    // 2 s is longer than a dip or a flight takes, so a stage wrongly begun by either press would
    // show.
    Run(2);
    EXPECT_FLOAT_EQ(Obj("Bench/PaperHolder")->transform()->position().y, y);
    EXPECT_FALSE(M()->hasStarted);
    EXPECT_TRUE(Shown("Bench/Paper"));
}

TEST_F(MorvaneBench, ASecondClickOnTheFlyingPaperStartsNoSecondFlight) {
    DrawWithThePencil();
    Press("Bench/Paper");
    Run(0.5f);
    Press("Bench/Paper");
    Run(1.0f);
    EXPECT_TRUE(Shown("Bench/PaperHolder/MainPaper"));
    EXPECT_EQ(Obj("Bench/Paper"), nullptr);
    // By now one flight is over. The extra second gives a second flight, had the click begun one,
    // time to bring the loose paper back.
    Run(1.0f);
    EXPECT_EQ(Obj("Bench/Paper"), nullptr);
}

// The paper's label names the loose paper on the bench: it goes with the click, not when the
// paper has landed in the clip, and the pointer leaving the flying paper brings it back nowhere.
TEST_F(MorvaneBench, ThePaperLabelGoesWithTheClickThatSendsThePaperOff) {
    DrawWithThePencil();
    ASSERT_TRUE(Shown("Bench/PaperLabel"));
    Press("Bench/Paper");
    // The waits add up, so the looks come about 0.05, 0.55 and 2.05 s after the click: just after
    // it, in mid-flight and after the landing. The message gives the last wait, not the total.
    for (float t : {0.05f, 0.5f, 1.5f}) {
        Run(t);
        EXPECT_FALSE(Shown("Bench/PaperLabel")) << "after " << t << " s";
        EXPECT_FALSE(Shown("Bench/PaperHoverLabel")) << "after " << t << " s";
    }
}

// The paper goes into the jar as a hand would put it there: over the rim and in by the mouth. At
// no frame of its flight does it straddle the glass below the rim (some of it inside the jar's
// wall and some outside), which a straight line from the bench to the clip does.
TEST_F(MorvaneBench, ThePaperFliesIntoTheJarOverTheRimNotThroughTheGlass) {
    DrawWithThePencil();
    auto* glass = Obj("Bench/SolventJar/SolventJarGlass")->GetComponent<engine::Renderer>();
    ASSERT_NE(glass, nullptr);
    const engine::Bounds jar = glass->bounds();
    // The jar is taken as an upright cylinder: half the width of its bounds is the radius and the
    // top of its bounds is the rim.
    const float radius = jar.extents.x, rim = jar.max().y;
    engine::Transform* sheet = Obj("Bench/Paper/PaperSheet")->transform();
    Press("Bench/Paper");
    bool wasInside = false;
    // Ends when the loose paper is hidden at the landing; 80 frames, about 1.3 s, is the upper
    // limit. Each pose is checked before the step, so frame 0 is the paper as the click left it.
    for (int frame = 0; frame < 80 && Obj("Bench/Paper"); ++frame) {
        int inside = 0, outside = 0;
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) {
                    // The corners of a unit cube in the sheet's own space, turned into world
                    // points, so the sheet's tilt and size at this frame are counted.
                    const engine::Vector3 c = sheet->TransformPoint({x, y, z});
                    // A corner at or above the rim has no glass beside it and counts for neither
                    // side. Four corners inside and four above the rim pass; four inside and one
                    // outside below the rim fail.
                    if (c.y >= rim) continue;
                    const float off = engine::Vector2(c.x - jar.center.x, c.z - jar.center.z).magnitude();
                    (off < radius ? inside : outside) += 1;
                }
        ASSERT_FALSE(inside && outside) << "frame " << frame << ": the paper is in the jar's glass";
        wasInside = wasInside || inside;
        world.Step();
    }
    // Without this, a paper that stayed above the rim or outside the jar would pass the loop
    // without entering by the mouth.
    EXPECT_TRUE(wasInside) << "the paper went down into the jar";
    EXPECT_TRUE(Shown("Bench/PaperHolder/MainPaper"));
}

// The caption under the progress bar says what the solvent is doing: nothing before the dip,
// climbing while it climbs, the front reached once it has.
TEST_F(MorvaneBench, TheProgressCaptionFollowsTheSolvent) {
    const std::string caption = "Canvas/TimerPanel/ProgressCaption";
    EXPECT_FALSE(Shown(caption));
    DrawWithThePencil();
    HangThePaper();
    EXPECT_FALSE(Shown(caption));
    Press("Bench/PaperHolder");
    Run(1.1f);
    ASSERT_TRUE(Shown(caption));
    EXPECT_EQ(TextOf(caption), "Solvent climbing");
    Run(40);
    EXPECT_EQ(TextOf(caption), "Solvent climbing");
    // The waits come to about 91 s since the press, past the 83 s climb.
    Run(50);
    ASSERT_TRUE(M()->canCalculate);
    EXPECT_EQ(TextOf(caption), "Solvent front reached") << "the climb is over under a full bar";
    Click("Canvas/RestartButton");
    EXPECT_FALSE(Shown(caption));
}

// Restart at each stage gives the bench as the student first found it, and nothing left running
// finishes a stage on it.
TEST_F(MorvaneBench, RestartAtAnyStageGivesTheFreshBench) {
    struct Case {
        const char* what;
        float penSeconds;  // how long the pencil has drawn (0: not pressed)
        bool hang, dip;
        float climbSeconds;
    } cases[] = {
        {"mid-drawing", 2.4f, false, false, 0}, {"paper usable", 5.5f, false, false, 0},
        {"paper flying", 5.5f, true, false, 0}, {"climbing", 5.5f, true, true, 20},
        {"complete", 5.5f, true, true, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp loads the scene once per test, not once per case, so each case loads its own. The
        // pencil is looked up after the load for the same reason.
        LoadLab(kScene, 0.3f);
        Run(0.5f);
        GameObject* pen = Obj("Bench/Pen");
        const engine::Vector3 rest = pen->transform()->position();
        Press("Bench/Pen");
        Run(c.penSeconds);
        if (c.hang) {
            Press("Bench/Paper");
            // A case that goes on to the dip needs the paper landed; the "paper flying" case stops
            // in mid-flight.
            Run(c.dip ? 1.4f : 0.6f);
        }
        if (c.dip) {
            Press("Bench/PaperHolder");
            Run(1.1f + c.climbSeconds);
        }
        // Leaves "8" in the field whatever the stage, so the check that restart empties it has
        // something to empty. Before the climb is over it also raises the warning.
        Measure("Yellow", "8");
        const std::string timeBefore = TextOf("Canvas/TimerPanel/TimerText");
        Click("Canvas/RestartButton");
        // Longer than the 5.5 s drawing, the flight and the dip. A climb would still be under way
        // after 6 s, and the check on hasStarted below catches that.
        Run(6);  // what was under way would have finished by now
        EXPECT_LT((pen->transform()->position() - rest).magnitude(), 1e-3f);
        EXPECT_TRUE(ColliderOn("Bench/Pen"));
        EXPECT_FALSE(Shown("Bench/Paper/PencilLine"));
        EXPECT_FALSE(Shown("Bench/Paper/InkDot"));
        EXPECT_FALSE(M()->canClickOnPaper);
        EXPECT_FALSE(M()->hasStarted);
        EXPECT_FALSE(M()->canCalculate);
        EXPECT_TRUE(Shown("Canvas/ClickOnPen"));
        EXPECT_FALSE(Shown("Canvas/ClickOnHolder"));
        EXPECT_FALSE(Shown("Canvas/ClickOnPaper"));
        EXPECT_FALSE(Shown("Canvas/MeasureColours"));
        EXPECT_FALSE(Shown("Canvas/Readings/RfColumn"));
        // Any is used because Obj finds nothing for a hidden object, and the flag is to be read
        // from the object itself.
        EXPECT_EQ(engine::testkit::Any("Bench/PaperHolder/MainPaper")->activeSelf(), false);
        EXPECT_FALSE(ColliderOn("Bench/PaperHolder"));
        EXPECT_FLOAT_EQ(Obj("Bench/PaperHolder")->transform()->localPosition.y, 0);
        EXPECT_EQ(TextOf("Bench/PaperLabel"), "Paper");
        EXPECT_EQ(Obj("Canvas/Readings/YellowDistance")->GetComponent<engine::InputField>()->text(), "")
            << "the distance typed for the last paper is gone with it";
        EXPECT_EQ(TextOf("Canvas/TimerPanel/TimerText"), timeBefore)
            << "the old count shows until the next start";
        // The student can go round again.
        DrawWithThePencil();
        HangThePaper();
        Press("Bench/PaperHolder");
        Run(1.1f);
        EXPECT_TRUE(M()->hasStarted);
        // The new climb must start from nothing: 20 s of the earlier one would show as a fill of
        // about 0.24. The 0.01 allowed is some 0.8 s of climb.
        EXPECT_NEAR(M()->gradientFill(), 0, 0.01f);
        EXPECT_EQ(TextOf("Canvas/TimerPanel/TimerText"), "0 sec");
    }
}

TEST_F(MorvaneBench, HoveringAPartChangesThePointerAndItsLabel) {
    Hover("Bench/Pen");
    ASSERT_NE(engine::Cursor::texture(), nullptr);
    EXPECT_TRUE(Shown("Bench/PenHoverLabel"));
    EXPECT_FALSE(Shown("Bench/PenLabel"));
    // A corner of the screen, away from the bench parts, so the pencil loses the pointer.
    engine::HeadlessInput::MoveMouse({5, 5});
    world.Step();
    EXPECT_EQ(engine::Cursor::texture(), nullptr);
    EXPECT_TRUE(Shown("Bench/PenLabel"));
    EXPECT_FALSE(Shown("Bench/PenHoverLabel"));
}

TEST_F(MorvaneBench, ThePaperHiddenUnderThePointerGivesThePointerBack) {
    DrawWithThePencil();
    Hover("Bench/Paper");
    ASSERT_NE(engine::Cursor::texture(), nullptr);
    // Clicks with the mouse itself so that the pointer stays where the paper was. The paper is
    // hidden without the pointer having moved off it, and the cursor and the hover label must
    // still be given back.
    engine::HeadlessInput::PressMouse();
    world.Step();
    engine::HeadlessInput::ReleaseMouse();
    Run(1.4f);
    EXPECT_EQ(Obj("Bench/Paper"), nullptr);
    EXPECT_EQ(engine::Cursor::texture(), nullptr);
    EXPECT_FALSE(Shown("Bench/PaperHoverLabel"));
}

TEST_F(MorvaneBench, TheWheelZoomsOverTheBenchButNotOverTheReadings) {
    auto* slider = Obj("Canvas/ZoomPanel/ZoomSlider")->GetComponent<engine::Slider>();
    auto fov = [] { return engine::Camera::main()->fieldOfView; };
    const float before = fov();
    Hover("Bench/SolventJar");
    engine::HeadlessInput::Scroll(1);
    world.Step();
    // One notch narrows the field of view by one, and the slider holds that same number, so the
    // two must move together.
    EXPECT_FLOAT_EQ(fov(), before - 1);
    EXPECT_FLOAT_EQ(slider->value(), before - 1);
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(engine::Vector3(0, 0, 0));
    (void)s;
    // The click is there to bring the pointer over the readings before the wheel turns again.
    engine::testkit::Click(world, "Canvas/Readings/ReadingsTitle");
    engine::HeadlessInput::Scroll(1);
    world.Step();
    EXPECT_FLOAT_EQ(fov(), before - 1) << "a wheel over the readings table is the table's";
}

TEST_F(MorvaneBench, ADragFromTheReadingsDoesNotTurnTheBench) {
    engine::Transform* cam = engine::Camera::main()->transform();
    // Turning carries the camera round the bench, so a change in its position is the sign of a
    // turn.
    const engine::Vector3 at = cam->position();
    engine::testkit::Click(world, "Canvas/Readings/ReadingsTitle");
    engine::HeadlessInput::Drag({300, 400}, {700, 400}, 20);
    Run(0.5f);
    EXPECT_LT((cam->position() - at).magnitude(), 1e-4f);
    // The second half shows that a drag does move the camera when it starts on the bench; without
    // it the first check would also pass if drags did nothing.
    Hover("Bench/Table");
    engine::Vector3 p = engine::Input::mousePosition;
    engine::HeadlessInput::Drag({p.x, p.y}, {p.x + 200, p.y}, 20);
    Run(0.5f);
    EXPECT_GT((cam->position() - at).magnitude(), 0.01f) << "a drag on the bench turns it";
}

TEST_F(MorvaneBench, TheViewButtonsGlideTheCameraAndNameTheView) {
    Click("Canvas/CameraButtons/LeftViewButton");
    Run(1.1f);
    EXPECT_EQ(TextOf("Canvas/CameraViewCaption"), "Left View");
    EXPECT_NEAR(engine::Camera::main()->transform()->position().x, -0.9f, 1e-3f);
    // Asked for from the left view, so the camera has to travel to reach the front; 1.1 s is
    // enough for either glide to settle.
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(1.1f);
    EXPECT_EQ(TextOf("Canvas/CameraViewCaption"), "Front View");
    EXPECT_NEAR(engine::Camera::main()->transform()->position().z, -0.85f, 1e-3f);
}

}  // namespace
