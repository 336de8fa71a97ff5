#include "experiments/kit/bus/ModuleEventBus.h"

#include <gtest/gtest.h>

#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

namespace {

class BusA : public kit::ModuleEventBus {
  public:
    std::string Channel() const override { return "A"; }
};
class BusB : public kit::ModuleEventBus {
  public:
    std::string Channel() const override { return "B"; }
};

QUILLET_REGISTER(KitBusTest) {
    engine::Class<BusA, kit::ModuleEventBus>("test.BusA");
    engine::Class<BusB, kit::ModuleEventBus>("test.BusB");
}

const char* kTwoBuses = R"({"objects": [{"id": 1, "name": "Buses",
    "components": [{"type": "test.BusA"}, {"type": "test.BusB"}]}]})";

TEST(ModuleEventBus, ListenersRunInOrderAndChannelsStayApart) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(kTwoBuses).ok);
    std::vector<std::string> heard;
    kit::ModuleEventBus::StartListening("A", "go",
                                        [&](const std::any& a) { heard.push_back("1:" + kit::ArgText(a)); });
    int second = kit::ModuleEventBus::StartListening("A", "go", [&](const std::any& a) {
        heard.push_back("2:" + kit::ArgText(a));
        // An event fired inside a delivery is delivered at once.
        kit::ModuleEventBus::TriggerEvent("A", "inner", std::string("x"));
    });
    kit::ModuleEventBus::StartListening("A", "inner", [&](const std::any&) { heard.push_back("inner"); });
    kit::ModuleEventBus::StartListening("B", "go", [&](const std::any&) { heard.push_back("B"); });

    kit::ModuleEventBus::TriggerEvent("A", "go", std::string("Skidding of car"));
    EXPECT_EQ(heard, (std::vector<std::string>{"1:Skidding of car", "2:Skidding of car", "inner"}));

    heard.clear();
    kit::ModuleEventBus::StopListening("A", "go", second);
    kit::ModuleEventBus::TriggerEvent("A", "go", 4);
    kit::ModuleEventBus::TriggerEvent("A", "Go");      // names are case-sensitive
    kit::ModuleEventBus::TriggerEvent("A", "nobody");  // nothing registered: nothing happens
    EXPECT_EQ(heard, (std::vector<std::string>{"1:4"}));
}

TEST(ModuleEventBus, WithoutABusInTheSceneItOnlyLogs) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(R"({"objects": [{"id": 1, "name": "Empty"}]})").ok);
    bool heard = false;
    EXPECT_EQ(kit::ModuleEventBus::StartListening("A", "go", [&](const std::any&) { heard = true; }), 0);
    kit::ModuleEventBus::TriggerEvent("A", "go");
    kit::ModuleEventBus::StopListening("A", "go", 1);
    EXPECT_FALSE(heard);
    EXPECT_TRUE(world.log().Contains(
        "There needs to be one active EventManager script on a gameobject in your scene."));
}

TEST(ModuleEventBus, ListenersOfDestroyedObjectsAreSkipped) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(
        world
            .LoadSceneText(R"({"objects": [{"id": 1, "name": "Buses", "components": [{"type": "test.BusA"}]},
        {"id": 2, "name": "Owner"}]})")
            .ok);
    engine::GameObject* owner = engine::GameObject::Find("Owner");
    int calls = 0;
    kit::ModuleEventBus::StartListening(
        "A", "go", [&](const std::any&) { ++calls; }, owner);
    kit::ModuleEventBus::TriggerEvent("A", "go");
    engine::World::Current().DestroyImmediate(owner);
    kit::ModuleEventBus::TriggerEvent("A", "go");
    EXPECT_EQ(calls, 1);
}

TEST(ArgText, TextsOfArguments) {
    EXPECT_EQ(kit::ArgText(std::any()), "");
    EXPECT_EQ(kit::ArgText(std::string("Quiz")), "Quiz");
    EXPECT_EQ(kit::ArgText(std::any("-4")), "-4");
    EXPECT_EQ(kit::ArgText(-4), "-4");
    EXPECT_EQ(kit::ArgText(2.5f), "2.5");
}

}  // namespace
