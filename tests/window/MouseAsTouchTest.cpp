// A phone or tablet build run in a window without a touch screen: the window's mouse is the one
// finger as well as the mouse, so the labs that read touches turn and drag by it. Headless: the
// window's events are handed to its input as the window would, and the frames step on virtual time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/window/SdlInput.h"

namespace {

using engine::Input;
using engine::RuntimePlatform;
using engine::TouchPhase;
using engine::Vector2;
using engine::window::SdlInput;

// Keeps the platform a test runs as for its own length.
struct PlatformAs {
    explicit PlatformAs(RuntimePlatform p) { engine::Application::SetPlatform(p); }
    ~PlatformAs() { engine::Application::SetPlatform(before); }
    RuntimePlatform before = engine::Application::platform();
};

// The window's mouse, as SDL reports it: points from the window's top-left.
struct WindowMouse {
    SdlInput& input;
    void Button(Uint32 type, Vector2 s) {
        SDL_Event b{};
        b.type = type;
        b.button.button = SDL_BUTTON_LEFT;
        b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        b.button.clicks = 1;
        b.button.x = static_cast<int>(s.x);
        b.button.y = engine::Screen::height() - static_cast<int>(s.y);
        input.Handle(b, engine::Screen::width(), engine::Screen::height(), 1);
    }
    // Screen points, pixels from the bottom-left.
    void Press(Vector2 s) { Button(SDL_MOUSEBUTTONDOWN, s); }
    void Release(Vector2 s) { Button(SDL_MOUSEBUTTONUP, s); }
    void MoveTo(Vector2 s) {
        SDL_Event m{};
        m.type = SDL_MOUSEMOTION;
        m.motion.x = static_cast<int>(s.x);
        m.motion.y = engine::Screen::height() - static_cast<int>(s.y);
        input.Handle(m, engine::Screen::width(), engine::Screen::height(), 1);
    }
};

// What one frame shows of the pointer.
struct Seen {
    int touches = 0;
    TouchPhase phase = TouchPhase::Canceled;
    Vector2 finger;
    bool held = false, down = false, up = false;
};

Seen Look() {
    Seen s;
    s.touches = Input::touchCount;
    if (s.touches > 0) {
        s.phase = Input::GetTouch(0).phase;
        s.finger = Input::GetTouch(0).position;
    }
    s.held = Input::GetMouseButton(0);
    s.down = Input::GetMouseButtonDown(0);
    s.up = Input::GetMouseButtonUp(0);
    return s;
}

TEST(MouseAsTouch, APhoneBuildWithoutATouchScreenTakesTheMouseAsItsFinger) {
    const struct Case {
        const char* what;
        RuntimePlatform platform;
        int touchScreens;
        bool finger;
    } cases[] = {
        {"a phone build", RuntimePlatform::Android, 0, true},
        {"a tablet build", RuntimePlatform::IPhonePlayer, 0, true},
        // A real touch screen sends its own fingers; the mouse stays the mouse.
        {"a phone build on a touch screen", RuntimePlatform::Android, 1, false},
        {"the desktop's build", RuntimePlatform::LinuxPlayer, 0, false},
        {"the editor", RuntimePlatform::WindowsEditor, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testkit::TestWorld world;
        PlatformAs platform(c.platform);
        SdlInput input;
        input.touchScreens = [&] { return c.touchScreens; };
        WindowMouse mouse{input};
        world.Step();

        std::vector<Seen> frames;
        mouse.MoveTo({100, 200});
        mouse.Press({100, 200});
        world.Step();
        frames.push_back(Look());
        mouse.MoveTo({140, 210});
        world.Step();
        frames.push_back(Look());
        mouse.Release({140, 210});
        world.Step();
        frames.push_back(Look());
        world.Step();
        frames.push_back(Look());

        // The mouse is kept whichever way: the labs that read it see the press, the hold, the release.
        const std::vector<Seen> mouseOnly = {
            {0, TouchPhase::Canceled, {}, true, true, false},
            {0, TouchPhase::Canceled, {}, true, false, false},
            {0, TouchPhase::Canceled, {}, false, false, true},
            {},
        };
        const std::vector<Seen> withFinger = {
            {1, TouchPhase::Began, {100, 200}, true, true, false},
            {1, TouchPhase::Moved, {140, 210}, true, false, false},
            {1, TouchPhase::Ended, {140, 210}, false, false, true},
            {},
        };
        const std::vector<Seen>& expected = c.finger ? withFinger : mouseOnly;
        ASSERT_EQ(frames.size(), expected.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            EXPECT_EQ(frames[i].touches, expected[i].touches);
            if (expected[i].touches > 0) {
                EXPECT_EQ(frames[i].phase, expected[i].phase);
                EXPECT_EQ(frames[i].finger.x, expected[i].finger.x);
                EXPECT_EQ(frames[i].finger.y, expected[i].finger.y);
            }
            EXPECT_EQ(frames[i].held, expected[i].held);
            EXPECT_EQ(frames[i].down, expected[i].down);
            EXPECT_EQ(frames[i].up, expected[i].up);
        }
    }
}

TEST(MouseAsTouch, AMoveWithTheButtonUpIsNoFinger) {
    engine::testkit::TestWorld world;
    PlatformAs platform(RuntimePlatform::Android);
    SdlInput input;
    input.touchScreens = [] { return 0; };
    WindowMouse mouse{input};
    world.Step();
    mouse.MoveTo({300, 300});
    world.Step();
    mouse.MoveTo({320, 300});
    world.Step();
    EXPECT_EQ(Input::touchCount, 0);
    EXPECT_EQ(Input::mousePosition.x, 320.f);
}

// The diffusion bench on a phone build turns only by a finger: a drag of the window's mouse across
// the table must turn its camera, as it does on the desktop's build by the mouse itself.
TEST(MouseAsTouch, ADragOfTheMouseTurnsTheDiffusionBenchOnEveryBuild) {
    for (RuntimePlatform p : {RuntimePlatform::Android, RuntimePlatform::LinuxPlayer}) {
        SCOPED_TRACE(engine::RuntimePlatformName(p));
        engine::testkit::TestWorld world;
        PlatformAs platform(p);
        auto r = world.LoadSceneFile(std::string(QUILLET_CONTENT_DIR) +
                                     "/experiments/chemistry/diffusion/scenes/Diffusion.json");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan")) {
            engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
            world.RunFor(0.5f);
        }
        engine::Camera* cam = engine::Camera::main();
        engine::GameObject* table = engine::testkit::Obj("Table");
        ASSERT_TRUE(cam && table);
        const engine::Vector3 at = cam->WorldToScreenPoint(table->transform()->position());
        const Vector2 from{at.x, at.y};
        const engine::Quaternion before = cam->transform()->rotation();

        SdlInput input;
        input.touchScreens = [] { return 0; };
        WindowMouse mouse{input};
        mouse.MoveTo(from);
        mouse.Press(from);
        world.Step();
        for (int i = 1; i <= 12; ++i) {
            mouse.MoveTo({from.x + 10.f * static_cast<float>(i), from.y});
            world.Step();
        }
        mouse.Release({from.x + 120, from.y});
        world.RunFor(0.5f);
        EXPECT_GT(engine::Quaternion::Angle(cam->transform()->rotation(), before), 5.f)
            << "the bench did not turn";
    }
}

}  // namespace
