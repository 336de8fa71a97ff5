#pragma once
// One libcurl transfer and what came back; the common part of WebRequest (driven by the multi interface)
// and HttpClient (driven to the end at once). Not for system code: use those two.
#include <curl/curl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/CertificateHandler.h"
#include "engine/net/NetLimits.h"
#include "engine/net/Url.h"

struct x509_store_ctx_st;  // OpenSSL's X509_STORE_CTX

namespace engine {

class CurlTransfer {
  public:
    enum class Outcome { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    struct Options {
        std::string method = "GET";  // "GET", "HEAD" or "POST"
        std::string url;
        NameValueList headers;
        std::string body;           // sent with POST
        std::string contentType;    // of the body, unless a header sets it
        double timeoutSeconds = 0;  // whole transfer; 0 = none
        CertificateHandler certificateHandler;
        std::string downloadPath;  // body of a successful reply goes to this file instead of memory
        uint64_t maxBodyBytes = kDefaultMaxReplyBytes;  // of a body kept in memory
    };

    explicit CurlTransfer(Options options);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    static void GlobalInit();
    // Every transfer that moves fewer than `bytesPerSecond` for `seconds` running ends as a
    // ConnectionError "Transfer too slow ..."; 0 for either turns the check off.
    static void SetSlowTransferLimit(long bytesPerSecond, long seconds);
    // A header name or value that could split the request (control characters, ':' in a name) is refused.
    static bool IsValidHeader(const std::string& name, const std::string& value);

    // Creates and configures the handle. False when the transfer cannot start; outcome() and error() say why.
    bool Prepare();
    CURL* handle() const { return easy_; }
    // The transfer ended with this code: sets the outcome and settles the download file.
    void Finish(CURLcode code);
    // Stopped by the caller: the partial download file is removed.
    void Cancel(const std::string& reason);

    const Options& options() const { return options_; }
    Outcome outcome() const { return outcome_; }
    const std::string& error() const { return error_; }
    long status() const { return status_; }
    const std::string& statusLine() const { return statusLine_; }
    const std::vector<uint8_t>& body() const { return body_; }
    const NameValueList& responseHeaders() const { return responseHeaders_; }
    std::string GetResponseHeader(const std::string& name) const;  // "" if absent; repeats joined by ", "
    uint64_t received() const { return received_; }
    int64_t expectedLength() const { return expectedLength_; }  // -1 when the reply gives no length

  private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static CURLcode OnSslContext(CURL* easy, void* sslContext, void* self);
    static int OnVerifyCertificate(::x509_store_ctx_st* store, void* self);
    // At the end of a reply's headers: false (the transfer ends) for a redirect the request may not
    // follow: a POST turned into a GET, or a pinned request sent off its host or to plain http.
    bool RedirectAllowed();
    bool WriteToFile(const char* data, size_t length);
    bool FlushFile();
    void CloseFile(bool keep);
    void Fail(Outcome outcome, std::string error);

    Options options_;
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
    int file_ = -1;
    std::vector<char> pending_;  // body bytes not yet written to file_
    int64_t reservedTo_ = 0;     // bytes of the download file reserved on disk
    std::string partPath_;
    bool writeFailed_ = false;
    bool certificateRefused_ = false;
    std::string pinRefusedHost_;     // the pinned host whose certificate failed its pin
    bool nameCheckedByCurl_ = true;  // false when a handler or pin replaced curl's host name check
    bool bodyTooLarge_ = false;
    std::string redirectRefused_;  // why a redirect was not followed

    Outcome outcome_ = Outcome::InProgress;
    std::string error_;
    long status_ = 0;
    std::string statusLine_;
    std::vector<uint8_t> body_;
    NameValueList responseHeaders_;
    uint64_t received_ = 0;
    int64_t expectedLength_ = -1;
};

}  // namespace engine
