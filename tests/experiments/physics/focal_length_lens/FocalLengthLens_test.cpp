// The lens bench: the lens formula and the rough-value check as tables of cases, then the bench's
// own scene headless, as a student uses it: a device, the rough focal length on the screen, the six
// readings, the means and the graphs, and the tab the next load opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/focal_length_lens/LabFrame.h"
#include "experiments/physics/focal_length_lens/LensManenger.h"
#include "experiments/physics/focal_length_lens/LensOptics.h"
#include "experiments/physics/focal_length_lens/LensParts.h"
#include "experiments/physics/focal_length_lens/LensStands.h"
#include "experiments/physics/focal_length_lens/ReadingTableController.h"
#include "experiments/physics/focal_length_lens/SelectTab.h"
#include "experiments/physics/focal_length_lens/Window_Graph.h"
#include "framework/instructions/InstructionsManager.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace focalLengthLens;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/focal_length_lens/scenes/FocalLengthLens.json";

std::string F2(std::optional<float> v) { return v ? engine::FormatFixed(*v, 2) : "none"; }

TEST(LensFormula, ImageDistanceFocalLengthAndMagnification) {
    struct Case {
        float f, u;
        const char *v, *m;
    } cases[] = {
        {10, 17, "24.29", "-1.43"},
        {10, 18, "22.50", "-1.25"},
        {10, 19, "21.11", "-1.11"},
        {10, 20, "20.00", "-1.00"},
        {10, 21, "19.09", "-0.91"},
        {10, 22, "18.33", "-0.83"},
        {20, 60, "30.00", "-0.50"},
        {30, 45, "90.00", "-2.00"},
        // Inside the focal length the image is virtual, on the object's side, upright and larger.
        {10, 5, "-10.00", "2.00"},
        // At the focus the image is at infinity: no distance, no magnification.
        {10, 10, "none", "none"},
    };
    for (const Case& c : cases) {
        std::optional<float> v = ImageDistance(c.f, c.u);
        EXPECT_EQ(F2(v), c.v) << "f " << c.f << " u " << c.u;
        EXPECT_EQ(F2(v ? Magnification(c.u, *v) : std::nullopt), c.m) << "f " << c.f << " u " << c.u;
        // The reading gives back the lens's focal length.
        if (v) { EXPECT_EQ(F2(FocalFromReading(c.u, *v)), engine::FormatFixed(c.f, 2)); }
    }
    EXPECT_EQ(F2(FocalFromReading(10, -10)), "none");
    EXPECT_EQ(F2(Magnification(0, 5)), "none");
}

TEST(LensFormula, SixObjectDistancesRoundTwiceTheFocalLength) {
    std::vector<std::string> rows;
    for (int i = 0; i < kRows; ++i) rows.push_back(engine::ToString(*ObjectDistance(10.3f, i)));
    EXPECT_EQ(rows, (std::vector<std::string>{"17.6", "18.6", "19.6", "20.6", "21.6", "22.6"}));
    EXPECT_FALSE(ObjectDistance(10, 6).has_value());
    EXPECT_FALSE(ObjectDistance(10, -1).has_value());
}

TEST(LensFormula, RoughFocalLengthIsCheckedAsANumber) {
    struct Case {
        const char* typed;
        float f;
        bool number, accepted;
        const char* tenths;
    } cases[] = {
        {"10", 10, true, true, "0.0"},     {"10.0", 10, true, true, "0.0"},
        {"10.25", 10, true, true, "0.2"},  {"10.5", 10, true, true, "0.5"},
        {" 10.3 ", 10, true, true, "0.3"}, {"10.55", 10, true, false, "0.6"},
        {"10.6", 10, true, false, "0.6"},  {"9.9", 10, true, false, "0.9"},
        {"30.0", 30, true, true, "0.0"},   {"30", 20, true, false, "0.0"},
        {"abc", 10, false, false, ""},     {"", 10, false, false, ""},
        {"10,5", 10, false, false, ""},
    };
    for (const Case& c : cases) {
        RoughCheck r = CheckRoughFocalLength(c.typed, c.f);
        EXPECT_EQ(r.isNumber, c.number) << c.typed;
        EXPECT_EQ(r.accepted, c.accepted) << c.typed;
        if (c.number) { EXPECT_EQ(engine::FormatFixed(r.tenths, 1), c.tenths) << c.typed; }
    }
}

// An empty cell: the cell is there with its text, and that text is empty (a missing cell is not).
::testing::AssertionResult Blank(const std::string& path) {
    GameObject* go = Any(path);
    if (!go || !kit::FindTextComponent(go)) return ::testing::AssertionFailure() << "no text at " << path;
    if (std::string t = TextOf(go); !t.empty())
        return ::testing::AssertionFailure() << path << " shows " << t;
    return ::testing::AssertionSuccess();
}
std::string Row(int i) { return "Canvas/ReadingTablePanel/Reading" + std::to_string(i) + "/"; }

struct LensBench : ::testing::Test {
    engine::testkit::TestWorld world;
    LensManenger* m = nullptr;
    ReadingTableController* table = nullptr;

    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        m = LensManenger::instance.get();
        table = ReadingTableController::instance.get();
        ASSERT_NE(m, nullptr);
        ASSERT_NE(table, nullptr);
    }
    void SetUp() override { Load(); }
    // A student's click: only on a shown, usable button; then a frame.
    void Click(const std::string& path) {
        engine::testkit::PressInteractable(path);
        world.Step();
    }
    void Press(const std::string& path) { engine::testkit::PressPart(world, path); }
    void Type(const std::string& path, const std::string& text) { engine::testkit::Type(world, path, text); }
    void ZoomClick() {
        Click("Canvas/TabParent/Views/ZoomButton");
        world.RunFor(1.2f);
    }
    // The lens of a device (seed 1: the camera's 10 cm, the glasses' 20 cm) taken out, stood
    // before the screen with the bottle far away, and a rough focal length typed.
    void RoughValue(const std::string& device, const std::string& typed) {
        m->SeedDraws(1);
        Press("LensApplications/" + device);
        world.RunFor(1.2f);  // the lens out of its device
        Press("ConvexLens");
        ASSERT_TRUE(Shown("Canvas/InfinityButton"));
        Click("Canvas/InfinityButton");
        world.RunFor(0.2f);
        Press("ConvexLens");
        world.RunFor(1.2f);
        Click("Canvas/ReadingButton");
        Type("Canvas/FocalLengthEntry/FocalLengthField", typed);
        Click("Canvas/FocalLengthEntry/SubmitButton");
    }
    void RoughFocalLength(const std::string& typed = "10") {
        RoughValue("ConvexApplications/Camera", typed);
        ASSERT_TRUE(m->isCamera);
        ASSERT_EQ(m->focalLengthCam, 10);
        EXPECT_EQ(TextOf("Canvas/LensName"), "Camera Lens");
    }
    // The bench built as a student builds it once the rough value is accepted: the lens stand, the
    // lens on it, the object needle's stand; then the first reading row and the image needle's stand.
    void SetObjectNeedle() {
        Press("OpticalSetup/LensStandd");
        world.RunFor(1.5f);
        Press("ConvexLens");
        world.RunFor(1.2f);
        Press("OpticalSetup/NeedleStand");
        world.RunFor(1.5f);
    }
    void SetStands(const std::string& firstRow = Row(0) + "Row0") {
        SetObjectNeedle();
        Click(firstRow);
        Press("OpticalSetup/NeedleStand_2");
        world.RunFor(1.5f);
    }
    // A part's box on the screen as the main camera draws it (the corners of its renderers' bounds).
    engine::Rect ScreenBox(const std::string& path) {
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const engine::Renderer* r : Any(path)->GetComponentsInChildren<engine::Renderer>()) {
            const engine::Bounds b = r->bounds();
            for (int k = 0; k < 8; ++k) {
                const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(
                    {k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y, k & 4 ? b.max().z : b.min().z});
                left = std::min(left, p.x), right = std::max(right, p.x);
                bottom = std::min(bottom, p.y), top = std::max(top, p.y);
            }
        }
        return {left, bottom, right - left, top - bottom};
    }
    // The pointer held down on a button for a frame, then let go: whether the set-object warning
    // showed while it was held, and after.
    std::pair<bool, bool> Hold(const std::string& path) {
        std::vector<bool> shown;
        engine::UiTestDriver::ClickUI(Any(path), [&] {
            world.Step();
            shown.push_back(Shown("Canvas/SetObjectWarning"));
        });
        return shown.size() == 2 ? std::pair{shown[0], shown[1]} : std::pair{false, true};
    }
    // The six readings taken as the table expects them, worked out, and the v-u graph open.
    void OpenTheGraphOfTheReadings() {
        RoughFocalLength();
        SetStands();
        for (int i = 0; i < kRows; ++i) Reading(i, engine::FormatFixed(table->quilletVList[i], 2));
        Click("Canvas/ReadingTablePanel/CalculateButton");
        Click("Canvas/ReadingTablePanel/GraphUVButton");
        world.Step();
    }
    void Reading(int row, const std::string& v) {
        Click(Row(row) + "Row" + std::to_string(row));
        Type(Row(row) + "V" + std::to_string(row), v);
    }
};

