// The human-eye lab, headless, on its own scene, as a student uses it: the tab bar from the scene's
// tree, the eye opened by its slider and its labels, the candle's image, the defect benches' two
// stages and their lenses (what the eye then sees), the quizzes' rules, the frame's full-screen
// switch, the instruction panel and the tour's order; and the tables the lab reads.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/HeadlessInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/eye/ExperimentObject.h"
#include "experiments/physics/eye/EyeModel.h"
#include "experiments/physics/eye/Quizzes.h"
#include "experiments/physics/eye/SubExperiment.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Eye;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;

// The scene is loaded from the content directory the build passes in as a macro, so the tests can
// run from any working directory.
const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/eye/scenes/Eye.json";
// These two strings serve as object names in the scene's tree and as words in the tab hints
// ("Click here to start " + name + " experiments"). Renaming a tab in the scene therefore means
// changing it here too, and the literal text in the last test of the file with it.
const std::string kWorking = "Eye & it's working", kDefects = "Correction of Eye Defects";

// ---- the tables ----

TEST(EyeTables, EachLensShowsItsChoiceHidesItsTrayLensAndSetsTheViewsBlur) {
    // One expected entry per lens event. `trigger` is the name sent on the event bus and `hidden`
    // is the name of the tray object, and the two are spelt differently: "Convex_1" hides
    // "Convex1", "Chasma" hides "Chashma". Keep both spellings exact when adding a row.
    struct Row {
        const char* trigger;
        const char* step;
        int child;
        const char* hidden;
        // 0 is a sharp view and larger is more blurred; the values used here run from 0 to 1.
        float blur;
        float blur2;  // -1: the second view is left as it is
        bool renderer;
    };
    // Read across, "Concave_A" belongs to the step "SecondLens", picks child 0, hides "Concave_A
    // 1" and sets the blur to 0.7. The lab tests below meet the same numbers from the other end:
    // pressing "Concave_A 1" on the myopia bench leaves the far view at 0.7.
    for (const Row& r : std::vector<Row>{{"Convex_1", "FirstLens", 4, "Convex1", 1, -1, false},
                                         {"Concave_A", "SecondLens", 0, "Concave_A 1", 0.7f, -1, false},
                                         {"Concave_B", "ThirdLens", 1, "Concave_B 1", 0.5f, -1, false},
                                         {"Concave_C", "FourthLens", 2, "Concave_C 1", 0, -1, false},
                                         {"Concave_D", "FifthLens", 3, "Concave_D 1", 0.7f, -1, false},
                                         {"Concave_1", "FirstLens", 4, "Concave_B 1", 1, -1, false},
                                         {"Convex_A", "SecondLens", 0, "Convex_A 1", 0.7f, -1, false},
                                         {"Convex_C", "FourthLens", 2, "Convex_C 1", 0, -1, false},
                                         {"Convex_D", "FifthLens", 3, "Convex_D 1", 0.7f, -1, false},
                                         {"Convex_Alone", "SecondLens", 1, "Convex_Alone", 0, 1, false},
                                         {"Concave_Alone", "FirstLens", 0, "Concave_Alone", 1, 0, false},
                                         {"Chasma", "ThirdLens", 2, "Chashma", 0, 0, true}}) {
        const LensReaction* got = LensReactionOf(r.trigger);
        // This must be an ASSERT, because the lines after it read through the pointer. A missing
        // entry ends the whole test, so the rows below it are not checked in that run.
        ASSERT_NE(got, nullptr) << r.trigger;
        EXPECT_EQ(got->step->name(), r.step) << r.trigger;
        EXPECT_EQ(got->child, r.child) << r.trigger;
        EXPECT_EQ(got->hidden, r.hidden) << r.trigger;
        EXPECT_FLOAT_EQ(got->blur, r.blur) << r.trigger;
        // -1 in the table stands for "no value", while 0 is a real one. "Concave_Alone" has 0 and
        // must carry a second blur that makes that view sharp; "Concave_A" has -1 and must carry
        // none.
        EXPECT_EQ(got->blur2.has_value(), r.blur2 >= 0) << r.trigger;
        if (got->blur2) {
            EXPECT_FLOAT_EQ(*got->blur2, r.blur2) << r.trigger;
        }
        EXPECT_EQ(got->hidesRenderer, r.renderer) << r.trigger;
    }
    // The lookup takes the exact name only: a letter past the last lens, the empty name and a name
    // differing just in its first letter's case all give a null pointer, which callers have to
    // expect.
    for (const char* none : {"LightCandle", "Concave_E", "", "convex_1"}) EXPECT_EQ(LensReactionOf(none), nullptr);
}

