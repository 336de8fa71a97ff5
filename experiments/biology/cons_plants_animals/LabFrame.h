#pragma once
// The conservation browser's frame: the kit's event-driven browser family under the names this
// module's scenes use, and the module's own small classes.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Material.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/CategoryEvents.h"
#include "experiments/kit/browser/CellExample.h"
#include "experiments/kit/browser/LabelsLookAtCamera.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/common/SceneSwitch.h"
#include "experiments/kit/common/VideoScript.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace ConsPlantsAnimals {

inline constexpr char kModule[] = "ConsPlantsAnimals";  // the namespace, letter for letter
using Lab = kit::Module<kModule>;

// The module bus the guided tour resets the scene on.
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class EventsManager : public Lab::Thin<EventsManager, kit::CategoryEvents, "EventsManager"> {};
class Example : public Lab::Thin<Example, kit::CellExample, "Example"> {};
class AnimationHandler : public Lab::Thin<AnimationHandler, kit::AnimationRelay, "AnimationHandler"> {};
class LabelsLookAtCamera
    : public Lab::Thin<LabelsLookAtCamera, kit::LabelsLookAtCamera, "LabelsLookAtCamera"> {};
// The kit's views, and a second set of the four for the globe's close views (no tour step of their
// own: the camera lesson is the first set's).
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::BrowserCameraSwitch, "CameraSwitch"> {
  public:
    engine::Ref<engine::GameObject> camFrontPos2, camLeftPos2, camRightPos2, camTopPos2;
    engine::Ref<engine::Component> cameraText2;  // the caption under the second set, naming its view
    void FrontView2() { CloseView(camFrontPos2.get(), "Front View"); }
    void RightView2() { CloseView(camRightPos2.get(), "Right View"); }
    void TopView2() { CloseView(camTopPos2.get(), "Top View"); }
    void LeftView2() { CloseView(camLeftPos2.get(), "Left View"); }

  private:
    void CloseView(engine::GameObject* pose, const char* caption);
};

// While one of the globe's information frames is open the main camera draws only right of the
// frames (`frameEdge`, a part of the screen's width), so the globe is centred beside them: in the
// close views the globe is wider than the window and a frame stood over a third of it. It sits on
// a camera that draws nothing under the main one, clearing the whole screen in the main camera's
// sky, so the strip beside the frames is sky too.
class ViewBesideFrames : public Lab::Thin<ViewBesideFrames, engine::Behaviour, "ViewBesideFrames"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> frames;
    float frameEdge = 0.38f;
    void LateUpdate() override;
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {};

// A hotspot's button in the landscape or on the globe: a press on it presses its button (which
// the tour locks and unlocks like any button).
class HotspotButton : public Lab::Thin<HotspotButton, engine::Behaviour, "HotspotButton"> {
  public:
    void OnMouseDown() override;
};

// The other scene of the module: the definition and causes, or the globe of the rest (its
// `sceneName`). No scene here changes the time scale, so a switch leaves it as it is.
class SceneSwitch : public Lab::Thin<SceneSwitch, kit::SceneSwitch, "SceneSwitch"> {
  public:
    SceneSwitch() { normalPace = false; }
};

// A migration panel's film: the kit's video object, playing round while its panel is open and
// stopped when it closes.
class videoScript : public Lab::Thin<videoScript, kit::VideoScript, "videoScript"> {
  public:
    videoScript() { loop = true; }
};

// The scene's record of its two migration films: their names and their players. Nothing reads it:
// each film's own videoScript plays it.
class VideoPlayerControl : public Lab::Thin<VideoPlayerControl, engine::Behaviour, "VideoPlayerControl"> {
  public:
    std::string birds_URL, wildbees_URL;
    engine::Ref<engine::VideoPlayer> birdsVideoPlayer, wildbeesVideoPlayer;
};

// A film's title and the scene's record of its films, as data only: nothing reads them.
class PlayVideo : public Lab::Thin<PlayVideo, engine::Behaviour, "PlayVideo"> {
  public:
    std::string title;
    engine::Ref<VideoPlayerControl> videoControl;
};

// The scene's sky: the material is the scene's sky, and its colour the camera's background, so
// the student sees the forest's day sky or the dark round the globe.
void SetSky(const std::shared_ptr<engine::Material>& sky);

// The orbit camera: its pose at once or by a 2 s flight (out-circular), its target and the limits
// of its vertical angle.
void PlaceCamera(engine::GameObject* pose);
void FlyCamera(engine::GameObject* pose, std::function<void()> arrived = {});
void OrbitLimits(float yMin, float yMax);
void OrbitTarget(engine::GameObject* target);

}  // namespace ConsPlantsAnimals