TEST_F(LensBench, TheLensComesOutOfItsDeviceAndOntoTheBench) {
    // Before a device is chosen the lens is inside it, out of sight.
    EXPECT_FALSE(Shown("ConvexLens"));
    struct Case {
        const char* device;
        const char* ownLens;  // the device's own lens, gone while its lens is out ("" none)
    } cases[] = {{"Camera", "CameraLens"}, {"Telescope", ""}, {"MagnifyingGlass", "GlassLens"}};
    const std::string shelf = "LensApplications/ConvexApplications/";
    std::string before;  // the device chosen before: its own lens is back in it
    for (const Case& c : cases) {
        const std::string device = shelf + c.device;
        ASSERT_NE(Any(device + "/LensOut"), nullptr) << c.device << " has no place beside it for its lens";
        const engine::Vector3 out = Any(device + "/LensOut")->transform()->position();
        Press(device);
        ASSERT_TRUE(Shown("ConvexLens")) << c.device;
        // It leaves from the device and glides to the table beside it.
        engine::Vector3 at = Any("ConvexLens")->transform()->position();
        const float startGap = (at - out).magnitude();
        EXPECT_GT(startGap, 0.1f) << c.device;
        world.RunFor(0.5f);
        at = Any("ConvexLens")->transform()->position();
        EXPECT_LT((at - out).magnitude(), startGap) << c.device << ": half way out";
        EXPECT_GT((at - out).magnitude(), 0.01f) << c.device << ": half way out";
        world.RunFor(0.8f);
        EXPECT_NEAR((Any("ConvexLens")->transform()->position() - out).magnitude(), 0, 1e-3f) << c.device;
        if (*c.ownLens) { EXPECT_FALSE(Shown(device + "/" + c.ownLens)) << c.device; }
        if (!before.empty()) { EXPECT_TRUE(Shown(before)) << "back in its device before " << c.device; }
        before = *c.ownLens ? device + "/" + c.ownLens : "";
    }
    // A click on the lens carries it onto the bench's end, before the screen and the bottle.
    Press("ConvexLens");
    EXPECT_FALSE(Shown("LensApplications"));
    EXPECT_TRUE(Shown("RoughFocalSetup/Screen"));
    EXPECT_TRUE(Shown("RoughFocalSetup/Bottle"));
    const float from = Any("ConvexLens")->transform()->position().x;
    world.RunFor(1.2f);
    const engine::Vector3 rests = Any("ConvexLens")->transform()->position();
    EXPECT_GT(std::abs(rests.x - from), 0.1f);
    EXPECT_NEAR(rests.x, Any("LensResetPos")->transform()->position().x, 1e-3f);
    EXPECT_NEAR(rests.z, 0, 1e-3f);  // on the bench's rail
}

TEST_F(LensBench, TheRoughFocalLengthIsFoundOnTheScreenWhereTheImageIsSharp) {
    m->SeedDraws(1);
    Press("LensApplications/ConvexApplications/Camera");
    world.RunFor(1.2f);  // the lens out of its device
    Press("ConvexLens");
    EXPECT_FALSE(Shown("LensApplications"));
    EXPECT_TRUE(Shown("RoughFocalSetup/Screen"));
    Click("Canvas/InfinityButton");
    Press("ConvexLens");
    world.RunFor(1.2f);
    EXPECT_NEAR(Any("ConvexLens")->transform()->position().x, -0.3f, 1e-3f);
    // The screen close up, from its stand, while the lens stands before it.
    EXPECT_TRUE(Shown("Canvas/ScreenView"));
    EXPECT_TRUE(Shown("RoughFocalSetup/Screen/ScreenCamera"));
    auto* drag = Any("RoughFocalSetup/Screen")->GetComponent<DragableObject>();
    struct Case {
        float x;
        bool sharp;
    } cases[] = {{-0.2f, true}, {-0.195f, true}, {-0.1f, false}, {0.4f, false}, {-0.25f, false}};
    for (const Case& c : cases) {
        drag->DragSelfTo(c.x);
        world.Step();
        EXPECT_EQ(Shown("RoughFocalSetup/Screen/BottleImage/Sharp"), c.sharp) << c.x;
        EXPECT_NE(Shown("RoughFocalSetup/Screen/BottleImage/Blurred"), c.sharp) << c.x;
        // The blur spreads over the screen's face, never out beyond it into the room.
        const engine::Vector3 spread =
            Any("RoughFocalSetup/Screen/BottleImage/Blurred")->transform()->lossyScale();
        EXPECT_LT(spread.x, 0.01f) << c.x;
        EXPECT_LT(std::max(spread.y, spread.z), 0.2f) << c.x;
    }
    // Before the value is accepted the screen stays between the lens and the bench's end.
    drag->DragSelfTo(-2);
    EXPECT_NEAR(Any("RoughFocalSetup/Screen")->transform()->position().x, -0.27f, 1e-4f);
    // The student's own drag: the screen follows the pointer along the bench (the pointer's 10 cm
    // measured at the screen's foot, so within a few millimetres).
    drag->DragSelfTo(-0.1f);
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 at = Any("RoughFocalSetup/Screen")->transform()->position();
    const engine::Vector3 from = cam->WorldToScreenPoint(at),
                          to = cam->WorldToScreenPoint(at - engine::Vector3(0.1f, 0, 0));
    engine::HeadlessInput::Drag({from.x, from.y}, {to.x, to.y}, 8);
    world.RunFor(0.3f);
    EXPECT_FALSE(drag->isMouseDragging);
    EXPECT_NEAR(Any("RoughFocalSetup/Screen")->transform()->position().x, -0.2f, 0.01f);
}

