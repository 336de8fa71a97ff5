// The variety-in-cells benches of the cell browser, headless on the module's own scene: cells by
// number (the beaker or slide chosen decides what the microscope shows, the single organism or cell
// with its labels, one back and full back), by shape (the finger prick's flight to the drop of blood
// and back, the nerve cell's steps that take any click), by size (the first example's flight, the
// model view, the reset that brings the lab back), the idle outline, and what a restless student does.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/cell_structure/NumberTopic.h"
#include "experiments/biology/cell_structure/ShapeTopic.h"
#include "experiments/biology/cell_structure/SizeTopic.h"
#include "experiments/biology/cell_structure/SplitManager.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/cell_structure/CellStructureScene.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;

// Ends in a slash so that a menu path can be built by appending: with the topic "Number", Open's
// second click goes to "Canvas/TopBar/Variety In Cell/Holder/Number/Number".
const std::string kVariety = "Canvas/TopBar/Variety In Cell/";

// Holds the moves the three topics share: open a topic from the top bar, choose an example, look
// through the microscope, and measure the camera against a named pose. The parameterized fixtures
// and the tour fixture derive from it, so a changed wait here moves the timing of their tests too.
class Variety : public cellscene::Scene {
  protected:
    // The menu's own entry is clicked before the topic inside its Holder. The topic's name appears
    // twice in the path because the clickable element sits under a parent of the same name.
    void Open(const std::string& topic) {
        Click(kVariety + "Variety In Cell");
        Click(kVariety + "Holder/" + topic + "/" + topic);
    }
    // The default wait suits examples that show on the bench. Tests of an example that makes the
    // camera fly pass their own wait: short to look before the arrival, long to look after it.
    void Choose(const std::string& example, float wait = 1.2f) {
        Click("Canvas/ExampleBar/" + example, wait);
    }
    engine::Transform* Camera() { return Obj("Main Camera")->transform(); }
    // Compares a world position with the pose's local position, so the result is a true distance
    // only for a pose whose parents add no offset, turn or scale. A pose moved under a shifted
    // parent would fail these checks although the camera is right.
    float Distance(engine::Transform* t, const std::string& pose) {
        return (t->position() - Any(pose)->transform()->localPosition).magnitude();
    }
    // The 3.5 s must outlast the flight to the view, since callers check the view's title straight
    // afterwards. A test that wants the middle of the flight clicks the button itself with a
    // shorter wait.
    void LookThrough() { Click("Canvas/MicroscopeViewButton", 3.5f); }
};

// --- by number ---------------------------------------------------------------------------------

struct Organism {
    // A path's ending, not a whole name: "Beaker1" is appended to
    // "NumberBench/NumberUnicellularSet/Number" and gives the part NumberBeaker1.
    const char* beaker;
    const char* field;  // what the microscope shows
    const char* viewTitle;
    // Also names the labels' group, which the test builds from it twice: "NumberAmoeba" gives
    // "NumberAmoeba/NumberAmoebaTags". Renaming the object without its group breaks the label
    // check.
    const char* single;
    const char* singleTitle;
    const char* play;
};

// A fixture of its own, because a TEST_P suite needs the parameter interface and GoogleTest wants
// one fixture class for each suite name; Variety itself stays free for the plain TEST_F tests.
class Organisms : public Variety, public ::testing::WithParamInterface<Organism> {};

