// The thiosulphate bench's formulas and tables: stopwatch texts, the minutes.seconds time tables,
// the burette levels by volume, and the line graphs' placing, joining, ticks and letters.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "experiments/chemistry/ck/ClockController.h"
#include "experiments/chemistry/ck/Graphs.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/chemistry/ck/KineticsLab.h"

namespace {

using namespace ck_test;

struct TimeCase {
    // The two decimals are seconds, not a fraction of a minute: 1.45 means 1 minute 45 seconds,
    // and 1.2 means 1 minute 20.
    float minutesSeconds;
    const char* text;
    // Whole time in seconds, as read back from the text: "12:05" is 12 * 60 + 5 = 725.
    float seconds;
};

class TimeTables : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeTables, ReadMinutesDotSecondsAsAStopwatchText) {
    const TimeCase& c = GetParam();
    EXPECT_EQ(CK::TimeConverttoString(c.minutesSeconds), c.text);
    // Parses the expected text and not the output of the line above, so a fault in one conversion
    // does not hide or cause a failure in the other.
    EXPECT_FLOAT_EQ(CK::ChangetimeTwoInt(c.text), c.seconds);
}

// Floats seldom hold such decimals exactly. 2.05f is stored slightly below 2.05, so cutting its
// fraction to whole hundredths would give 4 seconds; the row expects 5. In 0.5f and 1.5f the last
// zero is dropped, and they must still read as 50 seconds.
INSTANTIATE_TEST_SUITE_P(Rows, TimeTables,
                         ::testing::Values(TimeCase{1.45f, "01:45", 105}, TimeCase{0.5f, "00:50", 50},
                                           TimeCase{12.05f, "12:05", 725}, TimeCase{2.14f, "02:14", 134},
                                           TimeCase{2.05f, "02:05", 125}, TimeCase{1.2f, "01:20", 80},
                                           TimeCase{0.47f, "00:47", 47}, TimeCase{1.5f, "01:50", 110}));

// Unreadable text gives a plain 0 and no exception, so a caller cannot tell it from a true time of
// zero.
TEST(TimeTables, ATextThatIsNoTimeReadsAsZeroSeconds) {
    EXPECT_FLOAT_EQ(CK::ChangetimeTwoInt("nonsense"), 0);
}

TEST(BuretteLevels, FollowTheVolumeTableAndAreEmptyOtherwise) {
    struct Case {
        float ml, level;
    };
    // The table is matched by value and not interpolated: 7 ml lies between 0.267 and 0.241 but
    // gets 0.4, the same level as 0 ml. A negative volume gets it too.
    for (Case c : {Case{0, 0.4f}, Case{0.5f, 0.355f}, Case{2, 0.333f}, Case{4, 0.3f}, Case{6, 0.267f},
                   Case{8, 0.241f}, Case{10, 0.215f}, Case{20, 0.085f}, Case{7, 0.4f}, Case{-1, 0.4f}})
        EXPECT_FLOAT_EQ(CK::EffectofHclConcController::GetBuretMeasurmentvlue(c.ml), c.level) << c.ml;
}

// The graphs, drawn on the lab's own graph panel.
struct Graphs : KineticsLab {
    // Both pointers are borrowed from the graphs' static instances and are valid only while this
    // test's lab exists.
    CK::Window_Graph* ref = nullptr;
    CK::Window* mine = nullptr;
    void SetUp() override {
        // The base must run first, since it builds the lab in which the panel and both graph
        // instances are found.
        KineticsLab::SetUp();
        Obj("UICanvas/GraphPanel")->transform()->localScale = {1, 1, 1};
        ref = CK::Window_Graph::instance.get();
        mine = CK::Window::instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers without checking them.
        ASSERT_TRUE(ref && mine);
    }
    static engine::Vector2 At(const engine::Ref<engine::GameObject>& g) {
        // Dots are UI objects, so their transform is a RectTransform. The anchored position is the
        // one that compares with the container's size.
        return dynamic_cast<engine::RectTransform*>(g->transform())->anchoredPosition;
    }
    engine::Vector2 Size(kit::LineGraph* g) {
        engine::Rect r = g->graphContainer->rect();
        return {r.width, r.height};
    }
    int Named(kit::LineGraph* g, const std::string& name, bool activeOnly) {
        int n = 0;
        for (auto& o : g->gameObjectList)
            if (o && o->name.rfind(name, 0) == 0 && (!activeOnly || o->activeSelf())) ++n;
        return n;
    }
};