TEST_F(LensBench, AWrongOrUntypedRoughValueIsRefusedAndTryAgainClearsIt) {
    // Nothing chosen: no lens to measure.
    m->folcaLengthIField->set_text("10");
    m->FocalLengthSubmit();
    EXPECT_FALSE(m->isFocalLEnter);
    RoughFocalLength("9.5");
    EXPECT_EQ(TextOf("Canvas/FocalLengthEntry/AnswerPopUp"), "Incorrect - Try again");
    EXPECT_FALSE(m->isFocalLEnter);
    EXPECT_FALSE(Shown("OpticalSetup"));
    Click("Canvas/FocalLengthEntry/WrongPopUp/TryAgainButton");
    // The same entry, emptied for the next try: it does not close.
    EXPECT_TRUE(Shown("Canvas/FocalLengthEntry"));
    EXPECT_FALSE(Shown("Canvas/ReadingButton"));
    EXPECT_FALSE(Shown("Canvas/FocalLengthEntry/WrongPopUp"));
    EXPECT_FALSE(Shown("Canvas/FocalLengthEntry/AnswerPopUp"));
    EXPECT_EQ(m->folcaLengthIField->text(), "");
    Click("Canvas/FocalLengthEntry/SubmitButton");
    EXPECT_EQ(TextOf("Canvas/FocalLengthEntry/AnswerPopUp"), "Type the focal length as a number");
    Type("Canvas/FocalLengthEntry/FocalLengthField", "10.0");
    Click("Canvas/FocalLengthEntry/SubmitButton");
    EXPECT_EQ(TextOf("Canvas/FocalLengthEntry/AnswerPopUp"), "Correct - Go Ahead");
    EXPECT_TRUE(m->isFocalLEnter);
    EXPECT_TRUE(Shown("OpticalSetup"));
    EXPECT_FALSE(Shown("RoughFocalSetup"));
    // The accepted value stands: the field and Submit are locked, so no second value is answered
    // over the bench built from it.
    EXPECT_FALSE(m->folcaLengthIField->interactable);
    EXPECT_FALSE(Any("Canvas/FocalLengthEntry/SubmitButton")->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(engine::UiTestDriver::TypeInto(m->folcaLengthIField.get(), "9.5"));
    EXPECT_EQ(TextOf("Canvas/FocalLengthEntry/AnswerPopUp"), "Correct - Go Ahead");
}

TEST_F(LensBench, SixReadingsGiveTheFocalLengthAndItsMean) {
    RoughFocalLength();
    SetStands();
    ASSERT_TRUE(m->isFocalLEnter);
    EXPECT_FALSE(Shown("Canvas/ScreenView"));  // the screen close up goes with the screen
    const char* u[] = {"17", "18", "19", "20", "21", "22"};
    const char* v[] = {"24.29", "22.5", "21.11", "20", "19.09", "18.33"};
    const char* oneByV[] = {"4.117", "4.444", "4.737", "5.000", "5.238", "5.456"};
    for (int i = 0; i < kRows; ++i) {
        EXPECT_EQ(TextOf(Row(i) + "U" + std::to_string(i)), u[i]);
        // A row opens only once the one before has its reading.
        EXPECT_EQ(Any(Row(i) + "Row" + std::to_string(i))->GetComponent<engine::Button>()->interactable, true)
            << i;
        if (i + 1 < kRows) {
            EXPECT_FALSE(Any(Row(i + 1) + "Row" + std::to_string(i + 1))
                             ->GetComponent<engine::Button>()
                             ->interactable);
        }
        EXPECT_FALSE(Shown("Canvas/ReadingTablePanel/CalculateButton"));
        Reading(i, v[i]);
        EXPECT_EQ(TextOf("Canvas/ReadingTablePanel/SelectedRow"), std::string("u = ") + u[i] + " cm");
        EXPECT_EQ(TextOf(Row(i) + "OneByV" + std::to_string(i)), oneByV[i]);
        EXPECT_EQ(TextOf(Row(i) + "F" + std::to_string(i)), "10.00") << i;
    }
    EXPECT_EQ(TextOf(Row(3) + "OneByU3"), "5.000");
    // The object needle stands u to the left of the lens.
    EXPECT_NEAR(Any("OpticalSetup/NeedleStand")->transform()->position().x, -0.22f, 1e-4f);
    Click("Canvas/ReadingTablePanel/CalculateButton");
    EXPECT_EQ(TextOf("Canvas/ReadingTablePanel/MeanF"), "10.00");
    EXPECT_EQ(TextOf("Canvas/ReadingTablePanel/ReferenceF"), "10.00");
    EXPECT_FALSE(Shown("Canvas/ReadingTablePanel/CalculateButton"));
}

TEST_F(LensBench, HoldingAShutReadingWarnsUntilTheChosenRowHasItsImageDistance) {
    RoughFocalLength();
    SetStands();
    Click(Row(0) + "Row0");
    struct Case {
        const char* typed;  // into row 0's v, before the hold ("" nothing)
        const char* held;
        bool warns;
    } cases[] = {
        {"", "1/Row1", true},                               // the next row is shut until v is typed
        {"", "4/Row4", true},       {"", "0/Row0", false},  // the chosen row's own button opens: no warning
        {"0", "1/Row1", true},                              // no image distance is no reading
        {"24.29", "1/Row1", false},                         // now it opens (and is chosen)
        {"", "3/Row3", true},                               // row 1 chosen, no v yet
    };
    for (const Case& c : cases) {
        if (*c.typed) Type(Row(0) + "V0", c.typed);
        const std::string path = "Canvas/ReadingTablePanel/Reading" + std::string(c.held);
        EXPECT_EQ(Hold(path), std::pair(c.warns, false)) << c.typed << " " << c.held;
    }
    EXPECT_EQ(table->readingCount, 1);
    EXPECT_EQ(TextOf("Canvas/SetObjectWarning/SetObjectWarningText"),
              "Type the image distance of this reading first");
}

TEST_F(LensBench, ARoughValueWithADecimalStillGivesTheLensItsOwnFocalLength) {
    RoughFocalLength("10.3");
    SetStands();
    ASSERT_TRUE(m->isFocalLEnter);
    EXPECT_EQ(TextOf(Row(0) + "U0"), "17.6");
    EXPECT_EQ(table->uList.front(), 17);
    EXPECT_EQ(table->uList.size(), 13u);
    EXPECT_EQ(table->uList.back(), 29);
    for (int i = 0; i < kRows; ++i) Reading(i, engine::FormatFixed(table->quilletVList[i], 2));
    table->MeanFocalLengthCal();
    EXPECT_EQ(TextOf("Canvas/ReadingTablePanel/ReferenceF"), "10.00");
    EXPECT_EQ(TextOf("Canvas/ReadingTablePanel/MeanF"), "10.00");
}

TEST_F(LensBench, OnlyAFinishedImageDistanceIsRecorded) {
    RoughFocalLength();
    SetStands();
    Click(Row(0) + "Row0");
    // Typing in progress changes the field, not the table.
    auto* field = Any(Row(0) + "V0")->GetComponent<engine::InputField>();
    field->set_text("2");
    world.Step();
    EXPECT_FALSE(table->RowReading(0).has_value());
    EXPECT_TRUE(Blank(Row(0) + "F0"));
    Type(Row(0) + "V0", "24.29");
    ASSERT_TRUE(table->RowReading(0).has_value());
    // Typed again, the row's reading is replaced, not added.
    Type(Row(0) + "V0", "25");
    EXPECT_EQ(table->RecordedImageDistances(), std::vector<float>{25});
    EXPECT_EQ(TextOf(Row(0) + "F0"), engine::FormatFixed(17.f * 25 / 42, 2));
    // No image distance (0): no infinity in the 1/v cell, nothing recorded, the next row stays shut.
    Type(Row(0) + "V0", "0");
    EXPECT_TRUE(Blank(Row(0) + "OneByV0"));
    EXPECT_TRUE(Blank(Row(0) + "F0"));
    EXPECT_FALSE(table->RowReading(0).has_value());
    EXPECT_FALSE(Any(Row(1) + "Row1")->GetComponent<engine::Button>()->interactable);
    // A mean of no readings shows nothing rather than a division by zero.
    table->MeanFocalLengthCal();
    EXPECT_TRUE(Blank("Canvas/ReadingTablePanel/MeanF"));
}

TEST_F(LensBench, ClosingAGraphKeepsTheReadingsAndTheMean) {
    OpenTheGraphOfTheReadings();
    // The graph lies over the whole table: a press on the table's header lands on the graph.
    const engine::Rect head =
        engine::RectTransformUtility::ScreenRect(Any("Canvas/ReadingTablePanel/Header")->transform());
    GameObject* hit = engine::UiTestDriver::HitAt({head.x + head.width / 2, head.y + head.height / 2});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->transform()->GetPath().rfind("Canvas/GraphUV", 0), 0u) << hit->transform()->GetPath();
    auto* g = Window_Graph::instance.get();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->PointCount(false), 6);
    EXPECT_EQ(g->PointCount(true), 0);
    Click("Canvas/GraphUV/GraphUVReference");
    world.Step();
    EXPECT_EQ(g->PointCount(true), 6);
    Click("Canvas/GraphUV/GraphUVReference");
    world.Step();
    EXPECT_EQ(g->PointCount(true), 0);
    Click("Canvas/GraphUV/GraphUVMine");
    world.Step();
    EXPECT_EQ(g->PointCount(false), 0);
    Click("Canvas/GraphUV/GraphUVClose");
    world.Step();
    EXPECT_FALSE(Shown("Canvas/GraphUV"));
    EXPECT_EQ(table->RecordedImageDistances().size(), 6u);
    table->MeanFocalLengthCal();
    EXPECT_EQ(TextOf("Canvas/ReadingTablePanel/ReferenceF"), "10.00");
    Click("Canvas/ReadingTablePanel/GraphUVButton");
    world.Step();
    EXPECT_EQ(g->PointCount(false), 6);
    Click("Canvas/GraphUV/GraphUVClose");
    // The 1/u-1/v graph opens on the lens formula's series; closing it loses no reading either.
    Click("Canvas/ReadingTablePanel/GraphLinearButton");
    world.Step();
    auto* lin = Window_GraphLinear::instance.get();
    EXPECT_EQ(lin->PointCount(true), 6);
    Click("Canvas/GraphLinear/GraphLinearMine");
    world.Step();
    EXPECT_EQ(lin->PointCount(false), 6);
    Click("Canvas/GraphLinear/GraphLinearClose");
    EXPECT_EQ(table->RecordedOneByV().size(), 6u);
}