// Walks one organism through the whole bench in order: beaker, slide, field view, single organism,
// video, labels, one back, full back. Each stage starts from the state the previous one left, so
// an early failure can bring later ones with it.
TEST_P(Organisms, TheBeakerChosenDecidesWhatTheMicroscopeShows) {
    const Organism& o = GetParam();
    Open("Number");
    Choose("Unicellular Organisms");
    EXPECT_EQ(Title(), "Unicellular Organisms");
    Press(std::string("NumberBench/NumberUnicellularSet/Number") + o.beaker);
    EXPECT_TRUE(Shown("NumberBench/NumberUnicellularSet/NumberDropSlide/NumberExtraDrop"))
        << "the beaker's drop is on the slide";
    // The beaker alone must not offer the microscope. The button comes with the next step, when
    // the slide with its drop is pressed on to the stage.
    EXPECT_FALSE(Shown("Canvas/MicroscopeViewButton"));
    Press("NumberBench/NumberUnicellularSet/NumberDropSlide");
    ASSERT_TRUE(Shown("Canvas/MicroscopeViewButton")) << "the slide on the stage offers the microscope";
    LookThrough();
    EXPECT_EQ(Title(), o.viewTitle);
    EXPECT_TRUE(Shown(o.field));
    cellscene::ExpectEachBodyRoundItsNucleus(o.field);
    EXPECT_TRUE(Shown("NumberBlackSphere"));
    EXPECT_TRUE(Shown("Canvas/FullBackButton"));
    EXPECT_FALSE(Shown("Canvas/TopBar")) << "the bench controls hide in the view";
    // Pressing the field itself opens the single organism. The camera does not have to fly from
    // the bench here, hence 0.6 s instead of LookThrough's 3.5 s.
    Press(o.field, 0.6f);
    EXPECT_TRUE(Shown(o.single));
    EXPECT_EQ(Title(), o.singleTitle);
    EXPECT_TRUE(Shown("NumberWhiteSphere"));
    Click(std::string("Canvas/") + o.play, 0.5f);
    EXPECT_TRUE(Shown("Canvas/VideoPanel")) << "its video plays";
    // The video panel is closed before the labels are tried, so that the label and back buttons
    // are used with the organism in sight again.
    Click("Canvas/VideoPanel/VideoCloseButton", 0.3f);
    EXPECT_FALSE(Shown("Canvas/VideoPanel"));
    Click("Canvas/TagButton", 0.3f);
    EXPECT_TRUE(Shown(std::string(o.single) + "/" + o.single + "Tags"));
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton"), "Hide Labels");
    // One back goes up a single level, from the organism to its field, and the title must follow.
    // Checking that the organism is hidden as well catches a step back that merely shows the field
    // behind it.
    Click("Canvas/OneBackButton", 0.6f);
    EXPECT_TRUE(Shown(o.field));
    EXPECT_FALSE(Shown(o.single));
    EXPECT_EQ(Title(), o.viewTitle);
    // Full back leaves the view altogether, so the wait covers the flight home. The title returns
    // to the example's name, not the topic's, because the example stays chosen.
    Click("Canvas/FullBackButton", 3.5f);
    EXPECT_EQ(Title(), "Unicellular Organisms");
    EXPECT_TRUE(Shown("Canvas/TopBar"));
    EXPECT_LT(Distance(Camera(), "CamFrontPos"), 0.05f) << "back at the bench";
}

// In each row the title, field and play button belong to the same beaker. The two rows run the
// same steps, so a microscope that showed one fixed field would fail one of them.
INSTANTIATE_TEST_SUITE_P(Beakers, Organisms,
                         ::testing::Values(Organism{"Beaker1", "NumberAmoebaField", "Structure of Amoeba",
                                                    "NumberAmoeba", "Amoeba", "AmoebaPlayButton"},
                                           Organism{"Beaker2", "NumberParameciumField",
                                                    "Structure of Paramecium", "NumberParamecium",
                                                    "Paramecium", "ParameciumPlayButton"}));

struct Tissue {
    const char* slide;
    const char* tissue;
    const char* viewTitle;
    const char* single;
    const char* cellTitle;
};

class Tissues : public Variety, public ::testing::WithParamInterface<Tissue> {};

// The shorter path of the multicellular set: a single press on a slide is enough for the
// microscope to be offered, with no beaker step before it. The tissue then leads to its cell as a
// field leads to its organism.
TEST_P(Tissues, TheSlideChosenDecidesTheTissueAndItsCell) {
    const Tissue& t = GetParam();
    Open("Number");
    Choose("Multicellular Organisms");
    Press(std::string("NumberBench/NumberMulticellularSet/") + t.slide);
    ASSERT_TRUE(Shown("Canvas/MicroscopeViewButton"));
    LookThrough();
    EXPECT_EQ(Title(), t.viewTitle);
    EXPECT_TRUE(Shown(t.tissue));
    Press(t.tissue, 0.6f);
    EXPECT_TRUE(Shown(t.single));
    EXPECT_EQ(Title(), t.cellTitle);
}

INSTANTIATE_TEST_SUITE_P(Slides, Tissues,
                         ::testing::Values(Tissue{"NumberSlide1", "NumberOnionTissue", "Onion Peel Tissue",
                                                  "NumberPlantCell", "Plant Cell"},
                                           Tissue{"NumberSlide2", "NumberCheekTissue", "Cheek Cell Tissue",
                                                  "NumberAnimalCell", "Animal Cell"}));

