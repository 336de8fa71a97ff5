/*
 * Runs three listeners, plain http, https and an impostor https, that share one set of handlers,
 * fixtures and fault rules. Configure must succeed before Start, since it builds the certificates,
 * stores and handlers that Start and the requests use. File and API requests pass through
 * WithFaults, which either lets the real handler answer or replaces or reshapes its reply; the
 * test and control addresses do not. Handlers run on many threads, so the fault plan is swapped
 * under a mutex and stopping_ cuts waits short. Stop ends the accept loops and joins their
 * threads.
 */
#include "QuilletServer.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "HostileBundle.h"
#include "HttpText.h"

namespace quilletserver {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

void LogLine(const std::string& line) {
    // One mutex for the process, because worker threads of all three listeners log at once and
    // their lines must not mix.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// Routes are regular expressions, so the configured prefix has to be made literal: "/v1.0/"
// becomes "/v1\.0/", and its dot no longer matches any character.
std::string RegexEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::string_view(".^$|()[]{}*+?\\").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string BaseUrl(const httplib::Request& req, const std::string& scheme) {
    std::string host = req.local_addr;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return scheme + "://" + host + ":" + std::to_string(req.local_port);
}

// Bytes i % 251 for i from 0, long enough that any chunk can start at any phase.
const std::vector<char>& Pattern() {
    static const std::vector<char> pattern = [] {
        // The extra 251 bytes cover the largest start, 250, plus a full chunk of 1 MiB. Shrinking
        // the buffer or raising kPatternChunk alone would read past its end.
        std::vector<char> bytes(1024 * 1024 + 251);
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
        return bytes;
    }();
    return pattern;
}
constexpr size_t kPatternChunk = 1024 * 1024;

// Announces `announced` bytes and sends only the first `sent` of `body`, then cuts the line.
void SendTruncated(httplib::Response& res, std::string body, size_t announced, size_t sent,
                   const std::string& type) {
    res.body.clear();
    // Shared ownership, because the provider runs after the handler has returned and std::function
    // needs a copyable lambda.
    auto data = std::make_shared<std::string>(std::move(body));
    // Pads a short body with spaces so that the first `sent` bytes exist even when the body is
    // empty. `sent` must not exceed `announced`.
    data->resize(std::max(data->size(), announced), ' ');
    res.set_content_provider(announced, type, [data, sent](size_t offset, size_t, httplib::DataSink& sink) {
        // Returning false makes the library give up on the reply and close the connection, so the
        // client misses the remaining bytes.
        if (offset >= sent) return false;
        return sink.write(data->data() + offset, sent - offset);
    });
}

// A reply's body served through a content provider, so a fault can shape how it goes out.
void ServeBodyInPieces(httplib::Response& res) {
    // A reply that already streams, such as a file, is left as it is; only one held in res.body is
    // converted.
    if (res.content_provider_) return;
    auto body = std::make_shared<std::string>(std::move(res.body));
    std::string type = res.get_header_value("Content-Type");
    res.body.clear();
    // Setting the provider adds a Content-Type of its own, so the old one is taken out first to
    // avoid sending two.
    res.headers.erase("Content-Type");
    res.set_content_provider(body->size(), type.empty() ? "application/octet-stream" : type,
                             [body](size_t offset, size_t length, httplib::DataSink& sink) {
                                 return sink.write(body->data() + offset, length);
                             });
}

const char kHtmlPage[] =
    "<!DOCTYPE html>\n<html><head><title>Service Unavailable</title></head>\n"
    "<body><h1>Service Unavailable</h1><p>The service is temporarily unavailable.</p></body></html>\n";

}  // namespace

// The listener threads use this object, and destroying a joinable std::thread ends the process, so
// they are joined before the members go.
QuilletServer::~QuilletServer() { Stop(); }

// Order matters here: the fixtures come first because the account and the files root are taken
// from them, and tokens_ must exist before it is handed to SchoolApi. The steps store their
// results as they go, so after a failure the object is only partly set up and must not be started.
bool QuilletServer::Configure(const ServerOptions& options, std::string& error) {
    options_ = options;
    options_.root = fs::absolute(options_.root).lexically_normal();
    if (!fixtures_.Load(options_.root, error)) return false;

    if (fixtures_.Account()) {
        if (!account_.Load(*fixtures_.Account(), error)) {
            error = (options_.root / "account.json").string() + ": " + error;
            return false;
        }
    } else if (!options_.tokenUser || !options_.tokenPassword) {
        error = "no token account: " + (options_.root / "account.json").string() +
                " is missing; add it or give --token-user and --token-password";
        return false;
    }
    // Applied after the account file, so an option overrides the file's value; with a file
    // present, either option may be given alone.
    if (options_.tokenUser) account_.SetUserName(*options_.tokenUser);
    if (options_.tokenPassword) account_.SetPassword(*options_.tokenPassword);

    if (options_.tokenLifetimeSeconds < 1) {
        error = "--token-ttl must be at least 1 second";
        return false;
    }
    tokens_ = std::make_unique<TokenStore>(std::chrono::seconds(options_.tokenLifetimeSeconds));
    api_ = std::make_unique<SchoolApi>(fixtures_, account_, *tokens_);
    files_ = std::make_unique<FileStore>(fixtures_.FilesRoot());

    // A reference, so the normalised prefix is what Register later reads from options_. "api"
    // becomes "/api/" and an empty prefix becomes "/".
    std::string& prefix = options_.apiPrefix;
    if (prefix.empty() || prefix.front() != '/') prefix.insert(prefix.begin(), '/');
    if (prefix.back() != '/') prefix += '/';
    for (char c : prefix) {
        if (!std::isalnum(static_cast<unsigned char>(c)) &&
            std::string_view("/-_.").find(c) == std::string_view::npos) {
            error = "--api-prefix may hold only letters, digits and / - _ .";
            return false;
        }
    }
    // Tested after the slashes are added, so "files" is caught as "/files/" while "/files2/"
    // passes. A bare "/" also passes; it works because the API route is registered last.
    if (prefix.starts_with("/files/") || prefix.starts_with("/_test/") || prefix.starts_with("/_control/")) {
        error = "--api-prefix must not lie under /files/, /_test/ or /_control/";
        return false;
    }

    if (!SetFaults(options_.faultSpec, error)) return false;

    // Without an option the certificates live beside the fixture folder: root "/srv/fixture" gives
    // "/srv/server-cert".
    fs::path certDir = options_.certDir.empty() ? options_.root / ".." / "server-cert" : options_.certDir;
    certDir = fs::absolute(certDir).lexically_normal();
    std::string certError;
    certificate_ = ServerCertificate::LoadOrCreate(certDir, certError);
    if (!certificate_) {
        error = certError;
        return false;
    }
    if (certificate_->Created()) LogLine("made a new key and certificate in " + certDir.string());
    impostor_ = ImpostorCertificate::Create(certDir, certError);
    if (!impostor_) {
        error = certError;
        return false;
    }
    return true;
}

// Parses before taking the lock, so requests are not held up by it, and a bad spec leaves the
// current plan in force. The new plan replaces the old one whole; rules are not added to it.
bool QuilletServer::SetFaults(const std::string& spec, std::string& error) {
    std::optional<FaultPlan> plan = FaultPlan::Parse(spec, error);
    if (!plan) return false;
    std::lock_guard lock(faultMutex_);
    faults_ = std::make_shared<const FaultPlan>(std::move(*plan));
    return true;
}

std::shared_ptr<const FaultPlan> QuilletServer::Faults() const {
    std::lock_guard lock(faultMutex_);
    // Hands out a shared pointer to a constant plan, so a request keeps the plan it started with
    // even if another is set meanwhile.
    return faults_;
}

// Sleeps in steps of at most 20 ms and looks at stopping_ between them, so even a delay of minutes
// does not hold up Stop.
void QuilletServer::Pause(unsigned long long milliseconds) const {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(20), until - std::chrono::steady_clock::now()));
    }
}

