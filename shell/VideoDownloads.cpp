/*
 * One coroutine works through a shared queue: Fetch fills the queue and starts Run only when none
 * is under way, and Run goes on until the queue is empty. Progress passes through Show, which
 * remembers the fraction so that Fetch can redraw it at once on the widgets ShowOn last set.
 */
#include "shell/VideoDownloads.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/VideoFiles.h"

namespace shell {

VideoDownloads& VideoDownloads::Runner() {
    if (auto* runner = instance.get()) return *runner;
    engine::GameObject* go = engine::GameObject::Create("VideoDownloads");
    auto* runner = go->AddComponent<VideoDownloads>();
    instance = runner;
    engine::DontDestroyOnLoad(go);
    return *runner;
}

void VideoDownloads::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = this;
}

void VideoDownloads::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the reference to the runner that stays.
    if (instance.get() == this) instance = nullptr;
}

void VideoDownloads::Fetch(const std::vector<std::string>& missing) {
    // The address in flight has already left pending_, so both places are checked to avoid queuing
    // it twice.
    for (const auto& url : missing)
        if (url != current_ && std::find(pending_.begin(), pending_.end(), url) == pending_.end())
            pending_.push_back(url);
    // One batch from the catalogue's point of view: every missing video, the one in flight first.
    count_ = 1;
    // With one file in flight and two waiting, the line restarts at 1/3.
    total_ = pending_.size() + (current_.empty() ? 0 : 1);
    Show(progress_);
    if (!running_) {
        running_ = true;
        StartCoroutine(Run());
    }
}

void VideoDownloads::ShowOn(engine::Ref<engine::Image> progressBar, engine::Ref<engine::Text> label) {
    progressBar_ = std::move(progressBar);
    label_ = std::move(label);
}

void VideoDownloads::Show(float progress) {
    progress_ = progress;
    ShowVideoProgress(progressBar_.get(), label_.get(), progress, count_, total_);
}

engine::Routine VideoDownloads::Run() {
    while (!pending_.empty()) {
        current_ = pending_.front();
        pending_.pop_front();
        bool arrived = false;
        auto shown = [this](float progress) { Show(progress); };
        // Built apart from the co_await: g++ 12 mishandles by-value temporaries inside one.
        engine::Routine download = DownloadVideoFile(current_, shown, arrived);
        co_await std::move(download);
        if (arrived) ++count_;
        // Cleared even after a failure, so a later Fetch can queue the same address again.
        current_.clear();
        progress_ = 0;
    }
    running_ = false;
}

}  // namespace shell