TEST_F(Variety, ASecondBeakerChangesNothingOnceOneIsChosen) {
    Open("Number");
    Choose("Unicellular Organisms");
    // The two presses follow each other with no RunFor between them, as from an impatient student.
    // Beaker 2 comes first so that the expected result, Paramecium, differs from what the second
    // press would choose.
    engine::testkit::PressPart(world, "NumberBench/NumberUnicellularSet/NumberBeaker2");
    engine::testkit::PressPart(world, "NumberBench/NumberUnicellularSet/NumberBeaker1");
    // Gives whatever the presses started time to finish, so that a step wrongly completed by the
    // second beaker would show by now.
    world.RunFor(2);
    EXPECT_FALSE(Shown("Canvas/MicroscopeViewButton")) << "the second beaker completed no step";
    Press("NumberBench/NumberUnicellularSet/NumberDropSlide");
    // The exact place is checked because an extra step counted earlier could leave the slide short
    // of the stage or past it. The hundredth of a unit allows for rounding at the end of the move.
    engine::Transform* slide = Any("NumberBench/NumberUnicellularSet/NumberDropSlide")->transform();
    EXPECT_LT((slide->position() - engine::Vector3{0.3f, 0.221f, 0.08f}).magnitude(), 0.01f)
        << "on the stage";
    ASSERT_TRUE(Shown("Canvas/MicroscopeViewButton"));
    LookThrough();
    EXPECT_EQ(Title(), "Structure of Paramecium");
    EXPECT_FALSE(Shown("NumberAmoebaField"));
}

TEST_F(Variety, TheIdleHintOutlinesBothBeakersAndWaitsForAnExample) {
    Open("Number");
    // Longer than the 3.2 s waited after the choice below, so the missing outline here comes from
    // no example being chosen and not from too short a wait.
    world.RunFor(4);
    // Reads whether the outline component is enabled, not whether something is drawn. Both beakers
    // must carry a MeshOutline, since the pointer is used without a check.
    auto outline = [](const char* beaker) {
        return Any(std::string("NumberBench/NumberUnicellularSet/Number") + beaker)
            ->GetComponent<engine::MeshOutline>()
            ->enabled();
    };
    EXPECT_FALSE(outline("Beaker1")) << "no hint before an example is chosen";
    Choose("Unicellular Organisms");
    world.RunFor(3.2f);
    EXPECT_TRUE(outline("Beaker1"));
    EXPECT_TRUE(outline("Beaker2"));
    // Just one beaker is pressed, yet both outlines must go: the hint offers a choice, and the
    // choice is over once either is taken.
    Press("NumberBench/NumberUnicellularSet/NumberBeaker1", 0.2f);
    EXPECT_FALSE(outline("Beaker1"));
    EXPECT_FALSE(outline("Beaker2")) << "the chosen beaker takes both outlines down";
}

TEST_F(Variety, ResetWhileTheCameraFliesInLeavesTheBenchAsItWas) {
    Open("Number");
    Choose("Unicellular Organisms");
    Press("NumberBench/NumberUnicellularSet/NumberBeaker1");
    Press("NumberBench/NumberUnicellularSet/NumberDropSlide");
    // Half a second in, the camera is still on its way, as LookThrough allows 3.5 s for the same
    // click. A longer wait would test a reset from inside the view instead.
    Click("Canvas/MicroscopeViewButton", 0.5f);
    // Waits as long as a whole flight takes, so that an arrival still pending after the reset
    // would have happened and shown the back button or the black sphere.
    Click("Canvas/ResetButton", 3.5f);
    EXPECT_FALSE(Shown("Canvas/FullBackButton")) << "the flight's arrival was cancelled";
    EXPECT_FALSE(Shown("NumberBlackSphere"));
    EXPECT_TRUE(Shown("Canvas/TopBar"));
    EXPECT_FALSE(Shown("Canvas/MicroscopeViewButton")) << "the bench starts again at the beaker";
    // The visible checks could pass with the step counter left behind, and the next beaker press
    // would then be judged against the wrong step. Zero is the beaker's step.
    EXPECT_EQ(CellStructure::NumberTopic::instance->sequenceNo, 0);
}

TEST_F(Variety, AnOrganismClickedAgainInTheViewOffersNoSecondFlight) {
    Open("Number");
    Choose("Unicellular Organisms");
    Press("NumberBench/NumberUnicellularSet/NumberBeaker1");
    Press("NumberBench/NumberUnicellularSet/NumberDropSlide");
    LookThrough();
    // Three rounds, because a press on the field that wrongly counted as a bench step might do its
    // harm only after some repeats. The microscope button must stay hidden, as the camera is
    // already in the view.
    for (int i = 0; i < 3; ++i) {
        Press("NumberAmoebaField", 0.4f);
        Click("Canvas/OneBackButton", 0.4f);
    }
    EXPECT_FALSE(Shown("Canvas/MicroscopeViewButton"));
}

// --- by shape ----------------------------------------------------------------------------------

