// The mirror bench's small pieces on objects made here: the drawn rays, the needle lying on the
// table and its resets, the sideways-error slider, the slider set as one, the button wrappers.
#include "experiments/physics/focal_length_of_mirrors/BenchPieces.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace FocalLengthOfMirrors;

// Each test starts from a scene with no objects, so what it finds in the world is what it made
// itself. A failed load is fatal in SetUp, and gtest then skips the test body.
struct Pieces : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override { ASSERT_TRUE(world.LoadSceneText("{'objects': []}").ok); }
    GameObject* At(const char* name, Vector3 p) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(p);
        return o;
    }
};

// Compares axis by axis with non-fatal checks, so one failure still reports the other two axes.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST_F(Pieces, ARayRunsFromItsTipStraightOrAlongAnAxisToItsPivot) {
    struct Case {
        bool vertical, horizontal;
        Vector3 end;
    } cases[] = {{false, false, {3, 1, 2}},  // straight to the pivot
                 {true, false, {1, 1, 5}},   // down to the pivot's level
                 {false, true, {3, 4, 5}},   // along to the pivot's plane
                 {true, true, {3, 4, 5}}};   // both: the horizontal form is the one drawn
    for (const Case& c : cases) {
        GameObject* tip = At("Tip", {1, 4, 5});
        GameObject* pivot = At("Pivot", {3, 1, 2});
        GameObject* ray = GameObject::Create("Ray");
        auto* line = ray->AddComponent<engine::LineRenderer>();
        auto* rc = ray->AddComponent<RayCotroller>();
        // With the tip at (1, 4, 5) and the pivot at (3, 1, 2), the vertical form keeps the tip's
        // x and z and takes the pivot's y, giving (1, 1, 5). The horizontal form takes only the
        // pivot's x, giving (3, 4, 5).
        rc->tipPoint = tip;
        rc->pivotPoint = pivot;
        rc->verticalToNextPoint = c.vertical;
        rc->horizontalToNextPoint = c.horizontal;
        world.Step();
        // Fatal on purpose: the reads of positions 0 and 1 below need both points to exist.
        ASSERT_EQ(line->positionCount(), 2);
        ExpectNear(line->GetPosition(0), {1, 4, 5});
        ExpectNear(line->GetPosition(1), c.end);
        // The line follows its tip as it moves.
        tip->transform()->SetPosition({2, 4, 5});
        world.Step();
        EXPECT_FLOAT_EQ(line->GetPosition(0).x, 2) << c.vertical << c.horizontal;
    }
}

TEST_F(Pieces, ARayUnitDrawsThroughThePointsBelowItInOrder) {
    GameObject* unit = At("Unit", {0, 0, 0});
    auto* line = unit->AddComponent<engine::LineRenderer>();
    GameObject* a = At("A", {1, 0, 0});
    GameObject* b = At("B", {2, 1, 0});
    GameObject* b1 = At("B1", {2, 2, 0});
    GameObject* c = At("C", {3, 0, 0});
    a->transform()->SetParent(unit->transform());
    b->transform()->SetParent(unit->transform());
    // B1 hangs under B while C is B's sibling, so the expected order A, B, B1, C is depth first. A
    // walk level by level would give A, B, C, B1.
    b1->transform()->SetParent(b->transform());
    c->transform()->SetParent(unit->transform());
    unit->AddComponent<RayUnit>();
    world.Step();
    // The unit itself is not a point of the line: one position fewer than the transforms.
    ASSERT_EQ(line->positionCount(), 4);
    ExpectNear(line->GetPosition(0), {1, 0, 0});
    ExpectNear(line->GetPosition(1), {2, 1, 0});
    ExpectNear(line->GetPosition(2), {2, 2, 0});
    ExpectNear(line->GetPosition(3), {3, 0, 0});
    // B rises from y 1 to y 3 and B1 keeps its offset of 1 above it, so the line's third point
    // must be read again at y 4.
    b->transform()->SetPosition({2, 3, 0});
    world.Step();
    EXPECT_FLOAT_EQ(line->GetPosition(2).y, 4);  // its child moved with it
}

