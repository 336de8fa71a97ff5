#pragma once
// The lesson's three parts, offered by a panel at the start: the video (with its progress bar), the
// simulation (the bench) and the assessment, a web page opened in the system browser.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
class VideoPlayer;
}  // namespace engine

namespace Lenses {

class ComponentButtonClickLenses : public engine::Behaviour {
  public:
    static inline engine::Ref<ComponentButtonClickLenses> instance;
    engine::Ref<engine::GameObject> componentPanel, videoPanel, assesmentPanel;
    engine::Ref<engine::VideoPlayer> videoPlay;
    engine::Ref<engine::Component> assessmentMessage;  // what the assessment panel says
    std::string assessmentAddress;                     // the page, as the bundle gives it
    void Awake() override { instance = this; }
    void VideoButtonClick();
    void SimulationButtonClick();
    void AssesmentButtonClick();
    void ExitAssesmentView();
    void ExitVideoPlayMode();
    void BackToComponentPanel();
    // Only a web address (http or https, with a host) is handed to the browser.
    static bool IsWebPage(const std::string& address);
};

class VideoProgressBar : public engine::Behaviour {
  public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Component> currentTime, totalTime;
    engine::Ref<engine::Image> progress;
    void Update() override;
    void SkipToPercent(float pct);
    // Whole minutes and seconds, two digits each: 75.4 s is "01 : 15".
    static std::string Clock(double seconds);
};

}  // namespace Lenses
