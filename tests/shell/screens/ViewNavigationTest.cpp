// Screens of the "UI" scene, switching and the back step through the view queue, the environment
// key, and the deep-link receiver; a small scene without the start-up road.
#include <gtest/gtest.h>

#include "../AppScene.h"
#include "engine/platform/BuildSettings.h"
#include "engine/scene/SceneManager.h"
#include "shell/DottedVersion.h"
#include "shell/dataaccess/APIUrlHelper.h"

using namespace shelltest;
using shell::ViewController;

namespace {

// Four screens with a camera and a canvas each; the queue and the starting screen as given.
std::string NavigationScene(const std::string& queue, int startingScreen, int environment) {
    // A screen takes three ids, id to id + 2, so screen(20, ...) makes 20, 21 and 22. The calls
    // below step by 10, and ids 1 and 2 belong to the controller and ApplicationUI; an overlap
    // would leave a ref with two possible objects.
    auto screen = [](int id, const char* name, const char* type) {
        return std::string("{'id': ") + std::to_string(id) + ", 'name': '" + name +
               "', 'components': [{'type': 'Camera'}, {'type': '" + type + "'}], 'children': [" +
               "{'id': " + std::to_string(id + 1) +
               ", 'name': 'UICanvas', 'rect': {}, 'components': [{'type': 'Canvas'}]," +
               " 'children': [{'id': " + std::to_string(id + 2) + ", 'name': 'ViewContent', 'rect': {}}]}]}";
    };
    // The refs 10 to 40 in the controller's fields must match the ids passed to screen() here. The
    // queue is pasted as it stands between the brackets, so an empty string gives an empty list.
    return "{'objects': [" + screen(10, "Loading", "LoadingScreen") + ", " +
           screen(20, "SignIn", "SchoolSelectionScreen") + ", " + screen(30, "Catalogue", "MainScreen") +
           ", " + screen(40, "List", "PhysicsScreen") +
           ", {'id': 1, 'name': 'ViewController', 'components': [{'type': 'ViewController', 'viewQueue': [" +
           queue + "], 'startingScreen': " + std::to_string(startingScreen) +
           ", 'environment': " + std::to_string(environment) +
           ", 'LoadingScreen': {'ref': 10, 'component': 'LoadingScreen'}, 'SchoolSelectionScreen': {'ref': "
           "20, "
           "'component': 'SchoolSelectionScreen'}, 'MainScreen': {'ref': 30, 'component': 'MainScreen'}, "
           "'PhysicsScreen': {'ref': 40, 'component': 'PhysicsScreen'}}]}," +
           " {'id': 2, 'name': 'ApplicationUI', 'components': [{'type': 'ApplicationUI'}]}]}";
}

// The order matches the starting screen's numbers: 0 is Loading, 1 SignIn, 2 Catalogue, 3 List.
// There is no comma at the end, so a case can append an entry with its own leading comma.
const std::string kQueue =
    "{'ref': 10, 'component': 'LoadingScreen'}, {'ref': 20, 'component': 'SchoolSelectionScreen'}, "
    "{'ref': 30, 'component': 'MainScreen'}, {'ref': 40, 'component': 'PhysicsScreen'}";

class ViewNavigation : public ::testing::Test {
  protected:
    // Static state such as ViewController::envKey outlives a world, so it is reset on both sides
    // of a test to keep one test's key from reaching the next.
    void SetUp() override { FreshProcess(); }
    void TearDown() override { FreshProcess(); }

