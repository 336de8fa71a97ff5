// The bacteria and virus browser, headless from its own scene: the topic bar's buttons (built once,
// parked and brought back, one red mark), the six microscope benches step by step, the idle hint,
// the microscope view and its controls, the splash, the waste-sorting scenario, the guided tour's
// panels in order, and the faults the scene's data or a restless student could cause.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ray.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/mo1/BConceptTopic.h"
#include "experiments/biology/mo1/BHarmfulTopic.h"
#include "experiments/biology/mo1/BUsefulTopic.h"
#include "experiments/biology/mo1/InstructionDataScript.h"
#include "experiments/biology/mo1/MO1Chapter.h"
#include "experiments/biology/mo1/MO1UIStateBridge.h"
#include "experiments/biology/mo1/SplitManager.h"
#include "experiments/biology/mo1/UIScenario.h"
#include "experiments/biology/mo1/VConceptTopic.h"
#include "experiments/biology/mo1/VHarmfulTopic.h"
#include "experiments/biology/mo1/VUsefulTopic.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/Wanderer.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/kit/BrowserFlightWatch.h"
#include "tests/experiments/kit/BrowserViewCaption.h"
#include "tests/experiments/kit/BrowserZoomCaption.h"

namespace {

using engine::GameObject;
using engine::testkit::Obj;

// The tests run on the chapter's real scene data, found under a content folder that the build
// passes in as a macro. The object paths used below are names in that scene, so renaming an object
// there means changing them here as well.
const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/biology/mo1/scenes/MO1.json";

// Each test gets a world of its own with the scene freshly loaded. The helpers pair an action with
// the simulated time it needs to settle, so a test reads as a list of what the student does.
class Browser : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    // The time scale is a static that outlives a world, so it is put back to 1 before loading. A
    // failed load ends the set-up at the assertion with the loader's message. The 0.3 s at the end
    // gives the scene some frames before the first click.
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.RunFor(0.3f);
    }
    // For controls on the canvas. The wait of 1.2 s is part of the timing that some tests count
    // on; a test that must look sooner calls engine::testkit::Click and runs the world itself.
    void Click(const std::string& path) {
        engine::testkit::Click(world, path);
        world.RunFor(1.2f);
    }
    // For things standing on a bench or in the microscope view. The default wait lets a step's
    // animation end, because the next step is accepted only after it; a short wait such as 0.4 s
    // catches the object in flight instead.
    void Press(const std::string& path, float wait = 1.6f) {
        engine::testkit::PressPart(world, path);
        world.RunFor(wait);
    }
    MO1::MO1UIStateBridge* Bridge() { return MO1::MO1UIStateBridge::instance.get(); }
    // Gives null when the path finds no object on show or the object has no Button. Callers read
    // the result at once, so the branch has to be open before one of its topics is asked for.
    engine::Button* TopButton(const std::string& path) {
        GameObject* go = Obj("Canvas/TopBar/" + path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    // The buttons of the bars that are marked red.
    std::vector<std::string> Marked() {
        // The top bar is read before the example bar, so an expected list names the branch or
        // topic first and the example second, as in {"Bacteria", "Bacilli"}. Each button needs an
        // Image on its own object, since the mark is that image's colour.
        std::vector<std::string> out;
        for (const char* bar : {"Canvas/TopBar", "Canvas/ExampleBar"})
            for (auto* b : Obj(bar)->GetComponentsInChildren<engine::Button>())
                if (b->gameObject()->GetComponent<engine::Image>()->color == kit::TopicBrowser::kMarked)
                    out.push_back(b->gameObject()->name);
        return out;
    }
    // A topic's title carries a space at each end, which is why comparisons are made with "
    // Concept " and not with "Concept".
    std::string Title() { return engine::testkit::TextOf("Canvas/TitlePanel/ScreenTitle"); }
    // The topic's button is reachable only once its branch has been clicked, so the order of the
    // two clicks matters. Each button sits in an object of the same name, hence the doubled name
    // in the paths. The second click's wait means that 1.2 s have already passed in the topic when
    // this returns.
    void OpenTopic(const char* branch, const char* topic) {
        Click(std::string("Canvas/TopBar/") + branch + "/" + branch);
        Click(std::string("Canvas/TopBar/") + branch + "/Holder/" + topic + "/" + topic);
    }
    // Bench steps up to the offer of the microscope view, then into the view.
    void LookThrough(const std::string& bench, const std::vector<std::string>& parts) {
        // Each press waits for its step to finish, so the parts must be listed in the order the
        // bench accepts them. The 3.5 s after the button covers the camera's whole flight and the
        // change to the view.
        for (const auto& p : parts) Press(bench + "/" + p);
        engine::testkit::Click(world, "Canvas/MicroscopeViewButton");
        world.RunFor(3.5f);
    }
};

// --- the topic bar --------------------------------------------------------------------------------

// The microscope, the slide and the samples of a bench (`prefix` + "Microscope" ...) drawn in the
// middle of the view, clear of its edges.
void ExpectTheBenchsThingsInView(const std::string& prefix) {
    // The margins are a tenth of the window on each side: in a window 1000 px wide a thing has to
    // lie between 100 and 900. A failed assertion leaves only this function, and the calling test
    // goes on.
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    for (const char* thing : {"Microscope", "Slide", "Samples"}) {
        SCOPED_TRACE(prefix + thing);
        GameObject* go = Obj(prefix + thing);
        ASSERT_NE(go, nullptr) << "not on the bench";
        const engine::Rect drawn = on_screen::Drawn(go);
        // A width of zero means that nothing of the object is drawn in the window, in which case
        // the comparisons below would say nothing about its place.
        ASSERT_GT(drawn.width, 0);
        EXPECT_GT(drawn.x, screen.width * 0.1f);
        EXPECT_LT(drawn.x + drawn.width, screen.width * 0.9f);
        EXPECT_GT(drawn.y, screen.height * 0.1f);
        EXPECT_LT(drawn.y + drawn.height, screen.height * 0.9f) << "in the view, clear of its edges";
    }
}

// A branch chosen, before any of its topics: the bench keeps its microscope and samples under the
// branch's poster, which says where to choose next; the first topic takes them down for its own.
TEST_F(Browser, ABranchKeepsTheBenchsThingsUnderItsPosterUntilATopicOpens) {
    const std::vector<std::pair<std::string, std::string>> branches = {{"Bacteria", "BacteriaPoster"},
                                                                       {"Virus", "VirusPoster"}};
    for (const auto& [branch, poster] : branches) {
        SCOPED_TRACE(branch);
        Click("Canvas/TopBar/" + branch + "/" + branch);
        // The poster's children repeat its name, so the prefix "BacteriaPoster/BacteriaPoster"
        // leads to "BacteriaPoster/BacteriaPosterMicroscope" and its neighbours.
        ExpectTheBenchsThingsInView(poster + "/" + poster);
        EXPECT_NE(engine::testkit::TextOf(poster + "/" + poster + "Words").find("at the top left"),
                  std::string::npos);
        Click("Canvas/TopBar/" + branch + "/Holder/Concept/Concept");
        EXPECT_FALSE(Obj(poster)) << "the topic's bench in its place";
        // Back to the chapter, so that the second branch is opened from the same state as the
        // first and not from a topic of the other branch.
        Bridge()->ResetForInfoScreen(Obj("Chapter")->GetComponent<MO1::MO1Chapter>());
        world.RunFor(0.5f);
    }
}

// The lab opens on its bench's things (the microscope, a slide, the samples) in the middle of the
// view, not on a bare table top; they leave with the chapter for a branch's own and come back with it.
TEST_F(Browser, TheLabOpensOnTheBenchsThingsWhichLeaveWithTheChapter) {
    // The bench is looked up before any click, because what is tested first is the state the scene
    // opens in.
    GameObject* bench = Obj("ChapterBench");
    ASSERT_NE(bench, nullptr) << "the chapter's bench shows as the lab opens";
    ExpectTheBenchsThingsInView("ChapterBench/Chapter");
    Click("Canvas/TopBar/Bacteria/Bacteria");
    EXPECT_FALSE(Obj("ChapterBench")) << "a branch shows its own poster on the bench";
    Click("Canvas/TopBar/Bacteria/Holder/Concept/Concept");
    EXPECT_FALSE(Obj("ChapterBench"));
    EXPECT_TRUE(Obj("BConceptBench"));
    // The reset is asked of the bridge directly, with the chapter as the screen to return to. Both
    // halves are then checked: the chapter's bench is back and the topic's bench is gone.
    Bridge()->ResetForInfoScreen(Obj("Chapter")->GetComponent<MO1::MO1Chapter>());
    world.RunFor(0.5f);
    EXPECT_TRUE(Obj("ChapterBench"));
    EXPECT_FALSE(Obj("BConceptBench"));
}

TEST_F(Browser, ATopicsButtonsAreBuiltOnceAndComeBackWhenItIsEnteredAgain) {
    OpenTopic("Bacteria", "Concept");
    // The pointer is kept to compare identity later. A parked button is out of reach of Obj, which
    // gives null for it, yet the object lives on and the same address must come back when the
    // branch is entered again.
    GameObject* conceptButton = Obj("Canvas/TopBar/Bacteria/Holder/Concept");
    ASSERT_NE(conceptButton, nullptr);
    Click("Canvas/TopBar/Virus/Virus");
    EXPECT_EQ(Obj("Canvas/TopBar/Bacteria/Holder/Concept"), nullptr)
        << "the other branch's buttons are parked";
    ASSERT_NE(Obj("Canvas/TopBar/Virus/Holder/Harmful"), nullptr);
    Click("Canvas/TopBar/Bacteria/Bacteria");
    EXPECT_EQ(Obj("Canvas/TopBar/Bacteria/Holder/Concept"), conceptButton)
        << "the same button, not a new copy";
    // Concept, Useful and Harmful make three. A second set built on the way back in would give six
    // children even if the path still led to the first button.
    EXPECT_EQ(Obj("Canvas/TopBar/Bacteria/Holder")->transform()->childCount(), 3);
}

// The whole list of marked buttons is compared each time, so a mark left behind on an earlier
// button fails the test just as a wrong new one does.
TEST_F(Browser, OnlyThePressedButtonIsMarked) {
    Click("Canvas/TopBar/Bacteria/Bacteria");
    EXPECT_EQ(Marked(), std::vector<std::string>{"Bacteria"});
    Click("Canvas/ExampleBar/Bacilli");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"Bacteria", "Bacilli"}))
        << "an example keeps its topic's mark";
    Click("Canvas/TopBar/Bacteria/Holder/Useful/Useful");
    // Choosing a topic takes the mark from the branch and from the example alike, leaving one red
    // button over both bars.
    EXPECT_EQ(Marked(), std::vector<std::string>{"Useful"});
    // A leaf below the first level leaves its siblings on show; only the mark moves.
    Click("Canvas/TopBar/Bacteria/Holder/Harmful/Harmful");
    EXPECT_EQ(Marked(), std::vector<std::string>{"Harmful"});
    EXPECT_NE(Obj("Canvas/TopBar/Bacteria/Holder/Concept"), nullptr);
}