// An axis's labels as the student reads them: (place along the axis, value), in order along it.
std::vector<std::pair<float, float>> AxisLabels(const LensGraph& graph, const std::string& name) {
    std::vector<std::pair<float, float>> out;
    for (engine::Transform* t : graph.labelContainer->transform()->children()) {
        if (t->gameObject()->name != name || t->gameObject()->IsDestroyRequested()) continue;
        auto* box = dynamic_cast<engine::RectTransform*>(t);
        const float at = name == "labelX" ? box->anchoredPosition.x : box->anchoredPosition.y;
        out.emplace_back(at, std::stof(kit::GetText(kit::FindTextComponent(t->gameObject()))));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Both graphs' axes read as scales: the labels climb by one step from tick to tick, so a point read
// off the axes gives the reading it stands for (the ticks were labelled 16, 17, 19, 20, 22, 23).
TEST_F(LensBench, TheGraphsAxesClimbByOneStepFromTickToTick) {
    RoughFocalLength();
    SetStands();
    for (int i = 0; i < kRows; ++i) Reading(i, engine::FormatFixed(table->quilletVList[i] + 0.3f * i, 2));
    Click("Canvas/ReadingTablePanel/CalculateButton");
    // Each graph while it is open, with the student's own points on it.
    auto check = [&](const LensGraph& graph, const std::vector<float>& us) {
        for (const std::string axis : {"labelX", "labelY"}) {
            SCOPED_TRACE(axis);
            const auto labels = AxisLabels(graph, axis);
            ASSERT_GE(labels.size(), 4u) << "three steps or more";
            const float step = labels[1].second - labels[0].second;
            EXPECT_GT(step, 0);
            for (size_t i = 1; i < labels.size(); ++i)
                EXPECT_NEAR(labels[i].second - labels[i - 1].second, step, step * 1e-3f) << "tick " << i;
        }
        // Each point stands where the labels put its reading.
        const auto x = AxisLabels(graph, "labelX");
        std::vector<float> read;
        for (engine::Transform* t : graph.userGraphC->transform()->children()) {
            if (t->gameObject()->IsDestroyRequested()) continue;
            const float at = dynamic_cast<engine::RectTransform*>(t)->anchoredPosition.x;
            read.push_back(x[0].second + (at - x[0].first) * (x.back().second - x[0].second) /
                                             (x.back().first - x[0].first));
        }
        ASSERT_EQ(read.size(), us.size());
        for (size_t i = 0; i < us.size(); ++i) EXPECT_NEAR(read[i], us[i], 0.01f * std::fabs(us[i])) << i;
    };
    Click("Canvas/ReadingTablePanel/GraphUVButton");
    world.Step();
    {
        SCOPED_TRACE("v against u");
        check(*Window_Graph::instance, table->RecordedObjectDistances());
    }
    Click("Canvas/GraphUV/GraphUVClose");
    Click("Canvas/ReadingTablePanel/GraphLinearButton");
    world.Step();
    Click("Canvas/GraphLinear/GraphLinearMine");
    world.Step();
    SCOPED_TRACE("1/v against 1/u");
    check(*Window_GraphLinear::instance, table->OneByObjectDistances());
}

TEST_F(LensBench, AReadingWithNoFiniteValueKeepsOffTheAxes) {
    OpenTheGraphOfTheReadings();
    // An image distance at the focus is infinite: the axes fit the other readings and stay whole.
    LensGraph& graph = *Window_Graph::instance;
    graph.SetAxes({20, 30, std::numeric_limits<float>::infinity()}, {60, 30, std::nanf("")});
    for (const std::string axis : {"labelX", "labelY"}) {
        SCOPED_TRACE(axis);
        const auto labels = AxisLabels(graph, axis);
        ASSERT_GE(labels.size(), 4u);
        for (const auto& [at, value] : labels) EXPECT_TRUE(std::isfinite(value)) << at;
        EXPECT_LE(labels.front().second, axis == "labelX" ? 20 : 30);
        EXPECT_GE(labels.back().second, axis == "labelX" ? 30 : 60);
    }
}

TEST_F(LensBench, TheImageNeedleShowsNoParallaxOnlyAtTheImage) {
    RoughFocalLength();
    SetStands();
    Reading(0, "");
    auto* needle = NeedleImageController::instance.get();
    ASSERT_NE(needle, nullptr);
    EXPECT_TRUE(Shown("Canvas/NeedleView"));
    auto* drag = Any("OpticalSetup/NeedleStand_2")->GetComponent<DragableObject>();
    struct Case {
        float x, eye;
        int sign;  // of the image's shift against the tip
    } cases[] = {{0.1f, 1, -1},  {0.1f, -1, 1},   {0.4f, 1, 1},
                 {0.4f, -1, -1}, {0.2429f, 1, 0}, {0.2429f, -1, 0}};
    for (const Case& c : cases) {
        drag->DragSelfTo(c.x);
        needle->EyeSliderMoved(c.eye);
        world.Step();
        int sign = needle->resultShift > 1 ? 1 : needle->resultShift < -1 ? -1 : 0;
        EXPECT_EQ(sign, c.sign) << c.x << " eye " << c.eye;
    }
    // After the rough value the needle stays on the bench.
    drag->DragSelfTo(5);
    EXPECT_NEAR(Any("OpticalSetup/NeedleStand_2")->transform()->position().x, 0.8f, 1e-4f);
}

// The inset looks along the bench from beyond its end at the image needle's tip, and that tip
// stands where the image's tip hangs: below the lens's axis by the object needle's tip height times
// the magnification, so both take a new height with each row.
TEST_F(LensBench, TheInsetAndTheNeedleTipTakeTheHeightOfTheImagesTip) {
    RoughFocalLength();
    auto* needle = NeedleImageController::instance.get();
    ASSERT_NE(needle, nullptr);
    EXPECT_FALSE(Shown("InsetCamera"));  // no needle on the bench: no needle view
    SetStands();
    const float v[] = {24.2857f, 22.5f, 21.1111f, 20, 19.0909f, 18.3333f};  // f = 10, u = 17 ... 22
    for (int r = 0; r < 6; ++r) {
        Reading(r, engine::FormatFixed(v[r], 2));
        const float height = needle->axisY - needle->objectTipAbove * v[r] / (17 + r);
        EXPECT_NEAR(needle->camYPosSet, height, 1e-4f) << r;
        engine::Transform* tip = Any("OpticalSetup/NeedleStand_2/ImageNeedleNeedle")->transform();
        EXPECT_NEAR(tip->position().y + needle->needleHalfLength, height, 1e-4f) << r;
        ASSERT_TRUE(Shown("InsetCamera"));
        engine::Transform* inset = Any("InsetCamera")->transform();
        EXPECT_NEAR(inset->position().y, height, 1e-4f) << r;
        EXPECT_GT(inset->position().x, 0.8f);  // beyond the image end of the bench
    }
    // The eye moves the inset sideways; it stays turned on the tip.
    needle->EyeSliderMoved(1);
    world.Step();
    engine::Transform* inset = Any("InsetCamera")->transform();
    EXPECT_NEAR(inset->position().z, needle->eyeTravel, 1e-4f);
    const engine::Vector3 tip(needle->needleStand->transform()->position().x, needle->camYPosSet, 0);
    EXPECT_GT(engine::Vector3::Dot((tip - inset->position()).normalized(), inset->forward()), 0.9999f);
}

// The zoom onto the scale goes over the piece being read and back to the front; another view
// between leaves the next press zooming in again.
TEST_F(LensBench, TheZoomGoesOverThePieceBeingReadAndBack) {
    m->SeedDraws(1);
    Press("LensApplications/ConvexApplications/Camera");
    world.RunFor(1.2f);  // the lens out of its device
    Press("ConvexLens");
    Click("Canvas/InfinityButton");
    Press("ConvexLens");
    world.RunFor(1.2f);
    engine::Transform* cam = engine::Camera::main()->transform();
    const float screenX = Any("RoughFocalSetup/Screen")->transform()->position().x;
    ZoomClick();
    EXPECT_EQ(TextOf("Canvas/TabParent/Views/ZoomButton/ZoomButtonText"), "Zoom Out");
    EXPECT_NEAR(cam->position().x, screenX, 1e-3f);
    ZoomClick();
    EXPECT_EQ(TextOf("Canvas/TabParent/Views/ZoomButton/ZoomButtonText"), "Zoom In");
    EXPECT_NEAR(cam->position().x, Any("CamFrontPos")->transform()->position().x, 1e-3f);
    ZoomClick();
    Click("Canvas/TabParent/Views/TopViewButton");
    world.RunFor(1.2f);
    ZoomClick();
    EXPECT_EQ(TextOf("Canvas/TabParent/Views/ZoomButton/ZoomButtonText"), "Zoom Out");
    EXPECT_NEAR(cam->position().x, screenX, 1e-3f);
}

TEST_F(LensBench, TheBenchZoomFollowsTheSliderAtHalfSpeedUntilAViewLeavesIt) {
    RoughFocalLength();
    EXPECT_FALSE(Shown("Canvas/BenchZoom"));  // it comes with the needles
    SetStands();
    ASSERT_TRUE(Shown("Canvas/BenchZoom"));
    auto* slider = Any("Canvas/BenchZoom/BenchSlider")->GetComponent<engine::Slider>();
    EXPECT_FALSE(slider->interactable);
    auto* cam = CameraController::instance.get();
    engine::Transform* camera = cam->mainCam->transform();
    const char* leaves[] = {"Canvas/TabParent/Views/FrontViewButton", "Canvas/TabParent/Views/LeftViewButton",
                            "Canvas/TabParent/Views/RightViewButton", "Canvas/TabParent/Views/TopViewButton",
                            "Canvas/TabParent/Views/ZoomButton",      "Canvas/BenchZoom/BenchZoomButton"};
    for (const char* leave : leaves) {
        Click("Canvas/BenchZoom/BenchZoomButton");
        EXPECT_EQ(engine::Time::timeScale, 0.5f) << leave;
        EXPECT_EQ(TextOf("Canvas/BenchZoom/BenchZoomButton"), "Zoom Out");
        EXPECT_TRUE(slider->interactable);
        world.RunFor(4.5f);
        // Glided down to the bench, at the slider's place along it.
        EXPECT_NEAR(camera->position().x, slider->value() / 10, 1e-4f) << leave;
        EXPECT_NEAR(camera->position().y, Any("BenchLeftZoomPos")->transform()->position().y, 1e-3f) << leave;
        ASSERT_TRUE(engine::UiTestDriver::DragUI(slider->gameObject(), {60, 0}, 5, [&] { world.Step(); }));
        EXPECT_GT(slider->value(), -3);
        EXPECT_NEAR(camera->position().x, slider->value() / 10, 1e-4f) << leave;
        Click(leave);
        EXPECT_EQ(engine::Time::timeScale, 1.f) << leave;
        EXPECT_EQ(TextOf("Canvas/BenchZoom/BenchZoomButton"), "Zoom In") << leave;
        EXPECT_FALSE(slider->interactable) << leave;
        world.RunFor(1.2f);
        // Shut, the slider moves the camera no more.
        const float x = camera->position().x;
        slider->set_value(6);
        world.Step();
        EXPECT_NEAR(camera->position().x, x, 1e-4f) << leave;
        slider->set_value(-3);
    }
    // A reload during the bench zoom does not carry the slow motion into the next scene.
    Click("Canvas/BenchZoom/BenchZoomButton");
    ASSERT_EQ(engine::Time::timeScale, 0.5f);
    Click("Canvas/TabParent/Views/ResetButton");
    world.Step();
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}

bool Clickable(const std::string& path) {
    GameObject* go = Any(path);
    auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
    return c && c->enabled() && go->activeInHierarchy();
}

// Once the rough value is accepted the student builds the bench: each stand waits in front of the
// bench until it is the next piece, and a click carries it onto the bench.
TEST_F(LensBench, TheBenchIsBuiltStandByStandInItsOrder) {
    auto* stands = engine::testkit::AnyNamed("OpticalSetup")->GetComponent<LensNeedleStandSet>();
    ASSERT_NE(stands, nullptr);
    auto* anim = stands->lensStandAnim.get();
    ASSERT_NE(anim, nullptr);
    // Before the rough value is accepted a stand click does nothing.
    stands->NeedleSetInstruction("LensStandd");
    EXPECT_FALSE(anim->GetBool("SetLens"));
    RoughFocalLength();
    ASSERT_TRUE(m->isFocalLEnter);
    EXPECT_FALSE(Shown("Canvas/ReadingTablePanel"));
    EXPECT_FALSE(Shown("Canvas/BenchZoom"));
    const float lensWaits = Any("ConvexLens")->transform()->position().x;
    struct Step {
        const char* press;          // a 3D object, or a reading's button
        const char* bool_;          // the animator's bool it raises ("" none)
        const char* lands;          // the stand that stands on the bench after it ("" none)
        float x;                    // there
        const char* nextClickable;  // what can be clicked next
    } steps[] = {
        // Out of order: the lens (no stand for it yet) and the needles' stands do nothing.
        {"ConvexLens", "", "", 0, "OpticalSetup/LensStandd"},
        {"OpticalSetup/NeedleStand", "", "", 0, "OpticalSetup/LensStandd"},
        {"OpticalSetup/NeedleStand_2", "", "", 0, "OpticalSetup/LensStandd"},
        {"OpticalSetup/LensStandd", "SetLens", "OpticalSetup/LensStandd", 0, "ConvexLens"},
        {"OpticalSetup/NeedleStand", "", "", 0, "ConvexLens"},
        {"ConvexLens", "", "ConvexLens", 0, "OpticalSetup/NeedleStand"},
        {"OpticalSetup/NeedleStand_2", "", "", 0, "OpticalSetup/NeedleStand"},
        {"OpticalSetup/NeedleStand", "SetNeedle", "OpticalSetup/NeedleStand", -0.25f, ""},
        {"row 0", "", "OpticalSetup/NeedleStand", -0.17f, "OpticalSetup/NeedleStand_2"},
        {"OpticalSetup/NeedleStand_2", "SetNeedle2", "OpticalSetup/NeedleStand_2", 0.1f,
         "OpticalSetup/NeedleStand_2"},
    };
    std::vector<std::string> raised;
    for (const Step& s : steps) {
        if (std::string(s.press) == "row 0")
            Click(Row(0) + "Row0");
        else
            Press(s.press);
        world.RunFor(1.5f);
        if (*s.bool_) raised.push_back(s.bool_);
        for (const char* b : {"SetLens", "SetNeedle", "SetNeedle2"})
            EXPECT_EQ(anim->GetBool(b), std::find(raised.begin(), raised.end(), b) != raised.end())
                << s.press << " " << b;
        if (*s.lands) {
            const engine::Vector3 at = Any(s.lands)->transform()->position();
            EXPECT_NEAR(at.x, s.x, 1e-3f) << s.press;
            EXPECT_NEAR(at.y, 0.05f, 1e-3f) << s.press;  // on the bench, not the table
            EXPECT_NEAR(at.z, 0, 1e-3f) << s.press;
        }
        if (*s.nextClickable) {
            EXPECT_TRUE(Clickable(s.nextClickable)) << s.press << " then " << s.nextClickable;
        }
        // Only the next piece: a stand that is set is clicked no more.
        for (const char* other : {"OpticalSetup/LensStandd", "OpticalSetup/NeedleStand"})
            if (std::string(other) != s.nextClickable) {
                EXPECT_FALSE(Clickable(other)) << s.press << " " << other;
            }
    }
    EXPECT_NE(lensWaits, 0);
    // The object needle's stand opens the readings and the bench zoom; the image needle's stand
    // the needle view, and the image needle can be dragged from then on.
    EXPECT_TRUE(Shown("Canvas/ReadingsBar"));
    EXPECT_TRUE(Shown("Canvas/ReadingTablePanel"));
    EXPECT_TRUE(Shown("Canvas/BenchZoom"));
    EXPECT_TRUE(Shown("Canvas/NeedleView"));
    EXPECT_TRUE(Any("OpticalSetup/NeedleStand_2")->GetComponent<DragableObject>()->enabled());
    // A stand set is set once: a second click raises nothing again and moves nothing.
    stands->SetupReset();
    for (const char* b : {"SetLens", "SetNeedle", "SetNeedle2", "ConcaveLens"})
        EXPECT_FALSE(anim->GetBool(b)) << b;
    Press("OpticalSetup/NeedleStand");
    EXPECT_FALSE(anim->GetBool("SetNeedle"));
}

// The needles' stands light up where they belong: the object needle at u, the image needle at the
// image, which is also what the needle view calls in place.
TEST_F(LensBench, AStandLightsUpWhereItBelongs) {
    RoughFocalLength();
    SetStands();
    auto colour = [](const char* saddle) {
        auto* r = Any(saddle)->GetComponent<engine::Renderer>();
        return r && r->sharedMaterial() ? r->sharedMaterial()->color() : engine::Color{};
    };
    EXPECT_GT(colour("OpticalSetup/NeedleStand/ObjectNeedleSaddle").r, 0.9f);  // at u = 17 cm
    // The student drags the image needle from beside the lens towards the image (24.29 cm).
    engine::Camera* cam = engine::Camera::main();
    GameObject* needle = Any("OpticalSetup/NeedleStand_2");
    const engine::Vector3 at = needle->transform()->position();
    const engine::Vector3 from = cam->WorldToScreenPoint(at),
                          to = cam->WorldToScreenPoint(at + engine::Vector3(0.1429f, 0, 0));
    engine::HeadlessInput::Drag({from.x, from.y}, {to.x, to.y}, 8);
    world.RunFor(0.3f);
    EXPECT_GT(needle->transform()->position().x, 0.2f);  // it follows the pointer once on the bench
    auto* drag = needle->GetComponent<DragableObject>();
    struct Case {
        float x;
        bool inPlace;
    } cases[] = {{0.1f, false},  {0.2429f, true}, {0.245f, true},
                 {0.25f, false}, {0.238f, false}, {0.2429f, true}};
    for (const Case& c : cases) {
        drag->DragSelfTo(c.x);
        world.RunFor(0.1f);
        EXPECT_EQ(m->isImageSet, c.inPlace) << c.x;
        EXPECT_EQ(colour("OpticalSetup/NeedleStand_2/ImageNeedleSaddle").r > 0.9f, c.inPlace) << c.x;
    }
    // The next row moves the object needle to its u and the image needle back beside the lens.
    Type(Row(0) + "V0", "24.29");
    Click(Row(1) + "Row1");
    world.RunFor(0.1f);
    EXPECT_FALSE(m->isImageSet);
    EXPECT_NEAR(Any("OpticalSetup/NeedleStand")->transform()->position().x, -0.18f, 1e-4f);
    EXPECT_GT(colour("OpticalSetup/NeedleStand/ObjectNeedleSaddle").r, 0.9f);
    drag->DragSelfTo(0.225f);
    world.RunFor(0.1f);
    EXPECT_TRUE(m->isImageSet);
}

// The reading table is a drop-down under its bar: it drops down when the object needle stands on the
// bench, and the bar's arrow folds it away and back, turned over while the table is open.
TEST_F(LensBench, TheReadingTableDropsDownAndFoldsAway) {
    struct Case {
        const char* selected;  // the tab stored for the load
        const char *bar, *table, *other;
    } cases[] = {{"1", "Canvas/ReadingsBar", "Canvas/ReadingTablePanel", "Canvas/ConcaveTablePanel"},
                 {"2", "Canvas/ConcaveReadingsBar", "Canvas/ConcaveTablePanel", "Canvas/ReadingTablePanel"}};
    for (const Case& c : cases) {
        engine::Prefs::SetString(kSelectedEventKey, c.selected);
        Load();
        const bool convex = std::string(c.selected) == "1";
        RoughValue(convex ? "ConvexApplications/Camera" : "ConcaveApplications/Study_Glasses",
                   convex ? "10" : "20");
        ASSERT_TRUE(m->isFocalLEnter) << c.selected;
        EXPECT_FALSE(Shown(c.bar));
        SetObjectNeedle();
        const std::string arrow = std::string(c.bar) + "/" + (c.bar + 7) + "Button";
        engine::Transform* chevron = Any(arrow + "/" + (c.bar + 7) + "Arrow")->transform();
        for (bool open : {true, false, true, false}) {
            EXPECT_TRUE(Shown(c.bar)) << c.selected;
            EXPECT_EQ(Shown(c.table), open) << c.selected;
            EXPECT_FALSE(Shown(c.other)) << c.selected;
            // Turned over (pointing up) while open.
            EXPECT_NEAR(chevron->up().y, open ? -1 : 1, 1e-4f) << c.selected << " " << open;
            Click(arrow);
        }
    }
}

// The tab bar with the view buttons slides up out of the bench's way and back down, in a second;
// its toggle's arrow shows where the next press takes it.
TEST_F(LensBench, TheTabBarSlidesUpAndBack) {
    auto* bar = dynamic_cast<engine::RectTransform*>(Any("Canvas/TabParent")->transform());
    ASSERT_NE(bar, nullptr);
    struct Case {
        float y;
        bool upArrow;
    } cases[] = {{0, true}, {250, false}, {0, true}, {250, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (i) Click("Canvas/TabMoveButton");
        world.RunFor(1.1f);
        EXPECT_NEAR(bar->anchoredPosition.y, cases[i].y, 1e-3f) << i;
        EXPECT_EQ(Shown("Canvas/TabMoveButton/TabUp"), cases[i].upArrow) << i;
        EXPECT_NE(Shown("Canvas/TabMoveButton/TabDown"), cases[i].upArrow) << i;
    }
    // Halfway up it is on its way, not jumped.
    Click("Canvas/TabMoveButton");
    world.RunFor(0.5f);
    EXPECT_GT(bar->anchoredPosition.y, 20);
    EXPECT_LT(bar->anchoredPosition.y, 230);
}

// The bench from above comes with the object needle as a small inset under the focal-length
// entry, clear of the bench's object end; its button hides it, and shows it again.
TEST_F(LensBench, TheMiniMapShowsTheBenchFromAboveUntilHidden) {
    RoughFocalLength();
    EXPECT_FALSE(Shown("Canvas/MiniMap"));
    EXPECT_FALSE(Shown("MiniMapCamera"));
    SetObjectNeedle();
    ASSERT_TRUE(Shown("Canvas/MiniMap"));
    ASSERT_TRUE(Shown("MiniMapCamera"));
    // Where it draws on screen lies off the bench's object end, whatever row is read (u up to 22 cm
    // left of the lens) and the zero of the scale.
    const engine::Rect r = Any("MiniMapCamera")->GetComponent<engine::Camera>()->pixelRect();
    engine::Camera* cam = engine::Camera::main();
    for (const char* piece :
         {"OpticalBench/Mark0", "OpticalBench/Tick0", "OpticalSetup/NeedleStand/ObjectNeedleNeedle"})
        for (float dx : {0.f, -0.05f}) {
            const engine::Vector3 s =
                cam->WorldToScreenPoint(Any(piece)->transform()->position() + engine::Vector3(dx, 0, 0));
            EXPECT_FALSE(s.x >= r.x && s.x <= r.x + r.width && s.y >= r.y && s.y <= r.y + r.height)
                << piece << " " << dx;
        }
    struct Case {
        bool map;
        const char* caption;
    } cases[] = {{false, "Show"}, {true, "Hide"}, {false, "Show"}};
    for (const Case& c : cases) {
        Click("Canvas/MiniMap/MiniMapButton");
        EXPECT_EQ(Shown("MiniMapCamera"), c.map);
        EXPECT_EQ(TextOf("Canvas/MiniMap/MiniMapButton"), c.caption);
        EXPECT_TRUE(Shown("Canvas/MiniMap"));  // its bar stays, to show it again
    }
}

TEST_F(LensBench, TheTabStoredForTheNextLoadOpens) {
    struct Case {
        const char* stored;  // nullptr: no key
        bool convex;
        const char* after;
    } cases[] = {{nullptr, true, "1"}, {"1", true, "1"}, {"2", false, "2"},  {"0", true, "1"},
                 {"4", false, "2"},    {"3", true, "1"}, {"junk", true, "1"}};
    for (const Case& c : cases) {
        if (c.stored)
            engine::Prefs::SetString(kSelectedEventKey, c.stored);
        else
            engine::Prefs::DeleteKey(kSelectedEventKey);
        Load();
        auto* tabs = SelectTab::instance.get();
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->isConvexLens, c.convex) << (c.stored ? c.stored : "none");
        EXPECT_EQ(Shown("LensApplications/ConvexApplications"), c.convex);
        EXPECT_EQ(Shown("LensApplications/ConcaveApplications"), !c.convex);
        EXPECT_EQ(engine::Prefs::GetString(kSelectedEventKey), c.after);
    }
    Click("Canvas/TabParent/TabBar/ConvexTab");
    EXPECT_EQ(engine::Prefs::GetString(kSelectedEventKey), "1");
}

std::string CRow(int i) { return "Canvas/ConcaveTablePanel/ConcaveReading" + std::to_string(i) + "/"; }

// The concave tab: the glass's 20 cm convex lens (seed 1), its rough value accepted, then the three
// rows of the concave lens beside it.
TEST_F(LensBench, TheConcaveTableGivesTheConcaveLensItsFocalLength) {
    engine::Prefs::SetString(kSelectedEventKey, "2");
    Load();
    m->SeedDraws(1);
    Press("LensApplications/ConcaveApplications/Study_Glasses");
    world.RunFor(1.2f);  // the lens out of its device
    ASSERT_TRUE(m->isMGlass);
    ASSERT_EQ(m->focalLengthGlass, 20);
    EXPECT_EQ(TextOf("Canvas/LensName"), "Study Glasses Lens");
    EXPECT_EQ(TextOf("Canvas/Title"), "Focal length of a concave lens beside a convex lens");
    Press("ConvexLens");
    Click("Canvas/InfinityButton");
    world.RunFor(0.2f);
    Press("ConvexLens");
    world.RunFor(1.2f);
    Click("Canvas/ReadingButton");
    Type("Canvas/FocalLengthEntry/FocalLengthField", "20");
    Click("Canvas/FocalLengthEntry/SubmitButton");
    ASSERT_TRUE(m->isFocalLEnter);
    SetStands(CRow(0) + "CRow0");
    EXPECT_TRUE(Shown("Canvas/ConcaveTablePanel"));
    EXPECT_FALSE(Shown("Canvas/ReadingTablePanel"));
    EXPECT_EQ(TextOf(CRow(0) + "O0"), "37.0");
    EXPECT_EQ(TextOf(CRow(2) + "O2"), "39.0");
    // Only the first row opens; the final image waits for the concave lens.
    EXPECT_FALSE(Any(CRow(1) + "CRow1")->GetComponent<engine::Button>()->IsInteractable());
    Click(CRow(0) + "CRow0");
    Type(CRow(0) + "I1_0", "43.53");
    // The next row waits for this one's I': held, its button says so.
    EXPECT_EQ(Hold(CRow(1) + "CRow1"), std::pair(true, false));
    EXPECT_EQ(TextOf(CRow(0) + "L20"), "33.0");
    EXPECT_EQ(TextOf(CRow(0) + "CU0"), "10.5");
    EXPECT_FALSE(Any(CRow(0) + "IDash0")->GetComponent<engine::InputField>()->IsInteractable());
    // I' before the concave lens stands on the bench is not a reading.
    table->OnValueChangeIDash("51.13");
    EXPECT_TRUE(Blank(CRow(0) + "CF0"));
    const engine::Vector3 standAt = Any("ConcaveLens_Stand")->transform()->position();
    Click("Canvas/ConcaveTablePanel/SetConcaveLensButton");
    EXPECT_TRUE(Shown("ConcaveLensOnBench"));
    EXPECT_FALSE(Shown("ConcaveLens_Stand"));
    // The lens is carried from its stand to L2: lifted over the rail half-way, set down at the end.
    engine::Transform* carried = Any("ConcaveLensOnBench")->transform();
    world.RunFor(kCarrySeconds / 2);
    EXPECT_GT(carried->position().y, standAt.y + 0.05f);
    EXPECT_LT(carried->position().x, standAt.x - 0.01f);
    EXPECT_GT(carried->position().x, 0.3303f + 0.01f);
    world.RunFor(kCarrySeconds / 2 + 0.1f);
    EXPECT_NEAR(carried->position().x, 0.3303f, 1e-4f);
    EXPECT_NEAR(carried->position().y, standAt.y, 1e-4f);
    // The image needle now belongs at I' = L2 + the concave lens's image distance, and the concave
    // lens enlarges the first image again: the image's tip hangs lower.
    EXPECT_NEAR(*table->ConcaveImagePosition(), 33.03f + 18.10f, 0.01f);
    world.Step();
    auto* needle = NeedleImageController::instance.get();
    EXPECT_NEAR(needle->camYPosSet, needle->axisY - needle->objectTipAbove * (43.53f / 37) * (18.10f / 10.5f),
                1e-3f);
    Type(CRow(0) + "IDash0", "51.13");
    EXPECT_EQ(TextOf(CRow(0) + "CV0"), "18.10");
    EXPECT_EQ(TextOf(CRow(0) + "CF0"), "25.01");
    // A new first image moves L2: the final image read for the old one is dropped.
    Type(CRow(0) + "I1_0", "43.5");
    EXPECT_TRUE(Blank(CRow(0) + "CF0"));
    EXPECT_FALSE(Shown("ConcaveLensOnBench"));
    EXPECT_FALSE(Any(CRow(1) + "CRow1")->GetComponent<engine::Button>()->IsInteractable());
    Type(CRow(0) + "I1_0", "43.53");
    Click("Canvas/ConcaveTablePanel/SetConcaveLensButton");
    Type(CRow(0) + "IDash0", "51.13");
    EXPECT_FALSE(Shown("Canvas/ConcaveTablePanel/CalculateConcaveButton"));
    const char* rows[][2] = {{"42.22", "49.35"}, {"41.05", "47.72"}};
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        Click(CRow(i) + "CRow" + n);
        // Choosing a row puts the concave lens back on its own stand, which takes no press until
        // the row's L2 is known.
        EXPECT_FALSE(Shown("ConcaveLensOnBench"));
        Press("ConcaveLens_Stand");
        EXPECT_FALSE(Shown("ConcaveLensOnBench"));
        Type(CRow(i) + "I1_" + n, rows[i - 1][0]);
        // Then a press on it sets it at L2, as its button does.
        if (i == 2)
            Press("ConcaveLens_Stand");
        else
            Click("Canvas/ConcaveTablePanel/SetConcaveLensButton");
        EXPECT_TRUE(Shown("ConcaveLensOnBench")) << i;
        Type(CRow(i) + "IDash" + n, rows[i - 1][1]);
    }
    Click("Canvas/ConcaveTablePanel/CalculateConcaveButton");
    EXPECT_EQ(TextOf("Canvas/ConcaveTablePanel/ConcaveMeanF"), "24.99");
    EXPECT_EQ(TextOf("Canvas/ConcaveTablePanel/ConcaveReferenceF"), "25.00");
    EXPECT_FALSE(Shown("Canvas/ConcaveTablePanel/CalculateConcaveButton"));
}

// The image needle's stand, clicked next once the first reading row is chosen, waits on the table
// in sight: it waited behind the reading table (or the concave table), a sliver of it showing.
TEST_F(LensBench, TheImageNeedlesStandWaitsInSightOfTheReadingTable) {
    struct Tab {
        const char* tab;  // "" for the convex tab the bench opens on
        const char* device;
        const char* typed;
        const char *table, *firstRow;
    } tabs[] = {{"", "ConvexApplications/Camera", "10", "Canvas/ReadingTablePanel", nullptr},
                {"Canvas/TabParent/TabBar/ConcaveTab", "ConcaveApplications/Study_Glasses", "20",
                 "Canvas/ConcaveTablePanel", "Canvas/ConcaveTablePanel/ConcaveReading0/CRow0"}};
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.table);
        if (*t.tab) {
            Click(t.tab);
            world.RunFor(0.3f);
            m = LensManenger::instance.get();
            table = ReadingTableController::instance.get();
        }
        RoughValue(t.device, t.typed);
        world.RunFor(1.2f);
        SetObjectNeedle();
        Click(t.firstRow ? t.firstRow : Row(0) + "Row0");
        world.RunFor(0.5f);
        ASSERT_TRUE(Shown(t.table));
        const engine::Rect stand = ScreenBox("OpticalSetup/NeedleStand_2");
        EXPECT_FALSE(stand.Overlaps(engine::RectTransformUtility::ScreenRect(Any(t.table)->transform())));
        EXPECT_GT(stand.x, 0);
        EXPECT_LT(stand.x + stand.width, engine::Screen::width());
    }
}

