/*
 * Loads the app's UI scene into a test world and lets a test act and look as a student would.
 * FreshProcess clears static state left in the shell and the engine, so a test calls it before the
 * scene is built and again once it is done. Building an AppScene loads the scene; the static
 * helpers then find objects by path or through the screens' instances, so they need no AppScene to
 * be passed in. Waiting goes through the instance, because its world has to run frames while the
 * server answers.
 */
#pragma once
// The app's first scene "UI" run headless in a test world: what the student sees on it, and the
// student's hands (typing into a field, pressing a button).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/net/ContentBundle.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostBridge.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shell/ApplicationUI.h"
#include "shell/LoadingScreen.h"
#include "shell/MainScreen.h"
#include "shell/PhysicsScreen.h"
#include "shell/ProcessDeepLinkMngr.h"
#include "shell/SchoolSelectionScreen.h"
#include "shell/SendRequest.h"
#include "shell/ViewController.h"

namespace shelltest {

inline std::string UiScenePath() { return std::string(QUILLET_SOURCE_DIR) + "/content/app/UI.json"; }

// What a process starts with: no deep link, no environment chosen yet, no bundle open, no host.
inline void FreshProcess() {
    // These are statics that outlive a single test world, so a value left in them by one test
    // would be the starting state of the next one in the same process.
    engine::ContentBundle::UnloadAllContentBundles(true);
    shell::PhysicsScreen::bundle.reset();
    shell::PhysicsScreen::uwr.reset();
    shell::SendRequest::sceneBundle.reset();
    shell::SendRequest::stringSplit.clear();
    engine::Physics::ResetSettings();
    engine::HostBridge::Reset();
    engine::Application::ResetForTests();
    shell::ProcessDeepLinkMngr::token.clear();
    shell::ProcessDeepLinkMngr::deepLinkActivated = false;
    shell::ViewController::envKey.clear();
    shell::ApplicationUI::internetAvailable = false;
}

class AppScene {
  public:
    // `dataRoot`: share the app folders with an earlier start (a second start of the app).
    explicit AppScene(const std::optional<std::filesystem::path>& dataRoot = std::nullopt) {
        // The world member is built before this body runs, so the store is closed before it is
        // opened again under the shared root. SetRoot must come before PersistentDataPath is read,
        // or the store would reopen in the old place.
        if (dataRoot) {
            engine::Prefs::Close();
            engine::AppFolders::SetRoot(*dataRoot);
            engine::Prefs::Open(engine::AppFolders::PersistentDataPath());
        }
        // A constructor cannot hold an ASSERT, so a failed load is recorded here and construction
        // goes on; the test's own waits then have to stop it.
        auto loaded = world.LoadSceneFile(UiScenePath());
        EXPECT_TRUE(loaded.ok) << loaded.error;
    }

    // Public because a test reads its data folder to build a second AppScene on the same files.
    engine::testkit::TestWorld world;

    // An object by its path from a root object ("MainScreen/UICanvas/ViewContent/BoardText"), inactive
    // ones included.
    static engine::GameObject* Obj(const std::string& path) { return engine::testkit::Any(path); }
    static std::string TextOf(const std::string& path) { return engine::testkit::TextOf(path); }
    // False means either hidden or no object at that path, so a check that something is hidden
    // also passes when the path names nothing.
    static bool Visible(const std::string& path) {
        auto* go = Obj(path);
        return go && go->activeInHierarchy();
    }
    // A failed ASSERT leaves this helper but not the calling test, which runs on with the failure
    // recorded.
    static void Type(const std::string& fieldPath, const std::string& text) {
        auto* go = Obj(fieldPath);
        ASSERT_TRUE(go) << fieldPath;
        auto* field = go->GetComponent<engine::InputField>();
        ASSERT_TRUE(field) << fieldPath;
        field->set_text(text);
    }
    static void Press(const std::string& buttonPath) {
        auto* go = Obj(buttonPath);
        ASSERT_TRUE(go) << buttonPath;
        auto* button = go->GetComponent<engine::Button>();
        ASSERT_TRUE(button) << buttonPath;
        button->Press();
    }