// Only one cell view may be open at a time. It is closed by another example and also by a change
// of branch, and the two ways are checked separately.
TEST_F(Browser, AnExampleOpensItsCellViewAndTheNextOneClosesIt) {
    Click("Canvas/TopBar/Bacteria/Bacteria");
    Click("Canvas/ExampleBar/Cocci");
    EXPECT_TRUE(Obj("CocciCellView"));
    Click("Canvas/ExampleBar/Spirilla");
    EXPECT_FALSE(Obj("CocciCellView"));
    EXPECT_TRUE(Obj("SpirillaCellView"));
    Click("Canvas/TopBar/Virus/Virus");
    EXPECT_FALSE(Obj("SpirillaCellView")) << "leaving the branch closes its example";
}

// A cell-shape example keeps its cell in the window: the bench's view buttons, each of which flew the
// camera back to the bench, stand aside while it is open; a drag turns round the cell and leaves it in
// sight; the buttons are back with the bench.
TEST_F(Browser, AnExamplesCellStaysInSightWhileItIsOpen) {
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    // These four are looked up by path twice: they have to be out of reach while an example is
    // open, and all back once the branch is changed.
    const char* const kViews[] = {"LeftViewButton", "FrontViewButton", "RightViewButton", "TopViewButton"};
    Click("Canvas/TopBar/Bacteria/Bacteria");
    for (const char* example : {"Cocci", "Bacilli", "Spirilla"}) {
        SCOPED_TRACE(example);
        Click(std::string("Canvas/ExampleBar/") + example);
        world.RunFor(1.0f);
        const std::string cell = std::string(example) + "CellView";
        ASSERT_TRUE(Obj(cell));
        for (const char* view : kViews)
            EXPECT_FALSE(Obj(std::string("Canvas/CamViewButtons/") + view)) << view << " would leave the cell";
        // The drag is queued as input over eight frames and does nothing until the world steps.
        // The loop below runs until the queue is empty, and the half second after it lets the
        // camera come to rest before the cell is measured.
        engine::HeadlessInput::Drag({500, 400}, {700, 380}, 8);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.RunFor(0.5f);
        const engine::Rect drawn = on_screen::Drawn(Obj(cell));
        ASSERT_GT(drawn.width, 0) << "the cell out of the window";
        // Only the centre of the drawn cell has to lie in the window. A cell that is large on the
        // screen may reach past an edge and still count as in sight.
        const float cx = drawn.x + drawn.width / 2, cy = drawn.y + drawn.height / 2;
        EXPECT_TRUE(cx > 0 && cx < screen.width && cy > 0 && cy < screen.height) << "the cell out of sight";
    }
    Click("Canvas/TopBar/Virus/Virus");
    for (const char* view : kViews)
        EXPECT_TRUE(Obj(std::string("Canvas/CamViewButtons/") + view)) << view << " back with the bench";
}

// --- the benches ----------------------------------------------------------------------------------

struct Bench {
    const char* branch;
    const char* topic;
    const char* bench;
    std::vector<std::string> parts;  // up to the microscope view's offer
    // The group of cells that first shows in the view; pressing it opens a single cell.
    const char* group;
    const char* title;  // of the microscope view
    const char* label;  // one of the cell's labels
};

// Joins the scene fixture to a parameter, so each row below runs as a test of its own with a
// freshly loaded scene.
class Benches : public Browser, public ::testing::WithParamInterface<Bench> {
  protected:
    // A label of the one cell on show names a part only if its line runs from the words to the cell:
    // the line's far end lies on one of the cell's drawn parts (its body, nucleoid, flagellum, tail).
    void ExpectEachLabelPointsAtItsCell() {
        GameObject* tags = nullptr;
        engine::World::Current().ForEachObject(
            [&](GameObject* go) {
                const std::string& n = go->name;
                // The group is found by the end of its name, as each cell names its own. The
                // length test asks for something before "Tags", and the active test passes over
                // the groups of cells that are not on show.
                if (go->activeInHierarchy() && n.size() > 4 && n.ends_with("Tags")) tags = go;
            },
            false);
        ASSERT_NE(tags, nullptr) << "no label group on show";
        engine::Transform* cell = tags->transform()->parent();
        std::vector<engine::Bounds> parts;
        // A walk down the cell's tree with a stack in place of recursion, gathering the bounds of
        // everything drawn. The label group is skipped with all its children; otherwise a line
        // would count as a part of the cell and its tip would lie on the line itself.
        std::vector<engine::Transform*> todo{cell};
        while (!todo.empty()) {
            engine::Transform* t = todo.back();
            todo.pop_back();
            if (t == tags->transform()) continue;
            if (auto* r = t->gameObject()->GetComponent<engine::Renderer>()) parts.push_back(r->bounds());
            for (int i = 0; i < t->childCount(); ++i) todo.push_back(t->GetChild(i));
        }
        int labels = 0;
        for (int i = 0; i < tags->transform()->childCount(); ++i) {
            engine::Transform* words = tags->transform()->GetChild(i);
            const std::string& n = words->gameObject()->name;
            const auto at = n.rfind("Tag");
            // Words and lines are children of the same group, and both names contain "Tag". A name
            // whose last "Tag" begins "TagLine" is a line and is passed over here, to be looked up
            // from its words instead.
            if (at == std::string::npos || n.compare(at, 7, "TagLine") == 0) continue;
            ++labels;
            // The line's name is the words' name with "Line" put in after the last "Tag": "XTag2"
            // leads to "XTagLine2". Searching from the end keeps the split right if the cell's own
            // name holds "Tag" too.
            GameObject* line = Obj(n.substr(0, at) + "TagLine" + n.substr(at + 3));
            ASSERT_NE(line, nullptr) << n << " has no line to its part";
            // In its own space the line runs from y = -1 to y = 1, so these two points are its
            // ends in the world whatever its length and tilt.
            const engine::Vector3 a = line->transform()->TransformPoint({0, 1, 0});
            const engine::Vector3 c = line->transform()->TransformPoint({0, -1, 0});
            const engine::Vector3 w = words->position();
            // Which end is the upper one depends on how the line was turned, so the tip is taken
            // to be the end farther from the words. Squared distances order the same way as
            // distances and spare the roots.
            const engine::Vector3 tip = (a - w).sqrMagnitude() > (c - w).sqrMagnitude() ? a : c;
            bool onCell = false;
            for (engine::Bounds p : parts) {
                // The loop works on a copy, so the growth by 0.05 on every side stays local. It
                // lets a line that stops just short of a part's box still count as touching it.
                p.extents = p.extents + engine::Vector3{0.05f, 0.05f, 0.05f};
                onCell = onCell || p.Contains(tip);
            }
            EXPECT_TRUE(onCell) << engine::testkit::TextOf(words->gameObject())
                                << "'s line ends off its cell";
        }
        // A group with no words would pass through the loop without a single check, so at least
        // one label is required.
        EXPECT_GT(labels, 0);
    }
};