TEST_F(LensBench, TheConcaveNoteStaysClearOfTheButtonsAndTheTable) {
    Click("Canvas/TabParent/TabBar/ConcaveTab");
    world.RunFor(0.3f);
    m = LensManenger::instance.get();
    table = ReadingTableController::instance.get();
    const std::string note = "Canvas/ConcavePopUp";
    // What shows beside the note as the student goes: the rough stage's buttons and the lens's
    // warning, then the concave table on the bench.
    auto clear = [&](const char* stage) {
        ASSERT_TRUE(Shown(note)) << stage;
        const engine::Rect at = engine::RectTransformUtility::ScreenRect(Any(note)->transform());
        for (const char* other : {"Canvas/InfinityButton", "Canvas/ReadingButton", "Canvas/LensPopUp",
                                  "Canvas/ConcaveTablePanel"})
            EXPECT_FALSE(at.Overlaps(engine::RectTransformUtility::ScreenRect(Any(other)->transform())))
                << stage << ": over " << other;
    };
    m->SeedDraws(1);
    Press("LensApplications/ConcaveApplications/Study_Glasses");
    world.RunFor(1.2f);
    Press("ConvexLens");
    world.RunFor(1.2f);
    clear("the lens before the screen");
    Click("Canvas/InfinityButton");
    Press("ConvexLens");
    world.RunFor(1.2f);
    Click("Canvas/ReadingButton");
    Type("Canvas/FocalLengthEntry/FocalLengthField", "20");
    Click("Canvas/FocalLengthEntry/SubmitButton");
    world.RunFor(1.2f);
    // The stands waiting on the table in front of the bench, each to be clicked in its turn: the
    // note covered the object needle's.
    const engine::Rect at = engine::RectTransformUtility::ScreenRect(Any(note)->transform());
    for (const char* stand : {"OpticalSetup/LensStandd", "OpticalSetup/NeedleStand", "OpticalSetup/NeedleStand_2"})
        EXPECT_FALSE(at.Overlaps(ScreenBox(stand))) << "the note over " << stand;
    SetStands("Canvas/ConcaveTablePanel/ConcaveReading0/CRow0");
    clear("the bench with its table");
}