// Every panel of the tour, the chapter's and the variety topics' alike, stands clear of the top
// bar's entries, where the student reads both at once.
TEST_F(Variety, NoTourPanelLiesOverTheTopBar) {
    Open("Shape");
    std::vector<engine::Rect> entries;
    for (auto* b : Obj("Canvas/TopBar")->GetComponentsInChildren<engine::Button>())
        entries.push_back(engine::RectTransformUtility::ScreenRect(b->transform()));
    // Without this floor an empty list of entries would let the overlap loop below pass without
    // comparing anything.
    ASSERT_GE(entries.size(), 3u) << "the bar's entries";
    int panels = 0;
    // Goes through the canvas's direct children and does not ask whether they are active, so tour
    // panels that are hidden at this moment are measured too.
    for (auto* t : Obj("Canvas")->transform()->children()) {
        const std::string name = t->gameObject()->name;
        const auto at = name.find("Panel");
        // Keeps names where "Panel" follows some text and is followed by a digit. "NumberPanel10"
        // passes, with "Panel" at 6 and a digit at 11; "TitlePanel" is skipped because nothing
        // follows the word. The length test comes first and keeps the index inside the name.
        if (at == std::string::npos || at == 0 || at + 5 >= name.size() || !std::isdigit(name[at + 5]))
            continue;
        ++panels;
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(t);
        // Two rectangles are apart if one ends before the other begins on either axis. Touching
        // edges count as clear: a panel starting at x 150 passes beside an entry that covers 100
        // to 150.
        for (const engine::Rect& e : entries)
            EXPECT_TRUE(r.x + r.width <= e.x || e.x + e.width <= r.x || r.y + r.height <= e.y ||
                        e.y + e.height <= r.y)
                << name << " lies over an entry of the top bar";
    }
    // Guards against a change of names that would make the filter skip everything and leave the
    // test passing on no panels.
    EXPECT_GT(panels, 0);
}

// On the red blood cell bench, as the camera first shows it, each name stands clear of the things it
// does not name (the lancet's over the hand read as the hand's), at both sizes.
TEST_F(Variety, TheRedBloodCellBenchsNamesStandClearOfWhatTheyDoNotName) {
    Open("Shape");
    Choose("Spherical Red Blood Cell", 2.0f);
    const std::string set = "ShapeBench/ShapeBloodSet/";
    // Pairs each label with the thing it names, so that the pair can be left out of the
    // comparison: a label may lie over its own object but not over the other two.
    const struct {
        const char* name;
        const char* names;
    } kNames[] = {{"ShapeLancet/ShapeLancetLabel", "ShapeLancet"},
                  {"ShapeBloodSlide/ShapeBloodSlideName", "ShapeBloodSlide"}};
    const char* const kThings[] = {"ShapeHand", "ShapeLancet", "ShapeBloodSlide"};
    // The first function does the checks and the second lets the world run briefly, so that the
    // picture follows a change of window size before it is measured.
    on_screen::AtBothSizes(
        [&] {
            for (const auto& n : kNames) {
                SCOPED_TRACE(n.name);
                GameObject* label = Obj(set + n.name);
                // Inside a lambda a failed ASSERT leaves the lambda, not the test: the remaining
                // names of this pass are skipped, while the test itself goes on.
                ASSERT_TRUE(label) << "the name is not shown";
                const engine::Rect word = on_screen::WordOnScreen(*label->GetComponent<engine::TextMesh>()).box;
                for (const char* thing : kThings) {
                    if (std::string(thing) == n.names) continue;
                    // Each renderer is measured separately rather than as one box round the whole
                    // thing, so a label may stand in a gap between the parts of a shape.
                    for (const engine::Renderer* shape : Obj(set + thing)->GetComponentsInChildren<engine::Renderer>())
                        EXPECT_FALSE(word.Overlaps(on_screen::DrawnShape(*shape))) << "over " << thing;
                }
            }
        },
        [&] { world.RunFor(0.1f); });
}

