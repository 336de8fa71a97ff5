/*
 * Checks where row and column layout groups put their children, first by geometry and then by
 * clicking. The table test loads one group with children A, B and C for each case and compares
 * their screen boxes, measured from the group's top-left corner, with boxes worked out by hand.
 * The tab bar tests nest rows in a column and click the buttons through UiTestDriver; each button
 * reports its name to a probe, whose log is shared between tests and so is cleared in SetUp.
 * Expected positions assume a 1920 x 1080 screen with its centre at (960, 540).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiProbe.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/VerticalLayoutGroup.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransformUtility;
using engine::UiTestDriver;
using uitest::Heard;

namespace {

using Strings = std::vector<std::string>;

// `children` becomes the canvas's child list. Ids 1, 9 and 10 are taken by the scene itself, and
// button events refer to the probe by id 9, so children need other ids.
std::string Scene(const std::string& children) {
    return "{'objects':[{'id':1,'name':'Canvas','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]"
           "},"
           "'components':[{'type':'Canvas'},{'type':'GraphicRaycaster'}],'children':[" +
           children +
           "]},"
           "{'id':9,'name':'Probe','components':[{'type':'UiProbe','label':'probe'}]},"
           "{'id':10,'name':'EventSystem','components':[{'type':'EventSystem'}]}]}";
}

// A box from the group's top-left corner: x rightwards, y downwards.
struct Box {
    float x, y, w, h;
};

// The element's screen box in the same terms, for a group whose top-left lies at `origin`.
Box FromTopLeft(GameObject* go, engine::Vector2 origin) {
    // Screen y grows upwards and r.y is the bottom edge, so the top edge is r.y + r.height. With
    // the origin at y 640, a box 50 high whose bottom is at 590 gets y = 640 - (590 + 50) = 0.
    Rect r = RectTransformUtility::ScreenRect(go->transform());
    return {r.x - origin.x, origin.y - (r.y + r.height), r.width, r.height};
}

struct LayoutCase {
    // Also serves as the test's name suffix, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    const char* group;  // component type plus its fields
    bool bActive = true;
    bool bIgnored = false;
    Box a, b, c;  // b is not checked when inactive or ignored
};

class LayoutGroupTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutGroupTable, PlacesActiveChildrenWhateverTheirAnchors) {
    const LayoutCase& k = GetParam();
    engine::testkit::TestWorld world;
    // The group is 400x200 in the screen centre; its children start with unlike anchors and
    // pivots: A stretches over the group (100x50 by its size delta), C pivots at a corner.
    std::string b = std::string("{'id':4,'name':'B','active':") + (k.bActive ? "true" : "false") +
                    ",'rect':{'sizeDelta':[60,40],'anchorMin':[1,0],'anchorMax':[1,0]},'components':[" +
                    (k.bIgnored ? "{'type':'LayoutElement','ignoreLayout':true}" : "") + "]}";
    // B and C keep the sizes given here, 60 x 40 and 80 x 30, unless a case lets the group control
    // them; the expected boxes in the table are built on these and on A's 100 x 50.
    auto r = world.LoadSceneText(
        Scene("{'id':2,'name':'Group','rect':{'sizeDelta':[400,200]},'components':[" + std::string(k.group) +
              "],'children':["
              "{'id':3,'name':'A','rect':{'sizeDelta':[-300,-150],'anchorMin':[0,0],'anchorMax':[1,1]}}," +
              b + ",{'id':5,'name':'C','rect':{'sizeDelta':[80,30],'pivot':[1,0]}}]}"));
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();

    // Top-left corner of the group: 960 - 400 / 2 = 760 and 540 + 200 / 2 = 640.
    engine::Vector2 origin{760, 640};
    auto expect = [&](const char* path, Box want) {
        Box got = FromTopLeft(GameObject::Find(path), origin);
        EXPECT_NEAR(got.x, want.x, 0.01f) << path;
        EXPECT_NEAR(got.y, want.y, 0.01f) << path;
        EXPECT_NEAR(got.w, want.w, 0.01f) << path;
        EXPECT_NEAR(got.h, want.h, 0.01f) << path;
    };
    expect("Canvas/Group/A", k.a);
    // A left-out B has no place to check, but C's box still shows whether B took up room: with
    // spacing 2, C starts at 100 + 2 = 102 and not at 164.
    if (k.bActive && !k.bIgnored) expect("Canvas/Group/B", k.b);
    expect("Canvas/Group/C", k.c);
}

// The children are 100 + 60 + 80 = 240 wide in a group of 400, which leaves 160 to divide.
const float slot = 160.f / 3;  // spare room per slot when three children share 160

// Each box follows from the sizes, padding and spacing. RowMiddleCenter: the row is 240 wide, so A
// starts at (400 - 240) / 2 = 80 and, being 50 high, at y (200 - 50) / 2 = 75.
// RowControlledAndExpanded: 400 less 20 of padding and 10 of spacing leaves 370 for three equal
// children. RowExpandedSlotsKeepChildSizes: a slot is the child's width plus `slot`, and the child
// sits in its middle, so B starts at 100 + slot + slot / 2. ColumnMiddleRight: heights 120 and
// spacing 20 make 140, so A starts at y (200 - 140) / 2 = 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutGroupTable,
    ::testing::Values(
        LayoutCase{"RowDefaults",
                   "{'type':'HorizontalLayoutGroup'}",
                   true,
                   false,
                   {0, 0, 100, 50},
                   {100, 0, 60, 40},
                   {160, 0, 80, 30}},
        LayoutCase{"RowPaddingAndSpacing",
                   "{'type':'HorizontalLayoutGroup','spacing':4,'padding':{'left':10,'top':5}}",
                   true,
                   false,
                   {10, 5, 100, 50},
                   {114, 5, 60, 40},
                   {178, 5, 80, 30}},
        LayoutCase{"RowMiddleCenter",
                   "{'type':'HorizontalLayoutGroup','childAlignment':'MiddleCenter'}",
                   true,
                   false,
                   {80, 75, 100, 50},
                   {180, 80, 60, 40},
                   {240, 85, 80, 30}},
        LayoutCase{"RowLowerRightInsidePadding",
                   "{'type':'HorizontalLayoutGroup','childAlignment':'LowerRight',"
                   "'padding':{'right':10,'bottom':10}}",
                   true,
                   false,
                   {150, 140, 100, 50},
                   {250, 150, 60, 40},
                   {310, 160, 80, 30}},
        LayoutCase{"RowReversed",
                   "{'type':'HorizontalLayoutGroup','reverseArrangement':true}",
                   true,
                   false,
                   {140, 0, 100, 50},
                   {80, 0, 60, 40},
                   {0, 0, 80, 30}},
        LayoutCase{"RowSkipsInactiveChild",
                   "{'type':'HorizontalLayoutGroup','spacing':2}",
                   false,
                   false,
                   {0, 0, 100, 50},
                   {},
                   {102, 0, 80, 30}},
        LayoutCase{"RowSkipsIgnoredChild",
                   "{'type':'HorizontalLayoutGroup'}",
                   true,
                   true,
                   {0, 0, 100, 50},
                   {},
                   {100, 0, 80, 30}},
        LayoutCase{"RowControlledAndExpanded",
                   "{'type':'HorizontalLayoutGroup','spacing':5,'childControlWidth':true,"
                   "'childControlHeight':true,'childForceExpandWidth':true,"
                   "'padding':{'left':10,'right':10,'top':10,'bottom':10}}",
                   true,
                   false,
                   {10, 10, 370.f / 3, 180},
                   {15 + 370.f / 3, 10, 370.f / 3, 180},
                   {20 + 740.f / 3, 10, 370.f / 3, 180}},
        LayoutCase{
            "RowExpandedSlotsKeepChildSizes",
            "{'type':'HorizontalLayoutGroup','childForceExpandWidth':true,'childAlignment':'UpperCenter'}",
            true,
            false,
            {slot / 2, 0, 100, 50},
            {100 + slot * 1.5f, 0, 60, 40},
            {160 + slot * 2.5f, 0, 80, 30}},
        LayoutCase{"ColumnDefaults",
                   "{'type':'VerticalLayoutGroup'}",
                   true,
                   false,
                   {0, 0, 100, 50},
                   {0, 50, 60, 40},
                   {0, 90, 80, 30}},
        LayoutCase{"ColumnMiddleRight",
                   "{'type':'VerticalLayoutGroup','spacing':10,'childAlignment':'MiddleRight',"
                   "'padding':{'left':20,'right':20}}",
                   true,
                   false,
                   {280, 30, 100, 50},
                   {320, 90, 60, 40},
                   {300, 140, 80, 30}},
        LayoutCase{"ColumnControlsWidthFromBottom",
                   "{'type':'VerticalLayoutGroup','childControlWidth':true,'childAlignment':'LowerLeft'}",
                   true,
                   false,
                   {0, 80, 400, 50},
                   {0, 130, 400, 40},
                   {0, 170, 400, 30}},
        LayoutCase{"ColumnExpandedHeightsReversed",
                   "{'type':'VerticalLayoutGroup','childControlHeight':true,'childForceExpandHeight':true,"
                   "'reverseArrangement':true}",
                   true,
                   false,
                   {0, 2 * 200.f / 3, 100, 200.f / 3},
                   {0, 200.f / 3, 60, 200.f / 3},
                   {0, 0, 80, 200.f / 3}},
        LayoutCase{"ColumnSkipsInactiveChild",
                   "{'type':'VerticalLayoutGroup','childAlignment':'UpperRight'}",
                   false,
                   false,
                   {300, 0, 100, 50},
                   {},
                   {320, 50, 80, 30}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The name doubles as the argument of the click event, so a click on "Light" puts "Light" in the
// probe's log.
std::string TabButton(int id, const char* name) {
    return "{'id':" + std::to_string(id) + ",'name':'" + name +
           "','rect':{'sizeDelta':[120,40]},'components':[{'type':'Image'},{'type':'Button','onClick':[{"
           "'target':{'ref':9,'component':'UiProbe'},'method':'Hear','argument':'" +
           name + "'}]}]}";
}

// A tab bar as the labs build it: a column of rows, each row a line of buttons, all at one spot
// until laid out.
struct TabBarTest : ::testing::Test {
    // The bar is 600 x 200 at the screen centre, so its left edge is at x 660 and its top at y
    // 640. The rows are given no width of their own: they get 600 from the column's
    // childControlWidth.
    void SetUp() override {
        Heard().clear();
        auto r = world.LoadSceneText(Scene(
            "{'id':2,'name':'Tabs','rect':{'sizeDelta':[600,200]},'components':[{'type':'VerticalLayoutGroup'"
            ","
            "'spacing':10,'childControlWidth':true}],'children':["
            "{'id':3,'name':'Main','rect':{'sizeDelta':[0,40]},'components':[{'type':'HorizontalLayoutGroup',"
            "'spacing':5}],'children':[" +
            TabButton(4, "Light") + "," + TabButton(5, "Sound") +
            "]},"
            "{'id':6,'name':'Sub','rect':{'sizeDelta':[0,40]},'components':[{'type':'HorizontalLayoutGroup',"
            "'childAlignment':'UpperRight'}],'children':[" +
            TabButton(7, "Mirror") + "," + TabButton(8, "Lens") + "]}]}"));
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // The driver gets a callback that steps the world, so frames, and with them layout, run during
    // the click.
    bool Click(GameObject* go) {
        return UiTestDriver::ClickUI(go, [this] { world.Step(); });
    }
    engine::testkit::TestWorld world;
};

TEST_F(TabBarTest, EachButtonTakesTheClickAtItsLaidOutPlace) {
    for (const char* path : {"Canvas/Tabs/Main/Light", "Canvas/Tabs/Main/Sound", "Canvas/Tabs/Sub/Mirror",
                             "Canvas/Tabs/Sub/Lens"})
        EXPECT_TRUE(Click(GameObject::Find(path))) << path;
    // The order of the log matches the order of the clicks, so a click that landed on a neighbour
    // would show up here.
    EXPECT_EQ(Heard(), (Strings{"Light", "Sound", "Mirror", "Lens"}));
    // The rows got the column's width, so the sub-tabs sit at its right edge.
    Rect lens = RectTransformUtility::ScreenRect(GameObject::Find("Canvas/Tabs/Sub/Lens")->transform());
    // The right edge of the column is 960 + 300 = 1260. Lens is the last child of an upper-right
    // row, so it touches that edge.
    EXPECT_FLOAT_EQ(lens.x + lens.width, 960 + 300);
    // Down from the top at 640: the first row takes 40, the spacing 10 and the second row 40, so
    // the bottom of Lens is at 550.
    EXPECT_FLOAT_EQ(lens.y, 540 + 100 - 40 - 10 - 40);
}

// Adds a tab button under a row in its Start, as the labs' tab bars do.
class TabSpawner : public engine::Behaviour {
  public:
    // `original` and `row` have to be set before the first frame, because Start uses both;
    // `spawned` holds the result for the test to read.
    engine::Ref<GameObject> original;
    engine::Ref<GameObject> row;
    engine::Ref<GameObject> spawned;
    void Start() override {
        spawned = engine::Ref<GameObject>(engine::Instantiate(original.get(), row->transform()));
    }
};

TEST_F(TabBarTest, ButtonAddedAtRunTimeIsInPlaceOnItsFirstFrame) {
    GameObject* row = GameObject::Find("Canvas/Tabs/Main");
    auto* spawner = GameObject::Create("Spawner")->AddComponent<TabSpawner>();
    spawner->original = engine::Ref<GameObject>(GameObject::Find("Canvas/Tabs/Main/Light"));
    spawner->row = engine::Ref<GameObject>(row);
    // This one frame both runs Start and lays out the new button. A layout pass that came before
    // Start would leave the copy out of place when it is measured below.
    world.Step();
    ASSERT_TRUE(spawner->spawned);
    Rect added = RectTransformUtility::ScreenRect(spawner->spawned->transform());
    // Third in the row: each button before it takes 120 plus 5 of spacing, so x = 660 + 2 * 125 =
    // 910.
    EXPECT_FLOAT_EQ(added.x, 960 - 300 + 2 * 125);
    EXPECT_FLOAT_EQ(added.y, 540 + 100 - 40);

    // One added by code between frames is hit where the next frame puts it.
    GameObject* more = engine::Instantiate(GameObject::Find("Canvas/Tabs/Sub/Lens"), row->transform());
    // No step comes between Instantiate and the click: the driver has to let a frame run before it
    // picks the point to press.
    EXPECT_TRUE(Click(more));
    // The copy keeps the click event of its original, argument included, so it reports "Lens" even
    // though it now stands in the Main row.
    EXPECT_EQ(Heard(), Strings{"Lens"});
    Rect placed = RectTransformUtility::ScreenRect(more->transform());
    EXPECT_FLOAT_EQ(placed.x, 960 - 300 + 3 * 125);
}

TEST_F(TabBarTest, HidingATabClosesTheGap) {
    GameObject::Find("Canvas/Tabs/Main/Light")->SetActive(false);
    world.Step();
    Rect sound = RectTransformUtility::ScreenRect(GameObject::Find("Canvas/Tabs/Main/Sound")->transform());
    // Sound started at 660 + 125 = 785 and moves to the row's left edge once Light is hidden.
    EXPECT_FLOAT_EQ(sound.x, 960 - 300);
}

}  // namespace