TEST_F(LensBench, TheConcaveLensIsADiscHeldAtTheTopOfItsStandsRod) {
    Click("Canvas/TabParent/TabBar/ConcaveTab");
    world.RunFor(0.3f);
    // The stand beside the bench (the one on the bench is drawn the same).
    GameObject* stand = Any("ConcaveLens_Stand");
    const engine::Bounds b =
        Any("ConcaveLens_Stand/ConcaveGlass")->GetComponent<engine::Renderer>()->bounds();
    const float rodTop = stand->transform()->position().y + 0.17f;
    EXPECT_NEAR(b.center.y, rodTop + 0.03f, 0.01f);
    EXPECT_GT(b.min().y, rodTop - 0.05f);
    // Seen along the bench it is a disc, its thickness (its rim's) a small part of its width.
    EXPECT_LT(b.size().x, 0.3f * b.size().z);
}

TEST_F(LensBench, TheConcaveLensComesDownOnTheRailAfterACarryCutShortByANewRow) {
    engine::Prefs::SetString(kSelectedEventKey, "2");
    Load();
    RoughValue("ConcaveApplications/Study_Glasses", "20");
    world.RunFor(1.2f);
    SetStands(CRow(0) + "CRow0");
    const float rail = Any("ConcaveLens_Stand")->transform()->position().y;
    // Row by row, the lens set and the next row chosen while it is still in the air.
    const char* firstImages[] = {"43.53", "42.22", "41.05"};
    for (int row = 0; row < 3; ++row) {
        const std::string r = std::to_string(row);
        Click(CRow(row) + "CRow" + r);
        Type(CRow(row) + "I1_" + r, firstImages[row]);
        Click("Canvas/ConcaveTablePanel/SetConcaveLensButton");
        world.RunFor(kCarrySeconds / 2);
        if (row < 2) Type(CRow(row) + "IDash" + r, "50");
    }
    world.RunFor(kCarrySeconds + 0.1f);
    EXPECT_NEAR(Any("ConcaveLensOnBench")->transform()->position().y, rail, 1e-4f) << "left floating";
}