// One full round trip: the bench, the view of the group, one cell with its labels, and back to the
// bench. The title is checked at each end because it shows which screen the browser believes it is
// on.
TEST_P(Benches, TheSampleChosenDecidesWhatTheMicroscopeShows) {
    const Bench& b = GetParam();
    OpenTopic(b.branch, b.topic);
    EXPECT_EQ(Title(), std::string(" ") + b.topic + " ");
    LookThrough(b.bench, b.parts);
    EXPECT_EQ(Title(), b.title);
    EXPECT_TRUE(Obj("BlackSphere"));
    EXPECT_FALSE(Obj("Canvas/TopBar")) << "the bench controls hide in the view";
    // Half a second is enough for the single cell to replace the group, since no camera flight is
    // involved.
    Press(b.group, 0.5f);
    EXPECT_TRUE(Obj("WhiteSphere"));
    engine::testkit::Click(world, "Canvas/TagButton");
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/TagButton/TagButtonText"), "");
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton/TagButtonText"), "Hide Labels");
    // The label is searched for by its text among the active objects, because the rows give the
    // words and not the name of the object that carries them.
    bool labelShown = false;
    world.RunFor(0.1f);
    engine::World::Current().ForEachObject(
        [&](GameObject* go) {
            if (go->activeInHierarchy() && engine::testkit::TextOf(go) == b.label) labelShown = true;
        },
        false);
    EXPECT_TRUE(labelShown) << b.label;
    ExpectEachLabelPointsAtItsCell();
    engine::testkit::Click(world, "Canvas/FullBackButton");
    world.RunFor(3);
    EXPECT_EQ(Title(), std::string(" ") + b.topic + " ");
    EXPECT_FALSE(Obj("BlackSphere"));
    EXPECT_TRUE(Obj("Canvas/TopBar"));
}

// The last argument names each test after its row, giving BacteriaConcept, VirusHarmful and so on.
// These names must be unique and made of letters, digits or underscores, so a second row for the
// same topic would need another naming rule. The harmful bacteria have a test of their own below,
// as their bench opens only after the waste is sorted.
INSTANTIATE_TEST_SUITE_P(MO1, Benches,
                         ::testing::Values(Bench{"Bacteria",
                                                 "Concept",
                                                 "BConceptBench",
                                                 {"BConceptApple", "BConceptSlide", "BConceptMicroscope"},
                                                 "GRod",
                                                 " Rod like ",
                                                 "Flagellum"},
                                           Bench{"Bacteria",
                                                 "Useful",
                                                 "BUsefulBench",
                                                 {"BUsefulStopWatch", "BUsefulBread", "BUsefulSlide",
                                                  "BUsefulMicroscope"},
                                                 "GBecteria",
                                                 " Lactobacillus ",
                                                 "Cytoplasm"},
                                           Bench{"Virus",
                                                 "Concept",
                                                 "VConceptBench",
                                                 {"VConceptSlide4", "VConceptMicroscope"},
                                                 "GEbola",
                                                 " Ebola ",
                                                 "Capsid"},
                                           Bench{"Virus",
                                                 "Useful",
                                                 "VUsefulBench",
                                                 {"VUsefulSlide", "VUsefulMicroscope"},
                                                 "GCowpox",
                                                 " Cowpox ",
                                                 "Envelope"},
                                           Bench{"Virus",
                                                 "Harmful",
                                                 "VHarmfulBench",
                                                 {"VHarmfulSlide4", "VHarmfulMicroscope"},
                                                 "GMosanic",
                                                 " Mosaic ",
                                                 "Genetic material"}),
                         [](const auto& info) { return std::string(info.param.branch) + info.param.topic; });

// In the microscope view the group says under it what a click does, in free mode too (only the
// name over a dark disc and "Full back" stood there, no sign that the cells open one of their kind);
// the words go with the group once one cell is open.
TEST_F(Browser, TheGroupInTheMicroscopeViewSaysAClickOpensOneCell) {
    const struct {
        const char *branch, *bench, *group;
        std::vector<std::string> parts;
    } views[] = {{"Bacteria", "BConceptBench", "GSpherical", {"BConceptMud", "BConceptSlide", "BConceptMicroscope"}},
                 {"Virus", "VConceptBench", "GHeptaticsC", {"VConceptSlide2", "VConceptMicroscope"}}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.group);
        OpenTopic(v.branch, "Concept");
        LookThrough(v.bench, v.parts);
        // The hint is a child of the group and repeats its name, as in
        // "GSpherical/GSphericalClickHint". Being its child, it leaves together with the group.
        const std::string hint = std::string(v.group) + "/" + v.group + "ClickHint";
        ASSERT_TRUE(engine::testkit::Shown(hint));
        EXPECT_EQ(engine::testkit::TextOf(hint), "Click the group of cells to look at one of them.");
        engine::Camera* cam = engine::Camera::main();
        // Both points are taken to screen space after the flight has ended, so they belong to the
        // camera's place in the microscope view. Heights count from the bottom of the window, so
        // the smaller y is the lower one.
        const engine::Vector3 at = cam->WorldToScreenPoint(Obj(hint)->transform()->position()),
                              group = cam->WorldToScreenPoint(Obj(v.group)->transform()->position());
        EXPECT_GT(at.x, 0.2f * engine::Screen::width());
        EXPECT_LT(at.x, 0.8f * engine::Screen::width());
        EXPECT_GT(at.y, 0.1f * engine::Screen::height()) << "above the window's foot";
        EXPECT_LT(at.y, group.y) << "under the group";
        Press(v.group, 0.5f);
        EXPECT_FALSE(engine::testkit::Shown(hint)) << "one cell open: the words go with the group";
        // The top bar is hidden in the microscope view, so the way back has to be complete before
        // the next round can open its topic.
        engine::testkit::Click(world, "Canvas/FullBackButton");
        world.RunFor(3.5f);
    }
}

// The hepatitis C particle's names each touch the part they name on the face the student sees: the
// line's far end lies on the part's surface and that surface turns to the camera there (the capsid's
// line ended on the particle's outline and the envelope's on a spike's edge, loose of both).
TEST_F(Browser, TheHepatitisCsNamesTouchThePartsTheyNameWhereTheStudentSeesThem) {
    OpenTopic("Virus", "Concept");
    LookThrough("VConceptBench", {"VConceptSlide2", "VConceptMicroscope"});
    ASSERT_EQ(Title(), " Hepatitis C ");
    Press("GHeptaticsC", 0.5f);
    engine::testkit::Click(world, "Canvas/TagButton");
    world.RunFor(0.1f);
    // The object names are spelled as the scene spells them; the tags, the lines and the parts of
    // this cell all begin with this string.
    const std::string cell = "VConceptsingleHeptaticsC";
    const struct {
        const char* name;
        const char* part;
    } names[] = {{"Capsid", "Body"}, {"Genetic material", "Nucleoid"}, {"Envelope", "Envelope"}};
    const engine::Vector3 eye = engine::Camera::main()->transform()->position();
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        GameObject* words = nullptr;
        for (int i = 0; i < 3 && !words; ++i) {
            // The three tags are numbered, and the one wanted is chosen by its text, so the test
            // does not depend on the order in which the names were made. The loop ends as soon as
            // one is found.
            GameObject* tag = engine::testkit::AnyNamed(cell + "Tag" + std::to_string(i));
            if (tag && engine::testkit::TextOf(tag) == n.name) words = tag;
        }
        ASSERT_NE(words, nullptr) << "no such name on show";
        const std::string& wn = words->name;
        // What follows the last "Tag" in the words' name is their number, and the line with the
        // same number belongs to them.
        GameObject* line = engine::testkit::AnyNamed(cell + "TagLine" + wn.substr(wn.rfind("Tag") + 3));
        ASSERT_NE(line, nullptr);
        const engine::Vector3 a = line->transform()->TransformPoint({0, 1, 0}),
                              c = line->transform()->TransformPoint({0, -1, 0}),
                              w = words->transform()->position();
        const engine::Vector3 tip = (a - w).sqrMagnitude() > (c - w).sqrMagnitude() ? a : c;
        GameObject* part = engine::testkit::AnyNamed(cell + n.part);
        ASSERT_NE(part, nullptr) << n.part;
        // The part is round: its surface is the ellipsoid its bounds hold.
        const engine::Bounds b = part->GetComponent<engine::Renderer>()->bounds();
        const engine::Vector3 d = tip - b.center, e = b.extents;
        // This is 0 at the centre and 1 on the surface. With half sizes (2, 1, 1), a tip 2 to the
        // side gives the root of 4/4, which is 1, while a tip 1 to the side gives 0.5. The
        // tolerance takes tips between 0.88 and 1.12.
        const float onSurface =
            std::sqrt(d.x * d.x / (e.x * e.x) + d.y * d.y / (e.y * e.y) + d.z * d.z / (e.z * e.z));
        EXPECT_NEAR(onSurface, 1.f, 0.12f) << "the line ends off the part's surface";
        // Dividing each part of the offset by the square of its half size gives the direction in
        // which the ellipsoid's surface faces at that point. The plain offset from the centre
        // would do so only for a sphere.
        const engine::Vector3 normal =
            engine::Vector3{d.x / (e.x * e.x), d.y / (e.y * e.y), d.z / (e.z * e.z)}.normalized();
        // The dot product of two unit vectors is the cosine of the angle between them. Above 0.1
        // the surface is turned less than about 84 degrees from the camera; 0 would be the very
        // outline and a negative value the far side.
        EXPECT_GT(engine::Vector3::Dot(normal, (eye - tip).normalized()), 0.1f)
            << "the line ends on the part's outline or behind it";
    }
}

