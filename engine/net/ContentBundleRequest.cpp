#include "engine/net/ContentBundleRequest.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/World.h"
#include "engine/net/ContentBundleCache.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// What a student can be told of a failed transfer; the error text (addresses, files) is for the log.
std::string ShortReason(const WebRequest& web) {
    std::string lower = web.error();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    switch (web.result()) {
        case WebRequest::Result::ProtocolError:
            return "the server refused the download";
        case WebRequest::Result::DataProcessingError:
            return "the download could not be stored";
        default:
            break;
    }
    if (lower == "request aborted") return "the download was stopped";
    if (lower.rfind("redirect refused", 0) == 0)
        return "the server sent the download to an address it may not use";
    if (lower.rfind("transfer too slow", 0) == 0) return "the download was too slow";
    if (lower.find("certificate") != std::string::npos) return "the server's certificate was refused";
    if (lower.find("timed out") != std::string::npos) return "the server did not answer in time";
    return "no connection to the server";
}
std::vector<std::weak_ptr<ContentBundleRequest>>& InFlight() {
    static std::vector<std::weak_ptr<ContentBundleRequest>> requests;
    return requests;
}

bool AnyInFlight() {
    return std::any_of(InFlight().begin(), InFlight().end(), [](const auto& w) {
        auto r = w.lock();
        return r && !r->isDone();
    });
}

// Requests advance at the start of each frame, after the network has moved, so a routine that
// waits on one sees it finish the way it would see a WebRequest finish. The first frame also
// sweeps away the partial downloads of a run that was killed, so they do not wait for the next
// bundle download (which may never come) to go.
class BundlePolling : public EngineSystem {
  public:
    const char* Name() const override { return "content bundles"; }
    void FrameStart() override {
        if (!started_) {
            started_ = true;
            if (!AnyInFlight()) ContentBundleCache::RemoveStalePartials();
        }
        ContentBundleRequest::PollAll();
    }

  private:
    bool started_ = false;
};

void RemoveQuietly(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) fs::remove(path, ec);
}
}  // namespace

ContentBundleRequest::ContentBundleRequest(Token, std::string url, std::uint32_t version)
    : url_(std::move(url)), version_(version) {}

std::shared_ptr<ContentBundleRequest> ContentBundleRequest::Create(const std::string& url,
                                                                   std::uint32_t version) {
    auto request = std::make_shared<ContentBundleRequest>(Token{}, url, version);
    const std::string cached = ContentBundleCache::FileFor(url, version);
    const std::string shown = Redaction::Apply(url);

    // Already open: the same bundle again (its scenes are registered once), unless a scene of it
    // failed to load.
    for (const auto& b : ContentBundle::GetAllLoadedBundles()) {
        if (b->path() == cached && !b->sceneFailed()) {
            request->fromCache_ = true;
            request->bundle_ = b;
            request->Finish(Result::Success, {});
            return request;
        }
    }
    if (ContentBundleCache::Has(url, version)) {
        auto opened = ContentBundle::Open(cached);
        if (opened) {
            Log::Info("Content bundle \"" + shown + "\" version " + std::to_string(version) +
                      " taken from the cache");
            request->fromCache_ = true;
            request->bundle_ = opened.bundle;
            request->Finish(Result::Success, {});
            return request;
        }
        Log::Warning("Content bundle cache: the cached file of \"" + shown +
                     "\" is damaged; downloading again");
        RemoveQuietly(cached);
    }

    std::error_code ec;
    fs::create_directories(ContentBundleCache::Folder(), ec);
    // With nothing of ours in flight, every partial file is left over from a run that was killed.
    if (!AnyInFlight()) ContentBundleCache::RemoveStalePartials();
    request->temporaryFile_ = ContentBundleCache::TemporaryFileFor(url, version);
    request->web_ = WebRequest::Get(url);
    request->web_->SetDownloadFile(request->temporaryFile_);
    request->web_->SendWebRequest();
    InFlight().push_back(request);
    Log::Info("Content bundle \"" + shown + "\" version " + std::to_string(version) + " downloading");
    return request;
}