void QuilletServer::WithFaults(const httplib::Request& req, httplib::Response& res,
                               const std::function<void(httplib::Response&)>& real) {
    // This copy must live to the end of the function: the rule pointers below point into the plan,
    // and a new plan set during a Pause would otherwise free them.
    std::shared_ptr<const FaultPlan> plan = Faults();
    const FaultRule* rule = nullptr;
    // With the rules delay 100, status 503, html all matching, the request waits 100 ms and gets
    // the 503. The loop ends there, so later rules, delays included, are not reached. With nothing
    // but delays, the real handler answers after the wait.
    for (const FaultRule* candidate : plan->Matching(req.path)) {
        if (candidate->kind == FaultKind::Delay) {
            Pause(candidate->argument);
            continue;
        }
        rule = candidate;
        break;
    }
    if (rule == nullptr) {
        real(res);
        return;
    }
    const auto Json200 = [&res](const std::string& body) {
        res.status = 200;
        res.set_content(body, "application/json; charset=utf-8");
    };
    // Only Malformed, Truncate, Slow and Claim run the real handler. For the other kinds it is not
    // called, so whatever it would have changed stays unchanged.
    switch (rule->kind) {
        case FaultKind::Status:
            res.status = static_cast<int>(rule->argument);
            res.set_content("fault: status " + std::to_string(rule->argument), "text/plain");
            break;
        case FaultKind::Malformed: {
            real(res);
            std::string body =
                res.body.size() >= 2 ? res.body.substr(0, res.body.size() / 2) : "{\"Message\":\"";
            res.status = 200;
            res.set_content(body, "application/json; charset=utf-8");
            break;
        }
        case FaultKind::Html:
            res.status = 200;
            res.set_content(kHtmlPage, "text/html; charset=utf-8");
            break;
        case FaultKind::Null:
            Json200("null");
            break;
        case FaultKind::Empty:
            Json200("");
            break;
        case FaultKind::Huge: {
            size_t size = static_cast<size_t>(rule->argument);
            res.status = 200;
            if (size == 0) {
                res.set_content("", "application/json; charset=utf-8");
                break;
            }
            // A JSON text of the asked size: a quoted run of "x".
            res.set_content_provider(size, "application/json; charset=utf-8",
                                     [size](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // Each chunk is worked out from its offset alone, so
                                         // nothing near the full size is held in memory. The
                                         // opening quote goes at offset 0 and the closing one on
                                         // the last byte: size 4 gives two "x" between quotes.
                                         std::string chunk(std::min<size_t>(length, 256 * 1024), 'x');
                                         if (offset == 0 && !chunk.empty()) chunk[0] = '"';
                                         if (offset + chunk.size() == size && size >= 2) chunk.back() = '"';
                                         return sink.write(chunk.data(), chunk.size());
                                     });
            break;
        }
        case FaultKind::Records: {
            const size_t count = static_cast<size_t>(rule->argument);
            std::string body;
            // Two bytes for each record, one for a comma and two for the brackets: 3 records make
            // 10 characters, within the 11 reserved.
            body.reserve(count * 3 + 2);
            body += '[';
            for (size_t i = 0; i < count; ++i) body += i == 0 ? "{}" : ",{}";
            body += ']';
            Json200(body);
            break;
        }
        case FaultKind::Object:
            Json200("{}");
            break;
        case FaultKind::Message:
            Json200(R"({"Message":"fault: a record with only a Message"})");
            break;
        case FaultKind::Drop:
            if (!DropConnection(req)) LogLine("fault: could not find the connection to drop");
            // Reaches the client only when the connection was not found; otherwise the socket is
            // already shut and the status serves the log line.
            res.status = 500;
            break;
        case FaultKind::Truncate: {
            real(res);
            std::string type = res.get_header_value("Content-Type");
            if (type.empty()) type = "application/octet-stream";
            std::string body = res.body;
            // At least 2, so that half of it is at least one byte: a 100-byte body announces 100
            // and sends 50, an empty one announces 2 and sends 1.
            size_t announced = std::max<size_t>(body.size(), 2);
            res.status = 200;
            SendTruncated(res, std::move(body), announced, announced / 2, type);
            break;
        }
        case FaultKind::Slow:
            real(res);
            Throttle(res, rule->argument);
            break;
        case FaultKind::Numbers:
            Json200("[1,2]");
            break;
        case FaultKind::Nulls:
            Json200("[null,null]");
            break;
        case FaultKind::Lists:
            Json200("[[]]");
            break;
        case FaultKind::Nested: {
            const size_t depth = static_cast<size_t>(rule->argument);
            // Depth 3 gives "[[[]]]".
            Json200(std::string(depth, '[') + std::string(depth, ']'));
            break;
        }
        case FaultKind::DeepScene:
            res.status = 200;
            res.set_content(HostileBundle::Deep(static_cast<size_t>(rule->argument)), "application/zip");
            break;
        case FaultKind::ManyObjects:
            res.status = 200;
            res.set_content(HostileBundle::ManyObjects(static_cast<size_t>(rule->argument)),
                            "application/zip");
            break;
        case FaultKind::BigScene:
            res.status = 200;
            res.set_content(HostileBundle::BigScene(static_cast<size_t>(rule->argument)), "application/zip");
            break;
        // httpPort_ is the port really bound, which matters when port 0 was asked for. The target
        // keeps its query as it was received.
        case FaultKind::RedirectHttp:
            // Off the TLS listener and its pinned key, to plain http under another name for the host.
            res.set_redirect("http://localhost:" + std::to_string(httpPort_) + req.target, 302);
            break;
        case FaultKind::Claim:
            real(res);
            Claim(res, rule->argument);
            break;
        // Not reached, as the loop above consumes delays; it keeps the switch complete over the
        // enum.
        case FaultKind::Delay:
            break;
    }
}