TEST_F(Variety, TheFingerPrickFliesToTheDropOfBloodAndBack) {
    Open("Shape");
    Choose("Spherical Red Blood Cell");
    // 2.2 s is enough to reach the drop but short of the return, which is checked after another
    // 6.5 s. The wait has to stay between the two.
    Press("ShapeBench/ShapeBloodSet/ShapeLancet", 2.2f);
    EXPECT_LT(Distance(Camera(), "ShapeBloodDropLocation"), 0.02f) << "at the drop";
    EXPECT_TRUE(Shown("ShapeBench/ShapeBloodSet/ShapeBloodDrop"));
    {
        // The drop comes out of the pricked finger: it sits on the hand, which lies on the bench.
        const engine::Bounds hand =
            Any("ShapeBench/ShapeBloodSet/ShapeHand")->GetComponent<engine::Renderer>()->bounds();
        const engine::Bounds drop = Any("ShapeBench/ShapeBloodSet/ShapeBloodDrop/ShapeBloodDropBead")
                                        ->GetComponent<engine::Renderer>()
                                        ->bounds();
        const engine::Bounds bench = Any("Table")->GetComponent<engine::Renderer>()->bounds();
        // The lowest point of the hand is compared with the top of the table, so a hand that
        // floats and a hand that sinks both fail beyond a hundredth of a unit.
        EXPECT_NEAR(hand.min().y, bench.max().y, 0.01f) << "the hand lies on the bench";
        EXPECT_TRUE(hand.min().x < drop.center.x && drop.center.x < hand.max().x &&
                    hand.min().z < drop.center.z && drop.center.z < hand.max().z)
            << "the drop is not over the hand";
        // The drop's lowest point must lie within the hand's height. For a hand from 0 to 0.10, a
        // drop starting at 0.08 passes and one starting at 0.12 fails as hanging above it.
        EXPECT_TRUE(hand.min().y < drop.min().y && drop.min().y < hand.max().y)
            << "the drop hangs in the air";
    }
    world.RunFor(6.5f);
    EXPECT_LT(Distance(Camera(), "ShapeCamInitLocation"), 0.02f) << "back at the bench";
    // The camera's return comes before the end of the step: the drop is taken away and the smear
    // shown a little later, so these checks need this extra wait.
    world.RunFor(1.2f);
    EXPECT_FALSE(Shown("ShapeBench/ShapeBloodSet/ShapeBloodDrop"));
    EXPECT_TRUE(Any("ShapeBench/ShapeBloodSet/ShapeBloodSlide")) << "";
    EXPECT_TRUE(Shown("ShapeBench/ShapeBloodSet/ShapeBloodSlide/ShapeBloodSlideSmear"))
        << "the next step shows the blood on the slide";
    Press("ShapeBench/ShapeBloodSet/ShapeBloodSlide");
    ASSERT_TRUE(Shown("Canvas/MicroscopeViewButton"));
    LookThrough();
    EXPECT_EQ(Title(), "Red blood cells");
    Press("ShapeBloodCells", 0.6f);
    EXPECT_TRUE(Shown("ShapeRedBloodCell"));
    EXPECT_EQ(Title(), "A red blood cell");
}

TEST_F(Variety, TheNerveCellsStepsTakeAnyClickAndTheBoyLoopsOnceWhileTheViewIsOpen) {
    Open("Shape");
    Choose("Long Branched Nerve Cell");
    auto* topic = CellStructure::ShapeTopic::instance.get();
    // The nerve cell has its own place in the topic's sequence, step 7, and does not start from
    // zero. A step added to the shape examples before it would change this number.
    EXPECT_EQ(topic->sequenceNo, 7);
    // A name that matches no part is accepted here, which proves that the step does not compare
    // names at all.
    EXPECT_TRUE(topic->isCurrentObjectSelected("Anything"));
    Press("ShapeBench/ShapeNerveSet/ShapeNerveSlide");
    LookThrough();
    EXPECT_EQ(Title(), "Nerve cells");
    Click("Canvas/FullBackButton", 3.5f);
    // The view is opened a second time on purpose: a loop left over from the first visit would now
    // run beside the new one and make the boy flicker.
    LookThrough();
    // One loop: the boy is shown for 2 s, then hidden for 2 s, not flickering between two loops.
    int changes = 0;
    // Starts from whatever state the boy is in, since the flight's wait may end in either half of
    // his loop.
    bool was = Shown("ShapeBoy");
    // 40 steps of 0.1 s make 4 s, one whole loop of 2 s shown and 2 s hidden. A single loop can
    // change state at most twice in that time, wherever the count begins; a second loop out of
    // step would add changes.
    for (int i = 0; i < 40; ++i) {
        world.RunFor(0.1f);
        if (Shown("ShapeBoy") != was) ++changes, was = !was;
    }
    EXPECT_LE(changes, 2);
    Click("Canvas/FullBackButton", 3.5f);
    // Longer than one 2 s half of the loop, so a timer still pending when the view closed would
    // have fired before the boy is looked for.
    world.RunFor(2.5f);
    EXPECT_FALSE(Shown("ShapeBoy")) << "leaving the view stops the boy";
}

// --- by size -----------------------------------------------------------------------------------

