#pragma once
// A content bundle asked for by address and version. The cache is looked at first: the same
// address and version opens the cached file with no network; otherwise the bundle is downloaded to
// a temporary name, checked by opening it, and only then kept under its cache name (older versions
// of the address are removed). A download that fails or does not open leaves nothing in the cache.
// The request advances whenever it is asked about (or by PollAll); the network moves with
// WebRequest::PollAll, which the frame loop calls.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/ContentBundle.h"
#include "engine/net/WebRequest.h"

namespace engine {

class ContentBundleRequest : public std::enable_shared_from_this<ContentBundleRequest> {
  public:
    using Result = WebRequest::Result;

    static std::shared_ptr<ContentBundleRequest> Create(const std::string& url, std::uint32_t version);
    ~ContentBundleRequest();

    // The request starts when it is made; kept so callers can send it as they would a WebRequest.
    void SendWebRequest() {}
    bool isDone();
    Result result();
    float downloadProgress();
    long responseCode();         // 0 when the bundle came from the cache
    const std::string& error();  // empty on success; for the log (it may name files)
    // A few words on why it failed, fit to show a student (no address or file); empty on success.
    const std::string& reason();
    std::shared_ptr<ContentBundle> bundle();  // null until done, and on failure
    // Ends a download in flight (as ConnectionError "Request aborted"); the cache is left as it was.
    void Abort();

    bool fromCache() const { return fromCache_; }
    const std::string& url() const { return url_; }
    std::uint32_t version() const { return version_; }

    // Advances every request in flight; for loops that do not ask each request themselves.
    static void PollAll();

  private:
    struct Token {};

  public:
    ContentBundleRequest(Token, std::string url, std::uint32_t version);

  private:
    void Update();
    void Finish(Result result, std::string error, std::string reason = {});

    std::string url_;
    std::uint32_t version_;
    std::string temporaryFile_;
    std::shared_ptr<WebRequest> web_;
    std::shared_ptr<ContentBundle> bundle_;
    Result result_ = Result::InProgress;
    std::string error_;
    std::string reason_;
    long responseCode_ = 0;
    bool fromCache_ = false;
};

using BundleRequest = ContentBundleRequest;

}  // namespace engine
