/*
 * Drives an on-screen joystick with a simulated mouse and checks both what it reads and where its
 * handle sits. Load builds the scene, steps one frame and looks up the stick and handle; Push then
 * presses, drags and leaves the button down. A reading is the drag from the base's centre divided
 * by its radius of 100 pixels. A test that pushes again releases the mouse first, since Push has
 * to begin with a fresh press.
 */
#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/TestWorld.h"

using engine::GameObject;
using engine::HeadlessInput;

namespace {

// A joystick whose base is 200 x 200 at the middle of a 1920 x 1080 screen (centre 960, 540), its
// handle 80 x 80 in the middle of it.
std::string Scene(const std::string& extra = "") {
    // `extra` lands straight after the handle field, so it has to begin with a comma, as in
    // ",'deadZone':0.2".
    return "{'objects':[{'id':1,'name':'Canvas','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]"
           "},"
           "'components':[{'type':'Canvas'}],'children':["
           "{'id':2,'name':'Stick','rect':{'sizeDelta':[200,200]},'components':[{'type':'Image'},"
           "{'type':'Joystick','handle':{'ref':3,'component':'RectTransform'}" +
           extra +
           "}],'children':[{'id':3,'name':'Handle','rect':{'sizeDelta':[80,80]},'components':[{'type':'Image'"
           "}]}]}"
           "]},{'id':4,'name':'EventSystem','components':[{'type':'EventSystem'},{'type':'"
           "StandaloneInputModule'}]}]}";
}

struct JoystickTest : ::testing::Test {
    void Load(const std::string& extra = "") {
        auto r = world.LoadSceneText(Scene(extra));
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        stick = GameObject::Find("Canvas/Stick")->GetComponent<engine::Joystick>();
        handle = dynamic_cast<engine::RectTransform*>(GameObject::Find("Canvas/Stick/Handle")->transform());
    }
    // Presses at the centre and moves to the centre + (dx, dy), holding the press.
    void Push(float dx, float dy) {
        HeadlessInput::MoveMouse({960, 540});
        world.Step();
        HeadlessInput::PressMouse();
        world.Step();
        for (int i = 1; i <= 5; ++i) {
            // The pointer travels in five equal parts with a frame after each, so the stick sees a
            // drag and not one jump: for dx 50 it passes 970, 980, 990, 1000 and 1010.
            HeadlessInput::MoveMouse({960 + dx * i / 5, 540 + dy * i / 5});
            world.Step();
        }
    }
    engine::testkit::TestWorld world;
    engine::Joystick* stick = nullptr;
    engine::RectTransform* handle = nullptr;
};

TEST_F(JoystickTest, TheHandleFollowsTheDragWithinTheBaseAndReturnsOnRelease) {
    struct Case {
        float dx, dy, horizontal, vertical;
    };
    // Half way right; fully up; far past the rim at 45 degrees (held on the circle).
    for (const Case& c : {Case{50, 0, 0.5f, 0}, Case{0, 100, 0, 1}, Case{300, 300, 0.7071f, 0.7071f}}) {
        SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
        Load();
        Push(c.dx, c.dy);
        EXPECT_NEAR(stick->Horizontal(), c.horizontal, 1e-3f);
        EXPECT_NEAR(stick->Vertical(), c.vertical, 1e-3f);
        // The handle moves by the reading times the radius. A drag of (300, 300) is cut from
        // length 424 to 100, which leaves 70.71 on each axis.
        EXPECT_NEAR(handle->anchoredPosition.x, c.horizontal * 100, 0.1f);
        EXPECT_NEAR(handle->anchoredPosition.y, c.vertical * 100, 0.1f);
        HeadlessInput::ReleaseMouse();
        world.Step();
        EXPECT_EQ(stick->Horizontal(), 0);
        EXPECT_EQ(stick->Vertical(), 0);
        EXPECT_EQ(handle->anchoredPosition.x, 0);
    }
}

TEST_F(JoystickTest, ASmallDeflectionInsideTheDeadZoneReadsNothing) {
    Load(",'deadZone':0.2");
    Push(15, 0);
    EXPECT_EQ(stick->Horizontal(), 0);
    HeadlessInput::MoveMouse({1020, 540});
    world.Step();
    // 60 pixels of 100 read as 0.6, so the dead zone is a plain threshold; rescaling the rest
    // would give (0.6 - 0.2) / 0.8 = 0.5.
    EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-3f);
}

TEST_F(JoystickTest, DisabledItLetsGoAndIgnoresThePointer) {
    Load();
    Push(80, 0);
    ASSERT_NEAR(stick->Horizontal(), 0.8f, 1e-3f);
    stick->set_enabled(false);
    EXPECT_EQ(stick->Horizontal(), 0);
    EXPECT_EQ(handle->anchoredPosition.x, 0);
    // The button is still down here: 40 pixels right of centre would read 0.4 if the stick still
    // followed the press.
    HeadlessInput::MoveMouse({1000, 540});
    world.Step();
    EXPECT_EQ(stick->Horizontal(), 0);
    HeadlessInput::ReleaseMouse();
    world.Step();
    stick->set_enabled(true);
    Push(-100, 0);
    EXPECT_NEAR(stick->Horizontal(), -1, 1e-3f);
}

}  // namespace
