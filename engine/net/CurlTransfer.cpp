#include "engine/net/CurlTransfer.h"

#include <fcntl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

// Large reads keep loopback and LAN downloads from being bound by the number of callbacks.
constexpr long kBufferSize = 1024 * 1024;
// curl hands the body over in pieces of 16 KB at most; the file gets it in large writes instead.
constexpr size_t kFileWriteSize = 1024 * 1024;

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Beside the target, under a name the file system takes even when the target's name is long.
std::string PartPathFor(const std::string& target) {
    constexpr size_t kMaxName = 255;
    const size_t slash = target.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string name = target.substr(nameStart);
    if (name.size() > kMaxName - 5) name.resize(kMaxName - 5);
    return target.substr(0, nameStart) + name + ".part";
}

// A file download reserves its disk this far ahead of what has arrived, never all a reply announces:
// most of the gain of reserving at once, and a reply that announces far more than it sends takes
// no more than this.
constexpr int64_t kReservationStep = int64_t{8} * 1024 * 1024;

// Transfers slower than this for this long end as too slow; see WebRequest::SetSlowTransferLimit.
struct SlowLimit {
    long bytesPerSecond = 1024;
    long seconds = 30;
};
SlowLimit& Slow() {
    static SlowLimit limit;
    return limit;
}

// `to` (a Location, perhaps relative) read against `from`; "" when it is no address.
std::string ResolveAgainst(const std::string& from, const std::string& to) {
    CURLU* handle = curl_url();
    if (handle == nullptr) return {};
    std::string out;
    if (curl_url_set(handle, CURLUPART_URL, from.c_str(), 0) == CURLUE_OK &&
        curl_url_set(handle, CURLUPART_URL, to.c_str(), 0) == CURLUE_OK) {
        char* full = nullptr;
        if (curl_url_get(handle, CURLUPART_URL, &full, 0) == CURLUE_OK && full != nullptr) out = full;
        curl_free(full);
    }
    curl_url_cleanup(handle);
    return out;
}

bool IsHttps(const std::string& url) {
    return url.size() > 8 && EqualsIgnoreCase(std::string_view(url).substr(0, 8), "https://");
}

bool NameMatches(X509* leaf, const std::string& host) {
    if (leaf == nullptr || host.empty()) return false;
    std::string name = host;
    if (name.size() > 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    if (X509_check_ip_asc(leaf, name.c_str(), 0) == 1) return true;
    return X509_check_host(leaf, name.data(), name.size(), 0, nullptr) == 1;
}

}  // namespace

void CurlTransfer::SetSlowTransferLimit(long bytesPerSecond, long seconds) {
    Slow() = {std::max(bytesPerSecond, 0L), std::max(seconds, 0L)};
}

void CurlTransfer::GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool CurlTransfer::IsValidHeader(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7F || c == ':') return false;
    }
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && c != '\t') || u == 0x7F) return false;
    }
    return true;
}

CurlTransfer::CurlTransfer(Options options) : options_(std::move(options)) {}

CurlTransfer::~CurlTransfer() {
    CloseFile(false);
    if (easy_ != nullptr) curl_easy_cleanup(easy_);
    if (headerList_ != nullptr) curl_slist_free_all(headerList_);
}

void CurlTransfer::Fail(Outcome outcome, std::string error) {
    outcome_ = outcome;
    error_ = std::move(error);
}

