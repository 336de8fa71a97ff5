/*
 * Exercises the two-way path between the app and its host, first with the in-memory FakeHost and
 * then with HostPipe over real pipes. Calls to the host go out at once, while messages from it
 * wait until HostBridge::Update, which passes object messages to the sink and links to
 * Application. The bridge and Application keep static state, so both are reset around each test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostPipe.h"

namespace {
using engine::Application;
using engine::HostBridge;
using engine::HostMessage;

// Keeps each delivery as one "object.method(argument)" string, so order and content can be
// compared in a single check; an empty argument shows as "()".
struct Delivered {
    std::vector<std::string> lines;
    void Sink(const std::string& o, const std::string& m, const std::string& a) {
        lines.push_back(o + "." + m + "(" + a + ")");
    }
};

class HostBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HostBridge::Reset();
        Application::ResetForTests();
    }
    void TearDown() override {
        HostBridge::Reset();
        Application::ResetForTests();
    }
    void WireSink() {
        // The sink captures the fixture by pointer, so the Reset in TearDown must come before the
        // fixture is destroyed.
        HostBridge::SetMessageSink([this](const std::string& o, const std::string& m, const std::string& a) {
            delivered.Sink(o, m, a);
        });
    }
    Delivered delivered;
};

TEST_F(HostBridgeTest, FakeHostRoundTrip) {
    auto host = std::make_shared<engine::FakeHost>();
    HostBridge::SetTransport(host);
    WireSink();

    HostBridge::CallHost("onBackPressed");
    // Arguments of different types reach the host as text: 7, true and 0.5 become "7", "true" and
    // "0.5".
    HostBridge::CallHost("reportScore", 7, "lens bench", true, 0.5);
    ASSERT_EQ(host->calls().size(), 2u);
    EXPECT_EQ(host->CallCount("onBackPressed"), 1);
    EXPECT_TRUE(host->calls()[0].args.empty());
    EXPECT_EQ(host->calls()[1].args, (std::vector<std::string>{"7", "lens bench", "true", "0.5"}));

    std::vector<std::string> links;
    Application::deepLinkActivated.AddListener([&](const std::string& url) { links.push_back(url); });
    host->Send("LoadAssetBundle", "DeserializeAuth", "http://127.0.0.1/files/lab.zip,u1,ana@school.example");
    host->SendLink("quillet://open/s/l/T0K");
    host->Send("SSOAuth", "RetryAuth");
    EXPECT_TRUE(delivered.lines.empty());  // nothing arrives between frames

    HostBridge::Update();
    // Three messages were sent but two lines appear, because the link goes to the
    // deepLinkActivated listeners and not to the sink. Commas do not split the argument.
    EXPECT_EQ(delivered.lines,
              (std::vector<std::string>{
                  "LoadAssetBundle.DeserializeAuth(http://127.0.0.1/files/lab.zip,u1,ana@school.example)",
                  "SSOAuth.RetryAuth()"}));
    EXPECT_EQ(links, (std::vector<std::string>{"quillet://open/s/l/T0K"}));
    EXPECT_EQ(Application::absoluteURL(), "quillet://open/s/l/T0K");
}

TEST_F(HostBridgeTest, MessagesWaitForTheSinkAndAFailingMethodDoesNotStopTheRest) {
    auto host = std::make_shared<engine::FakeHost>();
    HostBridge::SetTransport(host);
    host->Send("A", "First", "1");
    host->Send("B", "Second", "2");
    HostBridge::Update();
    // Update without a sink keeps both messages queued, so messages that come early are not lost.
    EXPECT_EQ(HostBridge::pendingCount(), 2u);

    engine::Log::Capture log;
    HostBridge::SetMessageSink([&](const std::string& o, const std::string& m, const std::string& a) {
        if (o == "A") throw std::runtime_error("no such object");
        delivered.Sink(o, m, a);
    });
    HostBridge::Update();
    EXPECT_EQ(delivered.lines, (std::vector<std::string>{"B.Second(2)"}));
    EXPECT_TRUE(log.Contains("A.First failed: no such object"));
    // The message whose handler threw is gone too; it is logged and not tried again.
    EXPECT_EQ(HostBridge::pendingCount(), 0u);
}

TEST_F(HostBridgeTest, CallWithoutHostIsLoggedAndDropped) {
    engine::Log::Capture log;
    HostBridge::CallHost("onBackPressed");
    EXPECT_TRUE(log.Contains("no host app; call \"onBackPressed\" dropped"));
}

// The --host-pipe protocol through two real pipes, the test playing the host.
class HostPipeTest : public HostBridgeTest {
  protected:
    void SetUp() override {
        // The base set-up comes first because it resets the bridge, which has to happen before the
        // transport and sink are installed.
        HostBridgeTest::SetUp();
        ASSERT_EQ(pipe(toApp), 0);
        ASSERT_EQ(pipe(toHost), 0);
        // In each pair, index 0 is the read end and index 1 the write end. The app reads toApp[0]
        // and writes toHost[1], and the test holds the other two as the host.
        pipeTransport = std::make_shared<engine::HostPipe>(toApp[0], toHost[1]);
        HostBridge::SetTransport(pipeTransport);
        WireSink();
    }
    void TearDown() override {
        HostBridge::Reset();
        // An entry of -1 was never opened or has already been closed by CloseHostEnd. Closing it
        // twice could hit a descriptor number that has since been reused.
        for (int* fds : {toApp, toHost})
            for (int i = 0; i < 2; ++i)
                if (fds[i] >= 0) close(fds[i]);
        HostBridgeTest::TearDown();
    }
    void HostWrites(const std::string& text) {
        // The same thread writes here and later reads through Update, so a text larger than the
        // pipe can hold would block for good.
        ASSERT_EQ(write(toApp[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    std::string HostReads() {
        std::string out;
        char buf[4096];
        pollfd p{toHost[0], POLLIN, 0};
        // The zero timeout makes poll report what is already there, so the loop stops when the
        // pipe is empty instead of blocking in read.
        while (poll(&p, 1, 0) > 0) {
            const ssize_t n = read(toHost[0], buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        return out;
    }
    // The descriptor is taken by reference so that the -1 lands in the array, where TearDown
    // looks.
    void CloseHostEnd(int& fd) {
        close(fd);
        fd = -1;
    }

    int toApp[2] = {-1, -1};
    int toHost[2] = {-1, -1};
    std::shared_ptr<engine::HostPipe> pipeTransport;
};

TEST_F(HostPipeTest, HostLinesBecomeMessagesOncePerFrame) {
    std::vector<std::string> links;
    Application::deepLinkActivated.AddListener([&](const std::string& url) { links.push_back(url); });

    HostWrites("send LoadAssetBundle DeserializeAuth http://h/files/a b.zip,u1,");  // half a line
    HostBridge::Update();
    EXPECT_TRUE(delivered.lines.empty());

    // This completes the half line and adds the edge cases: a carriage return is dropped, %20 in
    // an object name becomes a space, and an empty line is skipped. The two spaces after SSOAuth
    // leave its method empty, so that message is not delivered.
    HostWrites(
        "ana@school.example\r\nsend Main%20Camera Focus\nlink quillet://open/s/l/TOK\n\nsend SSOAuth  x\n");
    HostBridge::Update();
    EXPECT_EQ(delivered.lines,
              (std::vector<std::string>{
                  "LoadAssetBundle.DeserializeAuth(http://h/files/a b.zip,u1,ana@school.example)",
                  "Main Camera.Focus()"}));
    EXPECT_EQ(links, (std::vector<std::string>{"quillet://open/s/l/TOK"}));
}

TEST_F(HostPipeTest, BadHostLinesAreIgnoredWithADiagnostic) {
    engine::Log::Capture log;
    // The three lines fail differently: an unknown first word, no method at all, and an empty
    // method between two spaces.
    HostWrites("launch rockets\nsend OnlyObject\nsend Obj  arg\n");
    // A line longer than the limit, fed in pieces a pipe can hold, frame by frame.
    for (std::size_t sent = 0; sent < engine::HostPipe::kMaxLine + 10; sent += 16 * 1024) {
        HostWrites(std::string(16 * 1024, 'x'));
        HostBridge::Update();
    }
    // The newline ends the overlong line, and the line after it is handled normally.
    HostWrites("\nsend Obj Ok fine\n");
    HostBridge::Update();
    EXPECT_EQ(delivered.lines, (std::vector<std::string>{"Obj.Ok(fine)"}));
    EXPECT_TRUE(log.Contains("unknown host line \"launch\""));
    EXPECT_TRUE(log.Contains("without object and method"));
    EXPECT_TRUE(log.Contains("without a method"));
    EXPECT_TRUE(log.Contains("longer than"));
}

TEST_F(HostPipeTest, AppCallsAreOneLineEach) {
    HostBridge::CallHost("onBackPressed");
    HostBridge::CallHost("log", "two words", "line\nbreak", "50%");
    // Spaces separate arguments and a newline ends the call, so both are escaped inside an
    // argument, as is the percent sign itself: "50%" is sent as 50%25.
    EXPECT_EQ(HostReads(), "call onBackPressed\ncall log two%20words line%0Abreak 50%25\n");

    engine::Log::Capture log;
    // Written as it is, this name would become two lines, so the call is refused and nothing goes
    // into the pipe.
    HostBridge::CallHost("evil\ncall rm");
    EXPECT_EQ(HostReads(), "");
    EXPECT_TRUE(log.Contains("unusable method name"));
}

TEST_F(HostPipeTest, HostGoingAwayEndsTheLinkQuietly) {
    HostWrites("send Obj Last words");  // no newline: still delivered once the pipe closes
    // This closes the one write end, so the app's next read meets the end of the stream and the
    // unfinished text is taken as a last line.
    CloseHostEnd(toApp[1]);
    HostBridge::Update();
    EXPECT_TRUE(pipeTransport->inputClosed());
    EXPECT_EQ(delivered.lines, (std::vector<std::string>{"Obj.Last(words)"}));

    CloseHostEnd(toHost[0]);
    HostBridge::CallHost("onBackPressed");  // EPIPE, not SIGPIPE
    EXPECT_TRUE(pipeTransport->outputClosed());
    // With both directions closed, a further frame must still return normally.
    HostBridge::Update();
}

}  // namespace
