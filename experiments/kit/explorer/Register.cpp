// The reproduction explorers' frame and video panels, as base classes of the modules' own names.
// Fields whose scene name differs by module (the relay's back control and video panels) are
// registered by ExplorerFrame under the names its profile gives.
#include "engine/media/VideoPlayer.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/explorer/MoviePanel.h"
#include "experiments/kit/explorer/SceneFreeze.h"
#include "experiments/kit/explorer/StageSlider.h"
#include "experiments/kit/explorer/TabRelay.h"
#include "experiments/kit/explorer/TopicActivity.h"
#include "experiments/kit/explorer/UrlVideoPanel.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

QUILLET_REGISTER(KitExplorer) {
    // The back control and the video panels are left out because their keys vary: with the Modes
    // preset, ExplorerFrame binds the member backButton as "backApplication" and firstVideo as
    // "videoScript2".
    Class<TabRelay, Behaviour>("kit.TabRelay")
        .Field("tabularButtons", &TabRelay::tabularButtons)
        .Method("PlayVideo", &TabRelay::PlayVideo)
        .Method("PauseVideo", &TabRelay::PauseVideo);
    Class<TopicActivity, Behaviour>("kit.TopicActivity");
    // Only the first set is bound here; ExplorerFrame adds the second when secondStageSet is true.
    // Awake already listens to the slider, so a scene that also wires sliderValueChange by name
    // runs it twice per change, with the same stage both times.
    Class<StageSlider, Behaviour>("kit.StageSlider")
        .Field("mainSlider1", &StageSlider::mainSlider1)
        .Field("panels1", &StageSlider::panels1)
        .Field("discriptions1", &StageSlider::discriptions1)
        .Method("sliderValueChange", &StageSlider::sliderValueChange)
        .Method("ActivatePanels", &StageSlider::ActivatePanels)
        .Method("valueIncreace1", &StageSlider::valueIncreace1)
        .Method("valueDecreace1", &StageSlider::valueDecreace1)
        .Method("DisableModels", &StageSlider::DisableModels);
    // bus and movie have no entry, so a scene can't set them through this registration; the
    // module's class supplies them. Initialize has an empty body, and its entry keeps calls by
    // that name resolvable.
    Class<MoviePanel, VideoScript>("kit.MoviePanel")
        .Field("isVideoFinish", &MoviePanel::isVideoFinish)
        .Field("playPause", &MoviePanel::playPause)
        .Field("pauseBtn", &MoviePanel::pauseBtn)
        .Field("playBtn", &MoviePanel::playBtn)
        .Field("playOnAwake", &MoviePanel::playOnAwake)
        .Method("checkOver", &MoviePanel::checkOver)
        .Method("PauseAndplay", &MoviePanel::PauseAndplay)
        .Method("OnMediaPlayerEvent", &MoviePanel::OnMediaPlayerEvent)
        .Method("Initialize", &MoviePanel::Initialize);
    // The method here is "CheckOver" with a capital C, while MoviePanel's is "checkOver".
    Class<UrlVideoPanel, Behaviour>("kit.UrlVideoPanel")
        .Field("videoName", &UrlVideoPanel::videoName)
        .Method("CheckOver", &UrlVideoPanel::CheckOver);
    // The channel, bus, is not bound, so it has to be set in code.
    Class<SceneFreeze, Behaviour>("kit.SceneFreeze")
        .Method("ScenePause", &SceneFreeze::ScenePause)
        .Method("ScenePlay", &SceneFreeze::ScenePlay);
}
