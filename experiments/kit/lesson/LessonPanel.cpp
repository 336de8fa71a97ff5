/*
 * Switches between the start panel, the video view and the assessment view by toggling their
 * objects, and drives the video's progress bar. Each exit method undoes what its button method
 * showed, and BackToComponentPanel runs both exits after a bench reset. The bar reads the player's
 * frame on each update and writes it on a seek, with a fraction from 0 to 1 as the common measure
 * for fill, handle and seek.
 */
#include "experiments/kit/lesson/LessonPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/media/VideoPlayer.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace kit {

bool LessonPanel::IsWebPage(const std::string& address) {
    std::optional<engine::Url> url = engine::Url::Parse(address);
    return url && (url->scheme == "http" || url->scheme == "https") && !url->host.empty();
}

// The flag is static, so it outlives the scene that set it. The first panel to start uses it up,
// and a later start leaves its panel as the scene has it.
void LessonPanel::Start() {
    if (!nextOnBench_) return;
    nextOnBench_ = false;
    Show(componentPanel, false);
}

void LessonPanel::Update() {
    appBack_.Follow((videoPanel && videoPanel->activeSelf()) ||
                    (assesmentPanel && assesmentPanel->activeSelf()));
}

void LessonPanel::VideoButtonClick() {
    Show(componentPanel, false);
    if (videoPlay) {
        videoPlay->gameObject()->SetActive(true);
        videoPlay->Play();
    }
    Show(backdrop, true);
    Show(videoPanel, true);
}

void LessonPanel::SimulationButtonClick() {
    ResetBench();
    Show(componentPanel, false);
}

void LessonPanel::AssesmentButtonClick() {
    Show(componentPanel, false);
    Show(backdrop, true);
    Show(assesmentPanel, true);
    // The address comes with the bundle: anything but a web page (a file, a script, an app's
    // scheme) is refused, and the student is told so.
    const bool opened = IsWebPage(assessmentUrl) && engine::Application::OpenURL(assessmentUrl);
    // Also reached when the address passed the check but OpenURL returned false.
    if (!opened) engine::Log::Warning("assessment page refused: '" + assessmentUrl + "'");
    if (assessmentMessage)
        SetText(assessmentMessage.get(),
                opened ? "The assessment has opened in your browser" : "The assessment cannot be opened");
}

void LessonPanel::ExitAssesmentView() {
    Show(componentPanel, true);
    Show(assesmentPanel, false);
    Show(backdrop, false);
}

void LessonPanel::ExitVideoPlayMode() {
    Show(componentPanel, true);
    if (videoPlay) {
        videoPlay->Stop();
        videoPlay->gameObject()->SetActive(false);
    }
    Show(videoPanel, false);
    Show(backdrop, false);
}

// Runs both exits whichever view was open, so each has to be harmless when its own view is already
// closed.
void LessonPanel::BackToComponentPanel() {
    ResetBench();
    ExitAssesmentView();
    ExitVideoPlayMode();
}

void VideoBar::Awake() {
    if (!progress) progress = gameObject()->GetComponent<engine::Image>();
}

// Fractions are dropped, negative times read as zero, and minutes run on past an hour: 3725 s is
// "62 : 05".
std::string VideoBar::Clock(double seconds) {
    const long long whole = static_cast<long long>(std::max(0.0, seconds));
    return engine::FormatPadded(static_cast<int>(whole / 60), 2) + " : " +
           engine::FormatPadded(static_cast<int>(whole % 60), 2);
}

void VideoBar::Update() {
    if (!videoPlayer) return;
    const long long frames = videoPlayer->frameCount();
    // Guards the division while the player reports no frames. Frame 150 of 600 gives a fill of
    // 0.25.
    if (frames > 0) {
        const float played = static_cast<float>(videoPlayer->frame()) / frames;
        if (progress) progress->fillAmount = played;
        // The handle rides on the fill's end as the clip plays, not only where the student seeks.
        PlaceHandle(played);
    }
    // The labels keep their last text while the clip is not playing, but the fill and handle above
    // still follow a seek.
    if (!videoPlayer->isPlaying()) return;
    if (currentTime) SetText(currentTime.get(), Clock(videoPlayer->time()));
    if (totalTime) SetText(totalTime.get(), Clock(videoPlayer->length()));
}

void VideoBar::TrySkip(engine::Vector2 screenPoint) {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    engine::Vector2 local;
    if (!rt ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, nullptr, local))
        return;
    const engine::Rect r = rt->rect();
    if (r.width <= 0) return;
    // r.x is the bar's left edge in its own coordinates: with x -200 and width 400, a local x of
    // 100 gives 0.75. Values outside 0 to 1 are clamped by both calls below.
    const float pct = (local.x - r.x) / r.width;
    SkipToPercent(pct);
    PlaceHandle(pct);
}

void VideoBar::PlaceHandle(float fraction) {
    if (!seekButton) return;
    auto* handle = dynamic_cast<engine::RectTransform*>(seekButton->transform());
    auto* track = handle ? dynamic_cast<engine::RectTransform*>(handle->parent()) : nullptr;
    if (!track) return;
    // From the handle's anchor on its track, whichever edge the scene anchors it to.
    const float width = track->rect().width;
    // For a fraction of 0.75 on a track 400 wide, an anchor at 0 gives x 300 and an anchor at 0.5
    // gives x 100.
    handle->anchoredPosition = {(std::clamp(fraction, 0.f, 1.f) - handle->anchorMin.x) * width,
                                handle->anchoredPosition.y};
}

// Takes a fraction despite the name: 0.5 of 600 frames seeks to frame 300, while 50 clamps to the
// end.
void VideoBar::SkipToPercent(float pct) {
    if (!videoPlayer) return;
    pct = std::clamp(pct, 0.f, 1.f);
    videoPlayer->set_frame(static_cast<long long>(videoPlayer->frameCount() * pct));
}

}  // namespace kit