TEST_F(Variety, TheFirstEggFliesInTheNextShowsAtOnceAndResetBringsTheLabBack) {
    Open("Size");
    // Looks in on the flight: after 0.5 s the title is still the topic's, and after 1.3 s more,
    // 1.8 s in all, the camera has arrived and the egg's name stands there.
    Choose("Hen Egg", 0.5f);
    EXPECT_EQ(Title(), "Size") << "the example comes when the camera arrives";
    world.RunFor(1.3f);
    EXPECT_EQ(Title(), "Hen Egg");
    EXPECT_LT(Distance(Camera(), "SizeHeneggZoomView"), 0.02f);
    EXPECT_FALSE(Shown("Canvas/TopBar")) << "the model view keeps the topic bar away";
    // A wait of 0.1 s leaves no room for a flight, so the second egg proves that examples change
    // in place once the model view is open.
    Choose("Ostrich Egg", 0.1f);
    EXPECT_EQ(Title(), "Ostrich Egg") << "in the model view an example shows at once";
    EXPECT_TRUE(CellStructure::SizeTopic::instance->isModelView);
    Click("Canvas/ResetButton", 3.5f);
    // The flag must fall with the reset; left set, the next example would be shown at once from
    // the bench, without the camera flying in.
    EXPECT_FALSE(CellStructure::SizeTopic::instance->isModelView);
    EXPECT_TRUE(Shown("Canvas/TopBar"));
    EXPECT_LT(Distance(Camera(), "CamFrontPos"), 0.05f);
}

// Full back from the variety topics' own views, as the student sees it: the view stays until the
// cover is dark, the screen is black for a moment only, and the camera is seen flying back.
TEST_F(Variety, FullBackFromEachVarietyViewIsWatchedAndTheViewGoesOnlyUnderTheCover) {
    struct Case {
        const char* topic;
        const char* view;   // what the view shows ("" none to watch)
        const char* bench;  // a part of the bench the flight keeps in sight ("" none to watch)
        const char* benchTitle;
    } cases[] = {
        {"Number", "NumberAmoebaField", "", "Unicellular Organisms"},
        {"Size", "", "SizeBench/SizeMicroscopeClick", "Bacterial Cell"},
    };
    // Both cases run in one world, so the second topic is opened from the state the first full
    // back left. That also checks that the top bar can be used again after the return.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        Open(c.topic);
        if (std::string(c.topic) == "Number") {
            Choose("Unicellular Organisms");
            Press("NumberBench/NumberUnicellularSet/NumberBeaker1");
            Press("NumberBench/NumberUnicellularSet/NumberDropSlide");
        } else {
            Choose("Bacterial Cell", 2);
            Press("SizeBench/SizeMicroscopeClick", 1.5f);
        }
        LookThrough();
        // Tests the first character, so "" means nothing to watch. The object is looked up while
        // the view is open, because it has to be found before the flight hides it.
        engine::GameObject* view = *c.view ? Obj(c.view) : nullptr;
        if (*c.view) {
            ASSERT_NE(view, nullptr) << "the microscope view is open";
        }
        ASSERT_TRUE(Shown("Canvas/FullBackButton"));
        // Clicks through the testkit and not through the fixture's Click, which lets time run
        // after the click; the watch has to see the flight from its first moment.
        engine::testkit::Click(world, "Canvas/FullBackButton");
        browser_test::FlightSeen seen =
            browser_test::WatchFlight(world, CellStructure::CellStructureUIStateBridge::instance->splashImg.get(),
                                      Camera(), 3, view, *c.bench ? Obj(c.bench)->transform() : nullptr);
        EXPECT_LE(seen.black, 0.25f) << "seconds of black screen";
        EXPECT_GE(seen.moving, 0.6f) << "seconds the flight back is seen";
        // A negative value means that no view was seen going, as in the Size case, which passes
        // none to watch. Otherwise the cover had to be at least nine tenths dark when the view
        // went.
        if (seen.coverWhenViewWent >= 0) {
            EXPECT_GE(seen.coverWhenViewWent, 0.9f) << "the view went before the cover";
        }
        // Measured against the flight's own length, so one limit fits both benches: on a path of 5
        // units a visible step must stay under 1. A camera that never moved fails too, as 0 is not
        // less than 0.
        EXPECT_LT(seen.largestSeenStep, 0.2f * seen.path) << "the camera jumped where the student saw it";
        EXPECT_LE(seen.benchOutOfSight, 0.1f) << "seconds the flight shows nothing of the bench";
        EXPECT_EQ(Title(), c.benchTitle);
    }
}

TEST_F(Variety, TheMicroscopeOpensTheBacteriasView) {
    Open("Size");
    Choose("Bacterial Cell", 2);
    Press("SizeBench/SizeMicroscopeClick", 1.5f);
    EXPECT_LT(Distance(Camera(), "SizeBacteriaCellCameraView"), 0.05f);
    ASSERT_TRUE(Shown("Canvas/MicroscopeViewButton"));
    // This view is a second pose near the first, not a flight from the bench, so 1.5 s is enough.
    // The two distance checks show that the camera went from the cell's pose to the tissue's.
    Click("Canvas/MicroscopeViewButton", 1.5f);
    EXPECT_EQ(Title(), "Bacteria under the microscope");
    EXPECT_LT(Distance(Camera(), "SizeCellTissueView"), 0.05f);
    Click("Canvas/FullBackButton", 2);
    EXPECT_EQ(Title(), "Bacterial Cell");
}

