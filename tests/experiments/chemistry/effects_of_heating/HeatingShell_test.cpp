// The effects-of-heating lab's opening, headless on its scene: the objective grows in with what to
// do first and shrinks away on its button, the back button goes on a browser build, a held
// objective shows enlarged on a phone, and a part clicked before its turn brings the step's hint.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "experiments/chemistry/effects_of_heating/InstructionZoom.h"
#include "experiments/chemistry/effects_of_heating/LabFrame.h"
#include "experiments/kit/common/TextField.h"

namespace {

using engine::GameObject;
using engine::RuntimePlatform;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.json";

using engine::testkit::ShownTextOf;

struct HeatingShell : ::testing::Test {
    engine::testkit::TestWorld world;
    // The app adds its back button to the lab's scene, as the bundle does.
    void Load(RuntimePlatform platform = RuntimePlatform::LinuxPlayer) {
        engine::Application::SetPlatform(platform);
        std::ifstream in(kScene);
        nlohmann::json scene = nlohmann::json::parse(in);
        scene["objects"].push_back(
            {{"id", 900000}, {"name", "BackButton"}, {"components", {{{"type", "Button"}}}}});
        auto r = world.LoadSceneText(scene.dump());
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override {
        engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
        engine::Time::timeScale = 1;
    }
    float ObjectiveScale() { return GameObject::Find("ObjectivePanel")->transform()->localScale.x; }
};

TEST_F(HeatingShell, TheObjectiveGrowsInWithTheFirstInstructionAndShrinksOnItsButton) {
    Load();
    ASSERT_NE(GameObject::Find("ObjectivePanel"), nullptr);
    EXPECT_LT(ObjectiveScale(), 0.5f);
    world.RunFor(1.1f);
    EXPECT_FLOAT_EQ(ObjectiveScale(), 1);
    EXPECT_NE(ShownTextOf("ObjectiveText").find("Choose a group"), std::string::npos);
    GameObject::Find("ObjectiveOK")->GetComponent<engine::Button>()->onClick.Invoke();
    world.RunFor(1.1f);
    EXPECT_FLOAT_EQ(ObjectiveScale(), 0);
}

struct Platform : HeatingShell, ::testing::WithParamInterface<RuntimePlatform> {};

TEST_P(Platform, BackButtonGoesOnlyOnABrowserAndTheZoomShowsOnlyOnAPhone) {
    Load(GetParam());
    EXPECT_EQ(GameObject::Find("BackButton") == nullptr, GetParam() == RuntimePlatform::WebGLPlayer);

    bool phone = GetParam() == RuntimePlatform::Android;
    auto* zoom = GameObject::Find("ObjectivePanel")->GetComponent<EffectsofHeating::InstructionZoom>();
    ASSERT_NE(zoom, nullptr);
    engine::PointerEventData press;
    zoom->OnPointerDown(press);
    world.Step();
    EXPECT_EQ(GameObject::Find("ZoomPanel") != nullptr, phone);
    if (phone) {
        EXPECT_EQ(ShownTextOf("ZoomText"), ShownTextOf("ObjectiveText"));
    }
    zoom->OnPointerUp(press);
    world.Step();
    EXPECT_EQ(GameObject::Find("ZoomPanel"), nullptr);
}

TEST_F(HeatingShell, APartClickedBeforeItsTurnBringsTheAwaitedStepsHint) {
    Load();
    auto press = [&](const std::string& name) {
        GameObject::Find(name)->GetComponent<engine::Button>()->onClick.Invoke();
        world.Step();
    };
    press("Metallic Carbonates");
    press("Zinc Carbonate");
    auto* box = dynamic_cast<engine::RectTransform*>(GameObject::Find("HintBox")->transform());
    ASSERT_NE(box, nullptr);
    world.RunFor(1);
    // The step's hint came with it; put away (as an answered step does), an out-of-turn click
    // brings it back.
    ASSERT_LT(box->anchoredPosition.x, 0) << "the step's hint came with it";
    box->anchoredPosition = EffectsofHeating::UIManager::kHintOut;
    world.Step();
    ASSERT_GT(box->anchoredPosition.x, 0) << "the hint box is out of view";
    auto click = [&](const std::string& part) {
        engine::Vector3 p =
            engine::Camera::main()->WorldToScreenPoint(GameObject::Find(part)->transform()->position());
        engine::HeadlessInput::Click({p.x, p.y});
        world.Step();
        world.Step();
    };
    click("Burner");  // the burner's turn comes second
    world.RunFor(1.1f);
    EXPECT_LT(box->anchoredPosition.x, 0) << "no hint for a part out of turn";
    EXPECT_EQ(ShownTextOf("HintText"), "Click the zinc carbonate to put it on the stand.");
}

INSTANTIATE_TEST_SUITE_P(Builds, Platform,
                         ::testing::Values(RuntimePlatform::LinuxPlayer, RuntimePlatform::Android,
                                           RuntimePlatform::WebGLPlayer));

}  // namespace
