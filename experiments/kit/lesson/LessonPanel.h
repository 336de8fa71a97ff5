#pragma once
// The start panel of a bench with an explainer video, the simulation and an assessment page
// (a module's ComponentButtonClick...): Video plays the clip in the video view, Simulation resets
// the bench and reveals it, Assessment hands the page to the system browser; Back returns to the
// panel from either; while a view is open, the backdrop under it holds the bench. A module names
// its bench's reset through the ResetBench hook; a module whose reset reloads the scene asks, just
// before the reload, that the reloaded scene open on the bench.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "experiments/kit/lesson/AppBackAside.h"

namespace engine {
class Image;
class VideoPlayer;
}  // namespace engine

namespace kit {

class LessonPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> componentPanel, videoPanel, simulationPanel, assesmentPanel;
    engine::Ref<engine::VideoPlayer> videoPlay;
    engine::Ref<engine::Component> assessmentMessage;  // what the assessment view says
    std::string assessmentUrl;                         // the page, as the bundle gives it
    // Shown under the video and assessment views while either is open, over the whole screen: the
    // bench's controls round a view take no press until its Back.
    engine::Ref<engine::GameObject> backdrop;
    void VideoButtonClick();
    void SimulationButtonClick();
    void AssesmentButtonClick();
    void ExitAssesmentView();
    void ExitVideoPlayMode();
    void BackToComponentPanel();
    // Only a web address (http or https, with a host) is handed to the browser.
    static bool IsWebPage(const std::string& address);
    // The next scene to start opens on the bench: its panel hides itself on its first frame. Asked
    // by a lab's own reloads (its reset, its guided mode), so that only the lab's opening shows the
    // panel and Simulation's reset does not bring it back.
    static void OpenNextOnBench() { nextOnBench_ = true; }
    void Start() override;
    // While the video or assessment view is open, the view's Back is the only one on screen.
    void Update() override;
    void OnDestroy() override { appBack_.Release(); }

  protected:
    virtual void ResetBench() {}

  private:
    static inline bool nextOnBench_ = false;
    AppBackAside appBack_;
};

// The progress bar under the video view: its fill follows the frame, the labels the clock, and a
// press or drag on the bar seeks.
class VideoBar : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IDragHandler {
  public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Image> seekButton;
    engine::Ref<engine::Component> currentTime, totalTime;
    engine::Ref<engine::Image> progress;
    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override { TrySkip(e.position); }
    void OnDrag(engine::PointerEventData& e) override { TrySkip(e.position); }
    // Seeks to the pointer's place along the bar; nothing when it is not over the bar.
    void TrySkip(engine::Vector2 screenPoint);
    void SkipToPercent(float pct);
    // Whole minutes (at least two digits) and seconds: 65.4 s is "01 : 05".
    static std::string Clock(double seconds);

  private:
    // The seek handle at `fraction` (0 to 1) along its track.
    void PlaceHandle(float fraction);
};

}  // namespace kit