// What a sample leaves on the glass slide rides on the slide onto the microscope's stage: nothing of
// it stays on the table where the slide lay.
// A sample on a topic's bench: the topic, its bench, the clicks before the sample's, the sample.
struct BenchSample {
    const char* topic;
    const char* bench;
    std::vector<std::string> before;
    const char* sample;
};

TEST_F(Browser, TheSampleLeftOnTheSlideGoesWithItOntoTheStage) {
    // The useful bacteria's bench begins with its clock, so the stop watch is pressed before a
    // sample there. The concept bench takes a sample as its first step and needs nothing before
    // it.
    const BenchSample cases[] = {{"Concept", "BConceptBench", {}, "BConceptMud"},
                                 {"Concept", "BConceptBench", {}, "BConceptDirtyWater"},
                                 {"Useful", "BUsefulBench", {"BUsefulStopWatch"}, "BUsefulCheese"}};
    for (const BenchSample& c : cases) {
        SCOPED_TRACE(c.sample);
        OpenTopic("Bacteria", c.topic);
        // Cutting the five letters of "Bench" leaves the prefix shared by the bench's objects:
        // "BConceptBench" becomes "BConcept", and the slide is "BConceptBench/BConceptSlide".
        const std::string bench = c.bench, slide = bench + "/" + bench.substr(0, bench.size() - 5) + "Slide";
        for (const auto& p : c.before) Press(bench + "/" + p, 2);
        // Taken before the sample is pressed, because this is the place on the table that is
        // searched again after the slide has gone.
        const engine::Vector3 rest = Obj(slide)->transform()->position();
        // Counts what is drawn with its centre within 0.03 of the slide's resting place to either
        // side and no more than 0.02 above it. The bench is read anew on every call, so things put
        // on the slide by the last step are counted too.
        auto leftOnTable = [&] {
            int n = 0;
            for (auto* r : Obj(bench)->GetComponentsInChildren<engine::Renderer>()) {
                const engine::Vector3 at = r->bounds().center;
                if (std::abs(at.x - rest.x) < 0.03f && std::abs(at.z - rest.z) < 0.03f &&
                    at.y < rest.y + 0.02f)
                    ++n;
            }
            return n;
        };
        Press(bench + "/" + c.sample);
        EXPECT_GT(leftOnTable(), 0) << "the slide with the sample on it";
        Press(slide);
        // The height is checked before the count, so that an empty place on the table is known to
        // come from the slide having moved to the stage.
        EXPECT_GT(Obj(slide)->transform()->position().y, rest.y + 0.1f) << "the slide is on the stage";
        EXPECT_EQ(leftOnTable(), 0) << "a part of the sample stayed on the table";
        // The reset clears the bench for the next case. Two of the cases share a topic, and the
        // second of them needs the first step open again.
        engine::testkit::Click(world, "Canvas/ResetButton");
        world.RunFor(1.5f);
    }
}

// A restless student presses Reset while a sample is lifted over the slide: the sample is back in
// its place on the bench, not left in the air beside the microscope until the scene is left.
TEST_F(Browser, AResetMidFlightPutsTheSampleBackInItsPlace) {
    // Each sample is tried by itself, with the clock run first where the bench asks for it,
    // because the samples are different objects with places of their own to go back to.
    const BenchSample cases[] = {{"Concept", "BConceptBench", {}, "BConceptApple"},
                                 {"Concept", "BConceptBench", {}, "BConceptMud"},
                                 {"Concept", "BConceptBench", {}, "BConceptDirtyWater"},
                                 {"Useful", "BUsefulBench", {"BUsefulStopWatch"}, "BUsefulCheese"}};
    for (const BenchSample& c : cases) {
        SCOPED_TRACE(c.sample);
        OpenTopic("Bacteria", c.topic);
        const std::string bench = c.bench, sample = bench + "/" + c.sample;
        for (const auto& p : c.before) Press(bench + "/" + p, 2);
        const engine::Vector3 rest = Obj(sample)->transform()->position();
        Press(sample, 0.4f);
        // Proves that the reset really falls in the middle of the flight. A sample still at rest
        // would be in its place afterwards whatever the reset did.
        ASSERT_GT(Obj(sample)->transform()->position().y, rest.y + 0.02f) << "the sample is on its way";
        engine::testkit::Click(world, "Canvas/ResetButton");
        world.RunFor(1.5f);
        const engine::Vector3 at = Obj(sample)->transform()->position();
        // All three axes are compared with the place noted before the flight, with a thousandth
        // allowed for rounding.
        EXPECT_NEAR(at.x, rest.x, 1e-3f);
        EXPECT_NEAR(at.y, rest.y, 1e-3f) << "the sample hangs in the air";
        EXPECT_NEAR(at.z, rest.z, 1e-3f);
        // and the bench starts again from its first step: the same sample is lifted again.
        for (const auto& p : c.before) Press(bench + "/" + p, 2);
        Press(sample, 0.4f);
        EXPECT_GT(Obj(sample)->transform()->position().y, rest.y + 0.02f);
        // The second lift is broken off in the same way, so the next case begins from a bench at
        // rest.
        engine::testkit::Click(world, "Canvas/ResetButton");
        world.RunFor(1.5f);
    }
}

// Each piece of waste shows in its own colour and, once tapped, lands in the next bin as itself (its
// colour and its name), not as a blank card; leaving the topic and coming back sorts afresh.
TEST_F(Browser, TheSortedWasteShowsInItsBinsAsItself) {
    // The slots fill in the order of tapping, so this list is also the expected content of the
    // bins from left to right.
    const char* pieces[] = {"Lemon", "Pizza", "Water", "Paper"};  // the order the student taps them in
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first visit" : "back again");
        OpenTopic("Bacteria", "Harmful");
        std::vector<engine::Color> looks;
        for (const char* n : pieces) {
            GameObject* piece = Obj(std::string("Canvas/WasteSorting/GarbagePanel/Garbage") + n);
            ASSERT_NE(piece, nullptr) << n;
            // The colours are copied while the pieces still lie in the panel; after the taps they
            // serve as the measure for the bins.
            looks.push_back(piece->GetComponent<engine::Image>()->color);
        }
        EXPECT_NE(looks[0], looks[1]) << "the pieces are told apart by their colours";
        for (const char* n : pieces) {
            engine::testkit::Click(world, std::string("Canvas/WasteSorting/GarbagePanel/Garbage") + n);
            // Each piece gets time to land before the next tap, so its slot is settled by the
            // order of the list.
            world.RunFor(0.7f);
        }
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(pieces[i]);
            // The slots are numbered from 1 and the list from 0, so Lemon, at index 0, belongs in
            // Slot1 and Paper in Slot4.
            const std::string slot = "Canvas/WasteSorting/Bins/Slot" + std::to_string(i + 1);
            ASSERT_TRUE(Obj(slot));
            EXPECT_EQ(Obj(slot)->GetComponent<engine::Image>()->color, looks[static_cast<size_t>(i)]);
            EXPECT_EQ(engine::testkit::ShownTextOf(slot), pieces[i]);
        }
        // Opening another topic ends the visit. The second round then enters the sorting again and
        // must find every piece in the panel and the bins ready to fill from the first.
        OpenTopic("Bacteria", "Concept");
    }
}

