#pragma once
// The catalogue's missing videos, downloaded one after another by one runner of the process, kept
// across scene loads: a student who opens a lab before the last video has come does not stop the
// ones still to come, and the catalogue shown again follows the run under way instead of starting
// a second download of the same files.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace shell {

class VideoDownloads : public engine::Behaviour {
  public:
    static inline engine::Ref<VideoDownloads> instance;

    // The runner, made on first use on an object of its own that scene loads keep.
    static VideoDownloads& Runner();

    // The videos still missing, in order: the run takes those it has not yet, and starts when idle.
    // The panel's line counts them afresh from 1, as one batch.
    void Fetch(const std::vector<std::string>& missing);
    // The progress bar and line that show the run (the catalogue now shown); either may be unset.
    void ShowOn(engine::Ref<engine::Image> progressBar, engine::Ref<engine::Text> label);

    bool running() const { return running_; }
    // The address being downloaded ("" when idle), its number in the batch from 1, the batch's size.
    const std::string& current() const { return current_; }
    int count() const { return count_; }
    size_t total() const { return total_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Routine Run();
    void Show(float progress);

    std::deque<std::string> pending_;
    std::string current_;
    int count_ = 1;
    size_t total_ = 0;
    float progress_ = 0;  // of the file in flight
    bool running_ = false;
    engine::Ref<engine::Image> progressBar_;
    engine::Ref<engine::Text> label_;
};

}  // namespace shell
