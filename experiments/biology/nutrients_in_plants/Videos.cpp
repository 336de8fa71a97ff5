/*
 * Plays a panel's video, times the captions that go with it and readies the clip when it is first
 * prepared. On a captioned screen the start runs through JugClick, which has BoxClick play the
 * video from zero, hides that screen's start images and then starts the caption coroutine.
 * PausePlay and ResetFunc write the global time scale, so they reach beyond the panel itself. The
 * panel and the captions each add a reset handler to BackScript when enabled and remove it when
 * disabled, so one reset press reaches both.
 */
#include "experiments/biology/nutrients_in_plants/Videos.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/nutrients_in_plants/Screens.h"
#include "experiments/kit/common/Children.h"

namespace Nutrients_In_Plants {

// --- the video panel --------------------------------------------------------------------------

void VideoPlayerScript::ShowPauseButton(bool playing) {
    if (!pauseBtn) return;
    auto* img = pauseBtn->targetGraphic ? dynamic_cast<engine::Image*>(pauseBtn->targetGraphic.get())
                                        : pauseBtn->gameObject()->GetComponent<engine::Image>();
    if (img) img->sprite = playing ? pauseImg : playImg;
    // The caption says what a press does now: without art the picture alone would not. Paused, it
    // goes on from where it stopped, which the Play beside it (from the start) does not.
    if (auto* caption = pauseBtn->gameObject()->GetComponentInChildren<engine::Text>())
        caption->text = playing ? "Pause" : "Resume";
}

// ResetFunc is called directly here, so a panel being shown starts from the same state as after a
// reset press, including a time scale of 1.
void VideoPlayerScript::OnEnable() {
    auto* b = ButtonsScript::instance.get();
    if (b) kit::Show(b->sliderObj, false);
    Interactable(playBtn, !InDemonstration());
    Interactable(pauseBtn, !InDemonstration());
    ResetFunc();
    if (auto* back = BackScript::instance.get()) {
        engine::Ref<VideoPlayerScript> self(this);
        // HandlerList keeps duplicates, so this Add must stay paired with the Remove in OnDisable,
        // under the same owner and name; otherwise each showing would add one more run of
        // ResetFunc per press.
        back->resetAction.Add(this, "ResetFunc", [self] {
            if (auto* s = self.get()) s->ResetFunc();
        });
    }
    if (b) kit::Show(b->parent_btn, false);
}

void VideoPlayerScript::OnDisable() {
    isPlaying = false;
    if (auto* b = ButtonsScript::instance.get()) kit::Show(b->parent_btn, true);
    if (auto* back = BackScript::instance.get()) back->resetAction.Remove(this, "ResetFunc");
    if (mediaPlayer) mediaPlayer->Stop();
}

void VideoPlayerScript::ResetFunc() {
    // Ends an ActivateBox still waiting from an earlier reset, so that two resets in quick
    // succession leave only one timer to bring the start picture back.
    StopAllCoroutines();
    engine::Time::timeScale = 1;
    ShowPauseButton(true);
    if (container) {
        // The container ends up active either way; what matters is the switch off and on, which
        // its contents go through at every reset.
        container->SetActive(false);
        container->SetActive(true);
    }
    if (InDemonstration()) {
        kit::Show(boxIMG, false);
        Interactable(playBtn, false);
        if (pauseBtn) pauseBtn->set_enabled(true);
    } else {
        Interactable(playBtn, true);
        if (pauseBtn) pauseBtn->set_enabled(false);  // it shows, but does nothing until the video plays
        StartCoroutine(ActivateBox());
    }
}

// Keeps the start picture hidden for 0.9 seconds after a reset, then shows it.
engine::Routine VideoPlayerScript::ActivateBox() {
    kit::Show(boxIMG, false);
    co_await engine::WaitForSeconds(0.9f);
    kit::Show(boxIMG, true);
}

// Runs after every reset and click, so its rules win: guidance locks the play button, and a
// stopped or paused video frees it. While the video plays without guidance neither branch applies,
// and the lock set by BoxClick stands.
void VideoPlayerScript::Update() {
    auto* b = ButtonsScript::instance.get();
    if (b && b->isGuidance)
        Interactable(playBtn, false);
    else if (!isPlaying)
        Interactable(playBtn, true);
    Interactable(pauseBtn, !InDemonstration());
}

void VideoPlayerScript::BoxClick() {
    if (pauseBtn) pauseBtn->set_enabled(true);
    kit::Show(boxIMG, false);
    Interactable(playBtn, false);
    if (!mediaPlayer) {
        kit::ReportMissing("the video player of the panel (mediaPlayer)", this);
        return;
    }
    // A panel shown again has its player switched off (the video panel's hide): switched back on
    // here, so that the play button plays on every screen, not only on those with captions.
    if (!mediaPlayer->enabled()) mediaPlayer->set_enabled(true);
    // Rewinding comes before Play because the player may have been paused midway; PausePlay leaves
    // the time alone and so resumes.
    mediaPlayer->set_time(0);
    mediaPlayer->Play();
    isPlaying = true;
}

// A toggle on isPlaying: the first press after a start pauses and sets the time scale to 0, the
// next one plays on and sets it back to 1. During guidance a press is ignored.
void VideoPlayerScript::PausePlay() {
    auto* b = ButtonsScript::instance.get();
    if (b && b->isGuidance) return;
    if (!mediaPlayer) return;
    if (isPlaying) {
        mediaPlayer->Pause();
        isPlaying = false;
        engine::Time::timeScale = 0;
        ShowPauseButton(false);
    } else {
        mediaPlayer->Play();
        isPlaying = true;
        engine::Time::timeScale = 1;
        ShowPauseButton(true);
    }
}

// --- the captions -----------------------------------------------------------------------------

void CaptionSequence::Start() {
    if (!videoPlayerScript) videoPlayerScript = gameObject()->GetComponent<VideoPlayerScript>();
}

// Null for an index outside the list as well as for an empty slot; SetAlpha and FadeColor both
// accept that null.
engine::Text* CaptionSequence::Caption(int i) const {
    return i >= 0 && i < static_cast<int>(dayTexts.size()) ? dayTexts[i].get() : nullptr;
}

// On a missing wait it logs, leaves `out` as it was and returns false, which the coroutine takes
// as its signal to end.
bool CaptionSequence::WaitOf(int i, float& out) const {
    if (i < 0 || i >= static_cast<int>(seconds.size())) {
        engine::Log::Warning("captions on '" + gameObject()->name + "': no wait " + std::to_string(i) +
                             " in 'seconds' (it holds " + std::to_string(seconds.size()) +
                             "); the captions stop");
        return false;
    }
    out = seconds[i];
    return true;
}

void CaptionSequence::ShowOpeningCaption() {
    EnableCertainTxt(0, true);
    FadeColor(Caption(0), 0, 1);
}

void CaptionSequence::OnEnable() {
    if (auto* back = BackScript::instance.get()) {
        engine::Ref<CaptionSequence> self(this);
        back->resetAction.Add(this, "ResetFunc", [self] {
            if (auto* s = self.get()) s->ResetFunc();
        });
    }
    ResetColor();
    if (settings.openingCaption) ShowOpeningCaption();
}

void CaptionSequence::OnDisable() {
    if (auto* back = BackScript::instance.get()) back->resetAction.Remove(this, "ResetFunc");
}

// Stopping the coroutines matters as much as the colours: a caption sequence left waiting would go
// on fading in captions after the reset.
void CaptionSequence::ResetFunc() {
    if (settings.openingCaption) ShowOpeningCaption();
    ResetColor();
    StopAllCoroutines();
}

static void SetAlpha(engine::Graphic* g, float a) {
    if (!g) return;
    engine::Color c = g->color;
    c.a = a;
    g->color = c;
}

void CaptionSequence::ResetColor() {
    for (auto& t : dayTexts) SetAlpha(t.get(), 0);
    SetAlpha(textPanel.get(), 0);
}

void CaptionSequence::ShowDayText(engine::Text* txt) {
    SetAlpha(txt, 1);
    SetAlpha(textPanel.get(), 1);
}

// Caption and panel get the same target and duration, so they appear and vanish together; either
// may be absent.
void CaptionSequence::FadeColor(engine::Text* txt, float time, float alphaVal) {
    if (txt) engine::DOFade(txt, alphaVal, time);
    if (textPanel) engine::DOFade(textPanel.get(), alphaVal, time);
}

// Leaves at most one caption active. With showText false all are switched off, whatever count is.
void CaptionSequence::EnableCertainTxt(int count, bool showText) {
    for (int i = 0; i < static_cast<int>(dayTexts.size()); ++i)
        if (dayTexts[i]) dayTexts[i]->gameObject()->SetActive(showText && i == count);
}

void CaptionSequence::JugClick() {
    auto* vps = videoPlayerScript.get();
    // Looked up again in case Start has not filled the reference yet.
    if (!vps) vps = gameObject()->GetComponent<VideoPlayerScript>();
    if (vps) vps->BoxClick();
    if (auto* v = videoScript::instance.get()) {
        if (settings.hidesWaterAndLight) {
            kit::Show(v->startImageLight, false);
            kit::Show(v->startImageWater, false);
        } else {
            kit::Show(v->startImageHetrortopic, false);
        }
    }
    // Started after BoxClick, so the first wait counts from the start of the video.
    StartCoroutine(ShowDayTextSlowly());
}

engine::Routine CaptionSequence::ShowDayTextSlowly() {
    float wait = 0;
    const int first = settings.openingCaption ? 1 : 0;  // the first caption of the sequence
    const int last = settings.captions - 1;
    // The opening: no caption, then the first caption fading in.
    if (settings.openingCaption) FadeColor(Caption(0), 0, 0);
    EnableCertainTxt(0, false);
    ResetColor();
    if (!WaitOf(0, wait)) co_return;
    co_await engine::WaitForSeconds(wait);
    // Wait 0 was spent before the first caption; after that each caption takes one wait while it
    // is in and one after it starts to go out. With 4 captions, no opening one and a last that
    // stays, k runs from 0 to 3: captions 0, 1 and 2 use waits 1-2, 3-4 and 5-6, and caption 3
    // uses none, so `seconds` needs 7 entries.
    int phase = 1;
    for (int k = first; k <= last; ++k) {
        // In: the caption alone, fading in with the panel (after a fresh transparency for the first
        // two captions of the light screen and the first of the pitcher plant's).
        if (k == first || (!settings.openingCaption && k == first + 1)) ResetColor();
        if (k >= static_cast<int>(dayTexts.size())) {
            engine::Log::Warning("captions on '" + gameObject()->name + "': no caption " + std::to_string(k) +
                                 "; the captions stop");
            co_return;
        }
        EnableCertainTxt(k, true);
        FadeColor(Caption(k), 1, 1);
        if (k == last && settings.lastStays) co_return;
        if (!WaitOf(phase++, wait)) co_return;
        // FadeColor returns at once, so the one-second fade runs inside this wait: a value of 5
        // gives one second of fading in and four at full strength.
        co_await engine::WaitForSeconds(wait);
        // Out.
        FadeColor(Caption(k), 1, 0);
        // Nothing follows the last caption, so its fade out needs no wait after it.
        if (k == last) co_return;
        if (!WaitOf(phase++, wait)) co_return;
        co_await engine::WaitForSeconds(wait);
    }
}

// --- the video by name ------------------------------------------------------------------------

void videoScript::Opened(engine::VideoPlayer* player) {
    engine::Ref<videoScript> self(this);
    // The clip's opening only: a later prepare (the player switched on again and played) must not
    // pause what the student has just started.
    player->prepareCompleted.AddListener([self](engine::VideoPlayer* p) {
        if (auto* s = self.get(); s && !s->firstPrepared_) {
            // Set before PrepareComplete, which plays the clip, so that a prepare raised during
            // that call already finds it set.
            s->firstPrepared_ = true;
            s->PrepareComplete(p);
        }
    });
}

// All three start images come back whichever screen is opening; JugClick then hides the ones
// belonging to its own screen. A player that is still on is left undisturbed.
void videoScript::ShownAgain(engine::VideoPlayer* player) {
    if (player->enabled()) return;
    kit::Show(videoImage, true);
    kit::Show(startImageWater, true);
    kit::Show(startImageLight, true);
    kit::Show(startImageHetrortopic, true);
}

void videoScript::PrepareComplete(engine::VideoPlayer* player) {
    engine::Log::Info("PrepareComplete");
    PauseOrPlayOnAwake(player, playOnAwake);
    // Polls ten times a second. The method is found by its name, so this string and the one in
    // CancelInvoke must change together with checkOver.
    InvokeRepeating("checkOver", 0.1f, 0.1f);
}

void videoScript::PauseOrPlayOnAwake(engine::VideoPlayer* player, bool playing) {
    if (!player) return;
    player->Play();
    if (!playing) player->Pause();
}

void videoScript::checkOver() {
    auto* p = gameObject()->GetComponent<engine::VideoPlayer>();
    if (!p || p->frame() >= p->frameCount()) CancelInvoke("checkOver");
}

// Only pauses; a second call does not resume the clip.
void videoScript::PauseAndplay() {
    if (auto* p = gameObject()->GetComponent<engine::VideoPlayer>()) p->Pause();
}

}  // namespace Nutrients_In_Plants