TEST_F(Browser, TheHarmfulBenchStartsAfterTheWasteIsSorted) {
    OpenTopic("Bacteria", "Harmful");
    // The scenario's counter is read straight from the module's instance. The screen shows filled
    // bins, while the counter tells whether a double tap was counted once or twice.
    auto* scenario = MO1::UIScenario::instance.get();
    ASSERT_NE(scenario, nullptr);
    EXPECT_FALSE(Obj("BHarmfulBench"));
    for (const char* g : {"GarbagePizza", "GarbagePaper", "GarbageWater", "GarbageLemon"}) {
        engine::testkit::Click(world, std::string("Canvas/WasteSorting/GarbagePanel/") + g);
        // A second tap while the piece flies counts it once.
        engine::testkit::Click(world, std::string("Canvas/WasteSorting/GarbagePanel/") + g);
        world.RunFor(0.7f);
    }
    // Eight taps were made, two on each piece, and the count has to be four.
    EXPECT_EQ(scenario->totalSelected, 4);
    EXPECT_FALSE(Obj("Canvas/WasteSorting/ScenarioNext"))
        << "the next button waits 2 s after the last arrival";
    // Only the 0.7 s after the last tap have passed so far, part of them spent in flight, so the
    // button is not yet due above. Another 2.1 s take the clock past the two seconds.
    world.RunFor(2.1f);
    Click("Canvas/WasteSorting/ScenarioNext");
    EXPECT_FALSE(Obj("Canvas/WasteSorting"));
    EXPECT_TRUE(Obj("BHarmfulBench"));
    LookThrough("BHarmfulBench", {"BHarmfulPaper", "BHarmfulSlide", "BHarmfulMicroscope"});
    EXPECT_EQ(Title(), " TB ");
}

// The zoom slider says what it does; its caption comes and goes with it.
TEST_F(Browser, TheZoomSliderHasItsCaptionWhereverTheSliderShows) {
    // The helper is handed the bridge, through which it reaches the slider and its caption.
    browser_test::ExpectTheZoomCaptionComesAndGoesWithItsSlider(MO1::MO1UIStateBridge::instance.get());
}

TEST_F(Browser, TheViewCaptionNamesTheViewShown) { browser_test::ExpectTheViewCaptionNamesEachView(world); }

TEST_F(Browser, PiecesPickedTogetherFillConsecutiveSlotsAndNeverPassTheLast) {
    OpenTopic("Bacteria", "Harmful");
    auto* scenario = MO1::UIScenario::instance.get();
    ASSERT_NE(scenario, nullptr);
    // Twelve picks are made with no frame between them, so none has landed when the next arrives.
    // Rounds two and three repeat pieces already in the air and must add nothing.
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 4; ++i) scenario->OnSelectGarbage(i);
    EXPECT_EQ(scenario->InFlight(), 4);
    world.RunFor(0.7f);
    // The picks are counted as they arrive: first four are in flight and none is counted, then the
    // flights end and the count is four.
    EXPECT_EQ(scenario->totalSelected, 4);
    scenario->OnSelectGarbage(7);  // an index no piece has
    EXPECT_EQ(scenario->totalSelected, 4);
    // With four pieces and four slots, each slot being on show means that no two pieces took the
    // same one.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(scenario->collectedImgs[i]->gameObject()->activeSelf());
}

// --- the idle hint --------------------------------------------------------------------------------

TEST_F(Browser, TheAwaitedObjectsAreOutlinedAfterThreeSecondsWithoutAClick) {
    OpenTopic("Bacteria", "Concept");
    auto* outline = Obj("BConceptBench/BConceptMud")->GetComponent<engine::MeshOutline>();
    // OpenTopic has already waited 1.2 s since the topic's button was pressed, which makes 2.7 s
    // here. The next half second brings it to 3.2 s and so past the three seconds of the hint.
    world.RunFor(1.5f);  // 2.7 s after entering
    EXPECT_FALSE(outline->enabled());
    world.RunFor(0.5f);
    EXPECT_TRUE(outline->enabled());
    Press("BConceptBench/BConceptMud");
    EXPECT_FALSE(outline->enabled()) << "the accepted click takes the hint down";
}

TEST_F(Browser, EnteringAgainLeavesOneHintRoutineAndALeftTopicNone) {
    OpenTopic("Bacteria", "Concept");
    // The pointer is kept across the change of topic, so the routine can be asked about after the
    // topic has been left.
    auto* conceptTopic = MO1::BConceptTopic::instance.get();
    ASSERT_NE(conceptTopic, nullptr);
    EXPECT_TRUE(conceptTopic->HighlightRunning());
    Click("Canvas/TopBar/Bacteria/Holder/Useful/Useful");
    EXPECT_FALSE(conceptTopic->HighlightRunning())
        << "a left topic's outlines would light over the next bench";
    Click("Canvas/TopBar/Bacteria/Holder/Concept/Concept");
    // The topic is started over twice in a row while its hint routine is already running. Each
    // start has to replace the running routine and not add another beside it.
    conceptTopic->resetState(false);
    conceptTopic->resetState(false);
    EXPECT_TRUE(conceptTopic->HighlightRunning());
    // One routine: the count the hint keeps rises by one a second, not by two.
    conceptTopic->highLightTimer = 0;
    // Slightly more than one second holds one tick of a routine that counts by seconds. Two
    // routines would bring the counter to 2.
    world.RunFor(1.05f);
    EXPECT_FLOAT_EQ(conceptTopic->highLightTimer, 1);
}

// --- clicks, steps and the microscope view ---------------------------------------------------------

TEST_F(Browser, ClicksOutOfOrderAndAfterTheLastStepAreRefused) {
    OpenTopic("Bacteria", "Concept");
    auto* t = MO1::BConceptTopic::instance.get();
    // The first step waits for a sample, so the slide is refused. The names passed here are the
    // short ones, without the bench's prefix.
    EXPECT_FALSE(t->isCurrentObjectSelected("Slide"));
    EXPECT_TRUE(t->isCurrentObjectSelected("DirtyWater"));
    EXPECT_EQ(t->selectedObjName, "DirtyWater");
    // An index equal to the size is one past the last step. The click has to be refused before the
    // list is read at that place, and the same holds for the negative index further down.
    t->sequenceNo = static_cast<int>(t->cellSequences.size());
    EXPECT_FALSE(t->isCurrentObjectSelected("Mud"));
    t->OnAnimationCompleted();
    EXPECT_EQ(t->sequenceNo, static_cast<int>(t->cellSequences.size())) << "a completion after the last step";
    t->sequenceNo = -3;
    EXPECT_FALSE(t->isCurrentObjectSelected("Mud"));
}

TEST_F(Browser, TheFirstAcceptedSampleStaysTheSampleOfTheRun) {
    OpenTopic("Bacteria", "Concept");
    auto* t = MO1::BConceptTopic::instance.get();
    Press("BConceptBench/BConceptApple");
    // The step is turned back by hand, so that Mud is accepted as a click in its right turn. The
    // sample on record must still be Apple, as it decides which cells the microscope shows.
    t->sequenceNo = 0;
    EXPECT_TRUE(t->isCurrentObjectSelected("Mud"));
    EXPECT_EQ(t->selectedObjName, "Apple");
}

TEST_F(Browser, TheMicroscopeButtonMagnifiesTheTopicOfferedLast) {
    OpenTopic("Bacteria", "Concept");
    auto* conceptTopic = MO1::BConceptTopic::instance.get();
    auto* useful = MO1::BUsefulTopic::instance.get();
    // Three offers in a row, the last two from the same topic. Each must take the place of the
    // earlier binding; listeners that added up would send one press to several topics.
    Bridge()->showMicroscopeViewButton(useful);
    Bridge()->showMicroscopeViewButton(conceptTopic);
    Bridge()->showMicroscopeViewButton(conceptTopic);
    EXPECT_EQ(Bridge()->microscopeView->onClick.ListenerCount(), 1);
    Bridge()->microscopeView->Press();
    world.RunFor(3.5f);
    EXPECT_TRUE(conceptTopic->InMicroscopeView());
    EXPECT_FALSE(useful->InMicroscopeView());
}

TEST_F(Browser, AResetWhileTheCameraFliesInKeepsTheBench) {
    OpenTopic("Bacteria", "Concept");
    auto* t = MO1::BConceptTopic::instance.get();
    for (const char* p : {"BConceptMud", "BConceptSlide", "BConceptMicroscope"})
        Press(std::string("BConceptBench/") + p);
    engine::testkit::Click(world, "Canvas/MicroscopeViewButton");
    // At 0.6 s the camera is still on its way, so the reset meets a view that has begun to open
    // but is not there yet.
    world.RunFor(0.6f);
    t->resetState(true);
    // Waits as long as a whole flight would take, so that anything the broken-off entry had still
    // to do would show by now as an open view or a hidden bar.
    world.RunFor(3.5f);
    EXPECT_FALSE(t->InMicroscopeView());
    EXPECT_FALSE(Obj("BlackSphere"));
    EXPECT_FALSE(Obj("Canvas/FullBackButton"));
    EXPECT_TRUE(Obj("Canvas/TopBar"));
    EXPECT_EQ(t->sequenceNo, 0);
}

// One row of the full back suite. The step after the return is a number of its own because a bench
// need not start again at its first step.
struct FullBack {
    const char* branch;
    const char* topic;
    const char* bench;
    std::vector<std::string> parts;
    // The step the bench stands at after full back. It is also the index in the parts from which
    // the bench is walked again.
    int stepAfter;
};

// Adds nothing to the scene fixture but the parameter; both tests below run once for each row.
class FullBacks : public Browser, public ::testing::WithParamInterface<FullBack> {};

