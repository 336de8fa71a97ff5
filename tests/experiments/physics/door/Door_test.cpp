// The door: the torque of 2 N at each handle place and its readouts, the swipe's direction and
// threshold, and the bench on its own scene, headless, with a fixed time step: the walk up to the
// door ending at the close view, the click and the upward swipe that open the door, the close
// button, and the guided tour's key and order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "experiments/physics/door/Handles.h"
#include "experiments/physics/door/Push.h"
#include "experiments/physics/door/Tour.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using Door::torque::Gesture;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/door/scenes/Door.json";
const std::string kHandle = "DoorRig/DoorPivot/Handle";
const std::string kClose = "Canvas/DoorControls/CloseButton";
std::string PlaceButton(int i) { return "Canvas/DoorControls/PositionPanel/PlaceButtons/PositionButton" + std::to_string(i); }

TEST(DoorArithmetic, TheSameForceTurnsMoreTheFartherFromTheHinge) {
    struct Case {
        float cm, torque;
        const char *distance, *readout;
    } cases[] = {{100, 2, "100 cm", "Torque Generated: 2.00 Nm"},
                 {66.66f, 1.3332f, "66.66 cm", "Torque Generated: 1.33 Nm"},
                 {33.33f, 0.6666f, "33.33 cm", "Torque Generated: 0.67 Nm"},
                 {0, 0, "0 cm", "Torque Generated: 0.00 Nm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const float t = Door::torque::At(2, c.cm);
        EXPECT_NEAR(t, c.torque, 1e-5f);
        EXPECT_EQ(Door::torque::DistanceText(c.cm), c.distance);
        EXPECT_EQ(Door::torque::TorqueText(t), c.readout);
    }
    EXPECT_EQ(Door::torque::ForceText(2), "Force Applied: 2 N");
    EXPECT_FLOAT_EQ(Door::torque::RoundTwo(7.3f), 7.3f);
    EXPECT_FLOAT_EQ(Door::torque::RoundTwo(0.125f), 0.12f) << "halves to even";
}

TEST(DoorArithmetic, ASwipeIsLongerThanTwentyPixelsAlongItsLongerAxis) {
    struct Case {
        Vector2 delta;
        Gesture want;
    } cases[] = {{{0, 20}, Gesture::None},   {{0, 20.5f}, Gesture::Up},    {{14, 14}, Gesture::None},
                 {{15, 15}, Gesture::Up},    {{-30, 5}, Gesture::Left},    {{30, -29}, Gesture::Right},
                 {{5, -30}, Gesture::Down},  {{0, -21}, Gesture::Down},    {{0, 0}, Gesture::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delta.x << ", " << c.delta.y);
        EXPECT_EQ(Door::torque::SwipeOf(c.delta), c.want);
    }
}

struct DoorBench : lab_test::LabScene {
    void SetUp() override {
        engine::HeadlessInput::Reset();
        engine::Prefs::DeleteKey("door");
        LoadLab(kScene, 0.5f);
        Run(1);  // the game plan closed and gone
    }
    void TearDown() override {
        engine::Prefs::DeleteKey("door");
        engine::HeadlessInput::Reset();
        lab_test::LabScene::TearDown();
    }
    bool Usable(const std::string& path) {
        engine::GameObject* go = engine::testkit::Any(path);
        return go && go->GetComponent<engine::Button>()->interactable;
    }
    // How far the door stands open, in degrees.
    float Turn() {
        float y = Obj("DoorRig/DoorPivot")->transform()->localEulerAngles().y;
        if (y > 180) y -= 360;
        return -y;
    }
    void WalkUp() {
        PressPart("DoorSign");
        Run(3);
    }
    // The student's swipe from the handle: `dy` pixels up (down when negative) over ten frames.
    void SwipeHandle(float dy) {
        engine::GameObject* go = Obj(kHandle);
        ASSERT_NE(go, nullptr);
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(go->GetComponent<engine::Collider>()->bounds().center);
        engine::HeadlessInput::Drag({s.x, s.y}, {s.x, s.y + dy}, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    }
    // Closes the door and watches every frame of its swing shut: it goes back the way it opened,
    // upright on its hinges, never past the frame to the student's side nor tipped out of it.
    void CloseAndWatchTheSwing() {
        const float from = Turn();
        Click(kClose);
        for (int frame = 0; frame < 80; ++frame) {
            world.Step();
            const float turn = Turn();
            EXPECT_GT(turn, -1.0f) << "frame " << frame << ": swung past the frame towards the student";
            EXPECT_LT(turn, from + 1.0f) << "frame " << frame << ": swung further open while closing";
            EXPECT_GT(Obj("DoorRig/DoorPivot")->transform()->up().y, 0.999f)
                << "frame " << frame << ": tipped";
        }
        EXPECT_NEAR(Turn(), 0, 0.5f);
    }
    // Pushed: waits until the door has come to rest and the close button answers.
    void RunUntilClosable(float limit = 15) {
        for (float t = 0; t < limit && !Usable(kClose); t += 0.1f) Run(0.1f);
    }
};

// From where the student starts, every edge of the window looks at the room: the wall past the
// view's sides and the floor under its bottom edge (the room stood like a stage on the sky, the
// floor's front edge across the bottom of the window), at both sizes.
TEST_F(DoorBench, TheStartingViewIsRoomToEveryEdgeOfTheWindow) {
    on_screen::AtBothSizes(
        [&] {
            engine::Camera* cam = engine::Camera::main();
            const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
            const engine::Bounds floor = on_screen::WorldBox("Room/Floor");
            const engine::Bounds walls[] = {on_screen::WorldBox("Room/WallLeft"), on_screen::WorldBox("Room/WallRight")};
            struct Edge {
                float x, y;
                const char* what;
            } edges[] = {{1, 1, "the bottom left corner"}, {w / 2, 1, "the bottom edge"}, {w - 1, 1, "the bottom right corner"},
                         {1, h * 0.6f, "the left edge"}, {w - 1, h * 0.6f, "the right edge"},
                         {1, h - 1, "the top left corner"}, {w - 1, h - 1, "the top right corner"}};
            for (const Edge& e : edges) {
                const engine::Ray ray = cam->ScreenPointToRay({e.x, e.y, 0});
                bool room = on_screen::EntersBox(ray, floor) >= 0;
                for (const engine::Bounds& wall : walls) room = room || on_screen::EntersBox(ray, wall) >= 0;
                EXPECT_TRUE(room) << e.what << " looks past the room";
            }
        },
        [&] { Run(0.1f); });
}

TEST_F(DoorBench, TheWalkUpEndsAtTheCloseViewAndBringsTheControls) {
    EXPECT_FALSE(Shown("Canvas/DoorControls"));
    EXPECT_FALSE(Obj(kHandle)->GetComponent<engine::Collider>()->enabled()) << "no handle to press from afar";
    EXPECT_FALSE(Shown("DoorRig/DoorPivot/Handle/HandleDistance")) << "too small to read from afar";
    PressPart("DoorSign");
    EXPECT_EQ(TextOf("DoorRig/DoorPivot/Handle/HandleDistance"), "100 cm");
    EXPECT_FALSE(Shown("DoorSign"));
    EXPECT_TRUE(Shown("Canvas/DoorControls"));
    EXPECT_TRUE(Door::DoorHandle::instance->approaching);
    Run(3);
    engine::Transform* cam = engine::Camera::main()->transform();
    engine::Transform* pose = Obj("CloseViewPose")->transform();
    EXPECT_FALSE(Door::DoorHandle::instance->approaching) << "the walk ends where the close view stands";
    EXPECT_LT((cam->position() - pose->position()).magnitude(), 1e-4f);
    EXPECT_NEAR(cam->eulerAngles().x, pose->eulerAngles().x, 0.01f);
    // A second walk-up (the A key) moves nothing further.
    Door::DoorHandle::instance->MoveForwardCamera(10);
    Run(0.5f);
    EXPECT_LT((cam->position() - pose->position()).magnitude(), 1e-4f);
    EXPECT_FALSE(Usable(kClose)) << "a shut door has nothing to close";
}

TEST_F(DoorBench, EachPlaceOpensTheDoorToItsPoseWithItsTorque) {
    WalkUp();
    struct Case {
        int place;
        float turn;
        const char *distance, *torque;
    } cases[] = {{2, 60, "66.66 cm", "Torque Generated: 1.33 Nm"},
                 {3, 30, "33.33 cm", "Torque Generated: 0.67 Nm"},
                 {4, 0, "0 cm", "Torque Generated: 0.00 Nm"},
                 {1, 90, "100 cm", "Torque Generated: 2.00 Nm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Click(PlaceButton(c.place));
        EXPECT_FALSE(Shown(PlaceButton(c.place))) << "the chosen place's button goes";
        EXPECT_EQ(TextOf("DoorRig/DoorPivot/Handle/HandleDistance"), c.distance);
        const Vector3 at = Obj("DoorRig/DoorPivot/HandlePlace" + std::to_string(c.place))->transform()->localPosition;
        EXPECT_LT((Obj(kHandle)->transform()->localPosition - at).magnitude(), 1e-5f);
        PressPart(kHandle);
        EXPECT_FALSE(Shown("Canvas/DoorControls/PositionPanel")) << "no place changes while the door opens";
        EXPECT_EQ(TextOf("Canvas/DoorControls/ReadoutPanel/ForceApplied"), "Force Applied: 2 N");
        EXPECT_EQ(TextOf("Canvas/DoorControls/ReadoutPanel/TorqueGenerated"), c.torque);
        EXPECT_FALSE(Usable(kClose)) << "the door is still swinging";
        Run(1.2f);
        EXPECT_NEAR(Turn(), c.turn, 0.5f);
        ASSERT_TRUE(Usable(kClose));
        CloseAndWatchTheSwing();
        EXPECT_EQ(TextOf("Canvas/DoorControls/ReadoutPanel/TorqueGenerated"), "Torque Generated: 0 Nm");
        EXPECT_EQ(TextOf("Canvas/DoorControls/ReadoutPanel/ForceApplied"), "Force Applied: 0 N");
        EXPECT_TRUE(Shown("Canvas/DoorControls/PositionPanel"));
    }
}

TEST_F(DoorBench, AnUpwardSwipePushesTheDoorFartherTheFartherTheHandleFromTheHinge) {
    WalkUp();
    float turned[2] = {0, 0};
    int k = 0;
    for (int place : {1, 3}) {
        SCOPED_TRACE(place);
        if (place != 1) Click(PlaceButton(place));
        SwipeHandle(80);
        EXPECT_TRUE(Door::DoorHandle::instance->pushed);
        EXPECT_EQ(TextOf("Canvas/DoorControls/ReadoutPanel/TorqueGenerated"),
                  place == 1 ? "Torque Generated: 2.00 Nm" : "Torque Generated: 0.67 Nm");
        RunUntilClosable();
        ASSERT_TRUE(Usable(kClose)) << "the pushed door comes to rest";
        turned[k++] = Turn();
        CloseAndWatchTheSwing();
        EXPECT_FALSE(Door::DoorHandle::instance->pushed);
    }
    EXPECT_GT(turned[0], 10) << "the push at 100 cm opens the door";
    EXPECT_GT(turned[0], 1.5f * turned[1]) << "the same push at 33.33 cm turns it less";
    EXPECT_GT(turned[1], 0.5f);
}

// A restless student swipes or clicks the handle the moment Close is pressed: the door finishes its
// swing shut the way it came, and only then opens again.
TEST_F(DoorBench, TheHandleWaitsWhileTheDoorSwingsShut) {
    WalkUp();
    struct Case {
        const char* gesture;
        bool swipe;
    } cases[] = {{"a swipe up", true}, {"a click", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        PressPart(kHandle);
        Run(1.2f);
        ASSERT_TRUE(Usable(kClose));
        Click(kClose);
        if (c.swipe)
            SwipeHandle(80);
        else
            PressPart(kHandle);
        EXPECT_FALSE(Door::DoorHandle::instance->pushed) << "no push on a door still swinging shut";
        for (int frame = 0; frame < 60; ++frame) {
            world.Step();
            EXPECT_GT(Turn(), -1.0f) << "frame " << frame << ": swung past the frame towards the student";
            EXPECT_LT(Turn(), 91.0f) << "frame " << frame;
        }
        EXPECT_NEAR(Turn(), 0, 0.5f) << "shut";
        EXPECT_EQ(TextOf("Canvas/DoorControls/ReadoutPanel/TorqueGenerated"), "Torque Generated: 0 Nm");
    }
    SwipeHandle(80);
    EXPECT_TRUE(Door::DoorHandle::instance->pushed) << "once shut, the door takes a push again";
}

TEST_F(DoorBench, AShortWiggleIsAClickAndADownSwipeOpensNothing) {
    WalkUp();
    SwipeHandle(-80);
    Run(1.5f);
    EXPECT_NEAR(Turn(), 0, 0.1f) << "a swipe down pushes nothing, and is no click either";
    EXPECT_EQ(TextOf("Canvas/DoorControls/ReadoutPanel/ForceApplied"), "Force Applied: 0 N");
    SwipeHandle(15);  // within 20 pixels: no swipe, so the release is a click on the handle
    Run(1.2f);
    EXPECT_NEAR(Turn(), 90, 0.5f);
    EXPECT_FALSE(Door::DoorHandle::instance->pushed);
}

TEST_F(DoorBench, ALongPressSlidesTheHandleAlongTheDoorWithinItsEnds) {
    WalkUp();
    engine::Camera* cam = engine::Camera::main();
    auto screenOf = [&](const std::string& path) {
        const Vector3 s = cam->WorldToScreenPoint(Obj(path)->transform()->position());
        return Vector2{s.x, s.y};
    };
    auto slideTo = [&](Vector2 to) {
        const Vector3 s = cam->WorldToScreenPoint(Obj(kHandle)->GetComponent<engine::Collider>()->bounds().center);
        engine::HeadlessInput::MoveMouse({s.x, s.y});
        engine::HeadlessInput::PressMouse();
        Run(1.2f);  // held past a second: a slide, not a click
        engine::HeadlessInput::Drag({s.x, s.y}, to, 10);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.Step();
    };
    slideTo(screenOf("DoorRig/DoorPivot/HandlePlace2"));
    EXPECT_NEAR(Obj(kHandle)->transform()->localPosition.x, 0.6666f, 0.005f);
    EXPECT_NEAR(Door::DoorHandlePosition::instance->DistanceCm(), 66.66f, 0.6f);
    EXPECT_NEAR(Turn(), 0, 0.1f) << "the release of a slide opens nothing";
    // All four buttons back at once: they still stand inside their panel, none hanging below it.
    const engine::Rect panel = on_screen::Laid("Canvas/DoorControls/PositionPanel");
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(Shown(PlaceButton(i))) << "no place is chosen now: " << i;
        const engine::Rect b = on_screen::Laid(PlaceButton(i));
        EXPECT_TRUE(panel.Contains({b.x, b.y}) && panel.Contains({b.x + b.width - 1, b.y + b.height - 1}))
            << "place " << i << " at y " << b.y << ".." << b.y + b.height << ", its panel " << panel.y << ".."
            << panel.y + panel.height;
    }
    PressPart(kHandle);
    Run(1.2f);
    EXPECT_NEAR(Turn(), 60, 1.5f) << "opened as far as place 2's pose";
    Click(kClose);
    Run(1.2f);
    // Beyond the hinge the handle stops at it.
    const Vector2 hinge = screenOf("DoorRig/DoorPivot/HandlePlace4");
    slideTo({hinge.x - 200, hinge.y});
    EXPECT_NEAR(Obj(kHandle)->transform()->localPosition.x, 0, 1e-4f);
    EXPECT_EQ(TextOf("DoorRig/DoorPivot/Handle/HandleDistance"), "0 cm");
}

// In the tour each hint stands clear of the readouts it asks the student to read and the banner of
// the title, and no second line under it says otherwise ("open the door" under "close the door").
TEST_F(DoorBench, TheTourHintsStandClearOfTheReadoutsAndAreTheOnlyWordsOfWhatToDo) {
    Click("Canvas/TourButton");
    Run(1.5f);
    Click("Canvas/ObjectivePanel/ObjectiveButton");
    ASSERT_TRUE(Shown("Canvas/TourBanner"));
    EXPECT_FALSE(on_screen::Laid("Canvas/TourBanner").Overlaps(on_screen::Laid("Canvas/TitleBar")));
    WalkUp();
    const char* hints[] = {"Canvas/OpenHint", "Canvas/CloseHint", "Canvas/ThirdPlaceHint"};
    auto step = [&](const char* want) {
        ASSERT_TRUE(Shown(want));
        EXPECT_FALSE(Shown("Canvas/DoorControls/HowToOpen")) << want;
        for (const char* h : hints)
            if (Shown(h)) {
                EXPECT_FALSE(on_screen::Laid(h).Overlaps(on_screen::Laid("Canvas/DoorControls/ReadoutPanel")))
                    << h;
                EXPECT_FALSE(
                    on_screen::Laid(h).Overlaps(on_screen::Laid("Canvas/DoorControls/PositionPanel")))
                    << h;
            }
    };
    step("Canvas/OpenHint");
    PressPart(kHandle);
    step("Canvas/CloseHint");
    Run(1.2f);
    Click(kClose);
    step("Canvas/ThirdPlaceHint");
}

TEST_F(DoorBench, TheTourLeadsThroughTheFirstAndThirdPlaces) {
    EXPECT_EQ(engine::Prefs::GetString("door"), "0") << "created at its first load";
    EXPECT_EQ(Door::InstructionDataScriptsDoor::On(), nullptr);
    Click("Canvas/TourButton");
    Run(1.5f);
    ASSERT_NE(Door::InstructionDataScriptsDoor::On(), nullptr);
    EXPECT_EQ(engine::Prefs::GetString("door"), "0") << "the tour lasts this load only";
    EXPECT_FALSE(Usable("Canvas/ResetButton"));
    engine::HeadlessInput::TapKey(engine::KeyCode::A);  // before the objective's Next: the A key walks nowhere
    Run(0.5f);
    EXPECT_TRUE(Shown("DoorSign"));
    Click("Canvas/ObjectivePanel/ObjectiveButton");
    EXPECT_TRUE(Shown("Canvas/WalkUpHint"));
    WalkUp();
    EXPECT_TRUE(Shown("Canvas/OpenHint"));
    for (int i : {2, 3, 4}) EXPECT_FALSE(Usable(PlaceButton(i))) << i;
    PressPart(kHandle);
    EXPECT_TRUE(Shown("Canvas/CloseHint"));
    Run(1.2f);
    Click(kClose);
    EXPECT_TRUE(Shown("Canvas/ThirdPlaceHint"));
    EXPECT_FALSE(Usable(PlaceButton(2)));
    EXPECT_FALSE(Usable(PlaceButton(4)));
    ASSERT_TRUE(Usable(PlaceButton(3))) << "only place 3 answers";
    Run(1.2f);
    Click(PlaceButton(3));
    EXPECT_TRUE(Shown("Canvas/OpenHint"));
    SwipeHandle(80);
    EXPECT_TRUE(Shown("Canvas/CloseHint"));
    RunUntilClosable();
    CloseAndWatchTheSwing();
    EXPECT_TRUE(Shown("Canvas/TourDone"));
    Click("Canvas/ExitTourButton");
    Run(1);
    EXPECT_EQ(Door::InstructionDataScriptsDoor::On(), nullptr) << "leaving reloads without the tour";
}

}  // namespace