TEST(EyeTables, ALabelStaysInsideTheScreensEdgesAndHidesOutOfView) {
    // `viewport` holds x and y as fractions of the screen and the depth in z, negative behind the
    // camera. `x` and `y` are the expected pixels, and `out` is whether the label counts as out of
    // view.
    struct Row {
        engine::Vector3 viewport;
        float x, y;
        bool out;
    };
    // A 1000 x 500 screen with a 40-pixel edge.
    for (const Row& r : std::vector<Row>{{{0.5f, 0.5f, 2}, 500, 250, false},
                                         {{0.01f, 0.99f, 2}, 40, 460, false},
                                         {{1.2f, 0.5f, 2}, 960, 250, true},
                                         {{0.5f, -0.1f, 2}, 500, 40, true},
                                         // behind the camera: mirrored and pushed to the right or top edge
                                         {{0.2f, 0.4f, -1}, 960, 375, false},
                                         {{0.7f, 0.1f, -1}, 333.33334f, 460, false}}) {
        // In front of the camera the fraction is scaled and then held inside the edge: 0.01 x 1000
        // = 10 becomes 40, and 0.99 x 500 = 495 becomes 460. Behind it the expected numbers follow
        // from mirroring and dividing by the larger part: (0.2, 0.4) gives (0.8, 0.6), then (1,
        // 0.75), which is 1000 held to 960, and 375.
        const auto p = LabeledObject::Place(r.viewport, 1000, 500, 40);
        EXPECT_NEAR(p.screen.x, r.x, 1e-3) << r.viewport.x << "," << r.viewport.y;
        EXPECT_NEAR(p.screen.y, r.y, 1e-3) << r.viewport.x << "," << r.viewport.y;
        // Being held at the edge is not the same as being out of view. The point at (0.01, 0.99)
        // is moved to the edge and still counts as in view; only the points in front of the camera
        // whose fraction lies outside 0 to 1 are flagged.
        EXPECT_EQ(p.offScreen, r.out) << r.viewport.x << "," << r.viewport.y;
    }
    // A vector with no component above zero comes back unchanged. Dividing by its largest
    // component would give no number for (0, 0, 0) and would turn (-2, -1, -3) into (2, 1, 3),
    // sending the label to the wrong side.
    EXPECT_EQ(LabeledObject::Vector3Maxamize({0, 0, 0}), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(LabeledObject::Vector3Maxamize({-2, -1, -3}), (engine::Vector3{-2, -1, -3}));
}

TEST(EyeTables, SixLabelsOnlyNameTheirPart) {
    for (const char* n : {"Choroid", "Sclera", "Fovea Centralis", "Optic Nerve", "Suspensory Ligament", "Blood Vessels"})
        EXPECT_TRUE(LabeledObject::NameOnly(n)) << n;
    // Parts with an explanation of their own must answer false, or their labels would go dark. The
    // match is exact, so "sclera" in lower case is not the label "Sclera".
    for (const char* n : {"Cornea", "Lens", "Retina", "Iris", "Pupil", "sclera", ""})
        EXPECT_FALSE(LabeledObject::NameOnly(n)) << n;
}

TEST(EyeTables, ARingLabelsTextGrowsAwayFromTheCentre) {
    // `place` is where the label stands and `align` is the corner its text is held by. A label
    // right of the centre and above it is held by its lower left corner, so longer text runs
    // further right and up, off the drawing.
    struct Row {
        engine::Vector2 place;
        RingAlign align;
    };
    // The last row settles the tie: a label exactly on the centre is treated as left of it and
    // below it, like (0.3, 0.2). Only a coordinate strictly greater than the centre's counts as
    // right or above.
    for (const Row& r : std::vector<Row>{{{0.7f, 0.8f}, RingAlign::LowerLeft},
                                         {{0.7f, 0.2f}, RingAlign::UpperLeft},
                                         {{0.3f, 0.8f}, RingAlign::LowerRight},
                                         {{0.3f, 0.2f}, RingAlign::UpperRight},
                                         {{0.5f, 0.5f}, RingAlign::UpperRight}})
        EXPECT_EQ(RingAlignment(r.place, {0.5f, 0.5f}), r.align) << r.place.x << "," << r.place.y;
}

// ---- the lab ----

struct EyeLab : lab_test::LabScene {
    // GoogleTest builds a new fixture for each test and calls this first, so each test starts from
    // a freshly loaded scene. A fixture derived from this one has to call it before touching the
    // lab.
    void SetUp() override { LoadLab(kScene, 1.5f); }
    // Clicks as a pointer would, through the driver, which steps the world with the callback while
    // it works. The ASSERTs leave only this helper, not the calling test: after a failed click the
    // test runs on, so the first failure reported is the one to read.
    void ClickUI(const std::string& path) {
        GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(engine::UiTestDriver::ClickUI(go, [this] { world.Step(); })) << path << " is covered";
        // One more frame, so that what the click set off has had an update before the caller
        // looks.
        world.Step();
    }
    // Goes the student's way: the tab opens its row, and only then can the experiment in that row
    // be clicked. The row is the tab's child named "subTab_" plus the tab's own name. The wait
    // afterwards gives the bench time to open.
    void Open(const std::string& tab, const std::string& experiment) {
        Click("Canvas/TabBar/" + tab);
        Click("Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + experiment);
        Run(1.5f);
    }
    // Gives null both when the object is not there and when it lacks the component, so a test must
    // check the result before using it.
    ExperimentObject* Experiment(const std::string& name) {
        GameObject* go = Any("Controller/" + name);
        return go ? go->GetComponent<ExperimentObject>() : nullptr;
    }
    // A missing camera or blur gives -1, a value no lens sets, so a wrong name fails the
    // comparison instead of passing for a sharp view.
    static float Blur(const std::string& camera) {
        GameObject* go = Any(camera);
        auto* b = go ? go->GetComponent<CameraBlur>() : nullptr;
        return b ? b->blur : -1;
    }
    // False means either hidden or not found; only a true answer shows that the path exists. That
    // is why the tests that expect an object to be hidden usually also see it active at another
    // moment.
    static bool Active(const std::string& path) {
        GameObject* go = Any(path);
        return go && go->activeInHierarchy();
    }
    // The tour started and its camera lesson taken as far as the zoom: the views by their buttons.
    void TourToTheZoomLesson() {
        ClickUI("Canvas/TourButton");
        Run(1.2f);
        ClickUI("Canvas/ObjectivePanel/ObjectiveNext");
        // Both view buttons have to be pressed before the zoom hint is due, each with time for the
        // camera to get there.
        ClickUI("Canvas/CamViewButtons/LeftViewButton");
        Run(1.2f);
        ClickUI("Canvas/CamViewButtons/FrontViewButton");
        Run(1.2f);
    }
    // The tour started and its camera lesson taken: the views, the zoom and the orbit by their hints.
    void TourCameraLesson() {
        TourToTheZoomLesson();
        // The order is fixed: the orbit hint takes the zoom hint's place only once the zoom lesson
        // has been taken, so its button cannot be pressed first.
        ClickUI("Canvas/camZoomClickI/ZoomHintButton");
        ClickUI("Canvas/camOrbitClickI/OrbitHintButton");
        Run(0.5f);
    }
    // The defect bench at its second stage: the rays shown, then the tray 5 s later.
    void SecondStage(const std::string& bench) {
        // `bench` is the prefix of the bench's screen object ("Myopia", "Both"), not the
        // experiment's name on the tab. The bench must already be open. The wait of 5.2 s passes
        // the 5 s change of stage with a little to spare.
        ClickUI(bench + "Screen/ShowRayButton");
        Run(5.2f);
    }
    // Every letter on the lens tray ("-", "+", "Bi", A to D) as the camera draws it: on the screen and
    // clear of `cards`.
    static void ExpectTheTraysLettersClearOf(const std::vector<engine::Rect>& cards) {
        // The letters are objects in the world and the cards are rectangles on the screen, so each
        // letter's bounding box is first projected through the main camera and then compared in
        // pixels.
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        int tags = 0;
        // The tray is used without a null check, so callers first assert that "LensTray" is
        // active.
        for (engine::Transform* t : Any("LensTray")->transform()->children()) {
            const std::string name = t->gameObject()->name;
            // The length is tested first because the size is unsigned: for a name shorter than
            // three characters, size - 3 would wrap round to a huge position and `compare` would
            // throw.
            if (name.size() < 3 || name.compare(name.size() - 3, 3, "Tag") != 0) continue;
            ++tags;
            const engine::Bounds b = t->gameObject()->GetComponent<engine::Renderer>()->bounds();
            // Starting the minimum high and the maximum low lets the first projected corner
            // replace all four.
            float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
            // The three bits of k choose the low or high end of x, y and z: k = 5 is binary 101,
            // so high x, low y, high z. All eight corners are needed, as under perspective any of
            // them may be the outermost on the screen.
            for (int k = 0; k < 8; ++k) {
                const engine::Vector3 p =
                    cam->WorldToScreenPoint({k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                             k & 4 ? b.max().z : b.min().z});
                x0 = std::fmin(x0, p.x), y0 = std::fmin(y0, p.y), x1 = std::fmax(x1, p.x),
                y1 = std::fmax(y1, p.y);
            }
            EXPECT_TRUE(x0 >= 0 && y0 >= 0 && x1 <= engine::Screen::width() && y1 <= engine::Screen::height())
                << name << " off the screen";
            for (const engine::Rect& card : cards) {
                // Two rectangles overlap when they overlap on both axes. The comparisons are
                // strict, so touching is allowed: a card from x = 100 with width 50 does not cover
                // a letter that starts at 150.
                const bool covered =
                    x0 < card.x + card.width && card.x < x1 && y0 < card.y + card.height && card.y < y1;
                EXPECT_FALSE(covered) << name << " under the card at " << card.x << ", " << card.y;
            }
        }
        // Without this the check would pass on a tray where no name ends in "Tag", having compared
        // nothing.
        EXPECT_GT(tags, 0);
    }
    // Looks for a piece of a sentence in any text now visible, so a test can name the telling
    // words and need not repeat the whole paragraph or know which object shows it.
    static bool HasText(const std::string& said) {
        for (const auto& t : engine::UiTestDriver::VisibleTexts())
            if (t.text.find(said) != std::string::npos) return true;
        return false;
    }
};

TEST_F(EyeLab, TheTabBarComesFromTheScenesTreeWithItsHints) {
    for (const auto& [tab, experiments] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{
             {kWorking, {"Eye", "Image Formation"}},
             {kDefects, {"Myopia", "Hypermetropia & Presbyopia", "Myopia & Hypermetropia"}}}) {
        EXPECT_EQ(engine::testkit::TextOf("Canvas/TabBar/" + tab + "/TabHint/TabHintBox/TabHintText"),
                  "Click here to start " + tab + " experiments");
        for (const std::string& e : experiments) {
            // The same path `Open` builds. The experiment's button and its object under
            // "Controller" share one name, which is why `Experiment(e)` can be asked with the
            // button's name.
            const std::string path = "Canvas/TabBar/" + tab + "/subTab_" + tab + "/" + e;
            ASSERT_NE(Any(path), nullptr) << e;
            EXPECT_EQ(engine::testkit::TextOf(path + "/TabHint/TabHintBox/TabHintText"),
                      "Click here to start " + e + " experiments");
            EXPECT_NE(Experiment(e), nullptr) << e;
        }
    }
}

// The row of experiments closes once one is chosen, in free use and in the tour: left open, it
// stood over the defect benches' view card and their rays.
TEST_F(EyeLab, ChoosingAnExperimentClosesItsRow) {
    struct Case {
        std::string tab;
        const char* experiment;
    } cases[] = {{kWorking, "Eye"},
                 {kWorking, "Image Formation"},
                 {kDefects, "Myopia"},
                 {kDefects, "Hypermetropia & Presbyopia"},
                 {kDefects, "Myopia & Hypermetropia"}};
    // The cases run one after another in one scene, so from the second on each choice is made with
    // another experiment already open, across the change of tab as well.
    for (const Case& c : cases) {
        const std::string& tab = c.tab;
        const std::string row = "Canvas/TabBar/" + tab + "/subTab_" + tab;
        Click("Canvas/TabBar/" + tab);
        // The row has to be seen open first; otherwise finding it closed after the choice would
        // prove nothing.
        ASSERT_TRUE(Active(row)) << tab << ": its row did not open";
        Click(row + "/" + c.experiment);
        Run(1.5f);
        EXPECT_FALSE(Active(row)) << c.experiment << ": its row is left open over the bench";
        EXPECT_TRUE(Active("Controller/" + std::string(c.experiment))) << c.experiment;
    }
}

TEST_F(EyeLab, TheSliderOpensTheEyeAndALabelOpensItsExplanation) {
    Open(kWorking, "Eye");
    ASSERT_TRUE(Active("LabelIcons/Label Cornea"));
    GameObject* top = Any("ModelEyeScleraTop");
    ASSERT_NE(top, nullptr);
    // The height is taken before the drag, so the later check measures the lift alone and does not
    // depend on where the model stands in the scene.
    const float closed = top->transform()->localPosition.y;
    GameObject* handle = Obj("EyeScreen/OpenPanel/OpenSlider/Handle Slide Area/Handle");
    ASSERT_NE(handle, nullptr);
    // The drag has to bring the handle to the very end of its track, as the slider is then
    // expected to read exactly 1.
    ASSERT_TRUE(engine::UiTestDriver::DragUI(handle, {700, 0}, 8, [this] { world.Step(); }));
    Run(0.6f);
    auto* slider = Obj("EyeScreen/OpenPanel/OpenSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);
    EXPECT_NEAR(top->transform()->localPosition.y - closed, 0.16f, 0.01f) << "the upper half lifts off";
    EXPECT_TRUE(HasText("the optic nerve carries the picture")) << "the model's inference";

    ClickUI("LabelIcons/Label Cornea");
    Run(0.1f);
    EXPECT_TRUE(Active("EyeScreen/InfoPopup"));
    EXPECT_NE(engine::testkit::TextOf("EyeScreen/InfoPopup/InfoText").find("clear front window"), std::string::npos);
    // A name-only label is dark and takes no press.
    auto* choroid = Obj("LabelIcons/Label Choroid")->GetComponent<engine::Button>();
    EXPECT_FALSE(choroid->interactable);
}

// Each part's explanation opens beside the labels, covering none of them (it once hid the start of
// "Suspensory Ligament" and "Ciliary Muscles").
TEST_F(EyeLab, APartsExplanationLeavesEveryLabelInSight) {
    Open(kWorking, "Eye");
    GameObject* handle = Obj("EyeScreen/OpenPanel/OpenSlider/Handle Slide Area/Handle");
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(engine::UiTestDriver::DragUI(handle, {700, 0}, 8, [this] { world.Step(); }));
    Run(0.6f);
    for (const char* part : {"Cornea", "Iris", "Pupil", "Lens", "Ciliary Muscles", "Retina"}) {
        SCOPED_TRACE(part);
        // The card of the previous part is still open when the next label is clicked, and
        // `ClickUI` fails on a covered target. The loop thus also proves that no open card blocks
        // the way to the next part.
        ClickUI(std::string("LabelIcons/Label ") + part);
        Run(0.1f);
        ASSERT_TRUE(Active("EyeScreen/InfoPopup"));
        const engine::Rect card = engine::RectTransformUtility::ScreenRect(Obj("EyeScreen/InfoPopup")->transform());
        int labels = 0;
        for (engine::Transform* t : Obj("LabelIcons")->transform()->children()) {
            if (!t->gameObject()->activeInHierarchy()) continue;
            ++labels;
            EXPECT_FALSE(card.Overlaps(engine::RectTransformUtility::ScreenRect(t))) << t->gameObject()->name;
        }
        // Hidden labels are skipped above, so the count is what keeps the lab from passing by
        // hiding the labels a card would cover. The six parts opened here and the six name-only
        // labels make twelve.
        EXPECT_EQ(labels, 12);
    }
}

TEST_F(EyeLab, AModelShownAgainKeepsOneLabelPerPart) {
    Open(kWorking, "Eye");
    GameObject* marker = Any("Marker Cornea");
    ASSERT_NE(marker, nullptr);
    // Switching the marker off and on stands for the model being hidden and shown again, which
    // must not add a second label.
    marker->SetActive(false);
    marker->SetActive(true);
    Run(0.1f);
    int labels = 0;
    // The count takes in inactive children too, so a leftover label that is merely hidden would
    // also be found.
    for (engine::Transform* t : Obj("LabelIcons")->transform()->children())
        if (t->gameObject()->name == "Label Cornea") ++labels;
    EXPECT_EQ(labels, 1);
}

TEST_F(EyeLab, TheCandlesImageFormsOnTheRetinaAndTheQuizFollows) {
    Open(kWorking, "Image Formation");
    EXPECT_FALSE(Active("CandleFlame"));
    Press("Candle");
    Run(1.2f);
    EXPECT_TRUE(Active("CandleFlame"));
    Press("EyeToWatch");
    Run(1.2f);
    EXPECT_TRUE(Active("ImageRays"));
    EXPECT_TRUE(Active("RetinaImage"));
    // The quiz must not cut the picture short: it is still away 1.2 s after the eye is pressed and
    // there 2.2 s later, which brackets the 2 s wait.
    EXPECT_FALSE(Active("ImageQuiz"));
    Run(2.2f);
    EXPECT_TRUE(Active("ImageQuiz")) << "the quiz 2 s after the last step";
    EXPECT_FALSE(Shown("Canvas/ResetButton")) << "the quiz takes the whole screen";
}

// The candle's image on the retina is big enough to make out from the bench's front view, on the
// laptop's screen and on the large one: upside down (its flame lowest) and drawn some tens of pixels
// tall, where it was once a sliver too thin to see before the quiz came.
TEST_F(EyeLab, TheCandlesImageOnTheRetinaCanBeMadeOut) {
    Open(kWorking, "Image Formation");
    Press("Candle");
    Run(1.2f);
    Press("EyeToWatch");
    Run(1.2f);
    ASSERT_TRUE(Active("RetinaImage"));
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect candle = on_screen::Drawn(Any("ImageCandle")),
                               flame = on_screen::Drawn(Any("ImageFlame"));
            // The limits are shares of the screen's height, so they mean the same at each size: on
            // a screen 1080 pixels high the image must be at least 54 pixels tall and 8.64 wide.
            const float h = static_cast<float>(engine::Screen::height());
            EXPECT_GE(candle.height, 0.05f * h) << "too short to make out";
            EXPECT_GE(candle.width, 0.008f * h) << "too thin to make out";
            // The centres are compared, with y growing upwards: the flame's centre lies below the
            // whole candle's centre only when the image is upside down.
            EXPECT_LT(flame.y + flame.height / 2, candle.y + candle.height / 2) << "the image is inverted";
        },
        [&] { Run(0.1f); });
}

TEST_F(EyeLab, MyopiaShowsTheRaysFirstThenTheLensesClearTheView) {
    Open(kDefects, "Myopia");
    EXPECT_FALSE(Active("LensTray")) << "the lenses wait for the rays";
    // The starting blur, 0.8, differs from the value of each lens tried below, so even the first
    // one has to change it.
    EXPECT_FLOAT_EQ(Blur("FarViewCamera"), 0.8f);
    ClickUI("MyopiaScreen/ShowRayButton");
    EXPECT_TRUE(Active("MyopiaNoLensRays")) << "the rays without a lens at once";
    // The two waits bracket the change of stage: at 4.5 s the tray is still away, and at 5.2 s it
    // is there and the rays are gone.
    Run(4.5f);
    EXPECT_FALSE(Active("LensTray"));
    Run(0.7f);
    EXPECT_TRUE(Active("LensTray"));
    EXPECT_FALSE(Active("MyopiaNoLensRays"));

    // `lens` is the object on the tray and `shown` the child of "Lenses" that appears in its
    // place; their names differ, as with "Concave_A 1" and "Concave A".
    struct Row {
        const char* lens;
        const char* shown;
        float blur;
    };
    for (const Row& r : std::vector<Row>{{"Convex1", "Convex", 1},
                                         {"Concave_A 1", "Concave A", 0.7f},
                                         {"Concave_B 1", "Concave B", 0.5f},
                                         {"Concave_C 1", "Concave C", 0}}) {
        ASSERT_TRUE(Active(r.lens)) << r.lens;
        Press(r.lens);
        EXPECT_FALSE(Active(r.lens)) << r.lens << " leaves the tray";
        EXPECT_TRUE(Active(std::string("Lenses/") + r.shown)) << r.lens;
        int shown = 0;
        // Each active child adds 1, so a total of 1 means the lens tried before was put away when
        // the new one went in.
        for (engine::Transform* t : Any("Lenses")->transform()->children()) shown += t->gameObject()->activeSelf();
        EXPECT_EQ(shown, 1) << r.lens;
        EXPECT_FLOAT_EQ(Blur("FarViewCamera"), r.blur) << r.lens;
        auto* cam = Any("FarViewCamera")->GetComponent<engine::Camera>();
        EXPECT_FLOAT_EQ(cam->nearClipPlane, SubExperimentController::kNearClip);
    }
    // The sharp picture shows fully only for the right lens; the ghosts show with the blur.
    auto* sharp = Obj("FarViewSharp")->GetComponent<engine::CanvasGroup>();
    auto* ghost = Obj("FarViewGhost1/Sky")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(sharp->alpha, 1);
    EXPECT_FLOAT_EQ(ghost->color.a, 0);
    // The fifth and last lens. It brings the blur back to 0.7, so both pictures show in part, and
    // it also ends the walk, after which the quiz is due.
    Press("Concave_D 1");
    Run(0.1f);
    EXPECT_GT(ghost->color.a, 0);
    EXPECT_LT(sharp->alpha, 1);
    Run(2.2f);
    EXPECT_TRUE(Active("MyopiaMatch"));
}

TEST_F(EyeLab, AnEventNoPartNamesStillMovesTheWalkOnAndNotPastItsEnd) {
    Open(kDefects, "Myopia");
    SecondStage("Myopia");
    ExperimentObject* e = Experiment("Myopia");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->currentObjectIndex(), 0);
    // The event goes straight to the bus, with no lens pressed, so only the walk's own counting is
    // tested.
    kit::ModuleEventBus::TriggerEvent(kModule, "triggerEvent", std::string("NoSuchPart"));
    Run(0.1f);
    EXPECT_EQ(e->currentObjectIndex(), 1);
    // With the one before, this makes seven events. The index has to stop at `StepCount()`, one
    // past the last step, and not run on.
    for (int i = 0; i < 6; ++i) {
        kit::ModuleEventBus::TriggerEvent(kModule, "triggerEvent", std::string("NoSuchPart"));
        Run(0.1f);
    }
    EXPECT_EQ(e->currentObjectIndex(), e->StepCount());
    // A lens tried after the end still changes the view, not the walk.
    kit::ModuleEventBus::TriggerEvent(kModule, "triggerEvent", std::string("Concave_C"));
    Run(0.1f);
    EXPECT_FLOAT_EQ(Blur("FarViewCamera"), 0);
    EXPECT_EQ(e->currentObjectIndex(), e->StepCount());
}

