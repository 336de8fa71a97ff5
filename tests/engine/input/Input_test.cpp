/*
 * Drives the input system with simulated keys, mouse, touch and text, and checks what game code
 * would read. The tests queue events through HeadlessInput, or in one place through InputState,
 * then call world.Step(), after which the static Input members show the next frame's state. A
 * one-frame state such as GetKeyDown must therefore be checked after the step that delivers it and
 * before the following one. The tests on the fixture get a world each; the last two manage their
 * own state, because what they check is reached through static members that outlive a single
 * object.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/input/Cursor.h"
#include "engine/input/HeadlessInput.h"
#include "engine/input/InputState.h"
#include "engine/testing/TestWorld.h"

using engine::HeadlessInput;
using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

namespace {

struct InputTest : ::testing::Test {
    // gtest builds a new fixture object for each TEST_F, so this world is made before the test
    // body and destroyed after it.
    engine::testkit::TestWorld world;
};

// The key is held over two frames to tell the edge from the level: down is true on the first frame
// only, held is true on both, and up is true only on the frame of the release.
TEST_F(InputTest, KeyDownAndUpLastExactlyOneFrame) {
    HeadlessInput::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape)) << "events wait for the next frame";
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKey);
    EXPECT_TRUE(Input::anyKeyDown);
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    HeadlessInput::ReleaseKey(KeyCode::Escape);
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    world.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::anyKey);
}

// One call queues two frames of events. Press and release never share a frame, so code that polls
// GetKeyDown or GetKeyUp sees both edges.
TEST_F(InputTest, TapKeyPressesThenReleasesNextFrame) {
    HeadlessInput::TapKey(KeyCode::Tab);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Tab));
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Tab));
    EXPECT_FALSE(Input::GetKey(KeyCode::Tab));
}

// The position and the press arrive in the same frame, so a click handler can read mousePosition
// at once. Button 0, KeyCode::Mouse0 and "Fire1" are three views of the one press, while button 1
// stays untouched.
TEST_F(InputTest, MouseClickIsDownThenUpAndMatchesMouse0Key) {
    HeadlessInput::Click({100, 200});
    world.Step();
    EXPECT_EQ(Input::mousePosition.x, 100);
    EXPECT_EQ(Input::mousePosition.y, 200);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_TRUE(Input::GetButtonDown("Fire1"));
    EXPECT_FALSE(Input::GetMouseButton(1));
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetButtonUp("Fire1"));
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MouseAxesFollowMovementOfTheFrame) {
    // This first move only fixes the starting point. The second then has a known delta of (10,
    // -20), which the axes report at a tenth: 1 and -2.
    HeadlessInput::MoveMouse({500, 500});
    world.Step();
    HeadlessInput::MoveMouse({510, 480});
    world.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 1.f);
    world.Step();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.f) << "no movement, no axis";
}

TEST_F(InputTest, ScrollWheelLastsOneFrameAndKeepsItsSign) {
    HeadlessInput::Scroll(1.f);
    world.Step();
    EXPECT_EQ(Input::mouseScrollDelta.y, 1.f);
    EXPECT_GT(Input::GetAxis("Mouse ScrollWheel"), 0.f);
    // A frame without a scroll event reads 0, so the wheel is a per-frame delta and not a running
    // total.
    world.Step();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.f);
    HeadlessInput::Scroll(-1.f);
    world.Step();
    EXPECT_LT(Input::GetAxis("Mouse ScrollWheel"), 0.f);
}

// GetAxis climbs by 3 per second, so one step of 0.1 s gives 0.3. Ten more steps would bring it to
// 3.3, but it is held at exactly 1. GetAxisRaw is at its full value from the first frame.
TEST_F(InputTest, KeyAxesRampRawAxesJump) {
    HeadlessInput::PressKey(KeyCode::UpArrow);
    world.Step(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5f);
    world.RunFor(1.f, 0.1f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.f);
    // Both changes are queued before one step, so a single frame sees the axis turn round. From 1
    // it restarts at 0 and moves 0.3 the other way, giving -0.3; without the snap it would read
    // 0.7.
    HeadlessInput::ReleaseKey(KeyCode::UpArrow);
    HeadlessInput::PressKey(KeyCode::S);
    world.Step(0.1f);
    // Reversing snaps through zero first.
    EXPECT_NEAR(Input::GetAxis("Vertical"), -0.3f, 1e-5f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.f);
    EXPECT_TRUE(Input::GetButton("Vertical"));
}

TEST_F(InputTest, NamedButtons) {
    struct Case {
        KeyCode key;
        const char* button;
    };
    for (Case c :
         {Case{KeyCode::Space, "Jump"}, Case{KeyCode::Escape, "Cancel"}, Case{KeyCode::Return, "Submit"},
          Case{KeyCode::LeftControl, "Fire1"}, Case{KeyCode::Mouse1, "Fire2"}}) {
        // A tap spans two frames, so each round steps twice and leaves its key released before the
        // next case. "Fire1" is reached here through LeftControl, where the click test reaches it
        // through the mouse.
        HeadlessInput::TapKey(c.key);
        world.Step();
        EXPECT_TRUE(Input::GetButtonDown(c.button)) << c.button;
        EXPECT_TRUE(Input::GetButton(c.button)) << c.button;
        world.Step();
        EXPECT_TRUE(Input::GetButtonUp(c.button)) << c.button;
    }
}

// A wrong name yields the neutral value, 0 or false, and the log names the axis, so a misspelt
// name can be found without stopping the game.
TEST_F(InputTest, UnknownAxisIsADiagnosticNotACrash) {
    EXPECT_EQ(Input::GetAxis("Throttle"), 0.f);
    EXPECT_FALSE(Input::GetButton("Throttle"));
    EXPECT_TRUE(world.log().Contains("Input axis 'Throttle' is not set up"));
}

TEST_F(InputTest, TouchPhasesAndMovement) {
    // The drag covers 60 units in 2 moves, so the frames are: Began at x 100, Moved to 130, Moved
    // to 160, Ended. The finger id 3 is separate from the index 0 by which the touch is read.
    HeadlessInput::TouchDrag(3, {100, 100}, {160, 100}, 2);
    world.Step();
    ASSERT_EQ(Input::touchCount, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition.x, 30);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).position.x, 160);
    world.Step();
    ASSERT_EQ(Input::touchCount, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays in the list for its own frame so that the Ended phase can be seen. Only
    // the next step drops the count to 0, after which index 0 is reported as out of range.
    world.Step();
    EXPECT_EQ(Input::touchCount, 0);
    Input::GetTouch(0);
    EXPECT_TRUE(world.log().Contains("out of range"));
}

TEST_F(InputTest, PinchMovesTwoFingersApart) {
    // The fingers go from 100 to 300 apart in 4 moves, 50 more each frame: 100 on the first frame,
    // then 150, 200, 250 and 300.
    HeadlessInput::Pinch({960, 540}, 100, 300, 4);
    world.Step();
    ASSERT_EQ(Input::touchCount, 2);
    // The lambda reads the touches anew on each call, so its result changes after each step.
    auto distance = [] { return (Input::GetTouch(1).position - Input::GetTouch(0).position).magnitude(); };
    EXPECT_FLOAT_EQ(distance(), 100);
    world.Step();
    // Position minus deltaPosition is where the finger was one frame ago. This is how a pinch
    // gesture gets its change in distance, here from 100 to 150, so the delta must match the real
    // move of each finger.
    Vector2 prev0 = Input::GetTouch(0).position - Input::GetTouch(0).deltaPosition;
    Vector2 prev1 = Input::GetTouch(1).position - Input::GetTouch(1).deltaPosition;
    EXPECT_FLOAT_EQ((prev1 - prev0).magnitude(), 100);
    EXPECT_FLOAT_EQ(distance(), 150);
    // Three frames of 1/60 s carry the distance from 150 to 300; the fingers lift on the frame
    // after that.
    world.RunFor(3 / 60.f);
    EXPECT_FLOAT_EQ(distance(), 300);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

// Code written for the mouse also works by touch: a tap gives the press, its position and, one
// frame later, the release of button 0.
TEST_F(InputTest, FirstFingerActsAsTheMouse) {
    HeadlessInput::Tap({300, 400});
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition.x, 300);
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

// inputString holds only the text that came with the current frame, so a text field has to read it
// every frame or lose characters.
TEST_F(InputTest, TypedTextIsSeenForOneFrame) {
    HeadlessInput::TypeText("ab");
    world.Step();
    EXPECT_EQ(Input::inputString, "ab");
    world.Step();
    EXPECT_EQ(Input::inputString, "");
}

TEST_F(InputTest, AStreamOfKeysStruckBetweenTwoFramesReachesTheFramesInItsOrder) {
    // However fast the keys come, the frames see them in their order: the text of each frame and
    // the acting keys' presses (Tab, Return, Backspace) spell what was typed, and no frame holds
    // both text and an acting key, so a field never gets text from the wrong side of a Tab.
    const std::string cases[] = {
        "ab",
        "aa",
        "Demo School\tstudent one",
        "ab\bc\n",
        "a\n\tb",
        "\t\tx",
        "Paste of a long text, 42 signs; then Tab\tand more",
    };
    for (const std::string& typed : cases) {
        HeadlessInput::StrikeKeys(typed);
        std::string seen;
        // The loop runs until the queue is drained. The limit of 400 frames ends the test with a
        // failure, not a hang, if the queue never empties.
        for (int frame = 0; frame < 400 && HeadlessInput::PendingFrames() > 0; ++frame) {
            world.Step();
            std::string acting;
            // The keys are tested in a fixed order and each adds at most one sign, so merged
            // frames would show up. For "a\n\tb", Return and Tab in one frame would give "\t\n",
            // and for "\t\tx", two Tabs in one frame would give a single "\t".
            for (auto [key, c] : {std::pair{KeyCode::Tab, '\t'}, {KeyCode::Return, '\n'}, {KeyCode::Backspace, '\b'}})
                if (Input::GetKeyDown(key)) acting += c;
            bool actingUp = Input::GetKeyUp(KeyCode::Tab) || Input::GetKeyUp(KeyCode::Return) ||
                            Input::GetKeyUp(KeyCode::Backspace);
            // The release of an acting key counts too: text may not share a frame with the press
            // or with the release.
            EXPECT_FALSE(!Input::inputString.empty() && (!acting.empty() || actingUp))
                << "frame " << frame << " of '" << typed << "' holds '" << Input::inputString << "' and an acting key";
            // At most one of the two parts is non-empty, as just checked, so the order in which
            // they are joined does not matter.
            seen += Input::inputString + acting;
        }
        EXPECT_EQ(seen, typed);
        EXPECT_EQ(HeadlessInput::PendingFrames(), 0) << typed;
    }
}

TEST_F(InputTest, AStreamGoesOnAfterWhatIsStillWaitingAndAClickEndsItsFrame) {
    // Two pumps before a frame: the second's events follow the first's frames, not the next frame.
    HeadlessInput::StrikeKeys("a\t");
    // The expected frames are "a", Tab down, Tab up, "b". Had the second call started at the next
    // frame, "b" would have arrived before the Tab.
    HeadlessInput::StrikeKeys("b");
    world.Step();
    EXPECT_EQ(Input::inputString, "a");
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab));
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Tab));
    EXPECT_EQ(Input::inputString, "");
    world.Step();
    EXPECT_EQ(Input::inputString, "b");

    // A press after typing, and a move after the press: the press lands where it was made, after
    // the text, and the text after the release after it.
    auto send = [](engine::InputEvent::Kind kind, Vector2 at = {}, KeyCode key = KeyCode::None, std::string text = {}) {
        // Each event carries only the fields its kind needs; the defaults of the lambda fill the
        // others.
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        e.key = key;
        e.text = std::move(text);
        engine::InputState::Get().QueueInOrder(std::move(e));
    };
    using Kind = engine::InputEvent::Kind;
    // These six events must come out as four frames: the text "x", the press at (10, 20), the
    // release at (30, 40), the text "y". If the second move were merged into the frame of the
    // press, the click would land at x 30.
    send(Kind::Type, {}, KeyCode::None, "x");
    send(Kind::MoveMouse, {10, 20});
    send(Kind::KeyDown, {}, KeyCode::Mouse0);
    send(Kind::MoveMouse, {30, 40});
    send(Kind::KeyUp, {}, KeyCode::Mouse0);
    send(Kind::Type, {}, KeyCode::None, "y");
    world.Step();
    EXPECT_EQ(Input::inputString, "x");
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition.x, 10);
    world.Step();
    EXPECT_EQ(Input::mousePosition.x, 30);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::inputString, "");
    world.Step();
    EXPECT_EQ(Input::inputString, "y");
    EXPECT_EQ(HeadlessInput::PendingFrames(), 0);
}

TEST(InputWorldTest, ANewWorldStartsWithNothingHeld) {
    {
        // The inner block ends the first world before the second is made. Key A is then held and
        // key B is still queued, so both the current state and the waiting events must be gone in
        // the new world.
        engine::testkit::TestWorld first;
        HeadlessInput::PressKey(KeyCode::A);
        first.Step();
        ASSERT_TRUE(Input::GetKey(KeyCode::A));
        HeadlessInput::PressKey(KeyCode::B);  // still waiting when the world ends
    }
    engine::testkit::TestWorld second;
    second.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_EQ(HeadlessInput::PendingFrames(), 0);
}

TEST(CursorTest, SetCursorIsRecorded) {
    // The cursor's state is static, so it is reset before the test, which makes the count of 1
    // below exact, and again at the end so that the texture is not kept for later tests.
    engine::Cursor::Reset();
    auto tex = std::make_shared<engine::Texture2D>(4, 4);
    engine::Cursor::SetCursor(tex, {2, 3}, engine::CursorMode::ForceSoftware);
    EXPECT_EQ(engine::Cursor::texture(), tex);
    EXPECT_EQ(engine::Cursor::hotspot(), (Vector2{2, 3}));
    EXPECT_EQ(engine::Cursor::mode(), engine::CursorMode::ForceSoftware);
    EXPECT_EQ(engine::Cursor::setCount(), 1);
    engine::Cursor::SetCursor(nullptr, {}, engine::CursorMode::Auto);
    EXPECT_EQ(engine::Cursor::texture(), nullptr);
    engine::Cursor::Reset();
}

}  // namespace
