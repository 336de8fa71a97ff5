/*
 * Loads small UI scenes from JSON text, feeds them mouse input and checks which handlers answered,
 * and in what order. Scene() wraps the elements under test in a canvas, next to a probe and an
 * event system. The fixture's Load() builds the scene and steps once. Input given through
 * HeadlessInput takes effect as the world is stepped, while Click() hands the stepping to
 * UiTestDriver. Results are read from the shared Heard() list, so tests that load several scenes
 * in a loop clear it before each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiProbe.h"
#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

using engine::Button;
using engine::EventSystem;
using engine::GameObject;
using engine::HeadlessInput;
using engine::UiTestDriver;
using uitest::Heard;

namespace {

using Strings = std::vector<std::string>;

// A full-screen canvas holding `children`, plus the probe (id 9) and the event system.
std::string Scene(const std::string& children, const std::string& canvasFields = "") {
    // Button targets refer to the probe by id, so `children` must not reuse 1, 9 or 10. The canvas
    // is anchored to the whole screen, and children that give no anchors are placed from its
    // middle: on 1920x1080 an anchoredPosition of [0,0] is pixel (960, 540). `canvasFields` is
    // pasted straight after the type, so it has to start with a comma, as in ",'scaleFactor':2".
    return "{'objects':[{'id':1,'name':'Canvas','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]"
           "},"
           "'components':[{'type':'Canvas'" +
           canvasFields + "},{'type':'GraphicRaycaster'}],'children':[" + children +
           "]},"
           "{'id':9,'name':'Probe','components':[{'type':'UiProbe','label':'probe'}]},"
           "{'id':10,'name':'EventSystem','components':[{'type':'EventSystem'},{'type':'"
           "StandaloneInputModule'}]}]}";
}

// A 200x100 button in the middle of the screen, covering x 860 to 1060 and y 490 to 590. Its click
// is bound in the scene data to the probe's Hear, so a successful click leaves exactly "ok
// pressed" in Heard().
const char* kOkButton =
    "{'id':2,'name':'Ok','rect':{'sizeDelta':[200,100]},'components':[{'type':'Image'},"
    "{'type':'Button','onClick':[{'target':{'ref':9,'component':'UiProbe'},'method':'Hear','argument':'ok "
    "pressed'}]}]}";

struct UiPointerTest : ::testing::Test {
    // The list is a static that outlives a test, so entries left by the previous test must go
    // first.
    void SetUp() override { Heard().clear(); }
    void Load(const std::string& json) {
        auto r = world.LoadSceneText(json);
        // A fatal assertion returns only from this helper: after a failed load the step is
        // skipped, but the calling test carries on.
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    bool Click(const char* path) {
        // The driver gets a callback to advance the world because a click needs frames to pass
        // between its parts. The result tells whether the click could be made on that object.
        return UiTestDriver::ClickUI(GameObject::Find(path), [this] { world.Step(); });
    }
    engine::testkit::TestWorld world;
};

TEST_F(UiPointerTest, SceneBoundButtonCallsItsMethodWithTheArgument) {
    Load(Scene(kOkButton));
    EXPECT_TRUE(Click("Canvas/Ok"));
    EXPECT_EQ(Heard(), Strings{"ok pressed"});
}

TEST_F(UiPointerTest, RemovingCodeListenersKeepsSceneOnes) {
    Load(Scene(kOkButton));
    auto* button = GameObject::Find("Canvas/Ok")->GetComponent<Button>();
    int code = 0;
    // The lambda holds `code` by reference, so the listener may only fire while this test's frame
    // is alive.
    button->onClick.AddListener([&] { ++code; });
    Click("Canvas/Ok");
    EXPECT_EQ(code, 1);
    button->onClick.RemoveAllListeners();
    Click("Canvas/Ok");
    // The counter stays at 1 because the second click no longer reaches the lambda, while the
    // binding from the scene data has fired twice.
    EXPECT_EQ(code, 1);
    // The extra parentheses keep the comma inside the braces from being read as a macro argument
    // separator.
    EXPECT_EQ(Heard(), (Strings{"ok pressed", "ok pressed"}));
}

TEST_F(UiPointerTest, ClickNeedsPressAndReleaseOverTheSameElement) {
    Load(Scene(kOkButton));
    // Press at the button's centre, then leave it before letting go. The world steps after each
    // input so that press, move and release are seen as separate frames.
    HeadlessInput::MoveMouse({960, 540});
    HeadlessInput::PressMouse(0);
    world.Step();
    HeadlessInput::MoveMouse({100, 100});
    world.Step();
    HeadlessInput::ReleaseMouse(0);
    world.Step();
    EXPECT_TRUE(Heard().empty());
    // Pressed outside, released over it: no click either.
    HeadlessInput::PressMouse(0);
    world.Step();
    HeadlessInput::MoveMouse({960, 540});
    world.Step();
    HeadlessInput::ReleaseMouse(0);
    world.Step();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(UiPointerTest, LockedButtonsDoNotClick) {
    struct Case {
        const char* name;
        std::string button;
    };
    // The binding is shared by all four cases, so silence in Heard() comes from the lock and not
    // from a missing listener.
    const std::string bound =
        "'onClick':[{'target':{'ref':9,'component':'UiProbe'},'method':'Hear','argument':'clicked'}]";
    const Case cases[] = {
        {"not interactable",
         "{'id':2,'name':'Ok','rect':{'sizeDelta':[200,100]},'components':[{'type':'Image'},{'type':'Button',"
         "'interactable':false," +
             bound + "}]}"},
        {"group not interactable",
         "{'id':3,'name':'Group','rect':{'sizeDelta':[400,400]},'components':[{'type':'CanvasGroup',"
         "'interactable':false}],'children':[{'id':2,'name':'Ok','rect':{'sizeDelta':[200,100]},'components':"
         "[{"
         "'type':'Image'},{'type':'Button'," +
             bound + "}]}]}"},
        {"button disabled",
         "{'id':2,'name':'Ok','rect':{'sizeDelta':[200,100]},'components':[{'type':'Image'},{'type':'Button',"
         "'enabled':false," +
             bound + "}]}"},
        {"object inactive",
         "{'id':2,'name':'Ok','active':false,'rect':{'sizeDelta':[200,100]},'components':[{'type':'Image'},{'"
         "type':"
         "'Button'," +
             bound + "}]}"},
    };
    for (const Case& c : cases) {
        // The fixture clears the list only once per test, so without this an entry from one case
        // would fail the later ones too.
        Heard().clear();
        ASSERT_TRUE(world.LoadSceneText(Scene(c.button)).ok) << c.name;
        world.Step();
        // The click is aimed at a pixel instead of going through Click(), so it is sent even when
        // the button cannot take it.
        HeadlessInput::Click({960, 540});
        world.RunFor(3 / 60.f);
        EXPECT_TRUE(Heard().empty()) << c.name;
        // The button is at Canvas/Ok in three cases and under Canvas/Group in the other, hence the
        // bare name. If the lookup returns null, the direct Press is left out for that case.
        if (auto* b = engine::GameObject::Find("Ok")) {
            auto* button = b->GetComponent<Button>();
            button->Press();
            EXPECT_TRUE(Heard().empty()) << c.name << ": Press respects the lock too";
        }
    }
}

TEST_F(UiPointerTest, TheTopElementCatchesThePointer) {
    // Two overlapping buttons on two canvases, or two siblings on one.
    auto button = [](int id, const char* name, const char* arg) {
        // Buttons made here share one size and position, so they overlap completely and only the
        // drawing order decides which is hit.
        return "{'id':" + std::to_string(id) + ",'name':'" + name +
               "','rect':{'sizeDelta':[300,300]},'components':[{'type':'Image'},{'type':'Button','onClick':[{"
               "'target':{'ref':9,'component':'UiProbe'},'method':'Hear','argument':'" +
               arg + "'}]}]}";
    };
    auto canvas = [&](int id, int order, const std::string& child) {
        // These canvases have no GraphicRaycaster, and the scenes below hold no EventSystem, yet
        // the clicks are still expected to arrive.
        return "{'id':" + std::to_string(id) + ",'name':'C" + std::to_string(id) +
               "','rect':{'anchorMin':[0,0],'anchorMax':[1,1],'sizeDelta':[0,0]},'components':[{'type':'"
               "Canvas',"
               "'sortingOrder':" +
               std::to_string(order) + "}],'children':[" + child + "]}";
    };
    // No label is needed, since Hear records its argument without one.
    const std::string probe = "{'id':9,'name':'Probe','components':[{'type':'UiProbe'}]}";
    struct Case {
        std::string scene;
        std::string expected;
    };
    // The higher sortingOrder wins whether its canvas is listed first (5 against 1) or second (0
    // against -1), so list order cannot explain the result. Within one canvas the later sibling
    // lies on top.
    const Case cases[] = {
        {"{'objects':[" + canvas(1, 5, button(2, "A", "high")) + "," + canvas(3, 1, button(4, "B", "low")) +
             "," + probe + "]}",
         "high"},
        {"{'objects':[" + canvas(1, -1, button(2, "A", "low")) + "," + canvas(3, 0, button(4, "B", "high")) +
             "," + probe + "]}",
         "high"},
        {"{'objects':[" + canvas(1, 0, button(2, "A", "first") + "," + button(4, "B", "later sibling")) +
             "," + probe + "]}",
         "later sibling"},
    };
    for (const Case& c : cases) {
        Heard().clear();
        ASSERT_TRUE(world.LoadSceneText(c.scene).ok);
        world.Step();
        HeadlessInput::Click({960, 540});
        world.RunFor(3 / 60.f);
        // Comparing the whole list also proves that the covered button heard nothing.
        EXPECT_EQ(Heard(), Strings{c.expected});
    }
}

TEST_F(UiPointerTest, PointerOverUiOnlyOverRaycastTargets) {
    Load(
        Scene("{'id':2,'name':'Panel','rect':{'anchoredPosition':[-500,0],'sizeDelta':[200,200]},'components'"
              ":[{'type':"
              "'Image'}]},"
              "{'id':3,'name':'Label','rect':{'anchoredPosition':[500,0],'sizeDelta':[200,200]},'components':"
              "[{'type':"
              "'Image','raycastTarget':false}]},"
              "{'id':4,'name':'Faded','rect':{'anchoredPosition':[0,300],'sizeDelta':[200,200]},'components':"
              "[{'type':"
              "'CanvasGroup','blocksRaycasts':false},{'type':'Image'}]}"));
    struct Case {
        engine::Vector2 at;
        bool over;
    };
    // The panel is centred on 960 - 500 = 460 and covers x 360 to 560 and y 440 to 640, so (361,
    // 441) is just inside its corner and (300, 540) is outside. The label at 1460 and the faded
    // image at y 840 are visible but let the pointer through, and (960, 540) shows that the bare
    // canvas does not count either.
    for (Case c : {Case{{460, 540}, true}, Case{{1460, 540}, false}, Case{{960, 540}, false},
                   Case{{960, 840}, false}, Case{{361, 441}, true}, Case{{300, 540}, false}}) {
        HeadlessInput::MoveMouse(c.at);
        world.Step();
        EXPECT_EQ(EventSystem::IsPointerOverGameObject(), c.over) << c.at.x << "," << c.at.y;
        // The query must give the same answer through the class and through the current event
        // system.
        EXPECT_EQ(EventSystem::current->IsPointerOverGameObject(), c.over);
    }
    GameObject::Find("Canvas/Panel")->SetActive(false);
    HeadlessInput::MoveMouse({460, 540});
    // The pointer returns to the panel's centre, so the only difference from the first case is
    // that the panel is inactive.
    world.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiPointerTest, DragAndDropMovesThePieceOntoTheSlot) {
    Load(Scene(
        "{'id':3,'name':'Slot','rect':{'anchoredPosition':[400,0],'sizeDelta':[150,150]},'components':[{'"
        "type':"
        "'Image'},{'type':'UiProbe','label':'slot'}]},"
        "{'id':2,'name':'Piece','rect':{'anchoredPosition':[0,0],'sizeDelta':[100,100]},'components':[{'type'"
        ":"
        "'Image'},{'type':'CanvasGroup'},{'type':'DragPiece','canvas':{'ref':1,'component':'Canvas'}}]}",
        ",'scaleFactor':2"));
    // At scale 2 the piece (100 units) spans 200 pixels around the screen centre.
    HeadlessInput::Drag({960, 540}, {1760, 540}, 4);
    // The time allowed is the drag's four moves plus two frames, one for the press and one for the
    // release, at 60 frames a second.
    world.RunFor(6 / 60.f);
    auto* piece = dynamic_cast<engine::RectTransform*>(GameObject::Find("Canvas/Piece")->transform());
    // The pointer travels 800 pixels, which at scale 2 is 400 canvas units. That is also the
    // slot's anchoredPosition.
    EXPECT_FLOAT_EQ(piece->anchoredPosition.x, 400);
    // The moves end at x 1160, 1360, 1560 and 1760. The slot covers 1610 to 1910, so it is entered
    // only on the last one, just before that move's drag call. The piece is the later sibling and
    // moves along with the pointer, so the slot can be hit only because the piece stops blocking
    // ray casts. The drop comes before the end of the drag, and the slot hears no up or click
    // because the press was not on it.
    EXPECT_EQ(Heard(), (Strings{"piece.down", "piece.begin", "piece.drag", "piece.drag", "piece.drag",
                                "slot.enter", "piece.drag", "slot.drop", "piece.end"}));
    auto* group = GameObject::Find("Canvas/Piece")->GetComponent<engine::CanvasGroup>();
    // OnEndDrag must undo what OnBeginDrag changed, or the piece could not be picked up again.
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(UiPointerTest, ShortMovesStayClicksLongOnesBecomeDrags) {
    Load(
        Scene("{'id':2,'name':'Tile','rect':{'sizeDelta':[300,300]},'components':[{'type':'Image'},{'type':'"
              "UiProbe',"
              "'label':'tile'}]}"));
    // The probe is no drag handler, so moving within it still clicks.
    HeadlessInput::Drag({960, 540}, {1000, 540}, 2);
    // The pointer moves 40 pixels and stays inside the tile, which covers x 810 to 1110, so press
    // and release hit the same element.
    world.RunFor(4 / 60.f);
    EXPECT_EQ(Heard(), (Strings{"tile.enter", "tile.down", "tile.up", "tile.click"}));
}

TEST_F(UiPointerTest, EnterAndExitFollowThePointerThroughNestedElements) {
    Load(
        Scene("{'id':2,'name':'Outer','rect':{'sizeDelta':[600,400]},'components':[{'type':'Image'},{'type':'"
              "UiProbe',"
              "'label':'outer'}],'children':["
              "{'id':3,'name':'Left','rect':{'anchoredPosition':[-150,0],'sizeDelta':[200,200]},'components':"
              "[{'type':"
              "'Image'},{'type':'UiProbe','label':'left'}]},"
              "{'id':4,'name':'Right','rect':{'anchoredPosition':[150,0],'sizeDelta':[200,200]},'components':"
              "[{'type':"
              "'Image'},{'type':'UiProbe','label':'right'}]}]}"));
    // The points hit Left, then Right, then a part of Outer above both children (they end at y
    // 640, Outer at 740), then nothing at all.
    for (engine::Vector2 p : {engine::Vector2{810, 540}, engine::Vector2{1110, 540},
                              engine::Vector2{960, 700}, engine::Vector2{100, 100}}) {
        HeadlessInput::MoveMouse(p);
        world.Step();
    }
    // Entering runs from the child up to its parent. Crossing from Left to Right gives no
    // outer.exit, since a pointer over a child still counts as being over the parent, and for the
    // same reason the third point causes only right.exit.
    EXPECT_EQ(Heard(),
              (Strings{"left.enter", "outer.enter", "left.exit", "right.enter", "right.exit", "outer.exit"}));
}

TEST_F(UiPointerTest, ClickUiReportsWhenSomethingElseIsOnTop) {
    // The cover has no handlers of its own. Its image is a later sibling and larger than the
    // button, and that is enough to take the ray cast.
    Load(Scene(std::string(kOkButton) +
               ",{'id':3,'name':'Cover','rect':{'sizeDelta':[400,400]},'components':[{'type':'Image'}]}"));
    EXPECT_FALSE(Click("Canvas/Ok"));
    EXPECT_TRUE(Heard().empty());
    // A null object, such as a failed Find would give, is reported as not clicked.
    EXPECT_FALSE(UiTestDriver::ClickUI(nullptr));
}

// A card still above the top edge (a tour's objective before its slide) or slid past the bottom
// cannot be clicked, as a student could not; one with its middle inside the screen can.
TEST_F(UiPointerTest, ClickUiRefusesWhatLiesOutsideTheScreen) {
    struct Case {
        const char* position;
        // With the middle at (960, 540), the centres land at y 1240, y -160, x 2060 and y 1020.
        // Only the last is on the 1920x1080 screen.
        bool clicked;
    } cases[] = {{"[0,700]", false}, {"[0,-700]", false}, {"[1100,0]", false}, {"[0,480]", true}};
    for (const Case& c : cases) {
        Heard().clear();
        std::string button = kOkButton;
        // Replacing zero characters inserts the position in front of the size. The text searched
        // for must be present in kOkButton, because replace throws when given npos.
        button.replace(button.find("'sizeDelta'"), 0, std::string("'anchoredPosition':") + c.position + ",");
        Load(Scene(button));
        EXPECT_EQ(Click("Canvas/Ok"), c.clicked) << c.position;
        EXPECT_EQ(Heard().empty(), !c.clicked) << c.position;
    }
}

}  // namespace