TEST_F(EyeLab, BothDefectsEachLensClearsOneViewAndTheBifocalBoth) {
    Open(kDefects, "Myopia & Hypermetropia");
    SecondStage("Both");
    // These match the two blurs of the lens table: "Concave_Alone" has 1 and then 0, the first for
    // the near view and the second for the far one.
    struct Row {
        const char* lens;
        float nearBlur, farBlur;
    };
    for (const Row& r : std::vector<Row>{{"Concave_Alone", 1, 0}, {"Convex_Alone", 0, 1}, {"Chashma", 0, 0}}) {
        Press(r.lens);
        EXPECT_FLOAT_EQ(Blur("NearViewCamera"), r.nearBlur) << r.lens;
        EXPECT_FLOAT_EQ(Blur("FarViewCamera"), r.farBlur) << r.lens;
    }
    // The spectacles leave the tray by their renderer, the object itself stays.
    GameObject* specs = Any("Chashma");
    ASSERT_NE(specs, nullptr);
    EXPECT_TRUE(specs->activeInHierarchy());
    EXPECT_FALSE(specs->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(Active("Lenses/Bifocal lens"));
}

// The reset card, when it comes at the end of the myopia bench, and the inference panel's notch leave
// every letter on the lens tray in sight, on the small screen and the large one.
TEST_F(EyeLab, TheResetCardAndTheNotchLeaveTheTraysLettersInSight) {
    Open(kDefects, "Myopia");
    ClickUI("MyopiaScreen/ShowRayButton");
    Run(5.2f);
    ASSERT_TRUE(Active("LensTray"));
    struct Size {
        int width, height;
    } sizes[] = {{1366, 768}, {1920, 1080}};
    for (const Size& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        engine::Screen::SetResolution(size.width, size.height);
        // The layout is given time to follow the new size before any rectangle is measured.
        Run(0.1f);
        // The reset card, and the inference panel's notch at the bottom's middle (it once stood on
        // the last lens's letter).
        const std::vector<engine::Rect> cards = {
            engine::RectTransformUtility::ScreenRect(Any("Canvas/ResetButton/ResetHint")->transform()),
            engine::RectTransformUtility::ScreenRect(Any("Canvas/InferencePanel/Notch")->transform())};
        ExpectTheTraysLettersClearOf(cards);
    }
    // The screen's size is global and outlives the fixture, so it is put back for the tests that
    // follow, whatever size the list ends with.
    engine::Screen::SetResolution(1920, 1080);
}

// A bench opens at the lab's own zoom, not at the one the student (or the tour's camera lesson) left:
// carried into the bench with both defects, a zoom put the tray's "-" lens under the reset button.
TEST_F(EyeLab, ABenchOpensAtTheLabsOwnZoomWithItsTrayClearOfTheResetButton) {
    Open(kDefects, "Myopia");
    // Zoomed in as far as the tour's lesson leaves the view.
    for (int notch = 0; notch < 10 && engine::Camera::main()->fieldOfView > 50.f; ++notch) {
        ClickUI("Canvas/ZoomIn");
        Run(0.1f);
    }
    ASSERT_LE(engine::Camera::main()->fieldOfView, 50.f) << "the zoom buttons did not zoom in";
    Open(kDefects, "Myopia & Hypermetropia");
    SecondStage("Both");
    ASSERT_TRUE(Active("LensTray"));
    for (const auto [width, height] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        engine::Screen::SetResolution(width, height);
        Run(0.1f);
        // Here the button itself is the obstacle, where the test before measures the hint card
        // that belongs to it.
        ExpectTheTraysLettersClearOf(
            {engine::RectTransformUtility::ScreenRect(Any("Canvas/ResetButton")->transform())});
    }
    engine::Screen::SetResolution(1920, 1080);
}

TEST_F(EyeLab, TheRayButtonWorksOnceAndTheQuizChainEndsInTheResetHint) {
    Open(kDefects, "Hypermetropia & Presbyopia");
    ClickUI("HypermetropiaScreen/ShowRayButton");
    Run(5.2f);
    // The button works once and goes; the lensless rays have made way for the lenses.
    EXPECT_FALSE(Active("HypermetropiaScreen/ShowRayButton"));
    EXPECT_FALSE(Active("HypermetropiaNoLensRays"));
    // Five presses take the bench through its lens steps; the quiz opens only after the last.
    for (const char* lens : {"Concave_B 1", "Convex_A 1", "Convex_B 1", "Convex_C 1", "Convex_D 1"}) Press(lens);
    Run(2.2f);
    ASSERT_TRUE(Active("HyperChoice"));
    // The answer can be asked for without choosing an option first, and the quiz then closes by
    // itself within 5.2 s.
    ClickUI("HyperChoice/ShowAnswer");
    EXPECT_EQ(engine::testkit::TextOf("HyperChoice/Announcement"), "Convex lens is the correct answer");
    EXPECT_TRUE(Active("HyperChoice/HyperChoiceOptions/Convex lens/Convex lensRight"));
    Run(5.2f);
    EXPECT_FALSE(Active("HyperChoice"));
    EXPECT_TRUE(Shown("Canvas/ResetButton")) << "the frame's controls back";
    // The reset hint is given a long wait of its own, counted from the quiz's closing, so the
    // student has time to read the conclusion.
    Run(10.2f);
    EXPECT_TRUE(Shown("Canvas/ResetButton/ResetHint"));
    EXPECT_TRUE(HasText("A hypermetropic eye")) << "the conclusion on the inference panel";
}

// Starts each test at the myopia bench's matching quiz, reached as a student reaches it: the rays,
// then all five lenses. If an ASSERT here fails, GoogleTest skips the test's body.
struct MatchQuiz : EyeLab {
    MatchController* quiz = nullptr;
    void SetUp() override {
        EyeLab::SetUp();
        Open(kDefects, "Myopia");
        SecondStage("Myopia");
        for (const char* lens : {"Convex1", "Concave_A 1", "Concave_B 1", "Concave_C 1", "Concave_D 1"}) Press(lens);
        Run(2.2f);
        GameObject* go = Obj("MyopiaMatch");
        ASSERT_NE(go, nullptr);
        quiz = go->GetComponent<MatchController>();
    }
    // The left item has to come first: it stays picked until a right item is pressed, and that
    // press makes the pair.
    void Join(const std::string& left, const std::string& right) {
        ClickUI("MyopiaMatch/Lefts/" + left);
        ClickUI("MyopiaMatch/Rights/" + right);
    }
    static engine::Button* Btn(const std::string& path) { return Obj(path)->GetComponent<engine::Button>(); }
    static engine::Color Colour(const std::string& path) { return Obj(path)->GetComponent<engine::Image>()->color; }
    // The tick is named after the right item and is shown by enabling its text, so asking whether
    // the object is active would not tell.
    static bool Ticked(const std::string& right) {
        return Any("MyopiaMatch/" + right + "Tick")->GetComponent<engine::Text>()->enabled();
    }
};

TEST_F(MatchQuiz, SubmitWaitsForEveryRightItemAndSwappedPairsOpenAgain) {
    ASSERT_NE(quiz, nullptr);
    // A and B are joined crosswise, C and D to their own letters, so the submit below finds two
    // right pairs and two wrong ones.
    Join("A", "B");
    Join("B", "A");
    Join("C", "C");
    EXPECT_FALSE(Btn("MyopiaMatch/Submit")->interactable) << "one right item has no partner yet";
    EXPECT_EQ(Colour("MyopiaMatch/Rights/B"), Colour("MyopiaMatch/Lefts/A")) << "it wears its partner's colour";
    Join("D", "D");
    EXPECT_TRUE(Btn("MyopiaMatch/Submit")->interactable);
    ClickUI("MyopiaMatch/Submit");
    EXPECT_EQ(quiz->Verdict(), "That is incorrect, try again");
    EXPECT_EQ(quiz->RightPairs(), 2);
    EXPECT_TRUE(Ticked("C"));
    EXPECT_TRUE(Ticked("D"));
    EXPECT_FALSE(Ticked("A"));
    // After a wrong submit the verdict stands for a while. Then the wrong pairs open and lose
    // their colour, the ticks and the verdict go, and the right pairs stay joined.
    Run(3.2f);
    EXPECT_TRUE(Btn("MyopiaMatch/Lefts/A")->interactable);
    EXPECT_TRUE(Btn("MyopiaMatch/Rights/B")->interactable);
    EXPECT_EQ(Colour("MyopiaMatch/Rights/B"), quiz->defaultColor);
    EXPECT_FALSE(Btn("MyopiaMatch/Lefts/C")->interactable) << "a right pair stays locked";
    EXPECT_FALSE(Ticked("C"));
    EXPECT_EQ(quiz->Verdict(), "");
    // Only the two reopened pairs are joined again; C and D still count from the first try, which
    // is enough for the full verdict.
    Join("A", "A");
    Join("B", "B");
    ClickUI("MyopiaMatch/Submit");
    EXPECT_EQ(quiz->Verdict(), "That is correct, congratulations!");
    Run(5.2f);
    EXPECT_FALSE(Active("MyopiaMatch"));
    EXPECT_TRUE(Active("MyopiaChoice")) << "the chain goes on to the next quiz";
}

TEST_F(MatchQuiz, APickedLeftItemGivesWayToTheNextAndShowAnswerClosesIt) {
    ASSERT_NE(quiz, nullptr);
    ClickUI("MyopiaMatch/Lefts/A");
    ClickUI("MyopiaMatch/Lefts/B");
    EXPECT_TRUE(Btn("MyopiaMatch/Lefts/A")->interactable);
    ClickUI("MyopiaMatch/Rights/C");
    EXPECT_EQ(quiz->SelectedResult().at("B"), "C");
    // Each left item has an entry from the start, empty while it has no partner. `at` would throw
    // if A were missing from the map, so the empty entry is part of what is tested.
    EXPECT_EQ(quiz->SelectedResult().at("A"), "");
    ClickUI("MyopiaMatch/ShowAnswer");
    EXPECT_EQ(quiz->Verdict(), "This is the correct arrangement");
    // The right arrangement joins equal letters. It has to show all four pairs even though the
    // student had made only one, and that one (B with C) wrong.
    for (const char* n : {"A", "B", "C", "D"}) {
        EXPECT_EQ(Colour(std::string("MyopiaMatch/Rights/") + n), Colour(std::string("MyopiaMatch/Lefts/") + n)) << n;
        EXPECT_TRUE(Ticked(n)) << n;
        EXPECT_FALSE(Btn(std::string("MyopiaMatch/Lefts/") + n)->interactable) << n;
    }
    Run(5.2f);
    EXPECT_TRUE(Active("MyopiaChoice"));
}

TEST_F(EyeLab, TheChoiceQuizJudgesOnceAndShowsTheRightOption) {
    Open(kWorking, "Image Formation");
    Press("Candle");
    Run(1.2f);
    Press("EyeToWatch");
    Run(3.5f);
    ASSERT_TRUE(Active("ImageQuiz"));
    const std::string options = "ImageQuiz/ImageQuizOptions/";
    EXPECT_FALSE(Obj("ImageQuiz/Submit")->GetComponent<engine::Button>()->interactable);
    ClickUI(options + "Virtual and erect");
    EXPECT_TRUE(Obj("ImageQuiz/Submit")->GetComponent<engine::Button>()->interactable);
    ClickUI("ImageQuiz/Submit");
    EXPECT_EQ(engine::testkit::TextOf("ImageQuiz/Announcement"), "That is incorrect!");
    // The verdict reads on its own line, over none of the options.
    const engine::Rect said =
        engine::RectTransformUtility::ScreenRect(Obj("ImageQuiz/Announcement")->transform());
    // Measured after the submit, with the verdict on show, and against all four options, as the
    // verdict must clear each of them.
    for (const char* option :
         {"Real and inverted", "Virtual and erect", "Real and erect", "Virtual and inverted"})
        EXPECT_FALSE(
            engine::RectTransformUtility::ScreenRect(Obj(options + option)->transform()).Overlaps(said))
            << option;
    EXPECT_TRUE(Active(options + "Virtual and erect/Virtual and erectWrong"));
    // The right option gets its mark although it was not chosen, so a wrong answer still teaches
    // the right one.
    EXPECT_TRUE(Active(options + "Real and inverted/Real and invertedRight"));
    EXPECT_FALSE(Obj(options + "Real and inverted")->GetComponent<engine::Toggle>()->interactable);
    auto* quiz = Obj("ImageQuiz")->GetComponent<MultiSelectQuiz>();
    quiz->SubmitAnswer();  // a second submit changes nothing
    EXPECT_TRUE(quiz->Judged());
    Run(5.2f);
    EXPECT_FALSE(Active("ImageQuiz"));
}

TEST_F(EyeLab, TheFullScreenSwitchHidesAndShowsTheFramesControls) {
    Open(kWorking, "Image Formation");
    // The order matters, as each value acts on the state left by the one before: "bogus" comes
    // after "disable" and must leave the controls hidden. No frame is run before the checks, so
    // the switch has to act within the event itself.
    for (const auto& [value, shown] : std::vector<std::pair<std::string, bool>>{
             {"disable", false}, {"bogus", false}, {"enable", true}, {"", true}}) {
        kit::ModuleEventBus::TriggerEvent(kModule, "FullscreenExperiment", value);
        EXPECT_EQ(Shown("Canvas/ResetButton"), shown) << value;
        EXPECT_EQ(Shown("Canvas/CamSliderContainer"), shown) << value;
    }
}

TEST_F(EyeLab, TheInstructionPanelShowsTheLastMessageOnceAndAResetCancelsIt) {
    auto* panel = StartInstructions::instance.get();
    ASSERT_NE(panel, nullptr);
    panel->StartInstruction("first", 3);
    Run(1);
    // The second message comes at 1 s and restarts the wait. At 3.5 s the first would already have
    // shown, at 3 s, so the panel must still be away; the second is due at 4 s and is there at 4.2
    // s.
    panel->StartInstruction("second", 3);
    Run(2.5f);
    EXPECT_FALSE(panel->IsShown()) << "the first wait no longer shows it";
    Run(0.7f);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(kit::GetText(panel->MessageText.get()), "second");
    ClickUI("Canvas/ObjectivePanel/ObjectiveNext");  // a press anywhere slides it away
    Run(0.5f);
    EXPECT_FALSE(panel->IsShown());
    panel->StartInstruction("third", 1);
    // Sent before the 1 s wait is over, so the message is cancelled while pending and must not
    // turn up at 1.5 s.
    kit::ModuleEventBus::TriggerEvent(kModule, "ResetInstruction", std::string());
    Run(1.5f);
    EXPECT_FALSE(panel->IsShown());
}

TEST_F(EyeLab, TheTourLeadsFromTheCameraLessonThroughTheExperimentsInOrder) {
    TourCameraLesson();
    // The first experiment offered: its top tab's hint, then its own.
    EXPECT_TRUE(Shown("Canvas/TabBar/" + kWorking + "/TabHint"));
    Click("Canvas/TabBar/" + kWorking);
    const std::string row = "Canvas/TabBar/" + kWorking + "/subTab_" + kWorking + "/";
    EXPECT_TRUE(Shown(row + "Eye/TabHint"));
    // During the tour only the experiment now due can be pressed, so the student cannot leave the
    // order.
    EXPECT_FALSE(Obj(row + "Image Formation")->GetComponent<engine::Button>()->interactable);
    Click(row + "Eye");
    Run(1.5f);
    EXPECT_TRUE(Active("SliderTourHint"));
    GameObject* handle = Obj("EyeScreen/OpenPanel/OpenSlider/Handle Slide Area/Handle");
    // Opening the eye fully completes this step. Only then does the reset button carry the hint
    // for the next experiment, and pressing it moves the tour on.
    ASSERT_TRUE(engine::UiTestDriver::DragUI(handle, {700, 0}, 8, [this] { world.Step(); }));
    Run(1.5f);
    ASSERT_TRUE(Shown("Canvas/ResetButton/NextExperimentHint"));
    ClickUI("Canvas/ResetButton");
    Run(0.5f);
    EXPECT_TRUE(Shown("Canvas/TabBar/" + kWorking + "/TabHint"));
    Click("Canvas/TabBar/" + kWorking);
    EXPECT_TRUE(Shown(row + "Image Formation/TabHint"));
    // The roles have changed: the experiment just done is locked and the next one is open.
    EXPECT_FALSE(Obj(row + "Eye")->GetComponent<engine::Button>()->interactable);
}

// The tour brings the camera nearer (its zoom lesson), so the label columns stand wider apart than in
// free use: the slider's panel and its hint once lay over "Sclera", and the hint still said to drag
// the slider when the eye stood open and the reset prompt had come.
TEST_F(EyeLab, TheToursEyeLeavesEveryLabelInSightAndItsSliderHintGoesAtTheEnd) {
    TourCameraLesson();
    Click("Canvas/TabBar/" + kWorking);
    Click("Canvas/TabBar/" + kWorking + "/subTab_" + kWorking + "/Eye");
    Run(1.5f);
    ASSERT_TRUE(Active("SliderTourHint"));
    on_screen::AtBothSizes(
        [] {
            // The count starts anew at each screen size, so all twelve labels have to be present,
            // and clear of both panels, at the two sizes separately.
            int labels = 0;
            for (engine::Transform* t : Obj("LabelIcons")->transform()->children()) {
                if (!t->gameObject()->activeInHierarchy()) continue;
                ++labels;
                const engine::Rect label = engine::RectTransformUtility::ScreenRect(t);
                for (const char* panel : {"EyeScreen/OpenPanel", "SliderTourHint"})
                    EXPECT_FALSE(
                        label.Overlaps(engine::RectTransformUtility::ScreenRect(Any(panel)->transform())))
                        << t->gameObject()->name << " under " << panel;
            }
            EXPECT_EQ(labels, 12);
        },
        [this] { Run(0.1f); });
    // The drag comes after the layout checks because it ends the step, and the hint measured above
    // goes with it.
    GameObject* handle = Obj("EyeScreen/OpenPanel/OpenSlider/Handle Slide Area/Handle");
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(engine::UiTestDriver::DragUI(handle, {700, 0}, 8, [this] { world.Step(); }));
    Run(1.5f);
    ASSERT_TRUE(Shown("Canvas/ResetButton/NextExperimentHint"));
    EXPECT_FALSE(Active("SliderTourHint")) << "the slider's hint outlives its step";
}

}  // namespace