TEST_F(Pieces, ANeedleOnTheTableComesBackWhereItLayThenBesideIt) {
    struct Case {
        bool offset;
        float z[3];  // after each of three resets
    } cases[] = {{true, {-1.4f, -0.9f, -0.9f}}, {false, {-1.4f, -1.4f, -1.4f}}};
    // The offset is 0.5 along z and is applied once: -1.4 on the first reset, -0.9 on the second,
    // and still -0.9 on the third rather than -0.4.
    for (const Case& c : cases) {
        GameObject* piece = At("ImageNeedleOnTable", {-1.7f, 0, -1.4f});
        auto* needle = piece->AddComponent<NeeddleStand_OnTable>();
        needle->applyOffsetOnReset = c.offset;
        world.Step();
        for (int k = 0; k < 3; ++k) {
            // Moving the piece to z 0 before each reset tells a reset that acts from one that does
            // nothing. Without the offset, the second and third resets are expected to leave
            // exactly this 0.
            piece->transform()->SetPosition({0.5f, 0.12f, 0});  // carried to the bench meanwhile
            needle->SetToInitialPositionAndRotation();
            // A reset without the offset after the first leaves the piece where it is.
            const float z = c.offset || k == 0 ? c.z[k] : 0;
            EXPECT_NEAR(piece->transform()->position().z, z, 1e-5f) << c.offset << " reset " << k;
        }
        EXPECT_TRUE(needle->doneFirstMove);
    }
}

TEST_F(Pieces, ANeedleResetBeforeItsFirstFrameComesBackWhereItLay) {
    GameObject* piece = At("Needle", {-2.3f, 0, -1.4f});
    // The piece is inactive and no frame is run in this test, so the reset cannot lean on anything
    // the component would set up in its first frame.
    piece->SetActive(false);
    auto* needle = piece->AddComponent<NeeddleStand_OnTable>();
    needle->SetToInitialPositionAndRotation();
    ExpectNear(piece->transform()->position(), {-2.3f, 0, -1.4f});
}

TEST_F(Pieces, ACarriedNeedleRisesTravelsAndShowsItsPlaceOnTheBench) {
    GameObject* place = At("BenchNeedle", {1, 0.12f, 0});
    place->SetActive(false);
    GameObject* piece = At("NeedleOnTable", {-2, 0, 0});
    auto* needle = piece->AddComponent<NeeddleStand_OnTable>();
    needle->destinationObject = place;
    needle->speed = 1;
    world.Step();
    // Asked to move before SetClickable(true), the needle must ignore the call. The check after
    // the next frame is for exactly 0, so even a small rise fails.
    needle->MoveUpThenToDesitnation();
    world.Step();
    EXPECT_EQ(piece->transform()->position().y, 0) << "a piece that may not move stays";
    needle->SetClickable(true);
    needle->MoveUpThenToDesitnation();
    // At speed 1 the rise covers 0.5 in half a second; the tolerance of 0.05 leaves room for the
    // frame step.
    world.RunFor(0.5f);
    EXPECT_NEAR(piece->transform()->position().y, 0.5f, 0.05f);
    EXPECT_TRUE(piece->activeSelf());
    world.RunFor(4.5f);  // 1 up, then about 3.2 along
    // On arrival the two objects swap: the table piece goes inactive and the bench needle,
    // inactive until now, is shown. The whole trip takes a little over 4 of the 5 seconds run.
    EXPECT_FALSE(piece->activeSelf());
    EXPECT_TRUE(place->activeSelf());
}

