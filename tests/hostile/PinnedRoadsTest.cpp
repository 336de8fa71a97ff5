// A man in the middle whose certificate the client trusts, but whose key is not the pinned one, on
// the steps of the first scene that come after the start-up (the start-up itself, the pictures,
// the bundle and the experiment's calls are rows of the hostile matrix): the sign-in form, the
// stored login, the deep link and the catalogue fetch. Each is refused with its own message,
// nothing reaches the impostor, and nothing stored changes.
#include <gtest/gtest.h>

#include "../shell/AppScene.h"
#include "../shell/ShellServer.h"
#include "engine/net/CertificateHandler.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/TestWorld.h"

using shelltest::AppScene;

namespace {

const char* kOldCatalogue =
    R"([{"Board":"CBSE","Standard":9,"Subject":"Physics","IconUrl":"","UseCases":[]}])";

class PinnedRoads : public shelltest::ShellServerTest {
  protected:
    void SetUp() override {
        ShellServerTest::SetUp();
        shelltest::FreshProcess();
        engine::Prefs::Close();
        engine::AppFolders::SetRoot(device_.path());
        engine::Prefs::Open(engine::AppFolders::PersistentDataPath());
    }
    void TearDown() override {
        app_.reset();
        engine::SetTrustedRootsFile("");
        shelltest::FreshProcess();
        engine::Prefs::Close();
        ShellServerTest::TearDown();
    }

    // The app on the sign-in form, by a start-up over the real pinned listener, with a login and a
    // catalogue an earlier start left behind.
    void StartOnTheForm() {
        app_ = std::make_unique<AppScene>(device_.path());
        engine::Prefs::SetInt("loginStatus", 0);  // the form, not the stored login, at this start
        ASSERT_TRUE(engine::WriteFileAtomic(DataFile(), kOldCatalogue));
        ASSERT_TRUE(app_->RunUntilShown("SchoolSelectionScreen")) << "shown: " << AppScene::ShownScreen();
        engine::Prefs::SetInt("loginStatus", 1);
        engine::Prefs::SetString("unique_id", "Demo School");
        engine::Prefs::SetString("userName", "student one");
    }

    // From here on every root is the impostor, whose authority the client trusts.
    static void ManInTheMiddle() {
        auto s = engine::BuildSettings::Current();
        s.serverRoots = {Server().ImpostorUrl("/api/"), Server().ImpostorUrl("/api/"),
                         Server().ImpostorUrl("/api/")};
        engine::BuildSettings::Apply(s);
        engine::SetTrustedRootsFile(Server().impostorAuthority());
    }

    static std::filesystem::path DataFile() {
        return std::filesystem::path(engine::AppFolders::PersistentDataPath()) / "quillet_data.mrv";
    }

    std::string StoredLogin() const {
        return std::to_string(engine::Prefs::GetInt("loginStatus")) + " " +
               engine::Prefs::GetString("unique_id") + " / " + engine::Prefs::GetString("userName");
    }

    engine::testkit::TempFolder device_;
    std::unique_ptr<AppScene> app_;
};

TEST_F(PinnedRoads, TheImpostorIsTrustedWhereNoPinHolds) {
    // The same listener under a host name that is not the server's: the chain and name checks pass,
    // so the refusals below come from the pin alone.
    ManInTheMiddle();
    const std::string other =
        "https://localhost:" + std::to_string(Server().impostorPort()) + "/_test/status/200";
    EXPECT_TRUE(engine::HttpClient::Get(other, {}, 5).IsSuccess());
    const auto pinned = engine::HttpClient::Get(Server().ImpostorUrl("/_test/status/200"), {}, 5);
    EXPECT_FALSE(pinned.transportOk);
    EXPECT_NE(pinned.error.find("not the key pinned for 127.0.0.1"), std::string::npos) << pinned.error;
    engine::SetTrustedRootsFile("");
    EXPECT_FALSE(engine::HttpClient::Get(other, {}, 5).transportOk)
        << "the authority is not trusted by default";
}

TEST_F(PinnedRoads, EveryStepAfterTheStartUpRefusesTheImpostor) {
    struct Step {
        const char* name;
        std::function<void()> run;
        std::string seen;  // what the student sees after it
    };
    const std::string refusal = std::string("refusal: ") + shelltest::kRefusal;
    const Step steps[] = {
        {"sign-in form",
         [] {
             AppScene::Type(AppScene::kSchoolField, "Demo School");
             AppScene::Type(AppScene::kUserField, "student one");
             AppScene::Press(AppScene::kSignIn);
         },
         refusal},
        {"stored login",
         [] { shell::ApplicationUI::instance->CheckSchoolAndMacValidation("Demo School", "student one"); },
         refusal},
        {"deep link", [] { shell::ApplicationUI::instance->VerificationWithCredentials("demo-link-token"); },
         std::string("error box: ") + shelltest::kNotAuthorized},
        {"catalogue fetch",
         [] { shell::MainScreen::instance->SubjectDataToFile("Demo School", "device", "student one"); }, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_NO_FATAL_FAILURE(StartOnTheForm());
        const int reachedBefore = Requests("impostor ");
        ManInTheMiddle();
        step.run();
        ASSERT_TRUE(app_->RunUntil([] {
            return !AppScene::Visible(AppScene::kBusyPage) && engine::WebRequest::InFlightCount() == 0;
        }));
        app_->Settle(0.2);
        std::string seen;
        if (AppScene::Visible(AppScene::kErrorBox))
            seen = "error box: " + AppScene::TextOf(AppScene::kErrorText);
        else if (AppScene::Visible(AppScene::kRefusalBox))
            seen = "refusal: " + AppScene::TextOf(AppScene::kRefusalText);
        EXPECT_EQ(seen, step.seen);
        if (step.seen.rfind("refusal", 0) == 0) {
            EXPECT_EQ(AppScene::ShownScreen(), "SchoolSelectionScreen");
        }
        EXPECT_EQ(Requests("impostor ") - reachedBefore, 0) << "requests reached the impostor";
        EXPECT_EQ(StoredLogin(), "1 Demo School / student one");
        EXPECT_EQ(engine::ReadFile(DataFile()), std::string(kOldCatalogue));
        EXPECT_TRUE(app_->world.log().Contains("not the key pinned for 127.0.0.1"));
        app_.reset();
        engine::SetTrustedRootsFile("");
        engine::BuildSettings::Apply(Settings());
        shelltest::FreshProcess();
    }
}

}  // namespace