bool CurlTransfer::Prepare() {
    GlobalInit();
    for (const auto& [name, value] : options_.headers) {
        if (!IsValidHeader(name, value)) {
            Fail(Outcome::ConnectionError, "Invalid request header \"" + name + "\"");
            return false;
        }
    }
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
        Fail(Outcome::ConnectionError, "Cannot create a transfer");
        return false;
    }
    CURL* e = easy_;
    curl_easy_setopt(e, CURLOPT_URL, options_.url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, kBufferSize);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    if (options_.timeoutSeconds > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeoutSeconds * 1000.0));
    // Downloads carry no time-out of their own; one that crawls ends all the same.
    if (Slow().bytesPerSecond > 0 && Slow().seconds > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, Slow().bytesPerSecond);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, Slow().seconds);
    }

    if (options_.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (options_.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, options_.body.c_str());
    } else if (options_.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, options_.method.c_str());
    }

    bool hasContentType = false;
    for (const auto& [name, value] : options_.headers) {
        if (EqualsIgnoreCase(name, "Content-Type")) hasContentType = true;
        // "Name;" is curl's way of sending a header with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    if (options_.method == "POST") {
        if (!hasContentType && !options_.contentType.empty())
            headerList_ = curl_slist_append(headerList_, ("Content-Type: " + options_.contentType).c_str());
        // Forms are small; waiting for "100 Continue" would only add a round trip.
        headerList_ = curl_slist_append(headerList_, "Expect:");
    }
    if (headerList_ != nullptr) curl_easy_setopt(e, CURLOPT_HTTPHEADER, headerList_);

    if (!TrustedRootsFile().empty()) curl_easy_setopt(e, CURLOPT_CAINFO, TrustedRootsFile().c_str());
    if (options_.certificateHandler || HostPinFor(options_.url)) {
        // The handler (or the host's pin) replaces the chain and host name checks, so it must see every
        // handshake: no connection or TLS session made under one check may serve another request.
        curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &CurlTransfer::OnSslContext);
        curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, this);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 0L);
        curl_easy_setopt(e, CURLOPT_SSL_SESSIONID_CACHE, 0L);
        curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
        nameCheckedByCurl_ = false;
    } else if (HostPinningActive()) {
        // A redirect may lead to a pinned host: every handshake is looked at, and a resumed session
        // (which skips the certificate) is never used.
        curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, &CurlTransfer::OnSslContext);
        curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, this);
        curl_easy_setopt(e, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    }

    if (!options_.downloadPath.empty()) {
        // Written beside the target and moved over it only when complete, so a failed or aborted download
        // never leaves a partial file under the name the caller will look for.
        partPath_ = PartPathFor(options_.downloadPath);
        file_ = ::open(partPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (file_ < 0) {
            Fail(Outcome::DataProcessingError,
                 "Cannot write download file " + options_.downloadPath + ": " + std::strerror(errno));
            return false;
        }
    }
    return true;
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const size_t length = size * count;
    if (t->file_ >= 0 && t->status_ < 400) {
        if (!t->WriteToFile(data, length)) {
            t->writeFailed_ = true;
            return 0;
        }
    } else {
        if (t->body_.size() + length > t->options_.maxBodyBytes) {
            t->bodyTooLarge_ = true;
            return 0;
        }
        t->body_.insert(t->body_.end(), data, data + length);
    }
    t->received_ += length;
    return length;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const size_t length = size * count;
    const std::string_view line = Trim(std::string_view(data, length));
    if (line.rfind("HTTP/", 0) == 0) {
        // A new reply (after a redirect or "100 Continue"): only the last one counts.
        t->statusLine_ = std::string(line);
        t->responseHeaders_.clear();
        t->expectedLength_ = -1;
        t->status_ = 0;
        const size_t space = line.find(' ');
        if (space != std::string_view::npos) {
            long code = 0;
            for (size_t i = space + 1; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]));
                 ++i)
                code = code * 10 + (line[i] - '0');
            t->status_ = code;
        }
        return length;
    }
    if (line.empty()) return t->RedirectAllowed() ? length : 0;
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return length;
    std::string name(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    if (EqualsIgnoreCase(name, "Content-Length")) {
        int64_t n = 0;
        bool digits = !value.empty();
        for (char c : value) {
            if (!std::isdigit(static_cast<unsigned char>(c)) || n > (INT64_MAX - 9) / 10) {
                digits = false;
                break;
            }
            n = n * 10 + (c - '0');
        }
        t->expectedLength_ = digits ? n : -1;
    }
    t->responseHeaders_.emplace_back(std::move(name), std::move(value));
    return length;
}

bool CurlTransfer::RedirectAllowed() {
    const std::string location = GetResponseHeader("Location");
    if (status_ < 300 || status_ > 399 || status_ == 304 || location.empty()) return true;
    char* effective = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &effective);
    const std::string from = effective != nullptr && *effective != '\0' ? effective : options_.url;
    const std::string to = ResolveAgainst(from, location);
    const std::string status = std::to_string(status_);
    // 301, 302 and 303 would send a POST on as a GET, without its form: the request ends instead.
    if (options_.method == "POST" && status_ != 307 && status_ != 308) {
        redirectRefused_ = "Redirect refused: a POST answered with " + status + " is not sent on";
        return false;
    }
    // A pinned request stays on its pinned host over https, where the pin checks every handshake.
    const bool pinned = IsHttps(from) && (options_.certificateHandler || HostPinFor(from));
    if (pinned && (!IsHttps(to) || HostOf(to) != HostOf(from))) {
        redirectRefused_ = "Redirect refused: " + status + " from the pinned host " + HostOf(from) + " to " +
                           (to.empty() ? "an unreadable address" : "another host or plain http");
        return false;
    }
    return true;
}

CURLcode CurlTransfer::OnSslContext(CURL*, void* sslContext, void* self) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(sslContext), &CurlTransfer::OnVerifyCertificate,
                                     self);
    return CURLE_OK;
}

