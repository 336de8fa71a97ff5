#pragma once
// The catalogue's videos on disk: where each is kept, which are still missing, and one download
// straight to its file with the progress shown. Shared by the catalogue and the partner start scene.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {

// The address's last piece, made safe, in the persistent data folder; none when it names no file.
std::optional<std::filesystem::path> VideoFile(const std::string& url);

// The addresses to fetch the listed videos from: one listed as a path from the server's root
// ("/files/videos/x.mp4") is taken on the scheme, host and port of `serverRoot`, so that a list set
// on a scene works against whichever server the build talks to; a full address stays as it is.
std::vector<std::string> VideoAddresses(const std::vector<std::string>& listed,
                                        const std::string& serverRoot);

// Fills `missing` with the addresses not yet on disk and returns how many are there already.
int FindMissingVideos(const std::vector<std::string>& urls, std::vector<std::string>& missing);

// Downloads one video to its file, handing `shown` the fraction received once a frame; a failed,
// stalled or aborted transfer leaves no file. `arrived` tells whether it came.
engine::Routine DownloadVideoFile(std::string url, std::function<void(float)> shown, bool& arrived);
// The same, showing "Downloading file :count/total" and the progress on the bar and line given.
engine::Routine DownloadVideoFile(std::string url, engine::Ref<engine::Image> progressBar,
                                  engine::Ref<engine::Text> label, int count, size_t total, bool& arrived);
// "Downloading file :count/total" on `label` and the fraction on `progressBar`, each when set.
void ShowVideoProgress(engine::Image* progressBar, engine::Text* label, float progress, int count,
                       size_t total);

}  // namespace shell