    // The screen now shown, by its object name ("" when none or more than one is shown).
    static std::string ShownScreen() {
        std::string shown;
        int n = 0;
        // An instance may be null, for example when no scene has set it, and is then skipped.
        const shell::UIView* screens[] = {
            shell::LoadingScreen::instance.get(), shell::SchoolSelectionScreen::instance.get(),
            shell::MainScreen::instance.get(), shell::PhysicsScreen::instance.get()};
        for (const auto* s : screens)
            if (s && s->IsShown()) {
                shown = s->gameObject()->name;
                ++n;
            }
        // While one screen replaces another, two may be shown at once: n is then 2 and the result
        // is "", so RunUntilShown keeps waiting until a single screen is left.
        return n == 1 ? shown : "";
    }

    // Subject tiles under the catalogue's scroll content, in order; destroyed ones not counted.
    static std::vector<engine::GameObject*> Tiles() {
        std::vector<engine::GameObject*> out;
        auto* content = Obj("MainScreen/UICanvas/ViewContent/ScrollView/Viewport/Content");
        if (!content) return out;
        for (int i = 0; i < content->transform()->childCount(); ++i) {
            auto* go = content->transform()->GetChild(i)->gameObject();
            // A tile whose destruction was requested can still be among the children, so a plain
            // child count could mix old tiles with new ones.
            if (!go->IsDestroyRequested()) out.push_back(go);
        }
        return out;
    }
    static std::vector<std::string> TileTitles() {
        std::vector<std::string> out;
        // Inactive texts are searched too, and the result is used without a null check, so a tile
        // must have a Text at or below it.
        for (auto* t : Tiles()) out.push_back(t->GetComponentInChildren<engine::Text>(true)->text);
        return out;
    }

    // The limit is wall time, not a number of frames, since a server in another process answers in
    // real time.
    bool RunUntil(const std::function<bool()>& condition, double wallSeconds = 20) {
        return world.RunUntilWall(condition, wallSeconds);
    }
    bool RunUntilShown(const std::string& screen, double wallSeconds = 20) {
        return RunUntil([&] { return ShownScreen() == screen; }, wallSeconds);
    }
    // Frames with the network polled, for a little wall time.
    void Settle(double wallSeconds = 0.3) {
        // The condition is false on purpose, so the world runs for the whole time and the result
        // carries no information.
        world.RunUntilWall([] { return false; }, wallSeconds);
    }

    // These paths must match the object names in the scene file; after a rename there, Type and
    // Press fail and print the path they looked for.
    static constexpr const char* kSchoolField = "SchoolSelectionScreen/UICanvas/ViewContent/SchoolNameField";
    static constexpr const char* kUserField = "SchoolSelectionScreen/UICanvas/ViewContent/UserNameField";
    static constexpr const char* kSignIn = "SchoolSelectionScreen/UICanvas/ViewContent/ValidateButton";
    static constexpr const char* kRefusalBox =
        "SchoolSelectionScreen/UICanvas/ViewContent/ValidationFailedMessage";
    static constexpr const char* kRefusalText =
        "SchoolSelectionScreen/UICanvas/ViewContent/ValidationFailedMessage/ValidationFailedText";
    static constexpr const char* kInternetMessage =
        "SchoolSelectionScreen/UICanvas/ViewContent/InternetErrorMessage";
    static constexpr const char* kBusyPage =
        "SchoolSelectionScreen/UICanvas/ViewContent/ValidatingRequestPage";
    static constexpr const char* kErrorBox = "LoadingScreen/UICanvas/ViewContent/AppErrorBox";
    static constexpr const char* kErrorText =
        "LoadingScreen/UICanvas/ViewContent/AppErrorBox/AppErrorBoxText";
    static constexpr const char* kBoard = "MainScreen/UICanvas/ViewContent/BoardText";
    static constexpr const char* kNoSubjects = "MainScreen/UICanvas/ViewContent/NoSubjectFound";
};

inline const char* kRefusal = "We could not sign you in. Please check your school ID and user name.";
inline const char* kNoInternet = "You need an active internet connection, to login to our system.";
inline const char* kNotAuthorized = "We are not able to authorize you! Please try again.";

}  // namespace shelltest