// --- the flights --------------------------------------------------------------------------------

struct Flight {
    const char* topic;
    const char* example;
    // An empty list also changes the way the flight is started: the click on the example is then
    // the one being watched, and no microscope button is expected.
    std::vector<std::string> parts;  // pressed up to the microscope view's offer (none: the example flies)
    const char* arrivedTitle;
};

class Flights : public Variety, public ::testing::WithParamInterface<Flight> {};

// The student watches the camera fly to the view; the cover only dips as it arrives, hiding the cut.
TEST_P(Flights, TheStudentWatchesTheCameraFlyAndTheScreenOnlyDipsAsItArrives) {
    const Flight& f = GetParam();
    Open(f.topic);
    if (f.parts.empty()) {
        // Choose would let the default 1.2 s pass and the watch would miss much of the flight, so
        // the example is clicked directly here.
        engine::testkit::Click(world, std::string("Canvas/ExampleBar/") + f.example);
    } else {
        Choose(f.example);
        for (const auto& part : f.parts) Press(part);
        ASSERT_TRUE(Shown("Canvas/MicroscopeViewButton"));
        engine::testkit::Click(world, "Canvas/MicroscopeViewButton");
    }
    browser_test::FlightSeen seen = Watch(3);
    EXPECT_LE(seen.black, 0.25f) << "seconds of black screen";
    // The time in motion is checked beside the black time, because a camera that cut straight to
    // the view would keep the screen bright and still show the student no flight.
    EXPECT_GE(seen.moving, 1.0f) << "seconds the flight is seen";
    EXPECT_EQ(Title(), f.arrivedTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Benches, Flights,
    ::testing::Values(Flight{"Number",
                             "Unicellular Organisms",
                             {"NumberBench/NumberUnicellularSet/NumberBeaker1",
                              "NumberBench/NumberUnicellularSet/NumberDropSlide"},
                             "Structure of Amoeba"},
                      Flight{"Shape", "Long Branched Nerve Cell", {"ShapeBench/ShapeNerveSet/ShapeNerveSlide"},
                             "Nerve cells"},
                      Flight{"Size", "Hen Egg", {}, "Hen Egg"}));

// --- the guided tour ---------------------------------------------------------------------------

// The tour on a scene that holds one part of the chapter (its first hint names that part's topic),
// its camera lesson done by its buttons.
class VarietyTour : public Variety {
  protected:
    void StartTour(CellStructure::SimulationCount part) {
        // The part is set before the camera lesson runs, because the hint that follows the lesson
        // depends on it.
        CellStructure::SplitManager::instance->Simulation = part;
        TourCameraLesson();
    }
    // The panels and hints on the screen.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (engine::Transform* c : Obj("Canvas")->transform()->children()) {
            const std::string& n = c->gameObject()->name;
            // Takes direct children that are switched on and look like a tour element by name,
            // leaving out the three panels that belong to the browser itself. A new hint named in
            // another way must be added here, or the walk will not see it.
            if (c->gameObject()->activeSelf() && n != "TitlePanel" && n != "VideoPanel" && n != "InfoPanel" &&
                (n.find("Panel") != std::string::npos || n.rfind("select", 0) == 0 || n == "clickBacteriaI"))
                out.push_back(n);
        }
        return out;
    }
    struct Step {
        const char* what;  // "press PATH" (a part) or "click PATH" (a screen element)
        float wait;
        const char* shown;  // the one panel or hint shown afterwards
    };
    // Each step acts, waits and then compares the whole list with one name, so an old panel left
    // standing beside the new one fails as surely as a missing one.
    void Walk(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            std::string what = s.what;
            // Both prefixes are six characters long with their space, so substr(6) leaves the bare
            // path. A step with neither prefix does nothing and merely checks the panel.
            if (what.rfind("press ", 0) == 0) Press(what.substr(6), s.wait);
            if (what.rfind("click ", 0) == 0) Click(what.substr(6), s.wait);
            EXPECT_EQ(Shown(), std::vector<std::string>{s.shown}) << "after '" << what << "'";
        }
    }
};

