/*
 * Checks the static application state (current link, opened addresses, quit flag, exit code) and
 * the device identifier kept in the data folder. The Application fixture resets that state before
 * and after each test, while the identifier tests switch data folders through TempRoot. A
 * Log::Capture has to exist before the call whose log lines it should see.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/bundle/BundleTestSupport.h"

namespace {
using engine::Application;
using engine::SystemInfo;

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override { Application::ResetForTests(); }
    void TearDown() override { Application::ResetForTests(); }
};

TEST_F(ApplicationTest, StartupLinkIsReadableAndLinksWhileRunningReachListeners) {
    EXPECT_EQ(Application::absoluteURL(), "");
    Application::SetStartupURL("quillet://open/school/lab/TOKEN123");
    EXPECT_EQ(Application::absoluteURL(), "quillet://open/school/lab/TOKEN123");

    std::vector<std::string> received;
    auto id =
        Application::deepLinkActivated.AddListener([&](const std::string& url) { received.push_back(url); });
    engine::Log::Capture log;
    Application::ActivateDeepLink("quillet://open/school/lab/SECRET777");
    EXPECT_EQ(received, (std::vector<std::string>{"quillet://open/school/lab/SECRET777"}));
    EXPECT_EQ(Application::absoluteURL(), "quillet://open/school/lab/SECRET777");
    // The log keeps the link's scheme and first part and replaces the rest with "...", so the
    // school, the lab and the token are cut off together.
    EXPECT_TRUE(log.Contains("deep link activated: quillet://open/..."));
    EXPECT_FALSE(log.Contains("SECRET777"));  // the link's path carries a sign-in token

    Application::deepLinkActivated.RemoveListener(id);
    Application::ActivateDeepLink("quillet://open/x/y/z");
    // The count stays at 1 because the listener was removed by its id before this second link.
    EXPECT_EQ(received.size(), 1u);
}

TEST_F(ApplicationTest, OpenURLRecordsAddressesAndRefusesTextsThatAreNotAddresses) {
    engine::Log::Capture log;
    EXPECT_TRUE(Application::OpenURL("https://www.quillet.example/help?topic=lens"));
    EXPECT_TRUE(log.Contains("Application.OpenURL: https://www.quillet.example/help?topic=lens"));
    // The texts are an empty one, two that look like command-line options, one without a scheme,
    // one with nothing before the colon, and an address broken by a newline.
    for (const char* bad : {"", "--new-window", "-o/tmp/x", "no address here", ":nothing", "https://a\nb"})
        EXPECT_FALSE(Application::OpenURL(bad)) << bad;
    // Refused texts leave no entry, so the list still holds the single accepted address.
    EXPECT_EQ(Application::openedURLs(),
              (std::vector<std::string>{"https://www.quillet.example/help?topic=lens"}));
}

TEST_F(ApplicationTest, QuitSetsTheFlagAndRunsQuitListenersOnce) {
    int calls = 0;
    Application::quitting.AddListener([&] { ++calls; });
    EXPECT_FALSE(Application::isQuitting());
    Application::Quit(3);
    // The first call wins: after Quit(3), Quit(0) neither changes the exit code nor runs the
    // listeners again.
    Application::Quit(0);
    EXPECT_TRUE(Application::isQuitting());
    EXPECT_EQ(Application::exitCode(), 3);
    EXPECT_EQ(calls, 1);
}

TEST(SystemInfoTest, DeviceIdentifierIsMadeOnceAndSurvivesRestarts) {
    bundletest::TempRoot first;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    // npos means that no character falls outside the lower-case hex digits.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    const auto file = std::filesystem::path(engine::AppFolders::PersistentDataPath()) / "device_id";
    EXPECT_EQ(engine::ReadFile(file), id);

    {
        // Another installation gets its own identifier...
        bundletest::TempRoot second;
        EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
    }
    // ...and coming back to the first folder reads the stored one, as a restart does.
    engine::AppFolders::SetRoot(first.path());
    // The first TempRoot is still in scope, so the device_id file written there can be read again.
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST(SystemInfoTest, DamagedIdentifierFileIsReplaced) {
    bundletest::TempRoot root;
    const auto file = std::filesystem::path(engine::AppFolders::PersistentDataPath()) / "device_id";
    ASSERT_TRUE(engine::WriteFileAtomic(file, std::string_view("not-an-id\n")));
    engine::Log::Capture log;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(log.Contains("does not hold a device identifier"));
    // The whole file equals the new identifier, so nothing of the damaged text remains and no
    // newline follows it.
    EXPECT_EQ(engine::ReadFile(file), id);
}

}  // namespace
