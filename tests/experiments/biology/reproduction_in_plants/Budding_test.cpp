// The yeast bench: the six items in their order, the clock's hour, its hand-over to the dropper,
// the reset, the microscope and the model's slider.
#include "experiments/biology/reproduction_in_plants/Budding.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/reproduction_in_plants/PlantsLab.h"

namespace PlantsTest {
namespace {

const char* const kItems[] = {"BuddingRoot/Water",
                              "BuddingRoot/Sugar",
                              "BuddingRoot/YeastPacket",
                              "BuddingRoot/Stirrer",
                              "BuddingRoot/Dropper/DropperTube",
                              "BuddingRoot/Slab/SlabGlass"};

class ReproductionInPlantsYeast : public ReproductionInPlantsLab {
  protected:
    Budding* Bench() { return Budding::instance.get(); }
    TimmerCoutDown* Clock() { return TimmerCoutDown::instance.get(); }
    std::string ClockText() { return ShownTextOf(kUi + "BuddingLabTitle/ClockText"); }
    int Outlined() {
        int at = -1, count = 0;
        for (int i = 0; i < static_cast<int>(Bench()->outlineItems.size()); ++i)
            if (Bench()->outlineItems[i]->enabled()) {
                at = i;
                ++count;
            }
        return count == 1 ? at : -1 - count;
    }
    void Item(int k, float wait = 2.8f) {
        Press(kItems[k - 1]);
        Wait(wait);
    }
    bool Liquid() {
        return Obj("BuddingRoot/MixBeaker/Culture")->GetComponent<engine::Renderer>()->enabled();
    }
};

TEST(ReproductionInPlantsClock, ShowsHoursMinutesAndSecondsInTwoDigitsEach) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"}, {10, "00:00:10"}, {600, "00:10:00"}, {3590, "00:59:50"}, {3600, "01:00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(TimmerCoutDown::Format(seconds), text) << seconds;
}

TEST_F(ReproductionInPlantsYeast, TheItemsGoInTheirOrderAndAWrongOneChangesNothing) {
    OpenAsexual("BuddingButton");
    ASSERT_NE(Bench(), nullptr);
    EXPECT_EQ(Outlined(), 0) << "the water first";
    Press(kItems[1]);
    EXPECT_EQ(Bench()->animSeqNum, 1);
    EXPECT_EQ(Outlined(), 0);
    Item(1);
    EXPECT_EQ(Bench()->animSeqNum, 2);
    EXPECT_EQ(Outlined(), 1) << "the sugar is outlined at the end of the pour";
    Item(2);
    Item(3);
    EXPECT_FALSE(Liquid());
    Item(4, 3);
    EXPECT_TRUE(Liquid()) << "the culture shows with the stirring";
    EXPECT_EQ(Bench()->animSeqNum, 5);
}

// The jug's water goes into the beaker as it pours and stays there through the sugar and the yeast,
// until the stirring turns it into the culture; the jug keeps a little. Reset gives the jug its water
// back and empties the beaker.
TEST_F(ReproductionInPlantsYeast, TheWaterPouredStandsInTheBeakerUntilTheStirring) {
    auto height = [](const char* path) {
        engine::GameObject* go = Obj(path);
        if (!go || !go->activeInHierarchy()) return 0.f;
        return go->GetComponent<engine::Renderer>()->bounds().size().y;
    };
    const char* jug = "BuddingRoot/Water/WaterWater";
    const char* beaker = "BuddingRoot/MixBeaker/PouredWater";
    OpenAsexual("BuddingButton");
    const float full = height(jug);
    ASSERT_GT(full, 0.05f);
    EXPECT_EQ(height(beaker), 0) << "the beaker stands empty before the pour";
    Item(1);
    EXPECT_GT(height(beaker), 0.04f) << "the pour put no water in the beaker";
    EXPECT_LT(height(jug), full * 0.4f) << "the jug came back full";
    Item(2);
    Item(3);
    EXPECT_GT(height(beaker), 0.04f) << "the water stays through the sugar and the yeast";
    Item(4, 3);
    EXPECT_TRUE(Liquid());
    EXPECT_EQ(height(beaker), 0) << "the culture takes the water's place";
    Reset();
    Wait(1.5f);
    EXPECT_NEAR(height(jug), full, 0.005f);
    EXPECT_EQ(height(beaker), 0);
}

TEST_F(ReproductionInPlantsYeast,
       TheClockRunsAnHourFromFiveSecondsAfterTheStirringAndThenOutlinesTheDropper) {
    OpenAsexual("BuddingButton");
    for (int k = 1; k <= 3; ++k) Item(k);
    EXPECT_EQ(ClockText(), "00:00:00") << "no clock before the stirring";
    Press(kItems[3]);
    Wait(4.9f);
    EXPECT_EQ(Outlined(), -1) << "nothing outlined while the culture stands";
    EXPECT_EQ(Clock()->_elapsedSeconds, 0);
    world.RunUntil([&] { return Clock()->_elapsedSeconds > 0; }, 1);
    EXPECT_EQ(ClockText(), "00:00:10") << "its first counting frame";
    for (int i = 0; i < 360; ++i) world.Step();
    EXPECT_EQ(ClockText(), "01:00:00");
    for (int i = 0; i < 30; ++i) world.Step();
    EXPECT_EQ(ClockText(), "01:00:00") << "it stops at the hour";
    Wait(5.1f);
    EXPECT_EQ(Outlined(), 4) << "the dropper, 5 s after the hour";
    Item(5);
    Item(6, 2.2f);
    EXPECT_EQ(Bench()->animSeqNum, 7);
    EXPECT_TRUE(Shown(kUi + "BuddingButtons"));
    Press(kItems[0]);
    EXPECT_EQ(Bench()->animSeqNum, 7) << "done: further clicks do nothing";
}

// The card asks for the outlined item while there is one; once the slide is in, the two views'
// buttons stand alone, and a Reset asks for the items again.
TEST_F(ReproductionInPlantsYeast, TheCardAsksForItemsOnlyUntilTheYeastIsReady) {
    OpenAsexual("BuddingButton");
    const std::vector<int> items{5}, none{};
    EXPECT_EQ(GuidanceShown(), items);
    for (int k = 1; k <= 3; ++k) Item(k);
    Press(kItems[3]);
    ASSERT_TRUE(world.RunUntil([&] { return Outlined() == 4; }, 30)) << "the dropper is never outlined";
    EXPECT_EQ(GuidanceShown(), items) << "the dropper and the slide are still to come";
    Item(5);
    Item(6, 2.2f);
    ASSERT_TRUE(Shown(kUi + "BuddingButtons"));
    EXPECT_EQ(GuidanceShown(), none) << "the card asks for an item with none outlined";
    Reset();
    Wait(0.5f);
    EXPECT_EQ(GuidanceShown(), items) << "a reset asks for the items again";
}

// On a laptop's screen each of the bench's things is drawn large enough to see and to press, as the
// bench opens and after its Reset; leaving the bench gives the lab its own zoom back.
TEST_F(ReproductionInPlantsYeast, EachItemIsLargeEnoughToSeeAndPressOnALaptop) {
    auto measure = [](const char* when) {
        SCOPED_TRACE(when);
        const on_screen::LaptopScreen laptop;
        engine::Camera* cam = engine::Camera::main();
        for (const char* item : kItems) {
            const engine::Rect seen = on_screen::Drawn(item);
            EXPECT_GE(std::max(seen.width, seen.height), 30.f)
                << item << " too small to see: " << seen.width << " x " << seen.height;
            // What takes the press: the box of its collider on the screen.
            const engine::Bounds b = Obj(item)->GetComponent<engine::Collider>()->bounds();
            engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
            for (int c = 0; c < 8; ++c) {
                const engine::Vector3 p =
                    cam->WorldToScreenPoint({c & 1 ? b.max().x : b.min().x, c & 2 ? b.max().y : b.min().y,
                                             c & 4 ? b.max().z : b.min().z});
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
            EXPECT_GE(std::min(hi.x - lo.x, hi.y - lo.y), 10.f)
                << item << " too thin to press: " << hi.x - lo.x << " x " << hi.y - lo.y;
        }
    };
    OpenAsexual("BuddingButton");
    Wait(0.5f);
    measure("as the bench opens");
    Item(1);
    Reset();
    Wait(0.5f);
    measure("after Reset");
    Back();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(GameManager::instance->slider->value(), GameManager::instance->init_scroll_value);
}

TEST_F(ReproductionInPlantsYeast, ResetWhileTheClockRunsStopsItAtZeroWithTheWaterOutlined) {
    OpenAsexual("BuddingButton");
    for (int k = 1; k <= 4; ++k) Item(k);
    Wait(4);
    ASSERT_GT(Clock()->_elapsedSeconds, 0);
    Reset();
    EXPECT_EQ(ClockText(), "00:00:00");
    Wait(12);
    EXPECT_EQ(ClockText(), "00:00:00") << "the clock cycle ended";
    EXPECT_FALSE(Liquid());
    EXPECT_EQ(Outlined(), 0);
    EXPECT_EQ(Bench()->animSeqNum, 1);
}

// Each item the student sends to the beaker comes back to lie where it lay: on the bench, not sunk
// into its top nor standing on its end beside it (the glass rod once stood up after the stirring).
TEST_F(ReproductionInPlantsYeast, EachItemLiesOnTheBenchAsItDidOnceItsStepIsDone) {
    OpenAsexual("BuddingButton");
    auto drawn = [](const char* item) { return Obj(item)->GetComponent<engine::Renderer>()->bounds(); };
    const float top = drawn(kItems[0]).min().y;  // the jug's foot on the bench
    auto onTheBench = [&](const engine::Bounds& b, const char* when) {
        EXPECT_GT(b.min().y, top - 0.001f) << when << ": sunk into the bench";
        EXPECT_LT(b.min().y, top + 0.008f) << when << ": above the bench";
    };
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(kItems[k - 1]);
        if (k == 5) {
            ASSERT_TRUE(world.RunUntil([&] { return Outlined() == 4; }, 20)) << "the hour for the dropper";
        }
        const engine::Bounds before = drawn(kItems[k - 1]);
        onTheBench(before, "as the bench opens");
        Item(k, 3);
        const engine::Bounds after = drawn(kItems[k - 1]);
        onTheBench(after, "after its step");
        EXPECT_NEAR(after.size().y, before.size().y, 0.002f) << "it lies as it lay";
        EXPECT_NEAR(after.center.x, before.center.x, 0.002f);
        EXPECT_NEAR(after.center.z, before.center.z, 0.002f);
    }
}

// A bench opened again starts from the water with its clock at zero, and the next culture's hour
// runs on the clock before the dropper is outlined: the finished bench's hour stood on the fresh
// one, and the second culture's dropper came 5 s after the stirring with no hour passing.
TEST_F(ReproductionInPlantsYeast, ABenchOpenedAgainRunsItsOwnHour) {
    OpenAsexual("BuddingButton");
    for (int k = 1; k <= 4; ++k) Item(k);
    ASSERT_TRUE(world.RunUntil([&] { return Outlined() == 4; }, 20));
    Item(5);
    Item(6, 2.2f);
    GameManager::instance->BuddingModelScreen();
    Back();  // from the model to the bench, which opens afresh
    ASSERT_TRUE(Shown("BuddingRoot"));
    EXPECT_EQ(ClockText(), "00:00:00");
    EXPECT_EQ(Outlined(), 0);
    for (int k = 1; k <= 4; ++k) Item(k);
    Wait(7);
    EXPECT_NE(Outlined(), 4) << "the dropper before its hour";
    EXPECT_NE(ClockText(), "01:00:00");
    ASSERT_TRUE(world.RunUntil([&] { return Outlined() == 4; }, 20));
    EXPECT_EQ(ClockText(), "01:00:00");
}

TEST_F(ReproductionInPlantsYeast, TheFinishedBenchOpensTheMicroscopeViewAndTheModelWithItsSlider) {
    OpenAsexual("BuddingButton");
    for (int k = 1; k <= 4; ++k) Item(k);
    ASSERT_TRUE(world.RunUntil([&] { return Outlined() == 4; }, 20));
    EXPECT_EQ(ClockText(), "01:00:00") << "the dropper waits for the hour";
    Item(5);
    Item(6, 2.2f);
    Click(kUi + "BuddingButtons/MicroscopeViewButton");
    EXPECT_TRUE(Shown(kUi + "MicroscopicView"));
    EXPECT_EQ(Title(), "Yeast Cell");
    EXPECT_FALSE(Shown(kUi + "BuddingLabTitle"));
    Back();
    EXPECT_EQ(State(), GameState::HomeScreen);
    EXPECT_FALSE(Shown(kUi + "BuddingButtons")) << "the bench's buttons go with the bench";
    OpenAsexual("BuddingButton");
    EXPECT_EQ(ClockText(), "00:00:00") << "the steps start again, and the clock with them";
    EXPECT_EQ(Outlined(), 0) << "the steps start again";
    GameManager::instance->BuddingModelScreen();
    auto* slider = Obj(kUi + "BuddingUIScreen/BuddingSlider")->GetComponent<engine::Slider>();
    EXPECT_EQ(slider->value(), 0);
    Click(kUi + "BuddingUIScreen/StageUp");
    EXPECT_TRUE(Shown("BuddingModel/YeastStage1"));
    EXPECT_FALSE(Shown("BuddingModel/YeastStage0"));
    Back();
    EXPECT_FALSE(Shown(kUi + "BuddingUIScreen")) << "leaving the model hides its panel";
    GameManager::instance->BuddingModelScreen();
    EXPECT_EQ(slider->value(), 0) << "opened again on the first stage";
}

// Each stage of the model shows every cell's nucleus through its wall: the stages' words speak of the
// nucleus (it divides, each part takes one), and an opaque wall hid it.
TEST_F(ReproductionInPlantsYeast, EachStageOfTheModelShowsEachCellsNucleusThroughItsWall) {
    GameManager::instance->BuddingModelScreen();
    for (int stage = 0; stage <= 4; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        if (stage > 0) Click(kUi + "BuddingUIScreen/StageUp");
        engine::GameObject* shown = Obj("BuddingModel/YeastStage" + std::to_string(stage));
        ASSERT_TRUE(shown->activeInHierarchy());
        int cells = 0;
        for (auto* r : shown->GetComponentsInChildren<engine::Renderer>()) {
            const std::string& name = r->gameObject()->name;
            if (name.size() < 4 || name.compare(name.size() - 4, 4, "Wall") != 0) continue;
            ++cells;
            EXPECT_LT(r->material()->color().a, 0.8f) << name << " hides its nucleus";
            const std::string nucleus = name.substr(0, name.size() - 4) + "Nucleus";
            EXPECT_TRUE(Obj("BuddingModel/YeastStage" + std::to_string(stage) + "/" +
                            name.substr(0, name.size() - 4) + "/" + nucleus)
                            ->activeInHierarchy())
                << nucleus;
        }
        EXPECT_GE(cells, stage == 0 ? 1 : 2);
    }
}

}  // namespace
}  // namespace PlantsTest
