/*
 * Runs the HTTP client against a development server on this machine whose /_test addresses echo a
 * request, delay, drop the connection, redirect or answer with a chosen status. Http and Https
 * from the fixture turn a path into an address on its plain or TLS port. The checks keep two
 * outcomes apart: transportOk says whether a reply was accepted at all, and the status what that
 * reply said. The pinning tests replace the host pin policy and the trusted roots, which hold for
 * all requests, and must put them back before they end.
 */
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "tests/engine/net/ServerFixture.h"

namespace engine {
namespace {

using HttpClientTest = DevServerTest;

TEST_F(HttpClientTest, GetCarriesHeadersAndQueryValues) {
    // The space, & and = would split or alter the query if they were sent unescaped.
    const std::string user = "Ann Lee & Co=1";
    const HttpResponse response = HttpClient::Get(
        Http("/_test/echo?" + Url::BuildQuery({{"userName", user}})), {{"Authorization", "Bearer t0ken"}});
    ASSERT_TRUE(response.transportOk) << response.error;
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.status, 200);
    // The false turns exceptions off: a body that is no JSON gives a discarded value, and the next
    // line fails with the body printed instead of the test throwing.
    const auto echo = nlohmann::json::parse(response.body, nullptr, false);
    ASSERT_TRUE(echo.is_object()) << response.body;
    EXPECT_EQ(echo["query"], (nlohmann::json{{"userName", user}}));
    EXPECT_EQ(echo["headers"]["authorization"], "Bearer t0ken");
    // Asked for in capitals to show that header names are matched without regard to case.
    EXPECT_FALSE(response.GetHeader("CONTENT-TYPE").empty());
}

TEST_F(HttpClientTest, PostSendsTheForm) {
    const HttpResponse response = HttpClient::Post(
        Http("/_test/echo"), {{"grant_type", "password"}, {"username", "x y"}, {"password", "a&b"}});
    ASSERT_TRUE(response.IsSuccess()) << response.error;
    const auto echo = nlohmann::json::parse(response.body, nullptr, false);
    EXPECT_EQ(echo["method"], "POST");
    EXPECT_EQ(echo["form"],
              (nlohmann::json{{"grant_type", "password"}, {"username", "x y"}, {"password", "a&b"}}));
}

TEST_F(HttpClientTest, HeadAndErrorStatusesComeBackWithTheirStatus) {
    const HttpResponse head = HttpClient::Head(Http("/_test/bytes/64"));
    EXPECT_TRUE(head.IsSuccess()) << head.error;
    EXPECT_TRUE(head.body.empty());
    // A HEAD reply states the length a GET would bring, so the header says 64 while the body stays
    // empty.
    EXPECT_EQ(head.GetHeader("content-length"), "64");

    struct Case {
        int code;
        bool success;
    };
    for (const Case c : {Case{204, true}, Case{401, false}, Case{404, false}, Case{500, false}}) {
        const HttpResponse response = HttpClient::Get(Http("/_test/status/" + std::to_string(c.code)));
        // An error status is still a reply: transportOk holds for 404 and 500 too, and only
        // IsSuccess tells them from 204.
        EXPECT_TRUE(response.transportOk) << c.code << ": " << response.error;
        EXPECT_EQ(response.status, c.code);
        EXPECT_EQ(response.IsSuccess(), c.success) << c.code;
        if (c.code >= 400) {
            EXPECT_EQ(response.body, "status " + std::to_string(c.code));
            // rfind with position 0 matches only at the start, so the error must begin with the
            // status line, such as HTTP/1.1 404.
            EXPECT_EQ(response.error.rfind("HTTP/1.1 " + std::to_string(c.code), 0), 0u) << response.error;
        }
    }
}

TEST_F(HttpClientTest, TransportFailuresAreNotReplies) {
    const auto start = std::chrono::steady_clock::now();
    // The server waits 5 s and the client at most 1 s. The bound of 4 s leaves a slow machine some
    // room and still shows that the call didn't wait for the reply.
    const HttpResponse late = HttpClient::Get(Http("/_test/delay/5000"), {}, 1);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 4.0);
    EXPECT_FALSE(late.transportOk);
    // With no reply there is no status, so it is 0 and the reason is in the error.
    EXPECT_EQ(late.status, 0);
    EXPECT_FALSE(late.error.empty());

    const HttpResponse dropped = HttpClient::Get(Http("/_test/drop"));
    EXPECT_FALSE(dropped.transportOk);
    EXPECT_FALSE(dropped.IsSuccess());

