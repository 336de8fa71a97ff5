#pragma once
// A scene component that owns one group downloader: its addresses come from the scene, each file is
// named after its address's last path segment and kept in the persistent data folder, and the run
// starts on the first frame unless the scene says otherwise.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "shell/DownloadFileData.h"
#include "shell/GroupDownloader.h"

namespace shell {

class GroupDownloaderComponent : public engine::Behaviour {
  public:
    bool _downloadOnStart = true;
    std::string _downloadPath;
    bool _abandonOnFailure = false;
    std::vector<std::string> _pendingUrls;
    std::vector<DownloadFileData> _uriToFilenames;

    GroupDownloader* Downloader() const { return _downloader.get(); }
    const std::vector<std::string>& PendingURLS() const { return _pendingUrls; }

    void Start() override;
    void Update() override;
    // Names each pending address's file; an address listed twice is downloaded once.
    void GetNameFromURL();

  private:
    std::unique_ptr<GroupDownloader> _downloader;
};

}  // namespace shell
