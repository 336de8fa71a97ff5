/*
 * Moves the student between the lesson's start panel, its video and its assessment page, and keeps
 * the video's bar in step with the player. Opening a part hides the start panel, and the exits
 * bring it back. The bar holds no playback state: it reads the player on every update and seeks by
 * setting the player's frame.
 */
#include "experiments/physics/lenses/LessonComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/media/VideoPlayer.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/TextField.h"

namespace Lenses {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

bool ComponentButtonClickLenses::IsWebPage(const std::string& address) {
    std::optional<engine::Url> url = engine::Url::Parse(address);
    return url && (url->scheme == "http" || url->scheme == "https") && !url->host.empty();
}

void ComponentButtonClickLenses::VideoButtonClick() {
    Show(componentPanel, false);
    Show(videoPanel, true);
    if (videoPlay) {
        // ExitVideoPlayMode leaves the player's object inactive, so it is activated again before
        // Play.
        videoPlay->gameObject()->SetActive(true);
        videoPlay->Play();
    }
}

void ComponentButtonClickLenses::SimulationButtonClick() { Show(componentPanel, false); }

void ComponentButtonClickLenses::AssesmentButtonClick() {
    Show(componentPanel, false);
    Show(assesmentPanel, true);
    // The page comes with the bundle: anything but a web address (a file, a script, an app's
    // scheme) is refused, and the student is told so.
    const bool opened = IsWebPage(assessmentAddress) && engine::Application::OpenURL(assessmentAddress);
    // Reached also when the address passes but OpenURL reports failure; a refused address never
    // gets to OpenURL.
    if (!opened) engine::Log::Warning("assessment page refused: '" + assessmentAddress + "'");
    if (assessmentMessage)
        kit::SetText(assessmentMessage.get(), opened ? "The assessment has opened in your browser"
                                                     : "The assessment cannot be opened");
}

void ComponentButtonClickLenses::ExitAssesmentView() {
    Show(componentPanel, true);
    Show(assesmentPanel, false);
}

void ComponentButtonClickLenses::ExitVideoPlayMode() {
    Show(componentPanel, true);
    if (videoPlay) {
        videoPlay->Stop();
        videoPlay->gameObject()->SetActive(false);
    }
    Show(videoPanel, false);
}

// Runs both exits whichever panel is open; each hides its own panel, so their order does not
// matter.
void ComponentButtonClickLenses::BackToComponentPanel() {
    ExitAssesmentView();
    ExitVideoPlayMode();
}

std::string VideoProgressBar::Clock(double seconds) {
    // Negative times count as 0 and fractions are dropped: 125.9 gives "02 : 05". Minutes do not
    // roll into hours, so 3725 gives "62 : 05".
    const long long whole = static_cast<long long>(std::max(0.0, seconds));
    return engine::FormatPadded(static_cast<int>(whole / 60), 2) + " : " +
           engine::FormatPadded(static_cast<int>(whole % 60), 2);
}

void VideoProgressBar::Update() {
    if (!videoPlayer) return;
    const long long frames = videoPlayer->frameCount();
    // Set before the playing check, so the bar still follows a seek while paused; the clocks keep
    // their last text.
    if (frames > 0 && progress) progress->fillAmount = static_cast<float>(videoPlayer->frame()) / frames;
    if (!videoPlayer->isPlaying()) return;
    if (currentTime) kit::SetText(currentTime.get(), Clock(videoPlayer->time()));
    if (totalTime) kit::SetText(totalTime.get(), Clock(videoPlayer->length()));
}

// Takes a fraction, not a percentage: 0.25 of 1000 frames seeks to frame 250, while 25 is clamped
// to 1.
void VideoProgressBar::SkipToPercent(float pct) {
    if (!videoPlayer) return;
    pct = std::clamp(pct, 0.f, 1.f);
    videoPlayer->set_frame(static_cast<long long>(videoPlayer->frameCount() * pct));
}

}  // namespace Lenses