    // The line break would turn one header into two, X-A and X-C. The request must fail with an
    // error that speaks of the header.
    const HttpResponse badHeader = HttpClient::Get(Http("/_test/echo"), {{"X-A", "b\nX-C: d"}});
    EXPECT_FALSE(badHeader.transportOk);
    EXPECT_NE(badHeader.error.find("header"), std::string::npos);
}

TEST_F(HttpClientTest, PinnedCallsTrustOnlyTheServersKey) {
    const HttpResponse pinned =
        HttpClient::Get(Https("/_test/echo"), {}, 0, PinnedKeyCertificateHandler(Server().pinnedKey()));
    EXPECT_TRUE(pinned.IsSuccess()) << pinned.error;

    std::string other = Server().pinnedKey();
    // Changes one character in the middle, to B if it was A and to A otherwise, so the pin always
    // differs from the real one but keeps its length.
    other[other.size() / 2] = other[other.size() / 2] == 'A' ? 'B' : 'A';
    const HttpResponse refused =
        HttpClient::Get(Https("/_test/echo"), {}, 0, PinnedKeyCertificateHandler(other));
    EXPECT_FALSE(refused.transportOk);
    EXPECT_TRUE(refused.body.empty());

    // With neither a handler nor a host policy the usual certificate checks apply, and the
    // server's self-signed certificate fails them.
    const HttpResponse unpinned = HttpClient::Get(Https("/_test/echo"));
    EXPECT_FALSE(unpinned.transportOk);
}

// A pin by host holds for requests that attach no handler of their own, and stands in for the usual
// checks there: the server's own self-signed certificate passes it, a certificate the client trusts
// but with another key does not.
TEST_F(HttpClientTest, AHostPinHoldsForEveryRequestToTheHost) {
    const std::string host = "127.0.0.1";
    // An empty handler means the host has no pin. The lambda refers to this test's locals and
    // fixture, so the earlier policy has to be back before they go.
    const auto previous = SetHostPinPolicy([&](const std::string& h) -> CertificateHandler {
        return h == host ? PinnedKeyCertificateHandler(Server().pinnedKey()) : CertificateHandler{};
    });
    // Makes the impostor's certificate pass the usual checks, so that a refusal below can come
    // only from the pin.
    SetTrustedRootsFile(Server().impostorAuthority());
    const std::string impostor =
        "https://127.0.0.1:" + std::to_string(Server().impostorPort()) + "/_test/echo";
    const std::string impostorByName =
        "https://localhost:" + std::to_string(Server().impostorPort()) + "/_test/echo";

    EXPECT_TRUE(HttpClient::Get(Https("/_test/echo")).IsSuccess());
    const HttpResponse refused = HttpClient::Get(impostor);
    EXPECT_FALSE(refused.transportOk);
    EXPECT_NE(refused.error.find("not the key pinned for 127.0.0.1"), std::string::npos) << refused.error;
    // A handler of the request's own does not lift the pin.
    EXPECT_FALSE(
        HttpClient::Get(impostor, {}, 0, [](const std::vector<uint8_t>&) { return true; }).transportOk);
    // Another host name is not pinned: the trusted authority is enough there.
    EXPECT_TRUE(HttpClient::Get(impostorByName).IsSuccess());

    // The same pin must hold for requests sent through WebRequest, which are started and then
    // waited for.
    auto request = WebRequest::Get(impostor);
    request->SendWebRequest();
    ASSERT_TRUE(WebRequest::Wait(request, 10));
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);

    // A redirect that leads to the pinned host meets the pin there, from a host that is not pinned,
    // and from plain http.
    const auto via = [](const std::string& from, const std::string& to) {
        // The target is a whole address, so it is escaped to stay one value of the query.
        return from + "/_test/redirect?" + Url::BuildQuery({{"to", to}});
    };
    const std::string impostorBase = "https://localhost:" + std::to_string(Server().impostorPort());
    // The first hop is accepted, since localhost has no pin and its authority is trusted; the
    // refusal can come only from the second.
    EXPECT_FALSE(HttpClient::Get(via(impostorBase, impostor)).transportOk);
    EXPECT_FALSE(HttpClient::Get(via(Http(""), impostor)).transportOk);
    // The counterpart: a redirect into the pinned host is followed when the server there holds the
    // right key.
    const HttpResponse toServer = HttpClient::Get(via(Http(""), Https("/_test/echo")));
    EXPECT_TRUE(toServer.IsSuccess()) << toServer.error;

    // The roots and the policy go back before the last call, which shows that the impostor was
    // accepted only through the added authority.
    SetTrustedRootsFile("");
    SetHostPinPolicy(previous);
    EXPECT_FALSE(HttpClient::Get(impostorByName).transportOk) << "the authority is not trusted by default";
}