TEST_P(FullBacks, FullBackStartsTheBenchAgainAtItsStep) {
    const FullBack& f = GetParam();
    OpenTopic(f.branch, f.topic);
    LookThrough(f.bench, f.parts);
    engine::testkit::Click(world, "Canvas/FullBackButton");
    world.RunFor(3);
    // The bridge holds the open topic by a more general type. The cast gives null for a topic
    // without steps, and the assertion then ends the test before the step is read.
    auto* t = dynamic_cast<kit::StepTopic*>(Bridge()->currentTopic.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->sequenceNo, f.stepAfter);
    EXPECT_EQ(t->selectedObjName, "");
    // The bench can be walked again from there.
    std::vector<std::string> again(f.parts.begin() + f.stepAfter, f.parts.end());
    LookThrough(f.bench, again);
    EXPECT_TRUE(t->InMicroscopeView());
}

// Full back as the student sees it: the view stays until the cover is dark, the screen is black
// for a moment only, and the camera is seen flying back out of the microscope to the bench.
TEST_P(FullBacks, TheStudentWatchesTheFlightBackAndTheViewGoesOnlyUnderTheCover) {
    const FullBack& f = GetParam();
    OpenTopic(f.branch, f.topic);
    LookThrough(f.bench, f.parts);
    GameObject* view = Obj("BlackSphere");
    ASSERT_NE(view, nullptr) << "the microscope view is open";
    // No time is run after the click, so the watch below sees the flight from its first frame. The
    // Click of the fixture would already have used up 1.2 s of it.
    engine::testkit::Click(world, "Canvas/FullBackButton");
    // The view is handed over along with the cover and the camera, so the helper can note how dark
    // the cover was at the moment the view went.
    browser_test::FlightSeen seen =
        browser_test::WatchFlight(world, Bridge()->splashImg.get(), Obj("Main Camera")->transform(), 3, view);
    EXPECT_GE(seen.coverWhenViewWent, 0.9f) << "the view went before the cover hid it (-1: it stayed)";
    EXPECT_LE(seen.black, 0.25f) << "seconds of black screen";
    EXPECT_GE(seen.moving, 0.6f) << "seconds the flight back is seen";
    EXPECT_EQ(Title(), std::string(" ") + f.topic + " ");
}

INSTANTIATE_TEST_SUITE_P(
    MO1, FullBacks,
    ::testing::Values(FullBack{"Bacteria",
                               "Concept",
                               "BConceptBench",
                               {"BConceptMud", "BConceptSlide", "BConceptMicroscope"},
                               0},
                      // The milk-to-curd clock is run once: full back returns to the sample.
                      FullBack{"Bacteria",
                               "Useful",
                               "BUsefulBench",
                               {"BUsefulStopWatch", "BUsefulCurd", "BUsefulSlide", "BUsefulMicroscope"},
                               1},
                      FullBack{
                          "Virus", "Harmful", "VHarmfulBench", {"VHarmfulSlide5", "VHarmfulMicroscope"}, 0}),
    [](const auto& info) { return std::string(info.param.branch) + info.param.topic; });

// The slide and the microscope are pressed on the bench, but the offered view is never entered.
// The label button and the white sphere go with a single opened cell, so neither may be there.
TEST_F(Browser, OnTheBenchAnObjectNamedWithoutSlideOpensNoCellView) {
    OpenTopic("Virus", "Concept");
    Press("VConceptBench/VConceptSlide1");
    Press("VConceptBench/VConceptMicroscope");
    EXPECT_FALSE(Obj("Canvas/TagButton"));
    EXPECT_FALSE(Obj("WhiteSphere"));
}

TEST_F(Browser, TheTagButtonRunsTheBindingItWasGivenLast) {
    OpenTopic("Bacteria", "Concept");
    LookThrough("BConceptBench", {"BConceptMud", "BConceptSlide", "BConceptMicroscope"});
    Press("GSpherical", 0.5f);
    auto* tag = Bridge()->tagButton.get();
    tag->Press();
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton/TagButtonText"), "Hide Labels");
    tag->Press();
    EXPECT_EQ(engine::testkit::TextOf("Canvas/TagButton/TagButtonText"), "Show Labels");
    // A second listener would switch the labels twice for each press and leave them as they were,
    // so the count is checked as well as the words on the button.
    EXPECT_EQ(tag->onClick.ListenerCount(), 1);
}

// The bench labels a student sees: each with the part it names, on the open bench only (none over
// the empty table before a topic opens), and the label button hides and shows them.
TEST_F(Browser, TheBenchLabelsShowOnlyWithWhatTheyName) {
    // Gathers the names of the active labels by how they end. A set makes the comparison
    // independent of the order in which the world is walked, and it shows any label too many as
    // well as one too few.
    auto shown = [] {
        std::set<std::string> out;
        engine::World::Current().ForEachObject(
            [&](GameObject* go) {
                const std::string& n = go->name;
                for (std::string end : {"MicroscopeLabel", "SlideLabel", "SlidesLabel"})
                    if (go->activeInHierarchy() && n.ends_with(end)) out.insert(n);
            },
            false);
        return out;
    };
    using Names = std::set<std::string>;
    EXPECT_EQ(shown(), Names{}) << "labels over the empty bench";
    OpenTopic("Bacteria", "Concept");
    EXPECT_EQ(shown(), (Names{"BConceptMicroscopeLabel", "BConceptSlideLabel"}));
    EXPECT_TRUE(Obj("BConceptBench/BConceptSlide/BConceptSlideLabel")) << "the slide's label goes with the slide";
    Click("Canvas/ShowLabelsButton");
    EXPECT_EQ(shown(), Names{});
    EXPECT_EQ(engine::testkit::TextOf("Canvas/ShowLabelsButton/ShowLabelsButtonText"), "Show Labels");
    Click("Canvas/ShowLabelsButton");
    EXPECT_EQ(shown(), (Names{"BConceptMicroscopeLabel", "BConceptSlideLabel"}));
    EXPECT_EQ(engine::testkit::TextOf("Canvas/ShowLabelsButton/ShowLabelsButtonText"), "Hide Labels");
    OpenTopic("Virus", "Concept");
    // The virus bench has several slides under one common label, which is why the ending
    // "SlidesLabel" is looked for beside "SlideLabel".
    EXPECT_EQ(shown(), (Names{"VConceptMicroscopeLabel", "VConceptSlidesLabel"}));
}

// The names on a bench read from the front view: each sample under its own name, the glass slide's,
// the microscope's and the numbers of the virus slides, a line of each at least 16 px at 768 high
// (letters of 12 px). The slide's name goes beside the stage with it, where no part of the
// microscope stands between it and the camera, and the label button takes the samples' names too.
TEST_F(Browser, TheBenchsNamesReadFromTheFrontViewAndTheSlidesBesideTheStage) {
    const engine::Camera* eye = engine::Camera::main();
    ASSERT_NE(eye, nullptr);
    auto expectReadable = [&](const std::string& name, const std::string& said) {
        SCOPED_TRACE(name);
        GameObject* go = engine::testkit::AnyNamed(name);
        ASSERT_TRUE(go && go->activeInHierarchy());
        auto* mesh = go->GetComponent<engine::TextMesh>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->text, said);
        // Character size times font size over ten is the height of one line in the text's own
        // space: 0.05 and 40 give 0.2. Taking the raised point through the transform brings in the
        // object's scale.
        const float line = mesh->characterSize * mesh->fontSize / 10;
        const engine::Vector3 at = go->transform()->position();
        const engine::Vector3 up = go->transform()->TransformPoint(engine::Vector3{0, line, 0});
        const float px = std::abs(eye->WorldToScreenPoint(up).y - eye->WorldToScreenPoint(at).y);
        // The height is scaled to a window 768 px high, so the limit means the same in any window:
        // a line of 22.5 px at a height of 1080 counts as 16.
        EXPECT_GE(px * 768 / eye->pixelHeight(), 16) << "a line of " << px << " px of " << eye->pixelHeight();
    };
    // The key holds branch and topic with a slash between them and is split at it below. Each pair
    // is the name of a label and the words it must carry.
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> benches[] = {
        {"Bacteria/Concept",
         {{"BConceptMudLabel", "Mud"},
          {"BConceptAppleLabel", "Apple"},
          {"BConceptDirtyWaterLabel", "Dirty water"},
          {"BConceptSlideLabel", "Glass slide"},
          {"BConceptMicroscopeLabel", "Microscope"}}},
        {"Bacteria/Useful", {{"BUsefulCurdLabel", "Curd"}, {"BUsefulCheeseLabel", "Cheese"}}},
        {"Virus/Concept",
         {{"VConceptSlide1Name", "1"},
          {"VConceptSlide4Name", "4"},
          {"VConceptSlide6Name", "6"},
          {"VConceptSlidesLabel", "Glass slides"}}},
        {"Virus/Harmful", {{"VHarmfulSlide3Name", "3"}, {"VHarmfulSlide6Name", "6"}}},
    };
    for (const auto& [topic, names] : benches) {
        SCOPED_TRACE(topic);
        const std::string t = topic, branch = t.substr(0, t.find('/'));
        // The topic's text is a temporary string that lives until the end of this call, which is
        // as long as its pointer is needed.
        OpenTopic(branch.c_str(), t.substr(t.find('/') + 1).c_str());
        for (const auto& [name, said] : names) expectReadable(name, said);
    }

    OpenTopic("Bacteria", "Concept");
    Press("BConceptBench/BConceptMud");
    Press("BConceptBench/BConceptSlide");
    // If the slide were still on the table, its label would be tested in the wrong place, so the
    // test ends here in that case.
    ASSERT_GT(Obj("BConceptBench/BConceptSlide")->transform()->position().y, 0.2f)
        << "the slide is on the stage";
    expectReadable("BConceptSlideLabel", "Glass slide");
    const engine::Vector3 from = eye->transform()->position(),
                          to = engine::testkit::AnyNamed("BConceptSlideLabel")->transform()->position();
    // The direction has length one, so the distance at which the ray enters a box can be compared
    // directly with the distance from the camera to the label.
    const engine::Ray look{from, (to - from).normalized()};
    for (auto* part : Obj("BConceptBench/BConceptMicroscope")->GetComponentsInChildren<engine::Renderer>()) {
        const float meets = on_screen::EntersBox(look, part->bounds());
        // A negative result means that the ray does not meet the box. A part hides the name only
        // if it is met before the label is reached; one standing behind the label does no harm.
        EXPECT_FALSE(meets >= 0 && meets < engine::Vector3::Distance(from, to))
            << part->gameObject()->name << " hides the slide's name";
    }
    Click("Canvas/ShowLabelsButton");
    for (const char* name :
         {"BConceptMudLabel", "BConceptAppleLabel", "BConceptDirtyWaterLabel", "BConceptSlideLabel"})
        EXPECT_FALSE(engine::testkit::AnyNamed(name)->activeInHierarchy())
            << name << " stays with Hide Labels";
}