void QuilletServer::Claim(httplib::Response& res, unsigned long long announced) const {
    res.status = 200;
    ServeBodyInPieces(res);
    // A chunked reply carries no Content-Length, so there is no size to misstate.
    if (res.is_chunked_content_provider_) return;
    // Read before the next line overwrites it; the provider needs the true length to know where
    // the real bytes end.
    const size_t real = res.content_length_;
    res.content_length_ = static_cast<size_t>(announced);
    // Wraps a copy of the old provider. For a real body of 1000 bytes and 5000 announced, offsets
    // up to 999 go to the old provider with the length clipped to what is left, and offset 1000
    // starts the silent hold. An announced size below the real one simply ends the body early.
    res.content_provider_ = [this, inner = res.content_provider_, real](size_t offset, size_t length,
                                                                        httplib::DataSink& sink) {
        if (offset < real) return inner(offset, std::min(length, real - offset), sink);
        // What was promised never comes: the line stays open, silent, until the client goes.
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(FaultPlan::kClaimHoldMs);
        // The hold ends on shutdown, when its time is up or when the client has gone. is_writable
        // may be unset, so it is tested before it is called.
        while (!stopping_ && std::chrono::steady_clock::now() < until &&
               (!sink.is_writable || sink.is_writable()))
            Pause(50);
        return false;
    };
}