// A redirect takes a pinned request nowhere but https on its own pinned host, and never turns a POST
// into a GET that goes on; other requests follow redirects as before.
TEST_F(HttpClientTest, RedirectsKeepPinnedRequestsOnTheirHostAndPostsAsPosts) {
    const auto previous = SetHostPinPolicy([&](const std::string& h) -> CertificateHandler {
        return h == "127.0.0.1" ? PinnedKeyCertificateHandler(Server().pinnedKey()) : CertificateHandler{};
    });
    const auto via = [](const std::string& from, const std::string& to, int status = 302) {
        return from + "/_test/redirect?" + Url::BuildQuery({{"to", to}, {"status", std::to_string(status)}});
    };
    const std::string httpsPort = std::to_string(Server().httpsPort());
    // This and the next two addresses lead to the same server and differ in scheme or host name,
    // so a refusal comes from the redirect rule and not from a server that can't be reached.
    const std::string plainByName = "http://localhost:" + std::to_string(Server().httpPort()) + "/_test/echo";
    const std::string plainSameHost = Http("/_test/echo");
    const std::string tlsByName = "https://localhost:" + httpsPort + "/_test/echo";
    // Attached to a single request, to show that a request's own handler binds redirects as the
    // host policy does.
    const CertificateHandler ownPin = PinnedKeyCertificateHandler(Server().pinnedKey());
    struct Case {
        const char* what;
        std::string url;
        bool post;
        CertificateHandler handler;
        std::string refusal;  // empty: it reaches the echo
    };
    // 307 and 308 ask for the same method and body again, so a POST may follow them. After 302 or
    // 303 a client would commonly go on with a GET and lose the form, so those are refused even
    // without a pin.
    const Case cases[] = {
        {"pinned, to plain http elsewhere", via(Https(""), plainByName), false, {}, "from the pinned host"},
        {"pinned, to plain http on its host",
         via(Https(""), plainSameHost),
         false,
         {},
         "from the pinned host"},
        {"pinned, to https under another name", via(Https(""), tlsByName), false, {}, "from the pinned host"},
        {"pinned, 301 to plain http", via(Https(""), plainSameHost, 301), false, {}, "from the pinned host"},
        {"pinned, on its host", via(Https(""), Https("/_test/echo")), false, {}, ""},
        {"own handler, to plain http", via(Https(""), plainByName), false, ownPin, "from the pinned host"},
        {"unpinned, anywhere", via(Http(""), plainByName), false, {}, ""},
        {"POST, 302", via(Http(""), plainSameHost), true, {}, "a POST answered with 302 is not sent on"},
        {"POST, 303", via(Http(""), plainSameHost, 303), true, {}, "a POST answered with 303 is not sent on"},
        {"POST, 307", via(Http(""), plainSameHost, 307), true, {}, ""},
        {"pinned POST, 308 on its host", via(Https(""), Https("/_test/echo"), 308), true, {}, ""},
        {"pinned POST, 307 to plain http",
         via(Https(""), plainSameHost, 307),
         true,
         {},
         "from the pinned host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HttpResponse r = c.post ? HttpClient::Post(c.url, {{"password", "a&b"}}, {}, 10, c.handler)
                                      : HttpClient::Get(c.url, {}, 10, c.handler);
        if (!c.refusal.empty()) {
            EXPECT_FALSE(r.transportOk);
            EXPECT_NE(r.error.find("Redirect refused"), std::string::npos) << r.error;
            EXPECT_NE(r.error.find(c.refusal), std::string::npos) << r.error;
            // The echo lists the request's path, so finding no such key shows that no reply from
            // the target was handed on.
            EXPECT_EQ(r.body.find("\"path\""), std::string::npos) << "nothing of the echo came";
            continue;
        }
        ASSERT_TRUE(r.IsSuccess()) << r.error;
        const auto echo = nlohmann::json::parse(r.body, nullptr, false);
        // The method that reached the target, after the redirect: a POST must not arrive as a GET.
        EXPECT_EQ(echo["method"], c.post ? "POST" : "GET");
        if (c.post) {
            // The form has to come along through the redirect too, with its & intact.
            EXPECT_EQ(echo["form"]["password"], "a&b");
        }
    }
    // The frame loop's requests hold to the same.
    auto request = WebRequest::Get(via(Https(""), plainByName));
    request->SendWebRequest();
    ASSERT_TRUE(WebRequest::Wait(request, 10));
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_NE(request->error().find("Redirect refused"), std::string::npos) << request->error();
    // The policy's lambda uses this fixture, so it must not stay in force after the test.
    SetHostPinPolicy(previous);
}

}  // namespace
}  // namespace engine
