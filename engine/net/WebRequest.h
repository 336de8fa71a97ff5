#pragma once
// A non-blocking HTTP request. Build it with a factory, adjust it, SendWebRequest(), then look at isDone()
// once a frame; the frame loop advances every request in flight with PollAll(). A request that is in flight
// is kept alive until it ends, even when its owner lets go of it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/net/CertificateHandler.h"
#include "engine/net/NetLimits.h"
#include "engine/net/Url.h"

namespace engine {

class CurlTransfer;

class WebRequest : public std::enable_shared_from_this<WebRequest> {
  public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,  // no reply: no connection, time-out, refused certificate, broken transfer, abort
        ProtocolError,    // the server replied with a status of 400 or more; the body is still readable
        DataProcessingError,  // the reply came but could not be stored or decoded
    };

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Head(std::string url);
    // Body application/x-www-form-urlencoded, fields in the given order, RFC 3986 encoded.
    static std::shared_ptr<WebRequest> Post(std::string url, const NameValueList& form);
    // A GET whose body is decoded as a picture; a body that does not decode ends as DataProcessingError.
    static std::shared_ptr<WebRequest> GetTexture(std::string url);

    // Settings; they take effect only before SendWebRequest().
    void SetRequestHeader(const std::string& name, const std::string& value);  // replaces the same name
    // The body of a successful reply goes straight to this file; nothing is left there when the transfer
    // fails or is aborted. The body of an error reply stays readable in memory.
    void SetDownloadFile(std::string path);
    void SetCertificateHandler(CertificateHandler handler);
    int timeout = 0;  // seconds for the whole transfer; 0 = none
    // Largest reply body read into memory; a longer one ends as DataProcessingError. Bodies written to
    // a download file have no such limit.
    uint64_t maxReplyBytes = kDefaultMaxReplyBytes;

    void SendWebRequest();
    // Stops the request: it ends at once as ConnectionError "Request aborted". Nothing happens once done.
    void Abort();

    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // 0..1 from the announced length; 0 until done when the reply gives no length; 1 once done.
    float downloadProgress() const;
    long responseCode() const;
    const std::string& error() const { return error_; }
    std::string text() const;
    const std::vector<uint8_t>& data() const;
    std::string GetResponseHeader(const std::string& name) const;
    std::shared_ptr<Texture2D> texture() const { return texture_; }  // GetTexture requests, after success
    uint64_t downloadedBytes() const;
    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }

    // Advances every request in flight without blocking; the frame loop calls it once a frame.
    static void PollAll();
    // For tests and tools: poll (sleeping on the sockets) until the request, or every request, is done or
    // timeoutSeconds pass. True when done.
    static bool Wait(const std::shared_ptr<WebRequest>& request, double timeoutSeconds);
    static bool WaitAll(double timeoutSeconds);
    static size_t InFlightCount();
    // The frame loop's turn of the network. On virtual time (the app's --fast: lab walks against a
    // loopback server) a frame may first wait on the clock for the requests in flight, up to
    // `limitSeconds`, so a reply costs the scene no time and a walk goes the same on a loaded
    // machine as on an idle one; 0 (the default) only polls, as a student's app does.
    static void SetFrameWaitForReplies(double limitSeconds);
    static void PollForFrame();
    // For every transfer (these and HttpClient's): one that moves fewer than `bytesPerSecond` for
    // `seconds` ends as a ConnectionError "Transfer too slow ...", a download without a time-out too.
    // The build settings set it (1024 bytes a second for 30 s); 0 for either turns it off.
    static void SetSlowTransferLimit(long bytesPerSecond, long seconds);

    ~WebRequest();

  private:
    struct Token {};

  public:
    WebRequest(Token, std::string method, std::string url);

  private:
    friend struct WebRequestMulti;
    void Complete(int curlCode);
    void End(Result result, std::string error);

    std::string method_;
    std::string url_;
    NameValueList headers_;
    std::string body_;
    std::string downloadPath_;
    CertificateHandler certificateHandler_;
    bool decodeTexture_ = false;
    bool sent_ = false;

    std::unique_ptr<CurlTransfer> transfer_;
    Result result_ = Result::InProgress;
    std::string error_;
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