TEST_F(Graphs, OneValueSitsAtItsPlaceOnAxesFromZero) {
    // The first list holds the y values and the second the x values, so this dot belongs at x 3, y
    // 2.
    ref->ShowGraphfloat({2}, {3}, {}, true);
    ASSERT_EQ(ref->circlelist.size(), 1u);
    engine::Vector2 s = Size(ref);
    EXPECT_FLOAT_EQ(ref->xMinimum, 0);
    EXPECT_FLOAT_EQ(ref->yMinimum, 0);
    EXPECT_GT(ref->xMaximum, 3);
    EXPECT_GT(ref->yMaximum, 2);
    // With the axis starting at 0, a dot's place is its share of the width: were the maximum 6, a
    // value of 3 would sit halfway along.
    EXPECT_NEAR(At(ref->circlelist[0]).x, s.x * 3 / ref->xMaximum, 1e-3);
    EXPECT_NEAR(At(ref->circlelist[0]).y, s.y * 2 / ref->yMaximum, 1e-3);
    // A joining line needs two dots.
    EXPECT_EQ(Named(ref, "dotConnection", false), 0);
}

// Each tick of the reference graph is numbered with the value at it (the origin bare), in equal
// steps a student reads: 0.02, 0.04, ... for rates round 0.1, whole degrees on the temperature graph.
TEST_F(Graphs, TheReferenceGraphNumbersEachTickWithItsValue) {
    // Three equal rates have no spread of their own, so the scale has to come from the distance to
    // zero: steps of 0.02 up to 0.12, the first tick above 0.1.
    ref->ShowGraphfloat({0.1f, 0.1f, 0.1f}, {1, 2, 3}, {}, true);
    std::vector<std::string> ys;
    for (auto& o : ref->gameObjectList)
        if (o && o->activeSelf() && o->name.rfind("labelTemplateY", 0) == 0)
            ys.push_back(kit::GetText(kit::FindTextComponent(o.get())));
    EXPECT_EQ(ys, (std::vector<std::string>{"0.02", "0.04", "0.06", "0.08", "0.10", "0.12"}));
    EXPECT_EQ(Named(ref, "dashTemplateY", false), static_cast<int>(ys.size()) + 1)
        << "a bare tick at the origin";
    // Labels are counted only when visible, ticks in any state; the one extra tick is the origin,
    // which bears no number.
    EXPECT_EQ(Named(ref, "labelTemplateX", true) + 1, Named(ref, "dashTemplateX", false));
    ref->ShowGraphfloatTemp({0.01f, 0.02f}, {20, 60}, {}, true);
    std::vector<std::string> xs;
    for (auto& o : ref->gameObjectList)
        if (o && o->activeSelf() && o->name.rfind("labelTemplateX", 0) == 0)
            xs.push_back(kit::GetText(kit::FindTextComponent(o.get())));
    // Without this, an empty list would pass the loop below with nothing checked.
    ASSERT_FALSE(xs.empty());
    for (const std::string& t : xs) {
        EXPECT_NE(t.find("<sup>o</sup>C"), std::string::npos) << t;
        // stoi stops at the first character that is not a digit, so the markup after the number
        // does no harm.
        EXPECT_EQ(std::stoi(t) % 10, 0) << t;
    }
}

// The student's readings graph is read against numbered axes as the reference graph is (it drew its
// dots on a bare panel): each of its ticks bears its value, over the range its readings take.
TEST_F(Graphs, TheReadingsGraphNumbersItsAxesAsTheReferenceGraphDoes) {
    // The third list holds the student's own readings, the ones drawn as dots.
    mine->ShowGraphfloat({0.1f, 0.1f, 0.1f}, {1, 2, 3}, {0.1f, 0.05f, 0.08f}, true);
    std::vector<std::string> ys;
    for (auto& o : mine->gameObjectList)
        if (o && o->activeSelf() && o->name.rfind("labelTemplateY", 0) == 0)
            ys.push_back(kit::GetText(kit::FindTextComponent(o.get())));
    EXPECT_EQ(ys, (std::vector<std::string>{"0.02", "0.04", "0.06", "0.08", "0.10", "0.12"}));
    EXPECT_EQ(Named(mine, "labelTemplateX", true) + 1, Named(mine, "dashTemplateX", false));
    EXPECT_GT(Named(mine, "labelTemplateX", true), 0) << "the x axis is numbered too";
    mine->ShowGraphfloatIodide({0.3f, 0.267f, 0.25f}, {132, 92, 73}, {120, 90, 80}, false);
    EXPECT_GT(Named(mine, "labelTemplateX", true), 0) << "the iodine clock's readings too";
    EXPECT_GT(Named(mine, "labelTemplateY", true), 0);
}

