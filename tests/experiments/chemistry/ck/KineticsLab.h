/*
 * Loads the chemical kinetics scene into a world that advances only when a test steps it, then
 * turns student actions into input followed by stepped frames. The free helpers look objects up by
 * path at each call, so nothing is cached across a rebuild of an experiment. The time scale and
 * audio volume are global state, set to 1 before the scene loads and again after each test.
 */
#pragma once
// The kinetics lab's scene, loaded headless at a fixed step, with what a student does and sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/ck/LabFrame.h"
#include "framework/instructions/InstructionsManager.h"

namespace ck_test {

inline const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/ck/scenes/ChemicalKinetics.json";

using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::TextOf;

inline engine::Button* ButtonAt(const std::string& path) {
    engine::GameObject* go = Any(path);
    return go ? go->GetComponent<engine::Button>() : nullptr;
}

// A missing button reads as locked, so an expectation of false does not by itself prove that the
// path exists.
inline bool Interactable(const std::string& path) {
    engine::Button* b = ButtonAt(path);
    return b && b->interactable;
}

// Needs the manager object to be found: unlike ButtonAt, there is no null check.
inline framework::InstructionsManager* Cards() {
    return Obj("InstructionsManager")->GetComponent<framework::InstructionsManager>();
}

inline CK::CameraController* MainCamera() { return CK::CameraController::instance.get(); }

inline float Fov() { return engine::Camera::main()->fieldOfView; }

struct KineticsLab : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        engine::AudioListener::volume = 1;
        // Stored before the load, so the scene's start-up code already finds it.
        engine::Prefs::SetInt("seenMobileInputInfo", 1);
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        // The opened experiment glides the camera to its front view first.
        world.RunFor(1.2f);
    }
    void TearDown() override {
        // A test may end paused or at another speed, and the next one must not inherit that.
        engine::Time::timeScale = 1;
        engine::AudioListener::volume = 1;
    }
    // A click on a screen control, as the pointer does it.
    void Click(const std::string& path) {
        engine::GameObject* go = Obj(path);
        // A fatal failure here leaves Click alone; the calling test runs on unless it checks
        // HasFatalFailure.
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(engine::UiTestDriver::ClickUI(go, [this] { world.Step(); })) << path;
        world.Step();
    }
    void Run(float seconds) { world.RunFor(seconds); }
    bool Until(const std::function<bool()>& c, float limit) { return world.RunUntil(c, limit); }
    // A drag of the primary (or another) button across empty bench space.
    void DragBench(engine::Vector2 from, engine::Vector2 to, int button = 0) {
        engine::HeadlessInput::Drag(from, to, 10, button);
        for (int k = 0; k < 14; ++k) world.Step();
    }
    void Wheel(float notch) {
        engine::HeadlessInput::Scroll(notch);
        world.Step();
        world.Step();
    }
    std::string Card() {
        auto* m = Cards();
        int c = m->instructionCounter;
        // Tests set the counter to values such as -1 or 40, so a card outside the list gives an
        // empty text.
        return c >= 0 && c < static_cast<int>(m->allInstructions.size()) ? m->allInstructions[c].instruction
                                                                         : "";
    }
};

}  // namespace ck_test
