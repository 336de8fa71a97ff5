// The files tree and the command line: bundles by version, safe paths, fixture errors,
// token account flags, the API prefix and a clean stop.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "ServerProcess.h"

namespace servertest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Creates missing parent folders and replaces an existing file. The stream is a temporary that
// closes with the statement, so a server started next reads the full text; binary mode keeps the
// byte counts exact.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A copy of the demo fixtures with a files tree of its own.
class FixtureCopy {
  public:
    // The served root is a subfolder of the temporary folder, and secret.txt lies beside it. One
    // step up from the root therefore reaches a real file, which the path tests must not be able
    // to fetch.
    FixtureCopy() {
        fs::create_directories(Root());
        for (auto name : {"schools.json", "users.json", "subjects.json", "config.json", "account.json"}) {
            fs::copy_file(fs::path(DemoRoot()) / name, Root() / name);
        }
        Write(Root() / "files/bundles/lab.bundle", "bundle for any version");
        Write(Root() / "files/bundles/2.0.0/lab.bundle", "bundle for 2.0.0");
        Write(Root() / "files/videos/empty.mp4", "");
        Write(dir_.Path() / "secret.txt", "outside the tree");
    }
    fs::path Root() const { return dir_.Path() / "root"; }
    fs::path Base() const { return dir_.Path(); }

  private:
    // Declare a FixtureCopy before the ServerProcess that uses it: locals are destroyed in reverse
    // order, so the process object goes before the folder it serves.
    TempDir dir_;
};

TEST(FilesTest, BundlesAreFoundWithOrWithoutTheAppVersionSegment) {
    FixtureCopy fixture;
    ServerProcess server({"--root", fixture.Root().string()});
    ASSERT_TRUE(server.Started()) << server.Stderr();
    struct Case {
        const char* path;
        int status;
        const char* body;
    };
    // Version 1.4.0 has no folder, so the lookup falls back to the bundle without a version, while
    // 2.0.0 finds its own file. A null body means that only the status and the leak check apply.
    const Case cases[] = {
        {"/files/bundles/lab.bundle", 200, "bundle for any version"},
        {"/files/bundles/1.4.0/lab.bundle", 200, "bundle for any version"},
        {"/files/bundles/2.0.0/lab.bundle", 200, "bundle for 2.0.0"},
        {"/files/bundles/1.4.0/other.bundle", 404, "Not found"},
        {"/files/videos/empty.mp4", 200, ""},
        {"/files/bundles", 404, "Not found"},
        {"/files/../secret.txt", 404, nullptr},
        {"/files/%2e%2e/secret.txt", 404, nullptr},
        {"/files/bundles/..%2f..%2fsecret.txt", 404, nullptr},
        {"/files/bundles/x/..%2f..%2f..%2fsecret.txt", 404, nullptr},
    };
    auto client = server.Http();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto res = client->Get(c.path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.body != nullptr) {
            EXPECT_EQ(res->body, c.body);
        }
        // The secret's text begins with this word, so the check catches a leak whatever the status
        // says.
        EXPECT_EQ(res->body.find("outside"), std::string::npos);
    }
    auto head = client->Head("/files/bundles/3.0/lab.bundle");
    ASSERT_TRUE(head);
    // "bundle for any version" is 22 bytes long, so HEAD must report the length of the fallback
    // file although it sends no body.
    EXPECT_EQ(head->get_header_value("Content-Length"), "22");
    auto range = client->Get("/files/bundles/lab.bundle", {{"Range", "bytes=7-9"}});
    ASSERT_TRUE(range);
    EXPECT_EQ(range->status, 206);
    // Range ends are inclusive: bytes 7, 8 and 9 of the text are "for".
    EXPECT_EQ(range->body, "for");
}