// The student watches the camera fly to the microscope; the cover only dips as it arrives, hiding the cut.
TEST_F(Browser, TheStudentWatchesTheFlightIntoTheMicroscopeView) {
    OpenTopic("Bacteria", "Concept");
    for (const char* part : {"BConceptApple", "BConceptSlide", "BConceptMicroscope"})
        Press(std::string("BConceptBench/") + part);
    ASSERT_TRUE(Obj("Canvas/MicroscopeViewButton"));
    engine::testkit::Click(world, "Canvas/MicroscopeViewButton");
    // The watch begins on the frame after the click and lasts 3 s. No view is handed over this
    // time, as only the flight and the length of the dark moment matter on the way in.
    browser_test::FlightSeen seen =
        browser_test::WatchFlight(world, Bridge()->splashImg.get(), Obj("Main Camera")->transform(), 3);
    EXPECT_LE(seen.black, 0.25f) << "seconds of black screen";
    EXPECT_GE(seen.moving, 1.0f) << "seconds the flight is seen";
    EXPECT_EQ(Title(), " Rod like ");
}

// --- the splash -----------------------------------------------------------------------------------

struct Splash {
    // Chooses which of the two timing rules the bridge's profile applies to the same four numbers.
    bool sevenths;
    float outTime, outDelay, inTime, inDelay;
    // Seconds after the call: when the cover must be solid, and when it must be gone.
    float opaqueAt, clearAfter;
};

class Splashes : public Browser, public ::testing::WithParamInterface<Splash> {};

TEST_P(Splashes, TheCoverFadesInThenOutThenHides) {
    const Splash& s = GetParam();
    auto* bridge = Bridge();
    bridge->profile.splashInSevenths = s.sevenths;
    auto* image = bridge->splashImg.get();
    bridge->ShowSplashScreen(s.outTime, s.outDelay, s.inTime, s.inDelay);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    // Steps of a hundredth of a second keep the frames well below the margins of 0.05 s used here,
    // so a check does not fail merely through coarse frames.
    world.RunFor(s.opaqueAt, 0.01f);
    EXPECT_NEAR(image->color.a, 1, 0.05);
    // Stops 0.05 s before the cover is due to go, and the run after that ends 0.05 s past it. In
    // the first row the clock reads 1.3, then 3.2 with the cover still active, then 3.3 with it
    // gone.
    world.RunFor(s.clearAfter - s.opaqueAt - 0.05f, 0.01f);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    world.RunFor(0.1f, 0.01f);
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_NEAR(image->color.a, 0, 0.01);
}

// In the plain rows the end is the sum of the four times: 1 + 0.25 + 1 + 1 is 3.25, and 0.5 + 0 +
// 1 + 1.5 is 3. With sevenths it is twice the delay of 1 plus a seventh of the fade of 1, which is
// 2.143.
INSTANTIATE_TEST_SUITE_P(
    MO1, Splashes,
    ::testing::Values(Splash{false, 1, 0.25f, 1, 1, 1.3f, 3.25f},
                      Splash{false, 0.5f, 0, 1, 1.5f, 0.55f, 3.0f},
                      // the algae-and-protozoa copy: twice the delay, a seventh of the fade
                      Splash{true, 0, 0, 1, 1, 0.05f, 2.143f}));

// --- the guided tour ------------------------------------------------------------------------------

// Each hint of the camera lesson stands on a card of its own over the bench (its words never lie
// straight on the table or the wall), and the zoom hint's card keeps clear of the zoom's caption.
TEST_F(Browser, TheCameraLessonsHintsStandOnCardsClearOfTheZoom) {
    // A local object, so the laptop-sized screen holds for the whole test. The short run after it
    // gives the layout some frames to follow before anything is measured.
    on_screen::LaptopScreen laptop;
    world.RunFor(0.2f);
    Click("Canvas/TourButton");
    Click("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
    struct Step {
        const char* hint;
        const char* press;  // what moves the lesson on to the next hint
    } steps[] = {{"Canvas/leftClickI", "Canvas/CamViewButtons/LeftViewButton"},
                 {"Canvas/frontClickI", "Canvas/CamViewButtons/FrontViewButton"},
                 {"Canvas/camZoomClickI", "Canvas/camZoomClickI/ZoomHintButton"},
                 {"Canvas/camOrbitClickI", "Canvas/camOrbitClickI/OrbitHintButton"},
                 {"Canvas/cubeClickI", nullptr}};
    // The lesson shows one hint at a time, so the steps must be taken in this order. The last one
    // has nothing to press, as only its card is looked at.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hint);
        ASSERT_TRUE(Obj(s.hint));
        auto* card = Obj(s.hint)->GetComponent<engine::Image>();
        ASSERT_NE(card, nullptr) << "the hint has no card";
        // The card has to be nearly opaque; a fainter one would let the bench show through behind
        // the words.
        EXPECT_GT(card->color.a, 0.8f);
        if (std::string(s.hint) == "Canvas/camZoomClickI") {
            EXPECT_FALSE(on_screen::Laid(s.hint).Overlaps(on_screen::Laid("Canvas/ZoomControl/ZoomCaption")));
        }
        if (s.press) Click(s.press);
    }
}

