#pragma once
// Test base for the shell against the development school server: one server per test suite (the demo
// fixtures unless the suite builds its own root), the build settings pointed at it, and run-time faults.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/platform/BuildSettings.h"
#include "engine/testing/DevServer.h"

namespace shelltest {

inline const char* kTokenUser = "shell-tests";
inline const char* kTokenPassword = "shell-tests-pw";

inline std::string DemoRoot() { return std::string(QUILLET_CONTENT_DIR) + "/server"; }

class ShellServerTest : public ::testing::Test {
  protected:
    // Starts the server on `root` (the demo fixtures when empty) for the whole suite.
    static void StartServer(const std::string& root = DemoRoot()) {
        server_ = std::make_unique<engine::DevServer>();
        server_->Start(engine::DevServer::DefaultBinary(QUILLET_BIN_DIR), root, "",
                       {"--token-user", kTokenUser, "--token-password", kTokenPassword});
    }
    static void StopServer() { server_.reset(); }

    static void SetUpTestSuite() { StartServer(); }
    static void TearDownTestSuite() { StopServer(); }

    void SetUp() override {
        ASSERT_TRUE(server_ && server_->running()) << (server_ ? server_->error() : "no server");
        SetFault("");
        engine::BuildSettings::Apply(Settings());
    }
    void TearDown() override {
        if (server_ && server_->running()) SetFault("");
        engine::BuildSettings::Apply(engine::BuildSettings{});
    }

    // Settings of a build that talks to the test server: staging and insecure roots on its plain
    // listener, the secure root on its TLS listener with its key pinned, the web site a 200 reply.
    static engine::BuildSettings Settings() {
        engine::BuildSettings s;
        s.serverRoots = {server_->HttpUrl("/api/"), server_->HttpUrl("/api/"), server_->HttpsUrl("/api/")};
        s.tokenUser = kTokenUser;
        s.tokenPassword = kTokenPassword;
        s.pinnedKey = server_->pinnedKey();
        s.website = server_->HttpUrl("/_test/status/200");
        s.appVersion = "1.0.0";
        s.platform = engine::RuntimePlatform::Android;
        s.httpTimeoutSeconds = 3;
        return s;
    }

    // Replaces the server's fault plan ("" clears it).
    static void SetFault(const std::string& spec) {
        httplib::Client client("127.0.0.1", server_->httpPort());
        auto res = client.Post("/_control/fault", spec, "text/plain");
        ASSERT_TRUE(res && res->status == 200) << "fault plan refused: " << spec;
    }

    static engine::DevServer& Server() { return *server_; }
    // How many lines of the server's request log hold `what`. The server logs a request once its
    // reply has gone out, which can be a moment after the app has read it, and under load its log
    // reaches us later still: a count taken as a "before" could miss the app's last requests and
    // make a later count look like new traffic. So every count first sends a marker request of its
    // own and waits for its line, by which time the lines of replies the app already read are in;
    // a caller that expects at least `atLeast` lines then waits up to 5 s for them.
    static int Requests(const std::string& what, int atLeast = 0) {
        const std::string marker = "GET /_test/status/201";
        const int markers = Count(marker);
        httplib::Client client("127.0.0.1", server_->httpPort());
        EXPECT_TRUE(client.Get("/_test/status/201")) << "the server did not answer the log marker";
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        for (;;) {
            const bool caughtUp = Count(marker) > markers;
            const int n = Count(what);
            if ((caughtUp && n >= atLeast) || std::chrono::steady_clock::now() >= until) return n;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    static int Count(const std::string& what) {
        const std::string out = server_->Output();
        int n = 0;
        for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
        return n;
    }
    static std::string Http(const std::string& path) { return server_->HttpUrl(path); }

    static inline std::unique_ptr<engine::DevServer> server_;
};

// A fixture folder built by a test: the files are written as given.
class FixtureRoot {
  public:
    FixtureRoot() {
        path_ = std::filesystem::temp_directory_path() /
                ("quillet-shell-root-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(path_ / "files" / "icons");
    }
    ~FixtureRoot() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << text;
    }
    void CopyFile(const std::string& from, const std::string& name) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::filesystem::copy_file(from, path_ / name, std::filesystem::copy_options::overwrite_existing);
    }
    std::string path() const { return path_.string(); }

  private:
    std::filesystem::path path_;
    static inline int counter_ = 0;
};

}  // namespace shelltest