// bytesPerSecond must be above zero, as both figures divide by it. 1000 bytes a second gives
// slices of 50 bytes every 50 ms; 5 a second gives single bytes every 200 ms. The pauses come on
// top of the time spent writing, so the rate is approached from below.
void QuilletServer::Throttle(httplib::Response& res, unsigned long long bytesPerSecond) const {
    // Twenty slices a second (one byte at a time below 20 bytes a second): small enough that a client
    // sees the reply arrive bit by bit.
    const size_t slice = std::max<size_t>(1, static_cast<size_t>(bytesPerSecond / 20));
    const unsigned long long pauseMs = std::max<unsigned long long>(50, slice * 1000 / bytesPerSecond);
    if (!res.content_provider_ && res.body.empty()) return;
    ServeBodyInPieces(res);
    if (res.is_chunked_content_provider_) return;
    res.content_provider_ = [this, inner = res.content_provider_, slice, pauseMs](
                                size_t offset, size_t length, httplib::DataSink& sink) {
        // Writing less than `length` is allowed: the library asks again from the new offset, and
        // that is what spreads the body over time.
        if (!inner(offset, std::min(length, slice), sink)) return false;
        Pause(pauseMs);
        // Ends the reply on shutdown, because pauses then return at once and the rest would go out
        // at full speed.
        return !stopping_.load();
    };
}

