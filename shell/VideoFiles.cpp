#include "shell/VideoFiles.h"

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/AppFolders.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MainScreen.h"
#include "shell/StallWatch.h"

namespace shell {

namespace fs = std::filesystem;

std::optional<fs::path> VideoFile(const std::string& url) {
    return engine::AppFolders::SafeChild(engine::AppFolders::PersistentDataPath(),
                                         MainScreen::GetNameFromURL(url));
}

std::vector<std::string> VideoAddresses(const std::vector<std::string>& listed,
                                        const std::string& serverRoot) {
    // The root's scheme, host and port as it writes them: all before its path.
    std::string origin;
    if (engine::Url::Parse(serverRoot))
        origin = serverRoot.substr(0, serverRoot.find_first_of("/?#", serverRoot.find("://") + 3));
    std::vector<std::string> out;
    out.reserve(listed.size());
    for (const auto& entry : listed) {
        // "//host/x" names a host of its own, and without a server root there is none to take.
        const bool fromRoot = entry.size() > 1 && entry[0] == '/' && entry[1] != '/';
        out.push_back(fromRoot && !origin.empty() ? origin + entry : entry);
    }
    return out;
}

int FindMissingVideos(const std::vector<std::string>& urls, std::vector<std::string>& missing) {
    missing.clear();
    int present = 0;
    for (const auto& url : urls) {
        auto file = VideoFile(url);
        std::error_code ec;
        if (!file)
            engine::Log::Warning("video address " + engine::Redaction::Apply(url) +
                                 " names no file; skipped");
        else if (fs::exists(*file, ec))
            ++present;
        else
            missing.push_back(url);
    }
    return present;
}

void ShowVideoProgress(engine::Image* progressBar, engine::Text* label, float progress, int count,
                       size_t total) {
    if (progressBar) progressBar->fillAmount = progress;
    if (label) label->text = "Downloading file :" + std::to_string(count) + "/" + std::to_string(total);
}

engine::Routine DownloadVideoFile(std::string url, engine::Ref<engine::Image> progressBar,
                                  engine::Ref<engine::Text> label, int count, size_t total, bool& arrived) {
    auto shown = [progressBar, label, count, total](float progress) {
        ShowVideoProgress(progressBar.get(), label.get(), progress, count, total);
    };
    // Built apart from the co_await: g++ 12 mishandles by-value temporaries inside one.
    engine::Routine download = DownloadVideoFile(std::move(url), shown, arrived);
    co_await std::move(download);
}

engine::Routine DownloadVideoFile(std::string url, std::function<void(float)> shown, bool& arrived) {
    arrived = false;
    auto file = VideoFile(url);
    if (!file) co_return;
    auto request = engine::WebRequest::Get(url);
    // Straight to its file; a failed or aborted transfer leaves no file that would count as present.
    request->SetDownloadFile(file->string());
    request->SendWebRequest();
    // A silent server would hold the panel for ever; a download that stops moving is given up.
    StallWatch watch;
    for (;;) {
        if (shown) shown(request->downloadProgress());
        if (request->isDone()) break;
        if (watch.Stalled(static_cast<double>(request->downloadedBytes()))) {
            engine::Log::Error("video " + engine::Redaction::Apply(url) + " stalled: nothing received for " +
                               std::to_string(watch.seconds()) + " s");
            request->Abort();
            break;
        }
        co_await engine::NextFrame();
    }
    if (request->result() != engine::WebRequest::Result::Success)
        engine::Log::Error("video " + engine::Redaction::Apply(url) + " not downloaded: " +
                           (request->error().empty() ? "status " + std::to_string(request->responseCode())
                                                     : request->error()));
    else
        arrived = true;
}

}  // namespace shell