    // Environment 2 selects "Secure URL". The scene gets one step before a test looks at it.
    // ASSERT_TRUE needs a function that returns void, so the load result is checked here and not
    // handed back.
    void Load(const std::string& queue, int startingScreen, int environment = 2) {
        auto r = world.LoadSceneText(NavigationScene(queue, startingScreen, environment), "UI");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    // Dereferences the static instance, so a scene with a ViewController has to be loaded first.
    static ViewController& VC() { return *ViewController::instance; }
    // The controller's own record of its view, empty when it has none. Tests compare it with
    // AppScene::ShownScreen(), so a record that disagrees with the scene is noticed.
    static std::string Current() {
        auto* v = VC().currentView.get();
        return v ? v->gameObject()->name : "";
    }

    engine::testkit::TestWorld world;
};

}  // namespace

TEST_F(ViewNavigation, TheStartingScreenIsShownAndTheOthersHidden) {
    Load(kQueue, 1);
    EXPECT_EQ(Current(), "SignIn");
    EXPECT_EQ(AppScene::ShownScreen(), "SignIn");
    EXPECT_FALSE(shell::LoadingScreen::instance->cam->enabled());
    EXPECT_TRUE(shell::SchoolSelectionScreen::instance->cam->enabled());

    VC().ChangeView(shell::MainScreen::instance.get());
    EXPECT_EQ(AppScene::ShownScreen(), "Catalogue");
    EXPECT_EQ(VC().previousView->gameObject()->name, "SignIn");
    // ChangeView moves startingScreen along with the view: the scene was loaded with 1, and going
    // to the catalogue turned it into MainScreen.
    EXPECT_EQ(VC().startingScreen, shell::StartScreen::MainScreen);
    // The sign-in screen leaves the starting screen as it was.
    VC().ChangeView(shell::SchoolSelectionScreen::instance.get());
    EXPECT_EQ(VC().startingScreen, shell::StartScreen::MainScreen);
    // To the screen already shown: hidden and shown again, and its own previous view.
    VC().ChangeView(shell::SchoolSelectionScreen::instance.get());
    EXPECT_EQ(AppScene::ShownScreen(), "SignIn");
    // The change before this one went from Catalogue to SignIn. The repeated change starts from
    // SignIn, so previousView now names the same screen as currentView.
    EXPECT_EQ(VC().previousView->gameObject()->name, "SignIn");
}

TEST_F(ViewNavigation, AnUnknownStartingScreenShowsNothing) {
    // The scene's screens answer to 0 to 3. With 7 the load still succeeds, but currentView stays
    // null, which Current() reports as an empty name.
    Load(kQueue, 7);
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(AppScene::ShownScreen(), "");
}

// A back step moves to the entry before the current view and shortens a non-empty queue by one. In
// the first case the queue is Loading, SignIn, Catalogue, List, List: the step lands on Catalogue
// and 4 of 5 entries remain. Counted from the second List it would land on List again. In the
// second case Loading is first, so the step wraps to List, and 4 entries become 3.
TEST_F(ViewNavigation, BackStepsThroughTheQueue) {
    struct Case {
        const char* name;
        int start;
        std::string queue;
        std::string afterBack;
        size_t queueSize;
    };
    const Case cases[] = {
        {"from the list to the catalogue", 3, kQueue + ", {'ref': 40, 'component': 'PhysicsScreen'}",
         "Catalogue", 4},
        {"the first entry wraps to the last", 0, kQueue, "List", 3},
        {"not in the queue: no change, one entry less", 1,
         "{'ref': 10, 'component': 'LoadingScreen'}, {'ref': 30, 'component': 'MainScreen'}", "SignIn", 1},
        {"an empty queue changes nothing", 2, "", "Catalogue", 0},
    };
    for (const auto& c : cases) {
        // Each case starts from reset static state and its own world, so a queue shortened by one
        // case can't influence the next.
        FreshProcess();
        engine::testkit::TestWorld w;
        auto r = w.LoadSceneText(NavigationScene(c.queue, c.start, 2), "UI");
        ASSERT_TRUE(r.ok) << r.error;
        w.Step();
        shell::ApplicationUI::instance->GoToPreviousView();
        EXPECT_EQ(Current(), c.afterBack) << c.name;
        EXPECT_EQ(AppScene::ShownScreen(), c.afterBack) << c.name;
        EXPECT_EQ(VC().viewQueue.size(), c.queueSize) << c.name;
    }
}

TEST_F(ViewNavigation, TheEnvironmentChoosesTheKeyAndAnUnknownOneKeepsThePrevious) {
    using Morvane::DataAccess::APIUrlHelper;
    struct Case {
        int environment;
        std::string key;
    };
    // The order of the rows matters, and there is no FreshProcess between them: 5 is unknown and
    // must keep "Staging URL" from the row before it. Moved behind the row for 1, it would have to
    // expect "Insecure URL".
    const Case cases[] = {{1, "Insecure URL"}, {0, "Staging URL"}, {5, "Staging URL"}, {2, "Secure URL"}};
    for (const auto& c : cases) {
        engine::testkit::TestWorld w;
        ASSERT_TRUE(w.LoadSceneText(NavigationScene(kQueue, 1, c.environment), "UI").ok);
        w.Step();
        EXPECT_EQ(ViewController::envKey, c.key) << c.environment;
        EXPECT_TRUE(w.log().Contains(c.key)) << c.environment;
    }
    // A first start with an unknown number: no key, so the calls use the secure root.
    FreshProcess();
    engine::testkit::TestWorld w;
    ASSERT_TRUE(w.LoadSceneText(NavigationScene(kQueue, 1, 5), "UI").ok);
    w.Step();
    // After the reset there is no earlier key to keep, so the unknown 5 leaves envKey empty.
    // GetBaseAPIUrl must then fall back to the root of environment 2.
    EXPECT_EQ(ViewController::envKey, "");
    EXPECT_EQ(APIUrlHelper::GetBaseAPIUrl(ViewController::envKey),
              engine::BuildSettings::Current().ServerRoot(2));
}

TEST_F(ViewNavigation, TheDeepLinkReceiverKeepsTheFirstLinkAcrossSceneLoads) {
    const std::string receiver =
        "{'objects': [{'id': 1, 'name': 'DeepLink', 'components': [{'type': 'ProcessDeepLinkMngr'}]}]}";
    ASSERT_TRUE(world.LoadSceneText(receiver, "UI").ok);
    world.Step();
    // This raw pointer is used again after the second load, which works only because the first
    // receiver survives that load.
    auto* first = shell::ProcessDeepLinkMngr::Instance.get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->deeplinkURL, "[none]");
    EXPECT_FALSE(shell::ProcessDeepLinkMngr::deepLinkActivated);