void QuilletServer::RegisterTestEndpoints(httplib::Server& server) {
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
        json query = json::object(), headers = json::object(), form = json::object();
        // A repeated query or form key keeps its last value here, whereas ValueOf returns the
        // first.
        for (const auto& [key, value] : QueryOf(req)) query[key] = value;
        for (const auto& [key, value] : FormOf(req)) form[key] = value;
        for (const auto& [name, value] : req.headers) {
            std::string lower = LowerAscii(name);
            // The library files the socket's addresses among the headers; they were not sent.
            if (lower == "remote_addr" || lower == "remote_port" || lower == "local_addr" ||
                lower == "local_port")
                continue;
            // Names are lowered first, so repeats of a header that differ in case are joined as
            // well: "a" and "b" become "a, b".
            if (headers.contains(lower)) {
                headers[lower] = headers[lower].get<std::string>() + ", " + value;
            } else {
                headers[lower] = value;
            }
        }
        SendJson(res, 200,
                 {{"method", req.method},
                  {"path", req.path},
                  {"query", query},
                  {"headers", headers},
                  {"form", form},
                  {"body", req.body}});
    };
    server.Get("/_test/echo", echo);
    server.Post("/_test/echo", echo);

    auto status = [](const httplib::Request& req, httplib::Response& res) {
        unsigned long long code = 0;
        // The route lets only digits through, so ParseNumber can fail here only on a number too
        // large for the type.
        if (!ParseNumber(req.matches[1].str(), code) || code < 200 || code > 599) {
            res.status = 400;
            res.set_content("status must be 200 to 599", "text/plain");
            return;
        }
        res.status = static_cast<int>(code);
        // 204 and 304 carry no body; sending one would corrupt the next reply on a kept connection.
        if (code != 204 && code != 304) res.set_content("status " + std::to_string(code), "text/plain");
    };
    server.Get(R"(/_test/status/(\d+))", status);
    server.Post(R"(/_test/status/(\d+))", status);

    auto delay = [this](const httplib::Request& req, httplib::Response& res) {
        unsigned long long ms = 0;
        if (!ParseNumber(req.matches[1].str(), ms) || ms > FaultPlan::kMaxDelayMs) {
            res.status = 400;
            res.set_content("delay is 0 to 600000 ms", "text/plain");
            return;
        }
        Pause(ms);
        res.set_content("ok", "text/plain");
    };
    server.Get(R"(/_test/delay/(\d+))", delay);
    server.Post(R"(/_test/delay/(\d+))", delay);

    auto drop = [](const httplib::Request& req, httplib::Response& res) {
        if (!DropConnection(req)) LogLine("/_test/drop: could not find the connection");
        res.status = 500;
    };
    server.Get("/_test/drop", drop);
    server.Post("/_test/drop", drop);

    // Only to loopback addresses: the test server must not send a client anywhere else.
    auto redirect = [](const httplib::Request& req, httplib::Response& res) {
        const std::string to = req.get_param_value("to");
        if (to.rfind("http://127.0.0.1:", 0) != 0 && to.rfind("https://127.0.0.1:", 0) != 0 &&
            to.rfind("http://localhost:", 0) != 0 && to.rfind("https://localhost:", 0) != 0) {
            res.status = 400;
            res.set_content("to must be a loopback address", "text/plain");
            return;
        }
        // The status used when the parameter is absent; ParseNumber overwrites it when one is
        // given.
        unsigned long long status = 302;
        if (req.has_param("status") &&
            (!ParseNumber(req.get_param_value("status"), status) ||
             (status != 301 && status != 302 && status != 303 && status != 307 && status != 308))) {
            res.status = 400;
            res.set_content("status must be 301, 302, 303, 307 or 308", "text/plain");
            return;
        }
        res.set_redirect(to, static_cast<int>(status));
    };
    server.Get("/_test/redirect", redirect);
    server.Post("/_test/redirect", redirect);

    server.Get(R"(/_test/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        unsigned long long n = 0;
        if (!ParseNumber(req.matches[1].str(), n)) {
            res.status = 400;
            res.set_content("bad size", "text/plain");
            return;
        }
        if (n == 0) {
            res.set_content("", "application/octet-stream");
            return;
        }
        res.set_content_provider(static_cast<size_t>(n), "application/octet-stream",
                                 [](size_t offset, size_t length, httplib::DataSink& sink) {
                                     const auto& pattern = Pattern();
                                     // Starting at offset % 251 makes byte i of the reply i % 251
                                     // however the library splits it or whatever range is asked.
                                     // Offset 1048576, for instance, starts at pattern byte 149.
                                     return sink.write(pattern.data() + offset % 251,
                                                       std::min(length, kPatternChunk));
                                 });
    });

    server.Get(R"(/_test/truncate/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        unsigned long long n = 0;
        if (!ParseNumber(req.matches[1].str(), n) || n > (1ull << 32)) {
            res.status = 400;
            res.set_content("bad size", "text/plain");
            return;
        }
        res.status = 200;
        if (n == 0) {
            res.set_content("", "application/octet-stream");
            return;
        }
        res.set_content_provider(static_cast<size_t>(n), "application/octet-stream",
                                 [n](size_t offset, size_t length, httplib::DataSink& sink) {
                                     // Size 10 announces 10 bytes and sends 5; size 1 announces
                                     // one and sends none.
                                     size_t half = static_cast<size_t>(n / 2);
                                     if (offset >= half) return false;
                                     const auto& pattern = Pattern();
                                     size_t count = std::min({length, half - offset, kPatternChunk});
                                     return sink.write(pattern.data() + offset % 251, count);
                                 });
    });

    // Not wrapped in WithFaults, so a rule matching every path cannot block the request that
    // clears it. An empty body clears the plan.
    server.Post("/_control/fault", [this](const httplib::Request& req, httplib::Response& res) {
        std::string error;
        if (!SetFaults(req.body, error)) {
            res.status = 400;
            res.set_content(error, "text/plain");
            return;
        }
        LogLine(req.body.empty() ? "faults cleared" : "faults: " + req.body);
        res.set_content("ok", "text/plain");
    });
    server.Get("/_control/fault", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(Faults()->Spec(), "text/plain");
    });
}

