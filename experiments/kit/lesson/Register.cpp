// The lesson family, as base classes of the modules' own names.
#include "engine/media/VideoPlayer.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "experiments/kit/lesson/LessonPanel.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// Each text is the name its member is registered under, separate from the C++ identifier: renaming
// a member here leaves the registered name alone, while editing the text changes it for whatever
// looks it up. ResetBench is not listed, as it is a virtual hook reached through
// SimulationButtonClick and BackToComponentPanel.
QUILLET_REGISTER(KitLesson) {
    Class<LessonPanel, Behaviour>("kit.LessonPanel")
        .Field("componentPanel", &LessonPanel::componentPanel)
        .Field("videoPanel", &LessonPanel::videoPanel)
        .Field("simulationPanel", &LessonPanel::simulationPanel)
        .Field("assesmentPanel", &LessonPanel::assesmentPanel)
        .Field("videoPlay", &LessonPanel::videoPlay)
        .Field("assessmentMessage", &LessonPanel::assessmentMessage)
        .Field("assessmentUrl", &LessonPanel::assessmentUrl)
        .Field("backdrop", &LessonPanel::backdrop)
        .Method("VideoButtonClick", &LessonPanel::VideoButtonClick)
        .Method("SimulationButtonClick", &LessonPanel::SimulationButtonClick)
        .Method("AssesmentButtonClick", &LessonPanel::AssesmentButtonClick)
        .Method("ExitAssesmentView", &LessonPanel::ExitAssesmentView)
        .Method("ExitVideoPlayMode", &LessonPanel::ExitVideoPlayMode)
        .Method("BackToComponentPanel", &LessonPanel::BackToComponentPanel);
    // SkipToPercent is the one seek registered by name; presses and drags come in through the
    // pointer handler overrides, which call TrySkip directly.
    Class<VideoBar, Behaviour>("kit.VideoBar")
        .Field("videoPlayer", &VideoBar::videoPlayer)
        .Field("seekButton", &VideoBar::seekButton)
        .Field("currentTime", &VideoBar::currentTime)
        .Field("totalTime", &VideoBar::totalTime)
        .Field("progress", &VideoBar::progress)
        .Method("SkipToPercent", &VideoBar::SkipToPercent);
}
