/*
 * Checks how build settings are put together from defaults, a JSON file and environment variables,
 * where each later source overrides the earlier ones, and how secrets are masked in log text. Load
 * returns the settings with the file it used and a list of problems; a bad value is listed there
 * and the setting keeps a usable value. Apply then publishes the settings to Application, Screen
 * and BuildSettings::Current. Tests either pass an in-memory environment through From or set real
 * variables and unset them right after loading.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildSettings.h"
#include "tests/engine/bundle/BundleTestSupport.h"

namespace {
using engine::BuildSettings;
using engine::Redaction;
using engine::RuntimePlatform;

using Env = std::map<std::string, std::string>;
// The lambda holds its own copy of the map, so the reader stays valid after a temporary such as
// the one in From({}) is gone. An absent name gives nullopt, while a name mapped to "" gives an
// empty string; Load treats the two differently.
BuildSettings::EnvReader From(const Env& env) {
    return [env](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        return it == env.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

class BuildSettingsTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Applied settings and registered secrets outlive a test, so both are put back here; a
        // leftover secret could mask text in a later test.
        BuildSettings::Apply(BuildSettings{});
        Redaction::ClearSecrets();
    }
    bundletest::TempRoot root;
};

TEST_F(BuildSettingsTest, DefaultsWithoutFileOrEnvironment) {
    // Without a path and without a default file, Load reports no problem and leaves the file name
    // empty. A path that is named but missing does count as a problem, as a later test shows.
    auto loaded = BuildSettings::Load({}, From({}));
    EXPECT_TRUE(loaded.problems.empty());
    EXPECT_EQ(loaded.file, "");
    const auto& s = loaded.settings;
    EXPECT_EQ(s.ServerRoot(0), "http://staging-api.quillet.example:90/");
    EXPECT_EQ(s.ServerRoot(1), "http://api.quillet.example:90/");
    EXPECT_EQ(s.ServerRoot(2), "https://api.quillet.example/");
    // Numbers outside 0 to 2 fall back to root 2, so -1, 3 and 42 all give the same root.
    for (int other : {-1, 3, 42}) EXPECT_EQ(s.ServerRoot(other), s.ServerRoot(2));
    EXPECT_EQ(s.httpTimeoutSeconds, 30);
    EXPECT_EQ(s.platform, RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(s.tokenPassword.size(), 9u);
}

TEST_F(BuildSettingsTest, FileOverridesDefaultsAndEnvironmentOverridesFile) {
    // The null in serverRoots keeps the default for index 1 while its neighbours are replaced.
    // Root 0 is written without a final slash to show that one is added.
    bundletest::WriteAll(BuildSettings::DefaultFile(), R"({
        "serverRoots": ["http://127.0.0.1:8090/api", null, "https://127.0.0.1:8443/api/"],
        "tokenUser": "lab-client", "tokenPassword": "FilePass9", "pinnedKey": "3082010a",
        "website": "https://127.0.0.1:8443/", "appVersion": "2.1.0", "platform": "Android",
        "httpTimeout": 12.5, "screenWidth": 1280, "screenHeight": 720})");
    auto fileOnly = BuildSettings::Load({}, From({}));
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(fileOnly.problems.empty()) << fileOnly.problems.front();
    EXPECT_EQ(fileOnly.file, BuildSettings::DefaultFile());
    EXPECT_EQ(fileOnly.settings.ServerRoot(0), "http://127.0.0.1:8090/api/") << "a root always ends with /";
    EXPECT_EQ(fileOnly.settings.ServerRoot(1), "http://api.quillet.example:90/");
    EXPECT_EQ(fileOnly.settings.tokenUser, "lab-client");
    // The key is stored in upper case: the file's 3082010a becomes 3082010A.
    EXPECT_EQ(fileOnly.settings.pinnedKey, "3082010A");
    EXPECT_EQ(fileOnly.settings.platform, RuntimePlatform::Android);
    EXPECT_EQ(fileOnly.settings.httpTimeoutSeconds, 12.5);

    // The number at the end of QUILLET_SERVER_ROOT_2 is the root's index, so root 0 still comes
    // from the file afterwards.
    auto both = BuildSettings::Load({}, From({{"QUILLET_SERVER_ROOT_2", "https://10.0.0.1/"},
                                              {"QUILLET_TOKEN_USER", "env-user"},
                                              {"QUILLET_TOKEN_PASSWORD", "EnvPass99"},
                                              {"QUILLET_PINNED_KEY", "ABCDEF"},
                                              {"QUILLET_WEBSITE", "https://env.example/"},
                                              {"QUILLET_APP_VERSION", "2.2"},
                                              {"QUILLET_PLATFORM", "WindowsEditor"},
                                              {"QUILLET_HTTP_TIMEOUT", "5"}}));
    const auto& s = both.settings;
    EXPECT_TRUE(both.problems.empty());
    EXPECT_EQ(s.ServerRoot(0), "http://127.0.0.1:8090/api/");
    EXPECT_EQ(s.ServerRoot(2), "https://10.0.0.1/");
    EXPECT_EQ(s.tokenUser, "env-user");
    EXPECT_EQ(s.tokenPassword, "EnvPass99");
    EXPECT_EQ(s.pinnedKey, "ABCDEF");
    EXPECT_EQ(s.website, "https://env.example/");
    EXPECT_EQ(s.appVersion, "2.2");
    EXPECT_EQ(s.platform, RuntimePlatform::WindowsEditor);
    EXPECT_EQ(s.httpTimeoutSeconds, 5);

    BuildSettings::Apply(s);
    EXPECT_EQ(engine::Application::version(), "2.2");
    EXPECT_EQ(engine::Application::platform(), RuntimePlatform::WindowsEditor);
    EXPECT_TRUE(engine::Application::isEditor());
    // No variable set the screen size, so the 1280 from the file has come through both the merge
    // and Apply.
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(BuildSettings::Current().tokenUser, "env-user");
}

TEST_F(BuildSettingsTest, ProcessEnvironmentIsReadByDefault) {
    // The last argument, 1, replaces a value that the variable may already have. The variable can
    // be unset before the check because the result holds the parsed number.
    setenv("QUILLET_HTTP_TIMEOUT", "7", 1);
    auto loaded = BuildSettings::Load();
    unsetenv("QUILLET_HTTP_TIMEOUT");
    EXPECT_EQ(loaded.settings.httpTimeoutSeconds, 7);
}

TEST_F(BuildSettingsTest, UnusableValuesAreReportedAndIgnored) {
    const std::string file = root.File("custom.json");
    // The raw string needs the delimiter J because the website value contains a closing
    // parenthesis followed by a quote, which would end a plain R"( )" literal early.
    bundletest::WriteAll(file, R"J({"serverRoots": ["ftp://x/", 5], "httpTimeout": -1, "pinnedKey": "not hex",
        "platform": "Amiga", "website": "javascript:alert(1)", "colour": "blue", "tokenPassword": 123456789
})J");
    // The timeout is bad in both sources, -1 in the file and "soon" in the environment, so the
    // default 30 stays. The empty QUILLET_PLATFORM counts as a bad value and is reported, not
    // treated as unset.
    auto loaded =
        BuildSettings::Load(file, From({{"QUILLET_HTTP_TIMEOUT", "soon"}, {"QUILLET_PLATFORM", ""}}));
    const BuildSettings defaults;
    EXPECT_EQ(loaded.settings.serverRoots, defaults.serverRoots);
    EXPECT_EQ(loaded.settings.httpTimeoutSeconds, 30);
    EXPECT_EQ(loaded.settings.pinnedKey, "");
    EXPECT_EQ(loaded.settings.platform, defaults.platform);
    EXPECT_EQ(loaded.settings.website, defaults.website);
    EXPECT_EQ(loaded.settings.tokenPassword, defaults.tokenPassword);
    std::string all;
    // Joining the problems lets each fragment be looked for without depending on their order or on
    // how they are split into entries.
    for (const auto& p : loaded.problems) all += p + "\n";
    for (const char* fragment :
         {"\"serverRoots[0]\"", "\"serverRoots[1]\"", "\"httpTimeout\"", "\"pinnedKey\"", "\"platform\"",
          "\"website\"", "\"colour\" is not a setting", "\"tokenPassword\"", "QUILLET_HTTP_TIMEOUT",
          "QUILLET_PLATFORM"})
        EXPECT_NE(all.find(fragment), std::string::npos) << fragment << " in\n" << all;

    // Text that does not parse and valid JSON that is an array end the same way, with one problem
    // for the whole file.
    for (const char* broken : {"{not json", "[]"}) {
        bundletest::WriteAll(file, broken);
        auto r = BuildSettings::Load(file, From({}));
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_NE(r.problems[0].find("is not a JSON object"), std::string::npos);
    }
    auto missing = BuildSettings::Load(root.File("absent.json"), From({}));
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_NE(missing.problems[0].find("does not exist"), std::string::npos);
}

TEST_F(BuildSettingsTest, PasswordNeverReachesTheLog) {
    // The file's password loses to the one from the environment but must stay out of the log as
    // well. The timeout that is not a number gives Load something to complain about while both
    // passwords are in play.
    bundletest::WriteAll(BuildSettings::DefaultFile(),
                         R"({"tokenPassword": "Zebra#981", "httpTimeout": "x"})");
    setenv("QUILLET_TOKEN_PASSWORD", "Okapi$372", 1);
    setenv("QUILLET_PINNED_KEY", "Okapi$372", 1);  // a mistyped variable must not leak it either
    // The capture starts before LoadAndApply so that it sees the lines written during loading.
    engine::Log::Capture log;
    auto loaded = BuildSettings::LoadAndApply();
    unsetenv("QUILLET_TOKEN_PASSWORD");
    unsetenv("QUILLET_PINNED_KEY");
    EXPECT_EQ(loaded.settings.tokenPassword, "Okapi$372");
    EXPECT_TRUE(log.Contains("Build settings: roots"));
    EXPECT_TRUE(log.Contains("password [redacted]"));
    // Code that logs a request body later is masked too.
    engine::Log::Info(Redaction::Apply("POST token grant_type=password&username=u&password=Okapi$372"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("Okapi$372"), std::string::npos) << line;
        EXPECT_EQ(line.find("Zebra#981"), std::string::npos) << line;
    }
}

TEST(RedactionTest, MasksSecretsInLogLines) {
    Redaction::ClearSecrets();
    // A registered secret is masked wherever it appears. Other values are recognised by what
    // stands before them, such as password=, bearer or a JSON token key.
    Redaction::AddSecret("TokenXYZ-123");
    Redaction::AddSecret("abc");  // too short to mask safely
    struct Case {
        std::string line, expected;
    };
    // The value after password= ends at the next &, and the word password as the value of
    // grant_type stays. In the JSON case the escaped quote does not end the token, so a\"b is
    // masked whole, while token_type and expires_in are kept. The last case shows that tokenizer=
    // is not taken for token= and that the short secret abc is left alone.
    const std::vector<Case> cases = {
        {"grant_type=password&username=ana&password=s3cret!&x=1",
         "grant_type=password&username=ana&password=[redacted]&x=1"},
        {"Authorization: Bearer eyJhbGciOi.x.y done", "Authorization: Bearer [redacted] done"},
        {"authHeader=bearer abc123", "authHeader=bearer [redacted]"},
        {R"({"access_token":"a\"b","token_type":"bearer","expires_in":"86399"})",
         R"({"access_token":"[redacted]","token_type":"bearer","expires_in":"86399"})"},
        {R"({"refresh_token" : "r1"})", R"({"refresh_token" : "[redacted]"})"},
        {"User/ValidateUsersToken?token=DEEP123", "User/ValidateUsersToken?token=[redacted]"},
        {"got TokenXYZ-123 twice: TokenXYZ-123", "got [redacted] twice: [redacted]"},
        {"abc is an ordinary word; so is tokenizer=1", "abc is an ordinary word; so is tokenizer=1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Redaction::Apply(c.line), c.expected) << c.line;
    Redaction::ClearSecrets();
}

TEST(RuntimePlatformTest, NamesRoundTrip) {
    for (auto p : {RuntimePlatform::Android, RuntimePlatform::WindowsPlayer, RuntimePlatform::OSXPlayer,
                   RuntimePlatform::LinuxPlayer, RuntimePlatform::WebGLPlayer, RuntimePlatform::WindowsEditor,
                   RuntimePlatform::OSXEditor})
        EXPECT_EQ(engine::ParseRuntimePlatform(engine::RuntimePlatformName(p)), p);
    // Parsing ignores case but does not trim, so the trailing space in the next check makes the
    // name unknown.
    EXPECT_EQ(engine::ParseRuntimePlatform("android"), RuntimePlatform::Android);
    EXPECT_FALSE(engine::ParseRuntimePlatform("Android "));
}

}  // namespace