    engine::Application::ActivateDeepLink("quillet://open/a/b/tok-1/rest");
    EXPECT_TRUE(shell::ProcessDeepLinkMngr::deepLinkActivated);
    // Split at the slashes, the link gives "quillet:", an empty piece, "open", "a", "b", "tok-1"
    // and "rest", so the token is the sixth piece.
    EXPECT_EQ(shell::ProcessDeepLinkMngr::token, "tok-1");
    EXPECT_EQ(first->deeplinkURL, "quillet://open/a/b/tok-1/rest");

    // The scene loaded again brings a second receiver: it goes, the first stays with its link.
    ASSERT_TRUE(world.LoadSceneText(receiver, "UI").ok);
    world.Step();
    EXPECT_EQ(shell::ProcessDeepLinkMngr::Instance.get(), first);
    EXPECT_EQ(shell::ProcessDeepLinkMngr::token, "tok-1");
    EXPECT_FALSE(first->gameObject()->IsDestroyRequested());

    // A link too short for a token still counts as a link.
    engine::Application::ActivateDeepLink("https://host/p1/p2");
    EXPECT_TRUE(shell::ProcessDeepLinkMngr::deepLinkActivated);
    EXPECT_EQ(shell::ProcessDeepLinkMngr::token, "");
}

TEST(DottedVersion, EqualOnlyWithTheSameParts) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Parts compare as numbers, so "01.4" equals "1.4", but their count matters too: "1.4" and
    // "1.4.0" differ although the extra part is zero.
    const Case cases[] = {{"1.4.0", "1.4.0", true},
                          {"1.4", "1.4.0", false},
                          {"01.4", "1.4", true},
                          {"1.4.0", "1.4.1", false},
                          {"10", "10", true}};
    for (const auto& c : cases) {
        auto a = shell::DottedVersion::Parse(c.a);
        auto b = shell::DottedVersion::Parse(c.b);
        // Both results are dereferenced below, so a failed parse has to end the test here.
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        EXPECT_EQ(*a == *b, c.equal) << c.a << " " << c.b;
    }
    // Parse refuses empty parts, letters, suffixes, signs and leading spaces, and does not read as
    // much as it can.
    for (const char* bad : {"", ".", "1.", ".1", "1..2", "a.b", "1.0-beta", "-1.0", " 1.0"})
        EXPECT_FALSE(shell::DottedVersion::Parse(bad)) << bad;
}
