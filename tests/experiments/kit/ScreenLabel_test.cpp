// The screen label over a 3D part: made once from its template under the canvas's child 0 with the
// part's name, kept over the part inside the screen's edges, hidden while the part is out of view,
// one label and one listener however often the part is shown again, and gone with the part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/parts/ScreenLabel.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testkit::Obj;

// The lab's bus the labels hear.
class LabelBus : public kit::ModuleEventBus {
  public:
    // The channel name ties the three parties together: the label's bus field and the TriggerEvent
    // calls must use this same string for an event to arrive.
    std::string Channel() const override { return "LabelLab"; }
};

// The scene text asks for the bus by the string "test.LabelBus", so it has to be registered under
// that name. CountingLabel needs no such entry because the fixture adds it by its C++ type.
QUILLET_REGISTER(KitScreenLabelTest) { engine::Class<LabelBus, kit::ModuleEventBus>("test.LabelBus"); }

// A label that counts what "ShowInfo" brings it.
class CountingLabel : public kit::ScreenLabel {
  public:
    int heard = 0;

  protected:
    // The base handler is not called, so the count shows deliveries alone.
    void ShowInfoPopup(const std::any&) override { ++heard; }
};

TEST(ScreenLabel, APlaceIsKeptInsideTheEdgesAndAPointBehindIsMirroredToAnEdge) {
    struct Row {
        Vector3 viewport;
        float x, y;
        bool off;
    };
    // On a 1000 by 500 screen with an edge of 30, x stays within 30 to 970 and y within 30 to 470.
    // A point exactly on the border, (0, 1), still counts as on screen. For a negative depth the
    // point is mirrored: 0.25 becomes 0.75, which is stretched to the right edge, and y follows in
    // proportion, 500 * 0.5 / 0.75 = 333.3. The flag looks at the raw x and y only, so this row is
    // not off screen although it lies behind.
    for (const Row& r : std::vector<Row>{{{0.5f, 0.5f, 3}, 500, 250, false},
                                         {{0, 1, 3}, 30, 470, false},
                                         {{1.5f, 0.5f, 3}, 970, 250, true},
                                         {{0.25f, 0.5f, -3}, 970, 500 * 0.5f / 0.75f, false},
                                         {{2, 2, -3}, 30, 30, true}}) {
        const auto p = kit::ScreenLabel::Place(r.viewport, 1000, 500, 30);
        EXPECT_NEAR(p.screen.x, r.x, 1e-3) << r.viewport.x << "," << r.viewport.y << "," << r.viewport.z;
        EXPECT_NEAR(p.screen.y, r.y, 1e-3) << r.viewport.x << "," << r.viewport.y << "," << r.viewport.z;
        EXPECT_EQ(p.offScreen, r.off) << r.viewport.x << "," << r.viewport.y << "," << r.viewport.z;
    }
}

struct LabelledPart : ::testing::Test {
    engine::testkit::TestWorld world;
    CountingLabel* label = nullptr;
    GameObject* part = nullptr;
    void SetUp() override {
        auto r = world.LoadSceneText(R"({"objects": [
          {"name": "Bus", "components": [{"type": "test.LabelBus"}]},
          {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 60}],
           "transform": {"position": [0, 0, -5]}},
          {"id": 1, "name": "Screen", "components": [{"type": "Canvas"}], "children": [
            {"id": 2, "name": "Icons"},
            {"id": 3, "name": "Template", "active": false, "components": [{"type": "Image"}, {"type": "Button"}],
             "children": [{"name": "Caption", "components": [{"type": "Text", "text": "?"}]}]}]},
          {"name": "Part"}]})",
                                        "Labels");
        ASSERT_TRUE(r.ok) << r.error;
        part = Obj("Part");
        // The part is switched off while the label is added and filled in, so that bus, name, edge
        // and template are all set by the time the part is activated below.
        part->SetActive(false);
        label = part->AddComponent<CountingLabel>();
        label->bus = "LabelLab";
        label->SectorName = "Lens";
        label->m_edgeBuffer = 40;
        label->mainCanvas = Obj("Screen");
        label->m_targetIconOnScreen = engine::testkit::Any("Screen/Template");
        part->SetActive(true);
        world.Step();
    }
    // Counts the children of the canvas's child 0. The template is a sibling of Icons, so it never
    // adds to the number.
    int Icons() const { return static_cast<int>(Obj("Screen/Icons")->transform()->children().size()); }
};

TEST_F(LabelledPart, ItsOneLabelFollowsThePartAndHidesOutOfView) {
    ASSERT_EQ(Icons(), 1);
    // The name is built from SectorName, "Lens", and not from the object's own name, "Part".
    GameObject* icon = Obj("Screen/Icons/Label Lens");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(engine::testkit::TextOf("Screen/Icons/Label Lens/Caption"), "Lens");
    const Vector3 centre = icon->transform()->position();
    // The part stands at the origin, straight ahead of the camera at z -5, so its label belongs in
    // the middle of the screen.
    EXPECT_NEAR(centre.x, engine::Screen::width() / 2.f, 1);
    EXPECT_NEAR(centre.y, engine::Screen::height() / 2.f, 1);

    part->transform()->SetPosition({2.8f, 0, 0});  // just inside the right of the view
    world.Step();
    EXPECT_TRUE(icon->activeSelf());
    // The limit is the screen width less the edge buffer of 40 set in the fixture; 0.01 allows for
    // rounding.
    EXPECT_LE(icon->transform()->position().x, engine::Screen::width() - 40.f + 0.01f);
    part->transform()->SetPosition({30, 0, 0});  // out of view
    world.Step();
    // The pointer taken at the start is used throughout, which shows that the label is hidden and
    // shown again as the same object, not destroyed and remade.
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_TRUE(label->m_outOfScreen);
    part->transform()->SetPosition({0, 0, 0});
    world.Step();
    EXPECT_TRUE(icon->activeSelf());
}

TEST_F(LabelledPart, ShownAgainItKeepsOneLabelAndHearsOnceAndGoesWithThePart) {
    part->SetActive(false);
    part->SetActive(true);
    world.Step();
    EXPECT_EQ(Icons(), 1);
    // A second listener left over from the off and on above would make this count 2.
    kit::ModuleEventBus::TriggerEvent("LabelLab", "ShowInfo", std::string("x"));
    EXPECT_EQ(label->heard, 1);
    kit::ModuleEventBus::TriggerEvent("OtherLab", "ShowInfo", std::string("x"));
    EXPECT_EQ(label->heard, 1) << "another lab's bus is not heard";
    // The label hangs under the canvas and not under the part, so destroying the part does not
    // take it along as a child; it has to be removed separately.
    engine::World::Current().RequestDestroy(part);
    world.Step();
    world.Step();
    EXPECT_EQ(Icons(), 0);
}

}  // namespace
