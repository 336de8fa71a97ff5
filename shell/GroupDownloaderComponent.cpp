#include "shell/GroupDownloaderComponent.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/storage/AppFolders.h"
#include "shell/MainScreen.h"

namespace shell {

void GroupDownloaderComponent::Start() {
    _downloadPath = engine::AppFolders::PersistentDataPath();
    _downloader = std::make_unique<GroupDownloader>(_pendingUrls);
    GetNameFromURL();
    Update();
    if (_downloadOnStart) _downloader->Download();
}

void GroupDownloaderComponent::Update() {
    if (!_downloader || _downloadPath.empty()) return;
    _downloader->SetDownloadPath(_downloadPath);
    _downloader->SetAbandonOnFailure(_abandonOnFailure);
}

void GroupDownloaderComponent::GetNameFromURL() {
    if (!_downloader) return;
    std::map<std::string, std::string> names;
    std::vector<std::string> unique;
    _uriToFilenames.clear();
    for (const auto& uri : _downloader->PendingURLS()) {
        if (names.count(uri)) {
            engine::Log::Warning("group download: " + engine::Redaction::Apply(uri) +
                                 " is listed twice; kept once");
            continue;
        }
        const std::string name = MainScreen::GetNameFromURL(uri);
        names.emplace(uri, name);
        unique.push_back(uri);
        _uriToFilenames.emplace_back(uri, name);
    }
    _downloader->SetPendingURLS(unique);
    _downloader->SetURIFilenameMap(std::move(names));
}

}  // namespace shell
