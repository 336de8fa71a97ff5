/*
 * Fires named events through EventManager's static calls and checks which listeners run, how often
 * and in what order. Listeners wrap either a lambda or a component's method, and arguments travel
 * as std::any. The fixture loads a scene with an EventManager and a Controller whose three
 * children write to the shared activityLog, so a test clears that log before it measures. The last
 * test loads a scene without a manager.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"
#include "framework/events/ActivityInterface.h"
#include "framework/events/Controller.h"
#include "framework/events/EventManager.h"

using framework::EventListener;
using framework::EventManager;

namespace {

// Global because the scene loader creates the Activity objects, which leaves a test no place to
// hand them a log.
std::vector<std::string> activityLog;

class Activity : public engine::Behaviour, public framework::ActivityInterface {
  public:
    void Enable() override { activityLog.push_back("enable " + gameObject()->name); }
    void Disable() override { activityLog.push_back("disable " + gameObject()->name); }
};

class Hearer : public engine::Behaviour {
  public:
    std::vector<std::string> heard;
    void Hear(const std::any& a) { heard.push_back(framework::ArgumentText(a)); }
};

// The scene text refers to 'TestActivity' by name, so the class must be registered under that name
// before SetUp loads the scene.
QUILLET_REGISTER(FrameworkEventBusTest) {
    engine::Class<Activity, engine::Behaviour>("TestActivity");
    engine::Class<Hearer, engine::Behaviour>("TestHearer");
}

struct EventBusTest : ::testing::Test {
    void SetUp() override {
        activityLog.clear();
        ASSERT_TRUE(world
                        .LoadSceneText(R"({'objects':[
            {'name':'Bus','components':[{'type':'EventManager'}]},
            {'name':'Switcher','components':[{'type':'Controller'}],'children':[
                {'name':'A','components':[{'type':'TestActivity'}]},
                {'name':'B','components':[{'type':'TestActivity'}]},
                {'name':'C','components':[{'type':'TestActivity'}]}]}]})")
                        .ok);
        // Gives the loaded components a frame to start before a test fires anything.
        world.Step();
    }
    engine::testkit::TestWorld world;
};

TEST_F(EventBusTest, NamesWithoutListenersDoNothing) {
    EventManager::TriggerEvent("x", 5);
    auto* m = EventManager::Instance();
    ASSERT_NE(m, nullptr);
    // Uses count() because operator[] would insert the very key that has to be absent.
    EXPECT_EQ(m->eventDictionary.count("x"), 0u) << "firing does not create an event";
}

// Duplicates are not merged: two additions make 7 arrive twice, and a single StopListening takes
// out both, so 8 arrives nowhere.
TEST_F(EventBusTest, EachAdditionRunsAndOneRemovalRemovesAll) {
    std::vector<int> calls;
    EventListener f([&](const std::any& a) { calls.push_back(std::any_cast<int>(a)); });
    EventManager::StartListening("x", f);
    EventManager::StartListening("x", f);
    EventManager::TriggerEvent("x", 7);
    EXPECT_EQ(calls, (std::vector<int>{7, 7}));
    EventManager::StopListening("x", f);
    EventManager::TriggerEvent("x", 8);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventBusTest, ListenerAddedWhileFiringRunsFromTheNextFiring) {
    int second = 0;
    EventListener g([&](const std::any&) { ++second; });
    // The flag keeps f from adding g a second time in the second firing.
    bool added = false;
    EventListener f([&](const std::any&) {
        if (!added) EventManager::StartListening("x", g);
        added = true;
    });
    EventManager::StartListening("x", f);
    EventManager::TriggerEvent("x", 1);
    EXPECT_EQ(second, 0);
    EventManager::TriggerEvent("x", 1);
    EXPECT_EQ(second, 1);
}

TEST_F(EventBusTest, ListenersRunInOrderOnceEach) {
    std::vector<std::string> order;
    EventListener a([&](const std::any&) { order.push_back("a"); });
    EventListener b([&](const std::any&) { order.push_back("b"); });
    EventManager::StartListening("go", a);
    EventManager::StartListening("go", b);
    // Wrapped in std::string because std::any would store a bare literal as const char*.
    EventManager::TriggerEvent("go", std::string("now"));
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

// B is disabled along with its siblings before it is enabled. An unknown name such as Z still
// disables the three and enables nothing.
TEST_F(EventBusTest, ControllerDisablesAllThenEnablesTheNamedChild) {
    activityLog.clear();
    EventManager::TriggerEvent("iAmEvent", std::string("B"));
    EXPECT_EQ(activityLog, (std::vector<std::string>{"disable A", "disable B", "disable C", "enable B"}));
    activityLog.clear();
    EventManager::TriggerEvent("iAmEvent", std::string("Z"));
    EXPECT_EQ(activityLog, (std::vector<std::string>{"disable A", "disable B", "disable C"}));
}

TEST_F(EventBusTest, ListenerOfADestroyedObjectIsDropped) {
    auto* go = engine::GameObject::Create("Ear");
    auto* hearer = go->AddComponent<Hearer>();
    // Bound to the component instead of capturing it in a lambda, so the listener has an owner
    // whose destruction can be noticed.
    auto l = EventListener::Bind(hearer, &Hearer::Hear, "Hear");
    EventManager::StartListening("x", l);
    EventManager::TriggerEvent("x", std::string("one"));
    EXPECT_EQ(hearer->heard, (std::vector<std::string>{"one"}));
    engine::DestroyImmediate(go);
    EventManager::TriggerEvent("x", std::string("two"));  // must not reach the dead object
    EXPECT_EQ(EventManager::Instance()->eventDictionary["x"].ListenerCount(), 0);
}

TEST_F(EventBusTest, ANewSceneFindsItsOwnManagerWithAnEmptyMap) {
    int calls = 0;
    // The counter would rise if this listener survived the scene load below.
    EventManager::StartListening("x", EventListener([&](const std::any&) { ++calls; }));
    ASSERT_TRUE(
        world.LoadSceneText(R"({'objects':[{'name':'Bus2','components':[{'type':'EventManager'}]}]})").ok);
    // Fired without a step after the load, so the new manager has to be found on demand.
    EventManager::TriggerEvent("x", 1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(EventManager::Instance()->gameObject()->name, "Bus2");
}

// Two triggers give two log lines: a failed search is not remembered, so the next call searches
// again.
TEST(EventBusNoManager, EveryCallSearchesAndSaysSo) {
    engine::testkit::TestWorld world;
    ASSERT_TRUE(world.LoadSceneText(R"({'objects':[{'name':'Empty'}]})").ok);
    EventManager::TriggerEvent("x", 1);
    EventManager::TriggerEvent("x", 1);
    int lines = 0;
    for (auto& l : world.log().Lines())
        if (l.find("There needs to be one active EventManager script on a gameobject in your scene.") !=
            std::string::npos)
            ++lines;
    EXPECT_EQ(lines, 2);
    EventManager::StopListening("x", EventListener([](const std::any&) {}));  // no search, no crash
}

}  // namespace
