#include "shell/GroupDownloader.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/storage/AppFolders.h"

namespace fs = std::filesystem;

namespace shell {

namespace {

std::vector<GroupDownloader*>& Running() {
    static std::vector<GroupDownloader*> list;
    return list;
}

class GroupDownloads : public engine::EngineSystem {
  public:
    const char* Name() const override { return "group downloads"; }
    void FrameStart() override { GroupDownloader::AdvanceAll(); }
};

void RemoveQuietly(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) fs::remove(path, ec);
}

}  // namespace

QUILLET_REGISTER(ShellGroupDownloads) {
    engine::World::RegisterSystemFactory([] { return std::make_unique<GroupDownloads>(); });
}

GroupDownloader::GroupDownloader(const std::vector<std::string>& urls)
    : _downloadPath(engine::AppFolders::PersistentDataPath()), _pendingUrls(urls) {}

GroupDownloader::~GroupDownloader() {
    std::erase(Running(), this);
    if (current_) current_->Abort();
}

int32_t GroupDownloader::Now() {
    using namespace std::chrono;
    return static_cast<int32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() %
                                2000000000);
}

int32_t GroupDownloader::ElapsedTime() const {
    if (_startTime < 0) return -1;
    return _endTime == -1 ? Now() - _startTime : _elapsedTime;
}

bool GroupDownloader::Download() {
    if (_pendingUrls.empty() || _downloading) return false;
    _initialCount = static_cast<int32_t>(_pendingUrls.size());
    _downloading = true;
    _startTime = Now();
    _endTime = -1;
    runFirstPath_ = _completedURLPaths.size();
    if (std::find(Running().begin(), Running().end(), this) == Running().end()) Running().push_back(this);
    Next();
    return true;
}

void GroupDownloader::Cancel() {
    if (_downloading) _downloading = false;
}

void GroupDownloader::Reset() {
    if (_downloading) return;
    _completedUrls.clear();
    _uncompletedUrls.clear();
    _progress = 0;
    _initialCount = 0;
    _onUriToFilename = nullptr;
    _uriFilenameMap.clear();
}

void GroupDownloader::AdvanceAll() {
    const auto snapshot = Running();
    for (GroupDownloader* d : snapshot)
        // A listener of an earlier downloader may have destroyed this one.
        if (std::find(Running().begin(), Running().end(), d) != Running().end()) d->Advance();
}

void GroupDownloader::EndRun() {
    _downloading = false;
    _endTime = Now();
    _elapsedTime = _endTime - _startTime;
    std::erase(Running(), this);
}

void GroupDownloader::Next() {
    while (!current_) {
        if (_pendingUrls.empty()) {
            CancelHandling("", "");
            return;
        }
        const std::string uri = _pendingUrls.front();
        std::string name;
        if (_useUriFilenameMap) {
            auto it = _uriFilenameMap.find(uri);
            if (it == _uriFilenameMap.end()) {
                CancelHandling("", "");
                return;
            }
            name = it->second;
        } else {
            if (!_onUriToFilename) {
                CancelHandling("", "");
                return;
            }
            name = _onUriToFilename(uri);
        }
        // The file must stay a plain name inside the download folder, whatever the address says.
        auto target = name.empty() ? std::nullopt : engine::AppFolders::SafeChild(_downloadPath, name);
        if (!target) {
            engine::Log::Error("group download: no usable file name for " + engine::Redaction::Apply(uri));
            if (_abandonOnFailure) {
                CancelHandling("", "");
                return;
            }
            // Without abandonment the address fails alone and the run goes on.
            _pendingUrls.erase(_pendingUrls.begin());
            _uncompletedUrls.push_back(uri);
            _progress += Share();
            OnDownloadFailure.Invoke(DidFinish(), uri, "");
            if (_pendingUrls.empty()) {
                EndRun();
                return;
            }
            continue;
        }
        const std::string path = target->string();
        _pendingUrls.erase(_pendingUrls.begin());
        if (!_downloading) {
            // A cancelled run stops here, with or without abandonment.
            CancelHandling(uri, path);
            return;
        }
        current_ = engine::WebRequest::Get(uri);
        current_->timeout = Timeout;
        current_->SetDownloadFile(path);
        current_->SendWebRequest();
        currentUri_ = uri;
        currentPath_ = path;
    }
}

void GroupDownloader::Advance() {
    if (!current_ || !current_->isDone()) return;
    auto request = std::move(current_);
    const std::string uri = currentUri_;
    const std::string path = currentPath_;
    if (!_downloading) {
        // Cancelled while in flight: the address is reported as not downloaded, so the file it
        // wrote goes too (with rollback the cancel handling removes it anyway).
        if (!_abandonOnFailure) RemoveQuietly(path);
        CancelHandling(uri, path);
        return;
    }
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Log::Warning("group download of " + engine::Redaction::Apply(uri) + " failed: " +
                             (request->error().empty() ? "status " + std::to_string(request->responseCode())
                                                       : request->error()));
        if (_abandonOnFailure) {
            CancelHandling(uri, path);
            return;
        }
        _uncompletedUrls.push_back(uri);
        _progress += Share();
        OnDownloadFailure.Invoke(DidFinish(), uri, path);
        if (_pendingUrls.empty())
            EndRun();
        else
            Next();
        return;
    }
    _progress += Share();
    _completedUrls.push_back(uri);
    _completedURLPaths.push_back(path);
    if (_pendingUrls.empty()) {
        EndRun();
        OnDownloadSuccess.Invoke(true, uri, path);
        return;
    }
    OnDownloadSuccess.Invoke(false, uri, path);
    Next();
}

void GroupDownloader::CancelHandling(const std::string& uri, const std::string& path) {
    EndRun();
    if (!uri.empty()) _uncompletedUrls.push_back(uri);
    if (_abandonOnFailure) {
        RemoveQuietly(path);
        for (size_t i = _completedURLPaths.size(); i > runFirstPath_; --i)
            RemoveQuietly(_completedURLPaths[i - 1]);
        for (auto it = _pendingUrls.rbegin(); it != _pendingUrls.rend(); ++it)
            _uncompletedUrls.push_back(*it);
        _pendingUrls.clear();
        _progress = 0;
    } else {
        _progress += Share();
    }
    OnDownloadFailure.Invoke(DidFinish(), uri, path);
}

}  // namespace shell