int CurlTransfer::OnVerifyCertificate(X509_STORE_CTX* store, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    X509* leaf = X509_STORE_CTX_get0_cert(store);
    std::vector<uint8_t> der;
    if (leaf != nullptr) {
        const int length = i2d_X509(leaf, nullptr);
        if (length > 0) {
            der.resize(static_cast<size_t>(length));
            unsigned char* out = der.data();
            if (i2d_X509(leaf, &out) != length) der.clear();
        }
    }
    // The address being connected to: after a redirect it is no longer the one asked for.
    char* effective = nullptr;
    curl_easy_getinfo(t->easy_, CURLINFO_EFFECTIVE_URL, &effective);
    const std::string at = effective != nullptr && *effective != '\0' ? effective : t->options_.url;
    // This runs inside OpenSSL: nothing may be thrown through it.
    const auto passes = [&der](const CertificateHandler& check) {
        try {
            return !der.empty() && check(der);
        } catch (...) {
            return false;
        }
    };
    bool accepted = false;
    if (const CertificateHandler pin = HostPinFor(at)) {
        accepted = passes(pin) && (!t->options_.certificateHandler || passes(t->options_.certificateHandler));
        if (!accepted) t->pinRefusedHost_ = HostOf(at);
    } else if (t->options_.certificateHandler) {
        accepted = passes(t->options_.certificateHandler);
    } else {
        // The usual checks, which this callback stands in for; the host name too when curl does not.
        accepted = X509_verify_cert(store) == 1 && (t->nameCheckedByCurl_ || NameMatches(leaf, HostOf(at)));
        if (!accepted) return 0;
    }
    if (!accepted) {
        t->certificateRefused_ = true;
        X509_STORE_CTX_set_error(store, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }
    return 1;
}

bool CurlTransfer::WriteToFile(const char* data, size_t length) {
#ifdef __linux__
    // Reserving ahead of the writes makes them noticeably cheaper; where the file system cannot, the
    // writes simply allocate as they go.
    const int64_t written = static_cast<int64_t>(received_ + length);
    if (expectedLength_ > 0 && written + kReservationStep / 2 > reservedTo_ &&
        reservedTo_ < expectedLength_) {
        const int64_t upTo = std::min(expectedLength_, std::max(reservedTo_, written) + kReservationStep);
        (void)::fallocate(file_, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(reservedTo_),
                          static_cast<off_t>(upTo - reservedTo_));
        reservedTo_ = upTo;
    }
#endif
    if (pending_.capacity() < kFileWriteSize) pending_.reserve(kFileWriteSize);
    pending_.insert(pending_.end(), data, data + length);
    return pending_.size() < kFileWriteSize || FlushFile();
}

bool CurlTransfer::FlushFile() {
    size_t done = 0;
    while (done < pending_.size()) {
        const ssize_t n = ::write(file_, pending_.data() + done, pending_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    pending_.clear();
    return true;
}

void CurlTransfer::CloseFile(bool keep) {
    if (file_ < 0) return;
    const bool flushed = !keep || FlushFile();
    const bool closed = ::close(file_) == 0 && flushed;
    file_ = -1;
    pending_.clear();
    pending_.shrink_to_fit();
    if (keep && closed && std::rename(partPath_.c_str(), options_.downloadPath.c_str()) == 0) return;
    std::remove(partPath_.c_str());
    if (keep) {
        Fail(Outcome::DataProcessingError, "Cannot write download file " + options_.downloadPath);
    }
}

void CurlTransfer::Finish(CURLcode code) {
    if (code == CURLE_OK) {
        if (status_ >= 400) {
            Fail(Outcome::ProtocolError,
                 statusLine_.empty() ? "HTTP " + std::to_string(status_) : statusLine_);
            CloseFile(false);
        } else {
            outcome_ = Outcome::Success;
            error_.clear();
            CloseFile(true);
        }
        return;
    }
    CloseFile(false);
    const std::string message =
        errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : curl_easy_strerror(code);
    if (bodyTooLarge_) {
        body_.clear();
        body_.shrink_to_fit();
        Fail(Outcome::DataProcessingError,
             "Reply too large: more than " + std::to_string(options_.maxBodyBytes) + " bytes");
    } else if (writeFailed_) {
        Fail(Outcome::DataProcessingError, "Cannot write download file " + options_.downloadPath);
    } else if (!redirectRefused_.empty()) {
        Fail(Outcome::ConnectionError, redirectRefused_);
    } else if (code == CURLE_OPERATION_TIMEDOUT && message.find("too slow") != std::string::npos) {
        Fail(Outcome::ConnectionError, "Transfer too slow: less than " +
                                           std::to_string(Slow().bytesPerSecond) + " bytes a second for " +
                                           std::to_string(Slow().seconds) + " s");
    } else if (!pinRefusedHost_.empty()) {
        Fail(Outcome::ConnectionError, "Certificate refused: its key is not the key pinned for " +
                                           pinRefusedHost_ + " (" + message + ")");
    } else if (certificateRefused_) {
        Fail(Outcome::ConnectionError,
             "Certificate refused by the request's certificate handler (" + message + ")");
    } else {
        Fail(Outcome::ConnectionError, message);
    }
}

void CurlTransfer::Cancel(const std::string& reason) {
    CloseFile(false);
    Fail(Outcome::ConnectionError, reason);
}

std::string CurlTransfer::GetResponseHeader(const std::string& name) const {
    std::string joined;
    bool found = false;
    for (const auto& [n, v] : responseHeaders_) {
        if (!EqualsIgnoreCase(n, name)) continue;
        if (found) joined += ", ";
        joined += v;
        found = true;
    }
    return joined;
}

}  // namespace engine