TEST_F(Pieces, TheSidewaysErrorSliderMovesItsTargetAndBackOnlyWithOne) {
    GameObject* holder = GameObject::Create("ErrorSlider");
    auto* slider = holder->AddComponent<ParallexErrorSlider>();
    slider->factor = 0.01f;
    slider->OnSliderValueChanged(5);  // no target: nothing to move, nothing fails
    GameObject* needle = At("Needle", {1, 2, 0.3f});
    slider->SetTarget(needle);
    // Each value is measured from the z of 0.3 the target had when it was set, not from the last
    // move: 10 gives 0.4, then 20 gives 0.5 and not 0.6, and -5 gives 0.25.
    for (float v : {10.f, 20.f, -5.f}) {
        slider->OnSliderValueChanged(v);
        ExpectNear(needle->transform()->position(), {1, 2, 0.3f + v * 0.01f});
    }
    slider->OnSliderValueChanged(0);
    ExpectNear(needle->transform()->position(), {1, 2, 0.3f});
}

TEST_F(Pieces, ASliderUnitTakesItsRangeBeforeItsValue) {
    GameObject* o = GameObject::Create("Slider");
    auto* slider = o->AddComponent<engine::Slider>();
    auto* unit = o->AddComponent<SliderUnit>();
    unit->slider = slider;
    struct Case {
        float min, max, start;
        bool whole;
        float value;
    } cases[] = {{0, 1, 0.5f, false, 0.5f},
                 {10, 50, 30, false, 30},  // a value past the old range kept, not clamped to it
                 {0, 10, 3.6f, true, 4},
                 {5, 8, 2, false, 5}};
    // One slider goes through all the cases, so each starts with the range left by the case
    // before. Setting 30 while the range was still 0 to 1 would clamp it to 1. The last two cases
    // show rounding, 3.6 to 4, and clamping to the new minimum, 2 to 5.
    for (const Case& c : cases) {
        unit->SetSliderValues(c.min, c.max, c.start, c.whole);
        EXPECT_FLOAT_EQ(unit->GetSliderValue(), c.value) << c.min << ".." << c.max;
        EXPECT_EQ(slider->wholeNumbers, c.whole);
    }
    unit->SetSliderValuesInt(2, 9, 7, true);
    EXPECT_FLOAT_EQ(unit->GetSliderValue(), 7);
}

TEST_F(Pieces, AWrappedButtonRunsItsWrappersCallsAndAnotherButtonCanBeClickedFromCode) {
    GameObject* wrapper = GameObject::Create("Wrapper");
    GameObject* child = GameObject::Create("Button");
    // The wrapper is given no button by name, so the child has to be in place before the frame by
    // which the wrapper has found it.
    child->transform()->SetParent(wrapper->transform());
    auto* button = child->AddComponent<engine::Button>();
    auto* wrap = wrapper->AddComponent<WorldSpaceButton>();
    int clicks = 0;
    wrap->onClickOfButton.AddListener([&] { ++clicks; });
    world.Step();
    EXPECT_EQ(wrap->buttonChild.get(), button) << "the first button under it, when none is named";
    // The click passes from the button's own event to the wrapper's onClickOfButton, whose
    // listener does the counting.
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
    auto* other = wrapper->AddComponent<DoOnClickOfButtons>();
    other->buttonToTakeOnClickFrom = button;
    // This component holds no listener of its own here: the second count shows that it fires the
    // named button's click, which reaches the wrapper by the same route.
    other->DoButtonOnClickAction();
    EXPECT_EQ(clicks, 2);
    // The listener holds the local counter by reference, so the wrapper is destroyed and a further
    // frame run while that counter is still in scope.
    engine::Destroy(wrapper);
    world.Step();
}

TEST_F(Pieces, TheChosenIndexOfAListIsKept) {
    GameObject* o = GameObject::Create("List");
    auto* list = o->AddComponent<engine::Dropdown>();
    list->AddOptions(std::vector<std::string>{"76.5 cm", "77.5 cm", "78.5 cm"});
    auto* positions = o->AddComponent<SetObjectPositions>();
    positions->dropDown = list;
    // Set without notifying, so the index can reach the component only through the direct call
    // below. Indices start at 0, so 2 is the third entry.
    list->SetValueWithoutNotify(2);
    positions->OnDropDownValueChanged();
    EXPECT_EQ(positions->value, 2);
}

}  // namespace