void QuilletServer::Register(httplib::Server& server, const std::string& scheme,
                             const std::string& logPrefix) {
    // A worker stays with its connection while a reply is delayed, throttled or held, so 32 such
    // connections occupy a listener's whole pool. The library takes ownership of the returned
    // pool.
    server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    server.set_payload_max_length(16 * 1024 * 1024);
    server.set_logger([logPrefix](const httplib::Request& req, const httplib::Response& res) {
        LogLine(logPrefix + req.method + " " + req.path + " " + std::to_string(res.status));
    });
    // Catches what a handler throws. The exception's text goes to the log only, and the client
    // gets a fixed message. The empty catch keeps "unknown error" for things that are not a
    // std::exception.
    server.set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
            std::string what = "unknown error";
            try {
                if (ep) std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            LogLine("error while answering " + req.path + ": " + what);
            SendJson(res, 500, {{"Message", "An error has occurred."}});
        });

    RegisterTestEndpoints(server);

    server.Get("/files/(.*)", [this](const httplib::Request& req, httplib::Response& res) {
        // Capturing by reference works because WithFaults calls the function before it returns and
        // does not keep it.
        WithFaults(req, res, [&](httplib::Response& r) { files_->Handle(req, r, req.matches[1].str()); });
    });

    // `scheme` is captured by value, since the handler outlives this call's arguments.
    auto api = [this, scheme](const httplib::Request& req, httplib::Response& res) {
        WithFaults(req, res, [&](httplib::Response& r) {
            api_->Handle(req, r, req.matches[1].str(), BaseUrl(req, scheme));
        });
    };
    // Registered last because the library takes the first route that matches: with the prefix "/"
    // this one would otherwise swallow the files and test addresses. The "(.*)" part is what api_
    // receives as the path below the prefix.
    std::string pattern = RegexEscape(options_.apiPrefix) + "(.*)";
    server.Get(pattern, api);
    server.Post(pattern, api);
}

