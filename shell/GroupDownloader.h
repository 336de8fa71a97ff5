#pragma once
// Downloads a list of addresses into files, one after another, each with its own time-out; keeps
// lists of completed and failed addresses, raises an event per address, and with abandonment on
// rolls everything of the run back when one address fails. Runs on the main thread: the frame loop
// advances every running downloader once a frame.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/platform/CallbackList.h"

namespace shell {

// completed (nothing pending any more), the address and the path of its file ("" when the event
// concerns no single address).
using GroupDownloadSuccessEvent = engine::CallbackList<bool, const std::string&, const std::string&>;
using GroupDownloadFailureEvent = engine::CallbackList<bool, const std::string&, const std::string&>;
using URIToFilename = std::function<std::string(const std::string& uri)>;

class GroupDownloader {
  public:
    explicit GroupDownloader(const std::vector<std::string>& urls = {});
    ~GroupDownloader();
    GroupDownloader(const GroupDownloader&) = delete;
    GroupDownloader& operator=(const GroupDownloader&) = delete;

    int Timeout = 7;  // seconds per request
    GroupDownloadFailureEvent OnDownloadFailure;
    GroupDownloadSuccessEvent OnDownloadSuccess;

    const std::string& DownloadPath() const { return _downloadPath; }
    void SetDownloadPath(std::string path) { _downloadPath = std::move(path); }
    bool Downloading() const { return _downloading; }
    bool AbandonOnFailure() const { return _abandonOnFailure; }
    void SetAbandonOnFailure(bool on) { _abandonOnFailure = on; }
    bool UseURIFilenameMap() const { return _useUriFilenameMap; }
    void SetUseURIFilenameMap(bool on) { _useUriFilenameMap = on; }
    const URIToFilename& OnURIToFilename() const { return _onUriToFilename; }
    void SetOnURIToFilename(URIToFilename f) { _onUriToFilename = std::move(f); }
    const std::map<std::string, std::string>& URIFilenameMap() const { return _uriFilenameMap; }
    void SetURIFilenameMap(std::map<std::string, std::string> m) { _uriFilenameMap = std::move(m); }
    const std::vector<std::string>& PendingURLS() const { return _pendingUrls; }
    void SetPendingURLS(std::vector<std::string> urls) { _pendingUrls = std::move(urls); }
    const std::vector<std::string>& CompletedURLS() const { return _completedUrls; }
    const std::vector<std::string>& UncompletedURLS() const { return _uncompletedUrls; }
    const std::vector<std::string>& CompletedURLPaths() const { return _completedURLPaths; }
    float Progress() const { return _progress; }
    int32_t StartTime() const { return _startTime; }
    int32_t EndTime() const { return _endTime; }
    int32_t ElapsedTime() const;
    bool DidError() const { return !_uncompletedUrls.empty(); }
    bool DidFinish() const { return _pendingUrls.empty(); }

    // Starts a run; false (nothing done) with nothing pending or a run under way.
    bool Download();
    // Stops a run at its next step; the address in flight finishes first.
    void Cancel();
    void Reset();

    // One look at the run (the frame loop calls it for every running downloader).
    void Advance();
    static void AdvanceAll();

  private:
    void Next();
    void CancelHandling(const std::string& uri, const std::string& path);
    void EndRun();
    float Share() const { return _initialCount > 0 ? 1.f / static_cast<float>(_initialCount) : 0.f; }
    static int32_t Now();

    std::string _downloadPath;
    bool _downloading = false;
    bool _abandonOnFailure = true;
    bool _useUriFilenameMap = true;
    URIToFilename _onUriToFilename;
    std::map<std::string, std::string> _uriFilenameMap;
    std::vector<std::string> _pendingUrls;
    std::vector<std::string> _completedUrls;
    std::vector<std::string> _uncompletedUrls;
    std::vector<std::string> _completedURLPaths;
    // Where this run's files start in `_completedURLPaths`: a rollback deletes only those (the
    // list outlives `Reset`, and earlier runs' files are not this run's to take back).
    size_t runFirstPath_ = 0;
    float _progress = 0;
    int32_t _initialCount = 0;
    int32_t _startTime = -1;
    int32_t _endTime = -1;
    int32_t _elapsedTime = -1;

    std::shared_ptr<engine::WebRequest> current_;
    std::string currentUri_;
    std::string currentPath_;
};

}  // namespace shell