TEST_F(LensBench, AConcaveMeanOfNoReadingsShowsNothing) {
    engine::Prefs::SetString(kSelectedEventKey, "2");
    Load();
    table->MeanFocalLConcave();
    EXPECT_TRUE(Blank("Canvas/ConcaveTablePanel/ConcaveMeanF"));
    EXPECT_TRUE(Blank("Canvas/ConcaveTablePanel/ConcaveReferenceF"));
    // Rows and inputs of a table not filled yet do nothing.
    table->SetObject(0);
    table->OnValuechangeConcave("40");
    table->SetConcaveLens();
    table->OnValueChangeIDash("50");
    EXPECT_TRUE(Blank(CRow(0) + "CF0"));
}

framework::InstructionsManager* Cards(bool convex) {
    return LensManenger::instance->*(convex ? &LensManenger::instMang : &LensManenger::instMangConcave);
}

// The bench draws no rays: the cards speak of what the student sees (the bottle, the screen, its
// image), not of rays that are never shown.
TEST_F(LensBench, TheCardsSpeakOfWhatTheBenchShows) {
    for (bool convex : {true, false})
        for (const auto& card : Cards(convex)->AllInstructions())
            EXPECT_EQ(card.instruction.find(" ray"), std::string::npos) << card.instruction;
}

TEST_F(LensBench, GuidedModeWalksItsCardsAndEndsOnThePlainTab) {
    engine::Prefs::SetString(kSelectedEventKey, "3");
    Load();
    world.RunFor(1);
    m = LensManenger::instance.get();
    ASSERT_TRUE(m->GuidedConvex());
    EXPECT_EQ(Cards(true)->instructionCounter, 0);
    EXPECT_EQ(TextOf("Canvas/InstructionCard/GuideText"), "Click the camera to take out its lens.");
    // Guided mode locks the tabs, reset and all views but the left one, and leaves only the camera.
    for (const char* locked :
         {"Canvas/TabParent/TabBar/ConvexTab", "Canvas/TabParent/TabBar/ConcaveTab",
          "Canvas/TabParent/Views/FrontViewButton", "Canvas/TabParent/Views/RightViewButton",
          "Canvas/TabParent/Views/TopViewButton", "Canvas/TabParent/Views/ResetButton"})
        EXPECT_FALSE(Any(locked)->GetComponent<engine::Button>()->IsInteractable()) << locked;
    EXPECT_TRUE(
        Any("Canvas/TabParent/Views/LeftViewButton")->GetComponent<engine::Button>()->IsInteractable());
    Press("LensApplications/ConvexApplications/Telescope");
    world.RunFor(1.2f);  // the lens out of its device
    EXPECT_FALSE(m->isTelescope);
    m->SeedDraws(1);
    Press("LensApplications/ConvexApplications/Camera");
    world.RunFor(1.2f);  // the lens out of its device
    EXPECT_TRUE(m->isCamera);
    EXPECT_EQ(Cards(true)->instructionCounter, 1);
    Press("ConvexLens");
    EXPECT_EQ(Cards(true)->instructionCounter, 2);
    Click("Canvas/InfinityButton");
    EXPECT_EQ(Cards(true)->instructionCounter, 3);
    // The stored value asked for guided mode once: the next plain load opens the convex tab.
    EXPECT_EQ(engine::Prefs::GetString(kSelectedEventKey), "1");
    // A reset during guided mode brings guided mode back.
    m->ResetScene();
    world.Step();
    world.RunFor(1);
    ASSERT_TRUE(LensManenger::instance->GuidedConvex());
    EXPECT_EQ(Cards(true)->instructionCounter, 0);
    // Ending the cards reloads the tab without them.
    Click("Canvas/EndGuideButton");
    world.RunFor(1);
    EXPECT_FALSE(LensManenger::instance->GuidedConvex());
    EXPECT_TRUE(Shown("Canvas/GuidedButton"));
    EXPECT_TRUE(Any("Canvas/TabParent/TabBar/ConcaveTab")->GetComponent<engine::Button>()->IsInteractable());
}