// Needs a successful Configure, as it uses both certificates. All routes are in place and all
// three ports bound before any thread starts, so a failure returns with no thread running, and
// handlers can read the port numbers without a lock.
bool QuilletServer::Start(std::string& error) {
    http_ = std::make_unique<httplib::Server>();
    https_ = std::make_unique<httplib::SSLServer>(certificate_->CertificatePath().c_str(),
                                                  certificate_->KeyPath().c_str());
    if (!https_->is_valid()) {
        error = "the TLS listener cannot use " + certificate_->CertificatePath().string();
        return false;
    }
    impostorServer_ = std::make_unique<httplib::SSLServer>(impostor_->Certificate(), impostor_->Key());
    if (!impostorServer_->is_valid()) {
        error = "the impostor's TLS listener cannot use its certificate";
        return false;
    }
    Register(*http_, "http");
    Register(*https_, "https");
    Register(*impostorServer_, "https", "impostor ");

    auto bind = [&](httplib::Server& server, int port, int& bound, const char* name) {
        if (port == 0) {
            // With port 0 the system picks a free port, and `bound` receives the actual number, or
            // -1 on failure.
            bound = server.bind_to_any_port(options_.bind);
        } else {
            bound = server.bind_to_port(options_.bind, port) ? port : -1;
        }
        if (bound < 0) {
            error = std::string("cannot listen for ") + name + " on " + options_.bind + ":" +
                    std::to_string(port);
            return false;
        }
        return true;
    };
    if (!bind(*http_, options_.httpPort, httpPort_, "http") ||
        !bind(*https_, options_.httpsPort, httpsPort_, "https") ||
        !bind(*impostorServer_, options_.impostorPort, impostorPort_, "the impostor"))
        return false;
    httpThread_ = std::thread([this] {
        http_->listen_after_bind();
        // Set when the accept loop ends, even on its own, so that Stop does not wait for a loop
        // that will not run again.
        httpDone_ = true;
    });
    httpsThread_ = std::thread([this] {
        https_->listen_after_bind();
        httpsDone_ = true;
    });
    impostorThread_ = std::thread([this] {
        impostorServer_->listen_after_bind();
        impostorDone_ = true;
    });
    return true;
}

void QuilletServer::Stop() {
    // Set before the servers are stopped, so handlers in a Pause, a slow reply or a hold finish
    // early and the joins below are short. It is not set back here.
    stopping_ = true;
    // A stop asked before the accept loop has begun would be lost, so wait for the loop first.
    auto finish = [](httplib::Server* server, std::thread& thread, const std::atomic<bool>& done) {
        // Covers a server that was not started and a second Stop, such as the destructor's after
        // an explicit one. It comes before `server` is touched, which may be null in the first
        // case.
        if (!thread.joinable()) return;
        while (!done && !server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        server->stop();
        thread.join();
    };
    finish(http_.get(), httpThread_, httpDone_);
    finish(https_.get(), httpsThread_, httpsDone_);
    finish(impostorServer_.get(), impostorThread_, impostorDone_);
}

}  // namespace quilletserver