TEST_F(Browser, TheTourLeadsThroughTheConceptBenchPanelByPanel) {
    Click("Canvas/TourButton");
    auto* tour = MO1::InstructionDataScript::instance.get();
    ASSERT_TRUE(tour->isInstructionClick);
    // The tour locks the buttons that could lead away from its path. They are opened again one by
    // one as the lessons are done, and the checks below follow that order.
    EXPECT_FALSE(TopButton("Bacteria/Bacteria")->interactable);
    EXPECT_FALSE(Bridge()->resetBtn->interactable);
    Click("Canvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
    Click("Canvas/CamViewButtons/LeftViewButton");
    Click("Canvas/CamViewButtons/FrontViewButton");
    Click("Canvas/camZoomClickI/ZoomHintButton");
    Click("Canvas/camOrbitClickI/OrbitHintButton");
    EXPECT_TRUE(TopButton("Bacteria/Bacteria")->interactable);
    EXPECT_FALSE(TopButton("Virus/Virus")->interactable);
    OpenTopic("Bacteria", "Concept");
    EXPECT_FALSE(TopButton("Bacteria/Holder/Concept/Concept")->interactable) << "its own button is locked";
    auto* t = MO1::BConceptTopic::instance.get();
    // Reads the number of the current panel afresh at each call. The list starts with the panel
    // shown on entry and gets one more number after every action.
    auto panel = [&] { return t->instructionNo; };
    std::vector<int> seen{panel()};
    for (const char* p : {"BConceptMud", "BConceptSlide", "BConceptMicroscope"}) {
        Press(std::string("BConceptBench/") + p);
        seen.push_back(panel());
    }
    engine::testkit::Click(world, "Canvas/MicroscopeViewButton");
    world.RunFor(3.5f);
    seen.push_back(panel());
    // The tour wants the way back to the group shown first, so the button that leaves the view
    // stays locked until one back has been used.
    EXPECT_FALSE(Bridge()->fullBackButton->interactable) << "one back comes first";
    Press("GSpherical", 0.5f);
    seen.push_back(panel());
    Click("Canvas/OneBackButton");
    seen.push_back(panel());
    engine::testkit::Click(world, "Canvas/FullBackButton");
    world.RunFor(3);
    seen.push_back(panel());
    Click("Canvas/ResetButton");
    seen.push_back(panel());
    // Eight actions after the first panel have to give 0 to 8 without a gap. A repeated number
    // would mean an action that the tour did not notice, and a jump one that moved it on twice.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(Obj("Canvas/BConceptPanel8"));
    Click("Canvas/BConceptPanel8/BConceptTourNext");
    EXPECT_TRUE(TopButton("Bacteria/Holder/Useful/Useful")->interactable);
    EXPECT_FALSE(TopButton("Bacteria/Holder/Harmful/Harmful")->interactable);
}

TEST_F(Browser, TheTourRefusesTheObjectItsPanelDoesNotName) {
    Click("Canvas/TourButton");
    // The handler of the camera lesson's last step is called directly. It opens the bacteria
    // branch without the walk through the earlier hints.
    MO1::InstructionDataScript::instance->CameraOrbitClick();
    OpenTopic("Bacteria", "Concept");
    auto* t = MO1::BConceptTopic::instance.get();
    // Outside the tour an apple is a valid first sample. During the tour the first panel goes on
    // with the mud, so the apple may move neither the panel nor the step of the bench.
    Press("BConceptBench/BConceptApple");
    EXPECT_EQ(t->instructionNo, 0);
    EXPECT_EQ(t->sequenceNo, 0);
}

TEST_F(Browser, TheLastHandlerOpensTheVirusBranchWhenTheSceneShowsBoth) {
    Click("Canvas/TourButton");
    MO1::InstructionDataScript::instance->CameraOrbitClick();
    OpenTopic("Bacteria", "Concept");
    ASSERT_FALSE(TopButton("Virus/Virus")->interactable);
    // Called directly in place of walking through all three bacteria topics, since only what the
    // handler does to the buttons is tested.
    MO1::InstructionDataScript::instance->OnBHarmfulEnd();
    EXPECT_TRUE(TopButton("Virus/Virus")->interactable);
    for (const char* b : {"Concept", "Useful", "Harmful"})
        EXPECT_FALSE(TopButton(std::string("Bacteria/Holder/") + b + "/" + b)->interactable) << b;
}

// --- the scene's data and the module's singletons ------------------------------------------------------

TEST_F(Browser, ASecondSplitSettingRemovesItself) {
    auto* first = MO1::SplitManager::instance.get();
    ASSERT_NE(first, nullptr);
    GameObject* extra = GameObject::Create("SecondSplit");
    extra->AddComponent<MO1::SplitManager>();
    // The removal needs some frames to take effect. Afterwards the whole object has to be gone and
    // not only its component, while the first instance is still the one in use.
    world.RunFor(0.1f);
    EXPECT_EQ(MO1::SplitManager::instance.get(), first);
    EXPECT_EQ(engine::testkit::AnyNamed("SecondSplit"), nullptr);
}

TEST_F(Browser, ATopicSubscribedTwiceIsToldOnce) {
    OpenTopic("Bacteria", "Concept");
    auto* t = MO1::BConceptTopic::instance.get();
    int calls = 0;
    // Both calls give the same channel and the same topic, and the topic is what identifies a
    // subscriber. Both functions raise the same counter, so the test asks for a single call and
    // leaves open which of the two is kept.
    kit::AnimationRelay::Subscribe("MO1", t, [&] { ++calls; });
    kit::AnimationRelay::Subscribe("MO1", t, [&] { ++calls; });
    EXPECT_EQ(kit::AnimationRelay::SubscriberCount("MO1"), 1);
    kit::AnimationRelay::Raise("MO1");
    EXPECT_EQ(calls, 1);
}

TEST_F(Browser, APanelListShorterThanTheWalkSaysSoAndStops) {
    Click("Canvas/TourButton");
    MO1::InstructionDataScript::instance->CameraOrbitClick();
    OpenTopic("Bacteria", "Concept");
    auto* t = MO1::BConceptTopic::instance.get();
    // One panel is left, so the very first advance already finds no panel to go to.
    t->instructionSequences.resize(1);
    world.log().Clear();
    // The second advance asks for a panel once more and must stay quiet: the message is expected
    // once for the two calls, not once for each.
    t->AdvanceInstruction();
    t->AdvanceInstruction();
    int said = 0;
    // The comparison gives 0 or 1, so the sum is the number of lines that hold the words. The log
    // was cleared just before, which keeps lines from loading the scene out of the count.
    for (const auto& line : world.log().Lines()) said += line.find("has no panel") != std::string::npos;
    EXPECT_EQ(said, 1);
}

// Needs no scene, so it stands outside the fixture. The cases are a plain new direction, a new
// direction that replaces an old one, a draw of nothing while moving and a draw of nothing while
// standing still.
TEST(Wanderer, ADrawOfNoDirectionReverses) {
    struct Case {
        std::vector<int> draws;
        engine::Vector3 before, after;
    };
    // The two draws become x and z. Drawing 0 and 0 while moving along (1, 0, -1) gives the
    // opposite, (-1, 0, 1); with no movement before, the opposite is still no movement.
    const Case cases[] = {
        {{1, 0}, {0, 0, 0}, {1, 0, 0}},
        {{-1, 1}, {1, 0, 0}, {-1, 0, 1}},
        {{0, 0}, {1, 0, -1}, {-1, 0, 1}},
        {{0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        kit::Wanderer w;
        size_t i = 0;
        // The random source is replaced by the case's own numbers, handed out in order. Each case
        // holds two of them, so one change of direction may draw no more than twice.
        w.draw = [&] { return c.draws[i++]; };
        w.dir = c.before;
        w.ChangeDir();
        EXPECT_EQ(w.dir, c.after);
    }
}

}  // namespace

namespace {

TEST_F(Browser, TheTourOnlyHelpersActOnlyInTheTour) {
    auto* bridge = Bridge();
    auto* reset = bridge->resetBtn.get();
    int pressed = 0;
    // Counts the presses that reach the button, next to whatever else the button is bound to.
    reset->onClick.AddListener([&] { ++pressed; });
    // Outside the tour both helpers must leave the button alone: it is not pressed and it stays
    // usable.
    bridge->OnClickEnableInstruction(reset);
    bridge->makeUnInterractive(reset);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(reset->interactable);
    Click("Canvas/TourButton");
    // Starting the tour has locked this button. It is opened by hand so that the press can go
    // through, and so that the lock found at the end is known to come from the second helper.
    reset->interactable = true;
    bridge->OnClickEnableInstruction(reset);
    bridge->makeUnInterractive(reset);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(reset->interactable);
}

}  // namespace

namespace {

TEST_F(Browser, OnASecondVisitTheWastePiecesAreBackWhereTheyWere) {
    OpenTopic("Bacteria", "Harmful");
    const char* pieces[] = {"GarbagePizza", "GarbagePaper", "GarbageWater", "GarbageLemon"};
    // The places are noted before the first tap, in the same order as the pieces, so that index i
    // means the same piece when they are compared later.
    std::vector<engine::Vector2> before;
    for (const char* g : pieces)
        before.push_back(dynamic_cast<engine::RectTransform*>(
                             Obj(std::string("Canvas/WasteSorting/GarbagePanel/") + g)->transform())
                             ->anchoredPosition);
    for (const char* g : pieces) {
        engine::testkit::Click(world, std::string("Canvas/WasteSorting/GarbagePanel/") + g);
        world.RunFor(0.7f);
    }
    world.RunFor(2.1f);
    Click("Canvas/WasteSorting/ScenarioNext");
    // The bacteria branch stays open throughout, so its topic buttons are clicked directly,
    // without going through the branch's button again.
    Click("Canvas/TopBar/Bacteria/Holder/Concept/Concept");
    Click("Canvas/TopBar/Bacteria/Holder/Harmful/Harmful");
    for (size_t i = 0; i < 4; ++i) {
        auto* go = Obj(std::string("Canvas/WasteSorting/GarbagePanel/") + pieces[i]);
        ASSERT_NE(go, nullptr) << pieces[i];
        auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
        EXPECT_EQ(rect->anchoredPosition, before[i]) << pieces[i];
        // A piece that came back to its place but not to its full size would still look wrong, so
        // the scale is checked along with the position.
        EXPECT_EQ(rect->localScale, engine::Vector3::one()) << pieces[i];
    }
    engine::testkit::Click(world, "Canvas/WasteSorting/GarbagePanel/GarbagePizza");
    world.RunFor(0.7f);
    // The count has to start from nothing on the second visit: one tap gives 1, where a count
    // carried over from the first visit would give 5 or stay at 4.
    EXPECT_EQ(MO1::UIScenario::instance->totalSelected, 1);
}

}  // namespace
