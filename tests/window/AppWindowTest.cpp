// The app's first scene in a window, against the development server, as a student uses it: each
// screen legible at the window sizes students have, the download seen while it runs, and the way
// back from a download that has not finished.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Legible.h"
#include "WindowDriver.h"
#include "XvfbDisplay.h"
#include "engine/assets/Picture.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/input/HeadlessInput.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/shell/AppScene.h"
#include "tests/shell/ShellServer.h"

namespace {

namespace fs = std::filesystem;
using shelltest::AppScene;

constexpr const char* kCatalogue = "MainScreen/UICanvas/ViewContent/";
constexpr const char* kList = "PhysicsScreen/UICanvas/ViewContent/";

struct Size {
    int width, height;
};

class AppWindow : public shelltest::ShellServerTest, public ::testing::WithParamInterface<Size> {
  protected:
    void SetUp() override {
        if (!quillet_test::XvfbDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
        std::string error;
        ASSERT_TRUE(quillet_test::XvfbDisplay::OpenWindow(error, GetParam().width, GetParam().height))
            << error;
        ShellServerTest::SetUp();
        shelltest::FreshProcess();
        auto s = Settings();
        s.serverRoots = {Http("/api/"), Http("/api/"), Http("/api/")};
        engine::BuildSettings::Apply(s);
    }
    void TearDown() override {
        shelltest::FreshProcess();
        ShellServerTest::TearDown();
    }

    static bool Click(const std::string& path) {
        auto* go = AppScene::Obj(path);
        EXPECT_NE(go, nullptr) << path;
        return go && engine::UiTestDriver::ClickUI(go);
    }
    static void Shot(const std::string& name) {
        auto shot = engine::window::Capture();
        ASSERT_NE(shot, nullptr);
        const std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
        engine::WriteFileAtomic(fs::path(QUILLET_BIN_DIR) / ("window-test-app-" + name + "-" + size + ".png"),
                                engine::Picture::EncodePng(*shot));
    }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }

