/*
 * Runs WebRequest against the development server and checks how requests end: as a success, a
 * protocol error (the server answered with an error status), a connection error (no whole reply
 * came) or a data processing error (the reply could not be kept or decoded). A test builds a
 * request, sets headers, a file or a certificate handler, sends it, and waits until it is done
 * before reading its result. The server, its fault plan, the slow transfer limit and the list of
 * requests in flight belong to the whole process, not to one test. Tests that change the plan or
 * the limit therefore set them back at their end.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Picture.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/BuildSettings.h"
#include "tests/engine/net/ServerFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Result = WebRequest::Result;

// Adds to the server fixture what these tests share: sending and waiting in one step, a temporary
// folder, and ways to make the server misbehave. The helpers that touch only the server are
// static; the folder belongs to one test, as gtest builds a new fixture object for each.
class WebRequestTest : public DevServerTest {
  protected:
    // True means only that the request ended within the limit, not that it went well: a refused
    // connection also gives true. Callers assert this first and then look at result().
    static bool Run(const std::shared_ptr<WebRequest>& request, double limitSeconds = 30) {
        request->SendWebRequest();
        return WebRequest::Wait(request, limitSeconds);
    }

    // Parses with exceptions off, so a reply that is no JSON gives a discarded value instead of a
    // throw. Check is_object() before indexing a const result, since a missing key there is
    // undefined behaviour in the library.
    static nlohmann::json Echo(const std::shared_ptr<WebRequest>& request) {
        return nlohmann::json::parse(request->text(), nullptr, false);
    }

    // A loopback port nobody listens on.
    static int ClosedPort() {
        // Binding with port 0 lets the system pick a free port, and getsockname tells which one it
        // was. As listen() is never called and the socket is closed again, a connection to that
        // port is refused.
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
        close(s);
        return ntohs(address.sin_port);
    }

    // Makes the folder on first use, so tests that write no files leave nothing in /tmp. Only the
    // folder itself is created: a name with a further folder in it points to a place that does not
    // exist.
    std::string TempPath(const std::string& name) {
        if (tempDir_.empty()) {
            // mkdtemp writes the final name over the X characters, so this has to be a writable
            // array and not a pointer to a literal.
            char pattern[] = "/tmp/quillet-net-test-XXXXXX";
            tempDir_ = mkdtemp(pattern);
        }
        return tempDir_ + "/" + name;
    }

    // gtest calls this after a failed ASSERT as well, so the folder goes away however the test
    // body ended.
    void TearDown() override {
        if (!tempDir_.empty()) fs::remove_all(tempDir_);
    }

    // Changes just the last digit, so the key keeps its length and form and differs in value
    // alone: one ending in 0 ends in 1 instead, any other ends in 0.
    static std::string WrongKey() {
        std::string key = Server().pinnedKey();
        key.back() = key.back() == '0' ? '1' : '0';
        return key;
    }

    // Puts the server's fault plan in place ("" clears it).
    static void SetFault(const std::string& spec) {
        httplib::Client client("127.0.0.1", Server().httpPort());
        auto res = client.Post("/_control/fault", spec, "text/plain");
        ASSERT_TRUE(res && res->status == 200) << "fault plan refused: " << spec;
    }

    // A file the server serves, of `bytes` bytes.
    static std::string Publish(const std::string& name, size_t bytes) {
        std::ofstream(FilesFolder() + "/" + name, std::ios::binary) << std::string(bytes, 'b');
        return Http("/files/" + name);
    }

  private:
    // Empty until TempPath is first called, which also tells TearDown that there is nothing to
    // remove.
    std::string tempDir_;
};

TEST_F(WebRequestTest, GetCarriesHeadersAndEncodedQueryValuesUnchanged) {
    // Holds the characters that would break a query if sent raw: a space, "&", "=" and "+", along
    // with a two-byte UTF-8 letter.
    const std::string user = "Ann Lee & Co=1+2 M\xC3\xBCller";
    auto request = WebRequest::Get(
        Http("/_test/echo?" +
             Url::BuildQuery({{"schoolName", "St Mary's"}, {"MACAddress", "0a:1b"}, {"userName", user}})));
    request->SetRequestHeader("Authorization", "Bearer abc.def");
    request->SetRequestHeader("X-Quillet-Test", "first");
    request->SetRequestHeader("x-quillet-test", "second");  // same name: replaces
    ASSERT_TRUE(Run(request));

    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_TRUE(request->error().empty());
    const auto echo = Echo(request);
    ASSERT_TRUE(echo.is_object()) << request->text();
    EXPECT_EQ(echo["method"], "GET");
    EXPECT_EQ(echo["path"], "/_test/echo");
    // The server echoes the values decoded, so this compares them after the full trip through
    // escaping and parsing.
    EXPECT_EQ(echo["query"],
              (nlohmann::json{{"schoolName", "St Mary's"}, {"MACAddress", "0a:1b"}, {"userName", user}}));
    EXPECT_EQ(echo["headers"]["authorization"], "Bearer abc.def");
    EXPECT_EQ(echo["headers"]["x-quillet-test"], "second");
    // Asked for in lower case on purpose: the lookup must not depend on how the server spells the
    // header's name.
    EXPECT_NE(request->GetResponseHeader("content-type").find("json"), std::string::npos);
}

TEST_F(WebRequestTest, PostSendsAnEncodedFormInOrder) {
    const NameValueList form = {
        {"grant_type", "password"}, {"username", "a b&c=d"}, {"password", "p@ss+w%rd"}};
    auto request = WebRequest::Post(Http("/_test/echo"), form);
    ASSERT_TRUE(Run(request));

    EXPECT_EQ(request->result(), Result::Success) << request->error();
    const auto echo = Echo(request);
    ASSERT_TRUE(echo.is_object()) << request->text();
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(
        echo["form"],
        (nlohmann::json{{"grant_type", "password"}, {"username", "a b&c=d"}, {"password", "p@ss+w%rd"}}));
    // The JSON comparison above ignores order, as its objects are sorted by key. Only the raw body
    // shows that the fields went out in the order of the list.
    EXPECT_EQ(echo["body"], Url::BuildQuery(form));
    EXPECT_EQ(echo["headers"]["content-type"], "application/x-www-form-urlencoded");
}

// The length header speaks of 1000 bytes that never come, so progress has to reach 1 because the
// request ended, not because bytes were counted.
TEST_F(WebRequestTest, HeadGivesStatusAndHeadersWithoutBody) {
    auto request = WebRequest::Head(Http("/_test/bytes/1000"));
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_TRUE(request->data().empty());
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), "1000");
    EXPECT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, ProgressClimbsToOneAndBodyArrivesWhole) {
    // 16 MiB, large enough that the body comes in many pieces and progress can be seen on its way.
    const size_t size = 16 * 1024 * 1024;
    auto request = WebRequest::Get(Http("/_test/bytes/" + std::to_string(size)));
    EXPECT_EQ(request->downloadProgress(), 0.0f);
    request->SendWebRequest();
    float last = 0.0f;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
        // Used as a short slice of polling: running out of its millisecond is normal here, so the
        // return value is ignored and the loop's own deadline ends a stuck transfer.
        WebRequest::Wait(request, 0.001);
        const float progress = request->downloadProgress();
        EXPECT_GE(progress, last);
        EXPECT_LE(progress, 1.0f);
        last = progress;
    }
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::Success) << request->error();
    // Compared exactly: a finished request reports 1 itself and not a rounded quotient.
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(request->data().size(), size);
    EXPECT_EQ(request->downloadedBytes(), size);
}

TEST_F(WebRequestTest, StatusRepliesAreSortedIntoSuccessAndProtocolError) {
    struct Case {
        int code;
        Result result;
        std::string error;
    };
    const Case cases[] = {
        {200, Result::Success, ""},
        {201, Result::Success, ""},
        {401, Result::ProtocolError, "HTTP/1.1 401 Unauthorized"},
        {404, Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {500, Result::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
    };
    // For an error status the error text is the status line, and the body is kept as well: a 404
    // gives "HTTP/1.1 404 Not Found" as error() and "status 404" as text().
    for (const auto& c : cases) {
        auto request = WebRequest::Get(Http("/_test/status/" + std::to_string(c.code)));
        ASSERT_TRUE(Run(request)) << c.code;
        EXPECT_EQ(request->result(), c.result) << c.code;
        EXPECT_EQ(request->responseCode(), c.code);
        EXPECT_EQ(request->error(), c.error);
        if (c.code >= 400) {
            EXPECT_EQ(request->text(), "status " + std::to_string(c.code));
        }
    }
}

// While a download runs, its bytes are in a file named with ".part" added. The tests look for both
// names, since neither a half-filled target nor a leftover partial file may stay behind after a
// failure.
TEST_F(WebRequestTest, DownloadFileHoldsTheWholeBodyOnSuccessOnly) {
    const std::string path = TempPath("body.bin");
    auto ok = WebRequest::Get(Http("/_test/bytes/300000"));
    ok->SetDownloadFile(path);
    ASSERT_TRUE(Run(ok));
    EXPECT_EQ(ok->result(), Result::Success) << ok->error();
    EXPECT_EQ(fs::file_size(path), 300000u);
    // The body went to the file, so none of it is held in memory.
    EXPECT_TRUE(ok->data().empty());
    EXPECT_FALSE(fs::exists(path + ".part"));

    // Same body as in memory.
    auto inMemory = WebRequest::Get(Http("/_test/bytes/300000"));
    ASSERT_TRUE(Run(inMemory));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(onDisk, inMemory->data());

    // An error reply is no download: nothing is written, the body stays readable.
    const std::string missing = TempPath("missing.bin");
    auto notFound = WebRequest::Get(Http("/_test/status/404"));
    notFound->SetDownloadFile(missing);
    ASSERT_TRUE(Run(notFound));
    EXPECT_EQ(notFound->result(), Result::ProtocolError);
    EXPECT_EQ(notFound->text(), "status 404");
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(fs::exists(missing + ".part"));

    // A reply cut short leaves no file either.
    const std::string cut = TempPath("cut.bin");
    auto truncated = WebRequest::Get(Http("/_test/truncate/200000"));
    truncated->SetDownloadFile(cut);
    ASSERT_TRUE(Run(truncated));
    EXPECT_EQ(truncated->result(), Result::ConnectionError);
    EXPECT_FALSE(fs::exists(cut));
    EXPECT_FALSE(fs::exists(cut + ".part"));
}

TEST_F(WebRequestTest, AbortEndsTheRequestAndRemovesThePartialFile) {
    const std::string path = TempPath("big.bin");
    // 256 MiB, so that the transfer is still running when the loop below sees its first bytes.
    auto request = WebRequest::Get(Http("/_test/bytes/268435456"));
    request->SetDownloadFile(path);
    request->SendWebRequest();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Waits for the first bytes, because an abort before them would not show that a partial file
    // with content is removed.
    while (request->downloadedBytes() == 0 && !request->isDone() &&
           std::chrono::steady_clock::now() < deadline)
        WebRequest::Wait(request, 0.01);
    ASSERT_FALSE(request->isDone()) << request->error();
    ASSERT_GT(request->downloadedBytes(), 0u);

    request->Abort();
    // Abort takes effect at once: the request is done, off the list and its file gone without
    // another poll.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".part"));

    WebRequest::PollAll();  // nothing left to advance
    request->Abort();       // a second abort changes nothing
    EXPECT_EQ(request->error(), "Request aborted");
}

// A reply that announces half a gigabyte and sends a few kilobytes takes a few megabytes of disk
// while it lasts, not what it announced.
TEST_F(WebRequestTest, ADownloadReservesDiskAsItArrivesNotAllAReplyAnnounces) {
    const std::string url = Publish("claimed.bin", 60000);
    ASSERT_NO_FATAL_FAILURE(SetFault("claimed.bin=claim:536870912"));
    const std::string path = TempPath("claimed.bin");
    auto request = WebRequest::Get(url);
    request->SetDownloadFile(path);
    request->SendWebRequest();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The 60000 real bytes arrive and then nothing more, while the request goes on waiting for the
    // rest that was announced. It must therefore still be in flight after the loop.
    while (request->downloadedBytes() < 60000 && !request->isDone() &&
           std::chrono::steady_clock::now() < deadline)
        WebRequest::Wait(request, 0.01);
    ASSERT_FALSE(request->isDone()) << request->error();
    EXPECT_NEAR(request->downloadProgress(), 60000.0 / 536870912.0, 1e-6);
    struct stat st {};
    ASSERT_EQ(::stat((path + ".part").c_str(), &st), 0);
    // st_blocks counts the space really taken, in units of 512 bytes, whereas st_size could be
    // large for a file with holes. The bound of 16 MiB is 32768 such blocks, far below the 512 MiB
    // announced.
    EXPECT_LE(static_cast<long long>(st.st_blocks) * 512, 16ll << 20) << "disk reserved for the partial file";
    // The request would not end by itself soon, so it is ended here and does not stay in flight
    // for the tests that follow.
    request->Abort();
    EXPECT_FALSE(fs::exists(path + ".part"));
    SetFault("");
}

// A body that crawls (here a byte a second against a limit of 1 KB/s over a second) ends as a
// failure, a download without a time-out too.
TEST_F(WebRequestTest, ATransferThatCrawlsEndsAsTooSlow) {
    const std::string url = Publish("trickled.bin", 58000);
    ASSERT_NO_FATAL_FAILURE(SetFault("trickled.bin=slow:1"));
    // This limit holds for all requests in the process, which is why the defaults are put back at
    // the end of the test.
    WebRequest::SetSlowTransferLimit(1024, 1);
    const std::string path = TempPath("trickled.bin");
    auto download = WebRequest::Get(url);
    download->SetDownloadFile(path);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Run(download, 10)) << "still going";
    // At a byte a second the 58000 bytes would take about 16 hours, so an end within 5 seconds can
    // only come from the limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(download->result(), Result::ConnectionError);
    EXPECT_EQ(download->error(), "Transfer too slow: less than 1024 bytes a second for 1 s");
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(path + ".part"));
    // A blocking call too, and a reply that is merely slow still arrives whole.
    EXPECT_FALSE(HttpClient::Get(url, {}, 0).transportOk);
    // At 100000 bytes a second the body takes a little over half a second, well above the limit of
    // 1024.
    ASSERT_NO_FATAL_FAILURE(SetFault("trickled.bin=slow:100000"));
    const HttpResponse slow = HttpClient::Get(url, {}, 10);
    EXPECT_TRUE(slow.IsSuccess()) << slow.error;
    EXPECT_EQ(slow.body.size(), 58000u);
    WebRequest::SetSlowTransferLimit(BuildSettings{}.slowTransferBytesPerSecond,
                                     BuildSettings{}.slowTransferSeconds);
    SetFault("");
}

TEST_F(WebRequestTest, TimeOutIsAConnectionError) {
    auto request = WebRequest::Get(Http("/_test/delay/5000"));
    // One second against a reply that is held back for longer. The check for less than 4 seconds
    // shows that the request's own time-out ended it and not the late reply.
    request->timeout = 1;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Run(request));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->responseCode(), 0);
    // The first letter is left out so that the check holds for "Timed out" and "timed out" alike.
    EXPECT_NE(request->error().find("imed out"), std::string::npos) << request->error();
    EXPECT_LT(seconds, 4.0);
}

TEST_F(WebRequestTest, NoReplyIsAConnectionError) {
    const std::string addresses[] = {
        "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/",  // refused
        Http("/_test/drop"),                                       // closed without a reply
        "ftp://127.0.0.1/file",                                    // not a protocol we speak
        "not an address",
    };
    // Even an address that cannot be parsed ends through the same path: sending does not throw,
    // the wait returns true, and the failure shows in result() and error() with a response code of
    // 0.
    for (const auto& address : addresses) {
        auto request = WebRequest::Get(address);
        ASSERT_TRUE(Run(request)) << address;
        EXPECT_EQ(request->result(), Result::ConnectionError) << address;
        EXPECT_FALSE(request->error().empty()) << address;
        EXPECT_EQ(request->responseCode(), 0) << address;
    }
}

TEST_F(WebRequestTest, PinnedKeyAcceptsOnlyTheServersKey) {
    std::vector<std::string> seenKeys;
    auto pinned = WebRequest::Post(Https("/_test/echo"), {{"grant_type", "password"}});
    const CertificateHandler pin = PinnedKeyCertificateHandler(Server().pinnedKey());
    // The lambda refers to seenKeys and pin by reference, so both must live until the request has
    // ended, as they do here.
    pinned->SetCertificateHandler([&](const std::vector<uint8_t>& der) {
        seenKeys.push_back(PublicKeyHex(der));
        return pin(der);
    });
    ASSERT_TRUE(Run(pinned));
    EXPECT_EQ(pinned->result(), Result::Success) << pinned->error();
    EXPECT_EQ(Echo(pinned)["form"]["grant_type"], "password");
    // One entry, not just the right key: the handler is asked exactly once for a connection.
    EXPECT_EQ(seenKeys, std::vector<std::string>{Server().pinnedKey()});

    // Case does not matter for the pin.
    std::string lower = Server().pinnedKey();
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto lowerCase = WebRequest::Get(Https("/_test/echo"));
    lowerCase->SetCertificateHandler(PinnedKeyCertificateHandler(lower));
    ASSERT_TRUE(Run(lowerCase));
    EXPECT_EQ(lowerCase->result(), Result::Success) << lowerCase->error();

    // Right after an accepted connection to the same server, another key is still refused: no connection
    // or session accepted under one pin serves another.
    auto wrong = WebRequest::Post(Https("/_test/echo"), {{"grant_type", "password"}});
    wrong->SetCertificateHandler(PinnedKeyCertificateHandler(WrongKey()));
    ASSERT_TRUE(Run(wrong));
    EXPECT_EQ(wrong->result(), Result::ConnectionError);
    EXPECT_EQ(wrong->responseCode(), 0);
    EXPECT_TRUE(wrong->data().empty());
    EXPECT_NE(wrong->error().find("ertificate"), std::string::npos) << wrong->error();
}

// The pinned request goes first to show that the server can be reached, and to leave an accepted
// connection behind. The request without a handler must not profit from it and has to fail on the
// self-signed certificate.
TEST_F(WebRequestTest, WithoutHandlerTheSelfSignedServerIsNotTrusted) {
    auto pinned = WebRequest::Get(Https("/_test/echo"));
    pinned->SetCertificateHandler(PinnedKeyCertificateHandler(Server().pinnedKey()));
    ASSERT_TRUE(Run(pinned));
    ASSERT_EQ(pinned->result(), Result::Success) << pinned->error();

    auto plain = WebRequest::Get(Https("/_test/echo"));
    ASSERT_TRUE(Run(plain));
    EXPECT_EQ(plain->result(), Result::ConnectionError);
    EXPECT_EQ(plain->responseCode(), 0);
}

// An exception in the handler counts as a no. It must not come out of the send or the wait, so Run
// still returns true.
TEST_F(WebRequestTest, ThrowingHandlerRefusesTheConnection) {
    auto request = WebRequest::Get(Https("/_test/echo"));
    request->SetCertificateHandler(
        [](const std::vector<uint8_t>&) -> bool { throw std::runtime_error("boom"); });
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request->result(), Result::ConnectionError);
}

TEST_F(WebRequestTest, TextureRequestDecodesPicturesAndRefusesGarbage) {
    // Unequal sides and marks in opposite corners make a flipped picture or swapped axes show up,
    // and the alpha of 128 shows that transparency survives.
    Texture2D picture(3, 2);
    picture.SetPixel(0, 0, {255, 0, 0, 255});
    picture.SetPixel(2, 1, {0, 0, 255, 128});
    const std::vector<uint8_t> png = Picture::EncodePng(picture);
    std::ofstream(FilesFolder() + "/tile.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(FilesFolder() + "/garbage.png", std::ios::binary) << "this is not a picture";

    auto good = WebRequest::GetTexture(Http("/files/tile.png"));
    ASSERT_TRUE(Run(good));
    ASSERT_EQ(good->result(), Result::Success) << good->error();
    ASSERT_NE(good->texture(), nullptr);
    EXPECT_EQ(good->texture()->width, 3);
    EXPECT_EQ(good->texture()->height, 2);
    EXPECT_EQ(good->texture()->GetPixel(0, 0), (Texture2D::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(good->texture()->GetPixel(2, 1), (Texture2D::Pixel{0, 0, 255, 128}));

    auto bad = WebRequest::GetTexture(Http("/files/garbage.png"));
    ASSERT_TRUE(Run(bad));
    EXPECT_EQ(bad->result(), Result::DataProcessingError);
    EXPECT_EQ(bad->texture(), nullptr);
    EXPECT_FALSE(bad->error().empty());
    // The server did answer, so the code stays 200 and only the decoding is reported as failed.
    EXPECT_EQ(bad->responseCode(), 200);

    auto missing = WebRequest::GetTexture(Http("/files/none.png"));
    ASSERT_TRUE(Run(missing));
    // An error status wins over decoding: the reply's body is not taken for a broken picture.
    EXPECT_EQ(missing->result(), Result::ProtocolError);
    EXPECT_EQ(missing->texture(), nullptr);
}

TEST_F(WebRequestTest, RequestLetGoInFlightStillFinishes) {
    const std::string path = TempPath("let-go.bin");
    {
        auto request = WebRequest::Get(Http("/_test/bytes/5000"));
        request->SetDownloadFile(path);
        request->SendWebRequest();
    }
    // The test's own pointer is gone by now, so the request must be kept alive elsewhere until it
    // ends. The count covers the whole process, so exactly 1 also relies on earlier tests leaving
    // nothing in flight.
    EXPECT_EQ(WebRequest::InFlightCount(), 1u);
    EXPECT_TRUE(WebRequest::WaitAll(30));
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
    EXPECT_EQ(fs::file_size(path), 5000u);
}

TEST_F(WebRequestTest, HeaderThatCouldSplitTheRequestIsRefused) {
    // Set up before the headers are given, so the message is caught whenever the refusal is
    // logged.
    Log::Capture log;
    auto request = WebRequest::Get(Http("/_test/echo"));
    // The line break would end this header and turn the rest into one of its own. The second name
    // is invalid because of its space.
    request->SetRequestHeader("X-Name", "value\r\nX-Injected: yes");
    request->SetRequestHeader("Bad Name", "v");
    ASSERT_TRUE(Run(request));
    EXPECT_EQ(request->result(), Result::Success);
    const auto headers = Echo(request)["headers"];
    EXPECT_FALSE(headers.contains("x-injected"));
    // The header is dropped as a whole, not cut at the line break, and the request goes out
    // without it.
    EXPECT_FALSE(headers.contains("x-name"));
    EXPECT_TRUE(log.Contains("invalid request header"));
}

TEST_F(WebRequestTest, DownloadFileThatCannotBeWrittenIsADataProcessingError) {
    auto request = WebRequest::Get(Http("/_test/bytes/10"));
    request->SetDownloadFile(TempPath("no-such-folder/file.bin"));
    request->SendWebRequest();
    // No wait in between: a target that cannot be opened ends the request inside SendWebRequest.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::DataProcessingError);
    EXPECT_NE(request->error().find("no-such-folder"), std::string::npos);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The limit is the largest size still allowed: with 100000 set, a body of 100000 bytes succeeds
// and one of 300000 fails and leaves no data. It guards memory only, so the same 300000 bytes may
// go to a file.
TEST_F(WebRequestTest, AReplyPastTheMemoryLimitEndsAsADataErrorAndAFileDownloadIsNotLimited) {
    auto request = WebRequest::Get(Http("/_test/bytes/300000"));
    request->maxReplyBytes = 100000;
    request->SendWebRequest();
    ASSERT_TRUE(WebRequest::Wait(request, 30));
    EXPECT_EQ(request->result(), Result::DataProcessingError);
    EXPECT_EQ(request->error(), "Reply too large: more than 100000 bytes");
    EXPECT_TRUE(request->data().empty());

    auto exact = WebRequest::Get(Http("/_test/bytes/100000"));
    exact->maxReplyBytes = 100000;
    exact->SendWebRequest();
    ASSERT_TRUE(WebRequest::Wait(exact, 30));
    EXPECT_EQ(exact->result(), Result::Success) << exact->error();
    EXPECT_EQ(exact->data().size(), 100000u);

    auto file = WebRequest::Get(Http("/_test/bytes/300000"));
    file->maxReplyBytes = 100000;
    file->SetDownloadFile(TempPath("big.bin"));
    file->SendWebRequest();
    ASSERT_TRUE(WebRequest::Wait(file, 30));
    EXPECT_EQ(file->result(), Result::Success) << file->error();
    EXPECT_EQ(std::filesystem::file_size(TempPath("big.bin")), 300000u);
}

}  // namespace
}  // namespace engine