TEST_F(VarietyTour, TheNumberTopicsPanelsLeadThroughOneCellThenMany) {
    StartTour(CellStructure::SimulationCount::Number);
    EXPECT_EQ(Shown(), std::vector<std::string>{"selectNumberI"});
    // The table's order is the tour's order, and two rows repeat the name before them: the first
    // hint stays while the menu opens, and NumberPanel6 stays through full back until its own Next
    // is clicked. In the second half full back itself moves from NumberPanel12 to 13.
    Walk({{"click Canvas/selectNumberI/nextVarietyCellSelect", 1.2f, "selectNumberI"},
          {"click Canvas/TopBar/Variety In Cell/Holder/Number/Number", 1.2f, "selectUniI"},
          {"click Canvas/selectUniI/nextUniSelect", 1.2f, "NumberPanel0"},
          {"press NumberBench/NumberUnicellularSet/NumberBeaker2", 2.0f, "NumberPanel1"},
          {"press NumberBench/NumberUnicellularSet/NumberDropSlide", 1.6f, "NumberPanel2"},
          {"click Canvas/MicroscopeViewButton", 3.5f, "NumberPanel3"},
          {"press NumberParameciumField", 0.6f, "NumberPanel4"},
          {"click Canvas/TagButton", 0.3f, "NumberPanel5"},
          {"click Canvas/OneBackButton", 0.6f, "NumberPanel6"},
          {"click Canvas/FullBackButton", 3.5f, "NumberPanel6"},
          {"click Canvas/NumberPanel6/NumberPanel6Next", 0.3f, "selectMultiI"},
          {"click Canvas/selectMultiI/nextMultiSelect", 1.2f, "NumberPanel7"},
          {"press NumberBench/NumberMulticellularSet/NumberSlide1", 1.6f, "NumberPanel8"},
          {"click Canvas/MicroscopeViewButton", 3.5f, "NumberPanel9"},
          {"press NumberOnionTissue", 0.6f, "NumberPanel10"},
          {"click Canvas/TagButton", 0.3f, "NumberPanel11"},
          {"click Canvas/OneBackButton", 0.6f, "NumberPanel12"},
          {"click Canvas/FullBackButton", 3.5f, "NumberPanel13"},
          {"click Canvas/NumberPanel13/NumberPanel13Next", 0.3f, "selectShapeI"}});
}

TEST_F(VarietyTour, TheViewControlsAreFreedOnlyWhenTheirPanelAsksForThem) {
    StartTour(CellStructure::SimulationCount::Number);
    Click("Canvas/selectNumberI/nextVarietyCellSelect");
    Click(kVariety + "Holder/Number/Number");
    Click("Canvas/selectUniI/nextUniSelect");
    Press("NumberBench/NumberUnicellularSet/NumberBeaker1");
    Press("NumberBench/NumberUnicellularSet/NumberDropSlide");
    Click("Canvas/MicroscopeViewButton", 3.5f);
    // Reads the button's interactable flag, because the buttons can be on the screen and still
    // refuse a click during the tour.
    auto free = [](const char* b) {
        return Obj(std::string("Canvas/") + b)->GetComponent<engine::Button>()->interactable;
    };
    EXPECT_FALSE(free("FullBackButton"));
    Press("NumberAmoebaField", 0.6f);
    EXPECT_TRUE(free("TagButton")) << "the panel asks for the labels";
    EXPECT_FALSE(free("OneBackButton"));
    // The controls are freed in turn: labels, then one back, then full back. Using the labels
    // locks their button again, so the student cannot toggle them while the panel asks for
    // something else.
    Click("Canvas/TagButton", 0.3f);
    EXPECT_TRUE(free("OneBackButton")) << "the panel asks for one back";
    EXPECT_FALSE(free("TagButton"));
    EXPECT_FALSE(free("FullBackButton"));
    Click("Canvas/OneBackButton", 0.6f);
    EXPECT_TRUE(free("FullBackButton"));
}

TEST_F(VarietyTour, TheSizeExamplesStepTheSizePanelsByTheirNextButtons) {
    StartTour(CellStructure::SimulationCount::Size);
    Click(kVariety + "Variety In Cell");
    // The press on the microscope leaves SizePanel0 standing; the panels move by their Next
    // buttons. Those buttons also change the example, which is why the title reads "Ostrich Egg"
    // after two of them without a click in the example bar.
    Walk({{"click Canvas/selectSizeI/nextSizeSelect", 1.2f, "clickBacteriaI"},
          {"click Canvas/clickBacteriaI/nextSizeBacteriaSelect", 3.0f, "SizePanel0"},
          {"press SizeBench/SizeMicroscopeClick", 1.5f, "SizePanel0"},
          {"click Canvas/SizePanel0/SizePanel0Next", 0.5f, "SizePanel1"},
          {"click Canvas/SizePanel1/SizePanel1Next", 0.5f, "SizePanel2"}});
    EXPECT_EQ(Title(), "Ostrich Egg");
}

}  // namespace
