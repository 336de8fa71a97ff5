#pragma once
// The life-processes bench loaded headless from its own scene, with a student's clicks: a press on
// a screen element or on a 3D part where the main camera sees it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Text.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace lifeprocesses_test {

inline const std::string kScene =
    std::string(QUILLET_SOURCE_DIR) + "/experiments/biology/life_processes/scenes/LifeProcesses.json";

class LifeProcessesLab : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;

    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }

    static engine::GameObject* Obj(const std::string& path) { return engine::GameObject::Find(path); }

    // Clicks a screen element by its path, as the pointer would.
    void Click(const std::string& path) {
        engine::GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(engine::UiTestDriver::ClickUI(go, [this] { world.Step(); })) << "cannot click " << path;
        world.Step();
    }
    // Presses a 3D part where the main camera sees it.
    void Press(const std::string& path) {
        engine::GameObject* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        engine::Vector3 point = go->transform()->position();
        if (auto* c = go->GetComponent<engine::Collider>()) point = c->bounds().center;
        engine::Vector3 s = cam->WorldToScreenPoint(point);
        ASSERT_GT(s.z, 0) << path << " is behind the camera";
        engine::HeadlessInput::Click({s.x, s.y});
        for (int i = 0; i < 3; ++i) world.Step();
    }
    void Tab(const std::string& tab, const std::string& sub) {
        Click("UICanvas/TabBar/" + tab + "Tab");
        Click("UICanvas/TabBar/" + tab + "SubTabs/" + sub);
    }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* go = Obj(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    static int Counter() {
        auto* g = framework::ContextualHelpSystem::instance.get();
        return g ? g->indexCounter : -100;
    }
    // Closes the game plan shown on the first visit.
    void CloseGamePlan() {
        if (engine::GameObject* close = Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan")) {
            engine::UiTestDriver::ClickUI(close, [this] { world.Step(); });
            world.RunFor(0.5f);
        }
    }
};

}  // namespace lifeprocesses_test