TEST_F(Graphs, DotsAreJoinedLeftToRightWhileTheLettersFollowTheList) {
    // The x values arrive as 0.3, 0.1, 0.2. The dots are kept in the order 0.1, 0.2, 0.3, so the
    // joining line never doubles back, while the letters are made in the order of the list.
    mine->ShowGraphfloat({0.05f, 0.01f, 0.03f}, {0.3f, 0.1f, 0.2f}, {0.05f, 0.01f, 0.03f}, true);
    ASSERT_EQ(mine->circlelist.size(), 3u);
    EXPECT_LT(At(mine->circlelist[0]).x, At(mine->circlelist[1]).x);
    EXPECT_LT(At(mine->circlelist[1]).x, At(mine->circlelist[2]).x);
    // Three dots take two joins, one between each pair of neighbours.
    EXPECT_EQ(Named(mine, "dotConnection", false), 2);
    std::vector<std::string> letters;
    for (auto& o : mine->gameObjectList)
        if (o && o->name == "text") letters.push_back(kit::GetText(kit::FindTextComponent(o.get())));
    EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(Graphs, EachDrawingLettersItsOwnDotsFromA) {
    mine->ShowGraphfloat({1, 2, 3}, {1, 2, 3}, {1, 2, 3}, true);
    mine->ShowGraphfloat({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, true);
    // The letters are read from the container after a frame has passed, so any left over from the
    // first drawing would show up as an extra A, B and C.
    world.Step();
    std::vector<std::string> letters;
    for (engine::Transform* t : mine->graphContainer->children())
        if (t->gameObject()->name == "text")
            letters.push_back(kit::GetText(kit::FindTextComponent(t->gameObject())));
    EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
}

TEST_F(Graphs, AReadingWithNoReciprocalIsLeftOutAndNoReadingFallsOutsideTheGraph) {
    // The NaN reading is dropped, leaving two dots. The 0.2 is four times the highest value in the
    // first list and must still land within the panel's height.
    mine->ShowGraphfloat({0.05f, 0.04f, 0.03f}, {1, 2, 3}, {0.2f, NAN, 0.01f}, false);
    ASSERT_EQ(mine->circlelist.size(), 2u);
    engine::Vector2 s = Size(mine);
    for (auto& d : mine->circlelist) {
        EXPECT_TRUE(std::isfinite(At(d).x) && std::isfinite(At(d).y));
        EXPECT_LE(At(d).y, s.y);
    }
}

TEST_F(Graphs, AnEmptyListDrawsNothingAndKeepsTheLastDrawing) {
    ref->ShowGraphfloat({1, 2}, {1, 2}, {}, true);
    size_t before = ref->gameObjectList.size();
    // Only the y list is empty here, and that is enough: the call returns with the earlier objects
    // still in place. Clearing them takes an explicit graphClear.
    ref->ShowGraphfloat({}, {1, 2}, {}, true);
    EXPECT_EQ(ref->gameObjectList.size(), before);
    ref->graphClear();
    EXPECT_TRUE(ref->gameObjectList.empty());
}

TEST_F(Graphs, TheShowAndHideButtonPressedTwiceReturnsToItsFirstState) {
    engine::GameObject* host = engine::GameObject::Create("Toggle");
    auto* h = host->AddComponent<CK::HideandShowGraph>();
    engine::GameObject* panel = Obj("UICanvas/GraphPanel");
    h->graph = panel;
    // The test borrows the pause button's text as the caption, so that text changes with each
    // press.
    h->caption = kit::FindTextComponent(Obj("UICanvas/PauseButton"));
    h->all = {Obj("UICanvas/GraphPanel/ReferenceGraph")};
    h->ButtonClick();
    EXPECT_FALSE(panel->activeSelf());
    // The caption names what the next press will do, not the present state: a hidden graph offers
    // "Show Graph".
    EXPECT_EQ(TextOf("UICanvas/PauseButton"), "Show Graph");
    EXPECT_FALSE(Obj("UICanvas/PauseButton") ? false : true);
    h->ButtonClick();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(TextOf("UICanvas/PauseButton"), "Hide Graph");
    // The objects in the list are shown or hidden through their Image, apart from the panel's
    // active state, so both have to come back.
    EXPECT_TRUE(Any("UICanvas/GraphPanel/ReferenceGraph")->GetComponent<engine::Image>()->enabled());
}

}  // namespace