TEST(FilesTest, LinkLeadingOutOfTheTreeIsNotFollowed) {
    FixtureCopy fixture;
    // The link points at a file that exists, so a 404 cannot be put down to a missing target.
    fs::create_symlink(fixture.Base() / "secret.txt", fixture.Root() / "files/bundles/escape.bundle");
    ServerProcess server({"--root", fixture.Root().string()});
    ASSERT_TRUE(server.Started()) << server.Stderr();
    auto res = server.Http()->Get("/files/bundles/escape.bundle");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

TEST(StartTest, BrokenFixtureStopsTheStartNamingTheFile) {
    struct Case {
        const char* file;
        const char* text;
        const char* diagnostic;
    };
    // Each case breaks one file and leaves the others as in the demo set, so the expected message
    // can only come from that file or from a reference it makes.
    const Case cases[] = {
        {"users.json", "[{\"schoolName\": \"Demo School\"", "users.json: not JSON"},
        {"users.json", "[{\"schoolName\": \"Nowhere\", \"userName\": \"x\"}]",
         "school \"Nowhere\" is not in schools.json"},
        {"users.json", "[{\"schoolName\": \"Demo School\", \"userName\": 3}]", "\"userName\" must be a text"},
        {"users.json", "[{\"schoolName\": \"Demo School\", \"userName\": \"x\", \"catalogue\": \"none\"}]",
         "catalogue \"none\" is not in subjects.json"},
        {"schools.json", "{}", "schools.json: must be a list"},
        {"subjects.json", "{\"demo\": {}}", "catalogue \"demo\" must be a list"},
        {"config.json", "[]", "config.json: must be a JSON object"},
        {"account.json", "{\"username\": \"a\"}", "lacks the text \"passwordSalt\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        // A new copy for each case keeps one broken file from causing the next case's failure.
        FixtureCopy fixture;
        Write(fixture.Root() / c.file, c.text);
        ServerProcess server({"--root", fixture.Root().string()});
        EXPECT_FALSE(server.Started());
        EXPECT_EQ(server.Stop(), 1);
        EXPECT_NE(server.Stderr().find(c.diagnostic), std::string::npos) << server.Stderr();
    }
}

TEST(StartTest, TokenAccountFlagsReplaceTheFixtureAccount) {
    ServerProcess server({"--token-user", "ci-app", "--token-password", "s3cret&pw"});
    ASSERT_TRUE(server.Started()) << server.Stderr();
    auto client = server.Http();
    // The password contains "&", which separates form fields, so it is sent as %26 and the server
    // must decode it before comparing.
    auto fixed = client->Post(Api("token"), "grant_type=password&username=ci-app&password=s3cret%26pw",
                              "application/x-www-form-urlencoded");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->status, 200);
    EXPECT_TRUE(server.Token().empty()) << "the fixture's password no longer works";
    // Searching for the part before the "&" finds the password in raw and in encoded form.
    EXPECT_EQ(server.Stderr().find("s3cret"), std::string::npos) << "the password is never logged";

    FixtureCopy noAccount;
    // With neither the fixture file nor the flags there is no account to check against, and the
    // server must refuse to start.
    fs::remove(noAccount.Root() / "account.json");
    ServerProcess refused({"--root", noAccount.Root().string()});
    EXPECT_FALSE(refused.Started());
    EXPECT_NE(refused.Stderr().find("no token account"), std::string::npos) << refused.Stderr();
}

TEST(StartTest, ApiPrefixIsConfigurable) {
    ServerProcess server({"--api-prefix", "/dev/v1"});
    ASSERT_TRUE(server.Started()) << server.Stderr();
    auto client = server.Http();
    auto moved = client->Get("/dev/v1/School/IsSchoolExists?schoolName=Demo%20School");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->status, 200);
    // The flag replaces the default prefix and does not add a second one, so the old path must be
    // gone.
    auto old = client->Get(Api("School/IsSchoolExists?schoolName=Demo%20School"));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->status, 404);
}

TEST(StartTest, SigtermStopsCleanlyEvenWithARequestWaiting) {
    ServerProcess server;
    ASSERT_TRUE(server.Started()) << server.Stderr();
    // Position 0 means that this line comes first on standard output.
    EXPECT_EQ(server.Stdout().find("http listening on 127.0.0.1:"), 0u);
    // The request asks for a 60-second delay, so it is still open when the stop comes. The short
    // sleep gives it time to reach the server.
    std::thread waiting([&] { server.Http()->Get("/_test/delay/60000"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(server.Stop(), 0);
    // Join before the locals go away: the thread uses the server by reference, and destroying a
    // thread that is still joinable ends the whole program.
    waiting.join();
}

}  // namespace
}  // namespace servertest