    // Signs in as the demo student and opens the physics subject's experiment list, looking at
    // each screen on the way.
    void ToTheExperimentList(AppScene& app) {
        ASSERT_NE(engine::window::Attach(app.world.player()), nullptr);
        ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
        AppScene::Type(AppScene::kSchoolField, "Demo School");
        AppScene::Type(AppScene::kUserField, "student one");
        app.Settle();
        EXPECT_TRUE(quillet_test::Legible("the sign-in screen"));
        Shot("sign-in");
        ASSERT_TRUE(Click(AppScene::kSignIn));
        ASSERT_TRUE(app.RunUntil(
            [] { return AppScene::Obj(std::string(kCatalogue) + "ScrollView/Viewport/Content/9-Physics"); }));
        app.Settle(1);
        EXPECT_TRUE(quillet_test::Legible("the catalogue"));
        Shot("catalogue");
        ASSERT_TRUE(Click(std::string(kCatalogue) + "ScrollView/Viewport/Content/9-Physics"));
        ASSERT_TRUE(app.RunUntilShown("PhysicsScreen"));
        app.Settle(1);
        EXPECT_TRUE(quillet_test::Legible("the experiment list"));
        Shot("experiment-list");
    }
};

TEST_P(AppWindow, BackDuringADownloadCancelsItAndNoLabOpensLater) {
    AppScene app;
    ToTheExperimentList(app);
    // The bundle paced to a download of about five seconds, whatever its size (its meshes and
    // scenes grow as the lab does).
    const auto bytes = std::filesystem::file_size(shelltest::DemoRoot() + "/files/bundles/work-energy-and-power.bundle");
    SetFault("work-energy-and-power\\.bundle$=slow:" + std::to_string(std::max<std::uintmax_t>(2048, bytes / 5)));
    ASSERT_TRUE(Click(std::string(kList) + "ScrollView/Viewport/Content/Work, Energy and Power"));
    const std::string percent = std::string(kList) + "LoadingBar/Percent";
    // Well under way, as the student sees it: the bar and its percentage over the list.
    ASSERT_TRUE(app.RunUntil(
        [&] { return AppScene::Visible(percent) && std::atoi(AppScene::TextOf(percent).c_str()) >= 30; }, 10))
        << AppScene::TextOf(percent);
    EXPECT_TRUE(quillet_test::Legible("the download"));
    Shot("download");
    EXPECT_EQ(Scene(), "UI");

    // Back, clicked twice where it stands (a double click): the first goes back to the subjects,
    // the second finds no control there that signs the student out.
    const std::string back = std::string(kList) + "BackButton";
    const engine::Vector2 at = engine::RectTransformUtility::ScreenCenter(AppScene::Obj(back)->transform());
    ASSERT_TRUE(Click(back));
    app.Settle(0.05);
    EXPECT_EQ(AppScene::ShownScreen(), "MainScreen");
    if (auto* under = engine::UiTestDriver::HitAt(at)) engine::UiTestDriver::ClickUI(under);
    // Longer than the rest of the download would have taken.
    app.Settle(5);
    EXPECT_EQ(Scene(), "UI") << "the lab opened after Back";
    EXPECT_EQ(AppScene::ShownScreen(), "MainScreen");
    EXPECT_FALSE(AppScene::Visible(std::string(kList) + "LoadingBar"));
    EXPECT_TRUE(quillet_test::Legible("the catalogue after Back"));

    // The list works again: the experiment downloads and opens.
    SetFault("");
    ASSERT_TRUE(Click(std::string(kCatalogue) + "ScrollView/Viewport/Content/9-Physics"));
    ASSERT_TRUE(app.RunUntilShown("PhysicsScreen"));
    app.Settle(0.3);
    ASSERT_TRUE(Click(std::string(kList) + "ScrollView/Viewport/Content/Work, Energy and Power"));
    EXPECT_TRUE(app.RunUntil([] { return Scene() != "UI"; }, 15));
}

// What does not depend on the window's size, run at the size most students' screens have.
class AppWindowInput : public AppWindow {};

TEST_P(AppWindowInput, ASignInTypedFasterThanFramesLandsInItsFieldsAsTyped) {
    AppScene app;
    ASSERT_NE(engine::window::Attach(app.world.player()), nullptr);
    ASSERT_TRUE(app.RunUntilShown("SchoolSelectionScreen"));
    app.Settle(0.3);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // The school field clicked, the whole sign-in typed and the sign-in button clicked, all in the
    // window's queue before the next frame: a student typing at a keyboard's own speed, or pasting.
    auto centre = [](const char* path) {
        return engine::RectTransformUtility::ScreenCenter(AppScene::Obj(path)->transform());
    };
    quillet_test::ClickAt(centre(AppScene::kSchoolField));
    quillet_test::StrikeKeys("Demo School\tstudent one");
    quillet_test::ClickAt(centre(AppScene::kSignIn));
    EXPECT_TRUE(app.RunUntil([] { return AppScene::Obj(std::string(kCatalogue) + "ScrollView/Viewport/Content/9-Physics"); }))
        << "school '" << AppScene::Obj(AppScene::kSchoolField)->GetComponent<engine::InputField>()->text() << "', user '"
        << AppScene::Obj(AppScene::kUserField)->GetComponent<engine::InputField>()->text() << "'";
    EXPECT_EQ(AppScene::Obj(AppScene::kSchoolField)->GetComponent<engine::InputField>()->text(), "Demo School");
    EXPECT_EQ(AppScene::Obj(AppScene::kUserField)->GetComponent<engine::InputField>()->text(), "student one");
}

// A notch is a distance in the canvas's own units, at every size.
TEST_P(AppWindowInput, AScenariosWheelNotchMovesTheListAsFarAsTheWindowsWheelNotch) {
    AppScene app;
    ToTheExperimentList(app);
    auto* view = AppScene::Obj(std::string(kList) + "ScrollView")->GetComponent<engine::ScrollRect>();
    ASSERT_NE(view, nullptr);
    const engine::Vector2 over = engine::RectTransformUtility::ScreenCenter(view->transform());
    auto moved = [&](const std::function<void()>& turn) {
        const float before = view->content->anchoredPosition.y;
        turn();
        app.Settle(0.2);
        return view->content->anchoredPosition.y - before;
    };
    // A notch towards the student, by the window's wheel and by a scenario's `scroll -1` (the
    // headless wheel, a notch a frame): down the list by the list's own step, the same both ways.
    const float window = moved([&] { quillet_test::TurnWheelAt(over, -1); });
    const float scenario = moved([&] { engine::HeadlessInput::Scroll(-1.f); });
    EXPECT_NEAR(window, view->scrollSensitivity, 0.01f);
    EXPECT_NEAR(scenario, window, 0.01f);
    EXPECT_NEAR(moved([&] { quillet_test::TurnWheelAt(over, 1); }), -window, 0.01f) << "and back up";
}

std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppWindow,
                         ::testing::Values(Size{1920, 1080}, Size{1366, 768}, Size{1024, 768}), SizeName);
INSTANTIATE_TEST_SUITE_P(Laptop, AppWindowInput, ::testing::Values(Size{1366, 768}), SizeName);

}  // namespace