// The camera lesson taken by the wheel and a drag, as a student may, rather than by the hints'
// buttons: the orbit hint comes at once after the zoom (the view buttons' clicks before it had
// counted as the orbit, and it never came), and a drag over the bench ends the lesson.
TEST_F(EyeLab, TheWheelTakesTheZoomLessonAndTheOrbitHintComesAtOnce) {
    TourToTheZoomLesson();
    ASSERT_TRUE(Active("Canvas/camZoomClickI"));
    engine::HeadlessInput::Scroll(2);
    world.Step();
    world.Step();
    EXPECT_FALSE(Active("Canvas/camZoomClickI"));
    EXPECT_TRUE(Active("Canvas/camOrbitClickI"));
    // Three idle seconds show that the hint waits for the student's orbit and does not leave on a
    // timer or because of earlier clicks.
    Run(3);
    EXPECT_TRUE(Active("Canvas/camOrbitClickI")) << "the orbit hint went before an orbit";
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    // The points are shares of the screen, so the path is the same at any size: at 1920 x 1080 it
    // runs level from (480, 324) to (864, 324). The drag is queued and played frame by frame, so
    // the world is stepped until no input is pending.
    engine::HeadlessInput::Drag({0.25f * w, 0.3f * h}, {0.45f * w, 0.3f * h}, 20);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    Run(0.5f);
    EXPECT_FALSE(Active("Canvas/camOrbitClickI"));
    EXPECT_TRUE(HasText("Click here to start Eye & it's working experiments")) << "the hint after the lesson";
}
