/*
 * Runs host messages and the quit request through whole TestWorld frames instead of calling
 * HostBridge::Update directly. A message sent by FakeHost waits for world->Step(), which finds the
 * scene object by name and calls the registered method on its component.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/reflect/Reflect.h"
#include "engine/testing/TestWorld.h"

namespace {
using engine::Application;
using engine::HostBridge;

// The engine creates the receiver from scene text, so the calls are collected in this global;
// SetUp empties it for each test.
std::vector<std::string> launches;

class LaunchReceiver : public engine::Behaviour {
  public:
    void DeserializeAuth(std::string json) { launches.push_back(GetName() + ":" + json); }
};

QUILLET_REGISTER(PlatformFrameTest) {
    // Both strings must match the component type in the scene text and the method name in the
    // host's message.
    engine::Class<LaunchReceiver, engine::Behaviour>("LaunchReceiver")
        .Method("DeserializeAuth", &LaunchReceiver::DeserializeAuth);
}

class PlatformFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HostBridge::Reset();
        Application::ResetForTests();
        launches.clear();
        // The world is created after the resets, so they cannot wipe anything it sets up.
        world = std::make_unique<engine::testkit::TestWorld>();
    }
    void TearDown() override {
        world.reset();
        HostBridge::Reset();
        Application::ResetForTests();
    }
    std::unique_ptr<engine::testkit::TestWorld> world;
};

TEST_F(PlatformFrameTest, HostMessagesReachTheNamedSceneObjectOnTheNextFrame) {
    ASSERT_TRUE(
        world
            ->LoadSceneText(
                R"({"objects":[{"name":"LoadAssetBundle","components":[{"type":"LaunchReceiver"}]}]})",
                "LoadAssetBundle")
            .ok);
    auto host = std::make_shared<engine::FakeHost>();
    HostBridge::SetTransport(host);

    host->Send("LoadAssetBundle", "DeserializeAuth", "http://h/lab.zip,u1,ana@school.example");
    // A message to an unknown object is dropped with a log line and does not disturb the one
    // before it.
    host->Send("NoSuchObject", "DeserializeAuth", "x");
    EXPECT_TRUE(launches.empty());
    world->Step();
    EXPECT_EQ(launches, (std::vector<std::string>{"LoadAssetBundle:http://h/lab.zip,u1,ana@school.example"}));
    EXPECT_TRUE(world->log().Contains("NoSuchObject.DeserializeAuth' dropped"));

    // Going back to the host is one call of its activity's method.
    HostBridge::CallHost("onBackPressed");
    EXPECT_EQ(host->CallCount("onBackPressed"), 1);
}

TEST_F(PlatformFrameTest, QuitStopsThePlayerAfterTheFrame) {
    world->Step();
    EXPECT_FALSE(world->player().quitRequested());
    // Quit by itself does not stop the player; the request shows after the next Step.
    Application::Quit();
    world->Step();
    EXPECT_TRUE(world->player().quitRequested());
}

}  // namespace
