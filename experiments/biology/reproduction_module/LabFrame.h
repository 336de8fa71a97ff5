#pragma once
// Human reproduction: the module's name, its explorer frame (tabs, tour, stage slider, camera), its
// video panels and the names of the scene's instruction cards its code moves on.
#include "experiments/kit/browser/LabelsLookAtCamera.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/common/SceneSwitch.h"
#include "experiments/kit/explorer/ExplorerFrame.h"
#include "experiments/kit/explorer/MoviePanel.h"
#include "experiments/kit/explorer/SceneFreeze.h"
#include "experiments/kit/explorer/UrlVideoPanel.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Reproduction_Module {

inline constexpr char kModule[] = "Reproduction_Module";
inline kit::ExplorerProfile Settings() { return kit::ExplorerProfile::Organs(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Explorer = kit::ExplorerFrame<Lab>;

// The explanation video of a story: opened on its first frame, with the finished flag the stories
// wait on, its play and pause controls shown with it.
class videoScript : public Lab::Thin<videoScript, kit::MoviePanel, "videoScript"> {
  public:
    videoScript() { movie = kit::MoviePanelProfile::Organs(); }
};
// The panel on the address player (its file the shipped "TheKnight.mp4").
class PlayVideo : public Lab::Thin<PlayVideo, kit::UrlVideoPanel, "PlayVideo"> {
  public:
    PlayVideo() { url = kit::UrlPanelProfile::Organs(); }
};
class VideoPlayerInitControl
    : public Lab::Thin<VideoPlayerInitControl, kit::SceneFreeze, "VideoPlayerInitControl"> {};

// The free-look camera of the germ cells: yaw and pitch straight from the mouse, the yaw gain
// growing with the distance, the wheel moving the zoom slider by 2.
class CameraMouseControll : public Lab::Thin<CameraMouseControll, kit::OrbitZoomCamera, "CameraMouseControll"> {
  public:
    CameraMouseControll() { UseProfile(kit::CameraProfile::CellViewer()); }
};
class LabelsLookAtCamera : public Lab::Thin<LabelsLookAtCamera, kit::LabelsLookAtCamera, "LabelsLookAtCamera"> {};
// The menu's way to the module's other scenes.
class SceneSwitch : public Lab::Thin<SceneSwitch, kit::SceneSwitch, "SceneSwitch"> {};

}  // namespace Reproduction_Module
