/*
 * Runs HTTP requests side by side, advancing them whenever it is polled. SendWebRequest copies a
 * request's settings into a CurlTransfer and adds its handle to the shared multi handle. PollAll,
 * reached once a frame through PollForFrame or in a loop from Wait and WaitAll, moves the bytes
 * and passes finished transfers to Complete, which sets the result. Settings must therefore be
 * made before sending. The shared state has no lock, so calls from several threads would need one
 * outside.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <unordered_map>

#include "engine/assets/Picture.h"
#include "engine/core/Log.h"
#include "engine/net/CurlTransfer.h"

namespace engine {

// The one multi handle of the process and the requests it is running.
struct WebRequestMulti {
    CURLM* handle = nullptr;
    // Matches the handles held by the multi handle: an entry goes in after a successful add and
    // comes out together with its handle. The shared_ptr keeps the request and its CurlTransfer
    // alive while curl works on them, even if the caller has dropped its own reference.
    std::unordered_map<CURL*, std::shared_ptr<WebRequest>> inFlight;

    WebRequestMulti() {
        CurlTransfer::GlobalInit();
        handle = curl_multi_init();
    }
    ~WebRequestMulti() {
        // At exit: detach every transfer before the multi handle goes.
        for (auto& [easy, request] : inFlight) {
            curl_multi_remove_handle(handle, easy);
            request->transfer_->Cancel("Request aborted");
        }
        inFlight.clear();
        curl_multi_cleanup(handle);
    }
    static WebRequestMulti& Instance() {
        // Built on first use and destroyed at exit, which is when transfers still running are
        // cancelled.
        static WebRequestMulti multi;
        return multi;
    }
};

namespace {

WebRequest::Result FromOutcome(CurlTransfer::Outcome outcome) {
    switch (outcome) {
        case CurlTransfer::Outcome::Success:
            return WebRequest::Result::Success;
        case CurlTransfer::Outcome::ProtocolError:
            return WebRequest::Result::ProtocolError;
        case CurlTransfer::Outcome::DataProcessingError:
            return WebRequest::Result::DataProcessingError;
        case CurlTransfer::Outcome::ConnectionError:
            return WebRequest::Result::ConnectionError;
        case CurlTransfer::Outcome::InProgress:
            break;
    }
    return WebRequest::Result::InProgress;
}

// data() returns a reference, so its empty case needs a vector that outlives the call.
const std::vector<uint8_t>& EmptyBytes() {
    static const std::vector<uint8_t> empty;
    return empty;
}

}  // namespace

WebRequest::WebRequest(Token, std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() = default;

// The factories put the object in a shared_ptr, which SendWebRequest and Abort need for
// shared_from_this. Nothing is sent yet.
std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Token{}, "GET", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return std::make_shared<WebRequest>(Token{}, "HEAD", std::move(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const NameValueList& form) {
    auto request = std::make_shared<WebRequest>(Token{}, "POST", std::move(url));
    request->body_ = Url::BuildQuery(form);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto request = Get(std::move(url));
    request->decodeTexture_ = true;
    return request;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    if (sent_) {
        Log::Warning("WebRequest: header \"" + name + "\" set after the request was sent; ignored");
        return;
    }
    if (!CurlTransfer::IsValidHeader(name, value)) {
        Log::Error("WebRequest: invalid request header \"" + name + "\" for " + url_ + "; ignored");
        return;
    }
    auto same = [&name](const auto& header) {
        return header.first.size() == name.size() &&
               std::equal(name.begin(), name.end(), header.first.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    // A repeated name replaces the value and keeps the first spelling and position: "accept" set
    // after "Accept" leaves one header, "Accept", with the new value.
    if (auto it = std::find_if(headers_.begin(), headers_.end(), same); it != headers_.end()) {
        it->second = value;
    } else {
        headers_.emplace_back(name, value);
    }
}

void WebRequest::SetDownloadFile(std::string path) {
    if (sent_) {
        Log::Warning("WebRequest: download file set after the request was sent; ignored");
        return;
    }
    downloadPath_ = std::move(path);
}

void WebRequest::SetCertificateHandler(CertificateHandler handler) {
    if (sent_) {
        Log::Warning("WebRequest: certificate handler set after the request was sent; ignored");
        return;
    }
    certificateHandler_ = std::move(handler);
}

void WebRequest::SendWebRequest() {
    if (sent_ || isDone()) {
        Log::Warning("WebRequest: " + url_ + " was already sent");
        return;
    }
    // Set before anything can fail, so a request that could not start cannot be sent a second time
    // either.
    sent_ = true;
    CurlTransfer::Options options;
    options.method = method_;
    options.url = url_;
    options.headers = headers_;
    options.body = body_;
    options.contentType = "application/x-www-form-urlencoded";
    // A negative timeout becomes 0, which means no limit.
    options.timeoutSeconds = std::max(timeout, 0);
    options.certificateHandler = certificateHandler_;
    options.downloadPath = downloadPath_;
    options.maxBodyBytes = maxReplyBytes;
    transfer_ = std::make_unique<CurlTransfer>(std::move(options));
    // A failure here ends the request inside this call, so the caller can find it finished without
    // any polling. It never enters inFlight.
    if (!transfer_->Prepare()) {
        End(FromOutcome(transfer_->outcome()), transfer_->error());
        return;
    }
    auto& multi = WebRequestMulti::Instance();
    if (curl_multi_add_handle(multi.handle, transfer_->handle()) != CURLM_OK) {
        transfer_->Cancel("Cannot start the request");
        End(Result::ConnectionError, transfer_->error());
        return;
    }
    // Registered only once curl has accepted the handle. The key is the easy handle because that
    // is how curl names a finished transfer in PollAll. The transfer itself advances in later
    // polls.
    multi.inFlight.emplace(transfer_->handle(), shared_from_this());
}

// Works before sending too: there is no transfer to cancel then, but the request is marked as sent
// and ended, so that SendWebRequest refuses it afterwards. A running transfer is detached from the
// multi handle before Cancel settles it, so curl no longer drives it.
void WebRequest::Abort() {
    if (isDone()) return;
    if (transfer_ != nullptr && transfer_->handle() != nullptr) {
        auto& multi = WebRequestMulti::Instance();
        auto self = shared_from_this();  // the registry may hold the last reference
        if (multi.inFlight.erase(transfer_->handle()) > 0)
            curl_multi_remove_handle(multi.handle, transfer_->handle());
        transfer_->Cancel("Request aborted");
    }
    sent_ = true;
    End(Result::ConnectionError, "Request aborted");
}

void WebRequest::End(Result result, std::string error) {
    result_ = result;
    error_ = std::move(error);
}

// Called from PollAll after the handle has left the multi handle. Finish must come first, since it
// settles the outcome and error read below. A texture is decoded right here, so a large picture
// takes its time from the polling call.
void WebRequest::Complete(int curlCode) {
    transfer_->Finish(static_cast<CURLcode>(curlCode));
    Result result = FromOutcome(transfer_->outcome());
    std::string error = transfer_->error();
    if (result == Result::Success && decodeTexture_) {
        PictureResult picture = Picture::Decode(transfer_->body(), url_);
        if (picture.ok()) {
            texture_ = std::move(picture.texture);
        } else {
            // The transfer itself succeeded, but bytes that are no usable picture make the whole
            // request fail; the raw reply stays available through data().
            result = Result::DataProcessingError;
            error = picture.error;
        }
    }
    End(result, std::move(error));
}

float WebRequest::downloadProgress() const {
    if (isDone()) return 1.0f;
    if (transfer_ == nullptr) return 0.0f;
    const int64_t expected = transfer_->expectedLength();
    // Without a known length (-1) progress stays at 0 until the request is done, then jumps to 1.
    // With 512 of 2048 bytes received it is 0.25.
    if (expected <= 0) return 0.0f;
    const double fraction = static_cast<double>(transfer_->received()) / static_cast<double>(expected);
    return static_cast<float>(std::clamp(fraction, 0.0, 1.0));
}

long WebRequest::responseCode() const { return transfer_ != nullptr ? transfer_->status() : 0; }

std::string WebRequest::text() const {
    const auto& bytes = data();
    return std::string(bytes.begin(), bytes.end());
}

// The reference points into the transfer, so it is valid only as long as the request lives; text()
// makes a fresh copy on each call.
const std::vector<uint8_t>& WebRequest::data() const {
    return transfer_ != nullptr ? transfer_->body() : EmptyBytes();
}

std::string WebRequest::GetResponseHeader(const std::string& name) const {
    return transfer_ != nullptr ? transfer_->GetResponseHeader(name) : std::string();
}

uint64_t WebRequest::downloadedBytes() const { return transfer_ != nullptr ? transfer_->received() : 0; }

void WebRequest::PollAll() {
    auto& multi = WebRequestMulti::Instance();
    if (multi.inFlight.empty()) return;
    int running = 0;
    // Does what can be done now without waiting for the network; the loop below then collects the
    // transfers that have ended.
    curl_multi_perform(multi.handle, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi.handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Handle and code are copied out because the message is no longer valid after
        // curl_multi_remove_handle.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        auto it = multi.inFlight.find(easy);
        if (it == multi.inFlight.end()) continue;
        // Taken out of the map before erasing, as this may be the last reference and Complete
        // still needs the request.
        std::shared_ptr<WebRequest> request = std::move(it->second);
        multi.inFlight.erase(it);
        curl_multi_remove_handle(multi.handle, easy);
        request->Complete(code);
    }
}

namespace {

// Polls until done() holds or the time is up, and returns whether it held. done() is tested before
// the clock, so a limit of 0 only asks for the present state and moves no transfer. Each round
// runs PollAll, so other requests may complete as well, not just the awaited one.
template <typename Done>
bool PollUntil(Done done, double timeoutSeconds) {
    auto& multi = WebRequestMulti::Instance();
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(std::max(timeoutSeconds, 0.0));
    while (!done()) {
        // With nothing in flight no further reply can come, so waiting out the limit would be
        // pointless: Wait on a request that was never sent returns false at once.
        if (multi.inFlight.empty()) return done();
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) return false;
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        // Sleeps until there is network activity, for 100 ms at most. The lower bound of 1 matters
        // because the cast cuts fractions: 0.4 ms left would become 0 and the loop would spin.
        curl_multi_poll(multi.handle, nullptr, 0, static_cast<int>(std::clamp<long long>(remaining, 1, 100)),
                        nullptr);
        WebRequest::PollAll();
    }
    return true;
}

}  // namespace

bool WebRequest::Wait(const std::shared_ptr<WebRequest>& request, double timeoutSeconds) {
    if (request == nullptr) return false;
    return PollUntil([&request] { return request->isDone(); }, timeoutSeconds);
}

// Requests still running when the limit passes are not aborted; they stay in flight for later
// polls.
bool WebRequest::WaitAll(double timeoutSeconds) {
    return PollUntil([] { return WebRequestMulti::Instance().inFlight.empty(); }, timeoutSeconds);
}

size_t WebRequest::InFlightCount() { return WebRequestMulti::Instance().inFlight.size(); }

namespace {
// In seconds, for the whole process; at 0 frames do not wait for replies.
double frameWaitForReplies = 0;
}

void WebRequest::SetFrameWaitForReplies(double limitSeconds) {
    frameWaitForReplies = std::max(limitSeconds, 0.0);
}

// With a wait set and requests in flight, the frame is held until all of them end or the limit
// passes, whichever is first. Otherwise it makes a single pass that does not block.
void WebRequest::PollForFrame() {
    if (frameWaitForReplies > 0 && InFlightCount() > 0)
        WaitAll(frameWaitForReplies);
    else
        PollAll();
}

void WebRequest::SetSlowTransferLimit(long bytesPerSecond, long seconds) {
    CurlTransfer::SetSlowTransferLimit(bytesPerSecond, seconds);
}

}  // namespace engine