ContentBundleRequest::~ContentBundleRequest() {
    if (result_ == Result::InProgress && web_) {
        web_->Abort();
        RemoveQuietly(temporaryFile_);
    }
}

bool ContentBundleRequest::isDone() {
    Update();
    return result_ != Result::InProgress;
}

ContentBundleRequest::Result ContentBundleRequest::result() {
    Update();
    return result_;
}

float ContentBundleRequest::downloadProgress() {
    Update();
    if (result_ != Result::InProgress) return 1.0f;
    return web_ ? web_->downloadProgress() : 0.0f;
}

long ContentBundleRequest::responseCode() {
    Update();
    return web_ ? web_->responseCode() : responseCode_;
}

const std::string& ContentBundleRequest::error() {
    Update();
    return error_;
}

const std::string& ContentBundleRequest::reason() {
    Update();
    return reason_;
}

std::shared_ptr<ContentBundle> ContentBundleRequest::bundle() {
    Update();
    return bundle_;
}

void ContentBundleRequest::Abort() {
    if (result_ != Result::InProgress || !web_) return;
    web_->Abort();
    Update();
}

void ContentBundleRequest::PollAll() {
    auto requests = InFlight();  // Update may finish requests, which edits the list
    for (auto& weak : requests)
        if (auto r = weak.lock()) r->Update();
    std::erase_if(InFlight(), [](const std::weak_ptr<ContentBundleRequest>& w) {
        auto r = w.lock();
        return !r || r->result_ != Result::InProgress;
    });
}

void ContentBundleRequest::Update() {
    if (result_ != Result::InProgress || !web_ || !web_->isDone()) return;
    responseCode_ = web_->responseCode();
    if (web_->result() != WebRequest::Result::Success) {
        RemoveQuietly(temporaryFile_);
        Finish(web_->result(), web_->error().empty() ? "Download failed" : web_->error(), ShortReason(*web_));
        return;
    }
    const std::string cached = ContentBundleCache::FileFor(url_, version_);
    // Two requests for the same bundle in flight: the second one to finish takes the first's.
    for (const auto& b : ContentBundle::GetAllLoadedBundles()) {
        if (b->path() == cached && !b->sceneFailed()) {
            RemoveQuietly(temporaryFile_);
            bundle_ = b;
            Finish(Result::Success, {});
            return;
        }
    }
    auto opened = ContentBundle::Open(temporaryFile_);
    if (!opened) {
        RemoveQuietly(temporaryFile_);
        Finish(Result::DataProcessingError, "The downloaded content bundle was refused: " + opened.error,
               opened.overLimits ? "the experiment is too large for this device"
                                 : "the file is not a content bundle");
        return;
    }
    std::error_code ec;
    fs::rename(temporaryFile_, cached, ec);
    if (ec) {
        opened.bundle->Unload(false);
        RemoveQuietly(temporaryFile_);
        Finish(Result::DataProcessingError,
               "The content bundle could not be kept in the cache: " + ec.message(),
               "the bundle could not be stored on this device");
        return;
    }
    // The archive stays open on the same file under its new name.
    opened.bundle->path_ = cached;
    ContentBundleCache::RemoveOtherVersions(url_, version_);
    bundle_ = opened.bundle;
    Finish(Result::Success, {});
}

void ContentBundleRequest::Finish(Result result, std::string error, std::string reason) {
    result_ = result;
    error_ = std::move(error);
    reason_ = result == Result::Success ? std::string()
              : reason.empty()          ? "the download failed"
                                        : std::move(reason);
    if (result != Result::Success)
        Log::Warning(Redaction::Apply("Content bundle \"" + url_ + "\" version " + std::to_string(version_) +
                                      " failed: " + error_));
}

QUILLET_REGISTER(ContentBundlePolling) {
    World::RegisterSystemFactory([] { return std::make_unique<BundlePolling>(); });
}

}  // namespace engine