// Once the device's click has taken its lens out, the card says what the lens's own click does: it
// carries the lens onto the bench's end (the lens is out of the device already).
TEST_F(LensBench, TheCardAfterTheDeviceAsksForTheLensToGoOntoTheBench) {
    struct Case {
        const char* key;  // the stored tab: the convex or the concave guided mode
        const char* device;
    } cases[] = {{"3", "LensApplications/ConvexApplications/Camera"},
                 {"4", "LensApplications/ConcaveApplications/Study_Glasses"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        engine::Prefs::SetString(kSelectedEventKey, c.key);
        Load();
        world.RunFor(1);
        m->SeedDraws(1);
        Press(c.device);
        world.RunFor(1.2f);  // the lens out of its device, on the table beside it
        EXPECT_TRUE(Shown("ConvexLens"));
        EXPECT_EQ(TextOf("Canvas/InstructionCard/GuideText"), "Click the lens to carry it onto the bench.");
        Press("ConvexLens");
        world.RunFor(2);
        const engine::Vector3 rests = Any("ConvexLens")->transform()->position();
        EXPECT_NEAR(rests.x, Any("LensResetPos")->transform()->position().x, 1e-3f) << "at the bench's end";
        EXPECT_NEAR(rests.z, 0, 1e-3f) << "on the bench's rail";
        EXPECT_EQ(TextOf("Canvas/InstructionCard/GuideText"),
                  "Send the bottle far away: click Send the object to infinity.");
    }
}

TEST_F(LensBench, ConcaveGuidedModeMovesOnWithTheConcaveCards) {
    engine::Prefs::SetString(kSelectedEventKey, "4");
    Load();
    world.RunFor(1);
    m = LensManenger::instance.get();
    ASSERT_TRUE(m->GuidedConcave());
    EXPECT_FALSE(m->GuidedConvex());
    EXPECT_EQ(TextOf("Canvas/InstructionCard/GuideText"),
              "Click the study glasses to take out the convex lens.");
    EXPECT_EQ(Cards(true)->instructionCounter, -1);
    m->SeedDraws(1);  // the glasses' lens 20 cm
    Press("LensApplications/ConcaveApplications/Study_Glasses");
    world.RunFor(1.2f);  // the lens out of its device
    EXPECT_TRUE(m->isMGlass);
    EXPECT_EQ(Cards(false)->instructionCounter, 1);
    EXPECT_EQ(Cards(true)->instructionCounter, -1);
    EXPECT_EQ(engine::Prefs::GetString(kSelectedEventKey), "2");
    // On to the bench: each card moves on with what it asks, the stands one by one among them.
    struct Step {
        const char* what;  // "press" a 3D object, "click" a button, "drag" the screen, "type" the value
        const char* path;
        int card;  // the card shown after it
    } steps[] = {
        {"press", "ConvexLens", 2},
        {"click", "Canvas/InfinityButton", 3},
        {"press", "ConvexLens", 4},
        {"drag", "RoughFocalSetup/Screen", 5},
        {"click", "Canvas/ReadingButton", 6},
        {"type", "20", 7},
        {"press", "OpticalSetup/LensStandd", 8},
        {"press", "ConvexLens", 9},
        {"press", "OpticalSetup/NeedleStand", 10},
        {"click", "Canvas/ConcaveTablePanel/ConcaveReading0/CRow0", 11},
        {"press", "OpticalSetup/NeedleStand_2", 12},
    };
    for (const Step& s : steps) {
        const std::string what = s.what;
        if (what == "press") {
            Press(s.path);
        } else if (what == "click") {
            Click(s.path);
        } else if (what == "drag") {
            Any(s.path)->GetComponent<DragableObject>()->DragSelfTo(-0.1f);
        } else {
            Type("Canvas/FocalLengthEntry/FocalLengthField", s.path);
            Click("Canvas/FocalLengthEntry/SubmitButton");
        }
        world.RunFor(2);
        EXPECT_EQ(Cards(false)->instructionCounter, s.card) << s.what << " " << s.path;
    }
    EXPECT_EQ(TextOf("Canvas/InstructionCard/GuideText"),
              "A concave lens forms no real image alone: first find I1, the image of the convex lens alone.");
}

TEST_F(LensBench, GuideMeOnAWorkedBenchStartsTheCardsFromTheBenchAsItOpens) {
    struct Case {
        const char *tab, *device, *guide, *firstCard;
        bool convex;
    } cases[] = {
        {"Canvas/TabParent/TabBar/ConvexTab", "ConvexApplications/Camera", "Canvas/GuidedButton",
         "Click the camera to take out its lens.", true},
        {"Canvas/TabParent/TabBar/ConcaveTab", "ConcaveApplications/Study_Glasses",
         "Canvas/GuidedConcaveButton", "Click the study glasses to take out the convex lens.", false},
    };
    for (const Case& c : cases) {
        Click(c.tab);
        world.RunFor(0.3f);
        m = LensManenger::instance.get();
        // The lens out of its device and onto the bench's end, then "Guide me".
        RoughValue(c.device, c.convex ? "10" : "20");
        world.RunFor(1.2f);
        ASSERT_TRUE(LensManenger::instance->ApplicationChosen()) << c.device;
        Click(c.guide);
        world.RunFor(1);
        m = LensManenger::instance.get();
        // The first card asks for the device, and the device is there with its lens in it.
        EXPECT_TRUE(c.convex ? m->GuidedConvex() : m->GuidedConcave()) << c.device;
        EXPECT_EQ(TextOf("Canvas/InstructionCard/GuideText"), c.firstCard);
        EXPECT_FALSE(m->ApplicationChosen()) << c.device;
        EXPECT_TRUE(Shown("LensApplications/" + std::string(c.device))) << c.device;
        EXPECT_FALSE(Shown("OpticalSetup/NeedleStand")) << c.device;
        Click("Canvas/EndGuideButton");
        world.RunFor(0.3f);
    }
}

}  // namespace

namespace {

using namespace focalLengthLens;

TEST(ConcaveLensFormula, TheFinalImageGivesTheConcaveLensItsFocalLength) {
    // The convex lens 10 (camera) or 20 cm (glass); the concave lens 5 cm longer; I1 where the
    // convex lens alone forms its image; I' at L2 plus the reference image distance.
    struct Case {
        float convexF, i1, uc;
        const char *l2, *vRef, *f;
    } cases[] = {
        {10, 24.29f, 8.5f, "15.79", "19.62", "15.00"},   {10, 22.5f, 8.25f, "14.25", "18.33", "15.00"},
        {10, 21.11f, 8, "13.11", "17.14", "15.00"},      {20, 43.53f, 10.5f, "33.03", "18.10", "25.00"},
        {20, 42.22f, 10.25f, "31.97", "17.37", "25.00"}, {20, 41.05f, 10, "31.05", "16.67", "25.00"},
    };
    for (const Case& c : cases) {
        const float F = ConcaveFocalLength(c.convexF);
        std::optional<float> vRef = ConcaveImageDistance(F, c.uc);
        ASSERT_TRUE(vRef.has_value());
        ConcaveRow row = ConcaveReading(c.i1, c.uc, c.i1 - c.uc + *vRef);
        EXPECT_EQ(engine::FormatFixed(row.l2, 2), c.l2) << c.i1;
        EXPECT_EQ(F2(vRef), c.vRef) << c.i1;
        EXPECT_EQ(F2(row.u), F2(c.uc)) << c.i1;
        EXPECT_EQ(F2(row.v), F2(-*vRef)) << "v is negative beyond the concave lens";
        EXPECT_EQ(F2(row.f), c.f) << c.i1;
    }
    // A virtual object at the concave lens's focus sends the rays out parallel: no final image.
    EXPECT_FALSE(ConcaveImageDistance(15, 15).has_value());
    // A final image u before the concave lens gives u + v = 0: no focal length.
    EXPECT_FALSE(ConcaveReading(20, 8, 12 + 8).f.has_value());
    // No final image typed yet: L2 and u only.
    ConcaveRow half = ConcaveReading(20, 8, std::nullopt);
    EXPECT_FALSE(half.v.has_value());
    EXPECT_FALSE(half.f.has_value());
}

TEST(ParallaxTables, ThePictureTravelsWithinItsRowsRange) {
    struct Case {
        Device device;
        int focal, row;
        bool concave;
        float min, max;
    } cases[] = {
        // Without the concave lens: the row's own limit (twice for the glass; the telescope's top
        // end 5 further).
        {Device::Camera, 10, 0, false, -36, 36},
        {Device::Camera, 10, 5, false, -32.9f, 32.9f},
        {Device::Glass, 20, 3, false, -34.8f, 34.8f},
        {Device::Telescope, 30, 1, false, -19.5f, 24.5f},
        // The camera with the concave lens: widened by C, row 2 six more at the top; where the
        // table also tunes L it replaces the row's limit.
        {Device::Camera, 10, 0, true, -136, 136},
        {Device::Camera, 9, 1, true, -105, 105},
        {Device::Camera, 9, 2, true, -90, 96},
        {Device::Camera, 11, 2, true, -99, 105},
        // The glass with the concave lens: its own L per row and focal length, the top trimmed.
        {Device::Glass, 19, 0, true, -50, 38},
        {Device::Glass, 20, 1, true, -48, 34},
        {Device::Glass, 21, 2, true, -42, 34},
        // The telescope with the concave lens: only its 29 cm lens is tuned.
        {Device::Telescope, 29, 0, true, -237, 237},
        {Device::Telescope, 29, 2, true, -177, 177},
        {Device::Telescope, 31, 2, true, -18, 18},
        // A row outside the table takes the nearest.
        {Device::Camera, 10, 9, false, -32.9f, 32.9f},
        {Device::Camera, 10, -1, false, -36, 36},
    };
    for (const Case& c : cases) {
        ShiftRange r = NeedleShiftRange(c.device, c.focal, c.row, c.concave);
        EXPECT_FLOAT_EQ(r.min, c.min) << static_cast<int>(c.device) << " f " << c.focal << " row " << c.row;
        EXPECT_FLOAT_EQ(r.max, c.max) << static_cast<int>(c.device) << " f " << c.focal << " row " << c.row;
    }
}

}  // namespace
