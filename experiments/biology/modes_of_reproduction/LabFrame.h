#pragma once
// Modes of Reproduction: the module's name, the reproduction explorers' frame (its tab relay that
// also plays and pauses the pollination and double-fertilisation videos, the guided tour, the
// camera family), its video panels, its stage slider for the planaria's regrowth, and the kit's
// highlights and pose reset under this module's names. The activities' own pattern is Activity.h.
#include "experiments/kit/common/PoseRecorder.h"
#include "experiments/kit/explorer/ExplorerFrame.h"
#include "experiments/kit/explorer/MoviePanel.h"
#include "experiments/kit/explorer/StageSlider.h"
#include "experiments/kit/explorer/UrlVideoPanel.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/highlight/OutlineGroup.h"
#include "experiments/kit/tissue/Cues.h"

namespace Modes_Of_Reproduction {

inline constexpr char kModule[] = "Modes_Of_Reproduction";
// The scene gives the orbit's radius: the bench's target stands off the camera's z axis, so the
// camera's |z| (the explorer's first-frame radius) pulled it in at the first drag.
inline kit::ExplorerProfile Settings() {
    kit::ExplorerProfile p = kit::ExplorerProfile::Modes(kModule);
    p.camera.radiusFromFirstFrameZ = false;
    return p;
}
using Lab = kit::Module<kModule, Settings>;
using Explorer = kit::ExplorerFrame<Lab>;
using MouseMovement = Explorer::MouseMovement;

class SliderScriptForPlanaria
    : public Lab::Thin<SliderScriptForPlanaria, kit::StageSlider, "SliderScriptForPlanaria"> {};

// The video panels: multiple fission's (nothing follows their end), pollination's and double
// fertilisation's (their end opens the activity's question), and the one that plays from an address.
class videoScript1 : public Lab::Thin<videoScript1, kit::MoviePanel, "videoScript1"> {
  public:
    videoScript1() { movie = kit::MoviePanelProfile::Modes(false); }
};
class Pollination;
class videoScript2 : public Lab::Thin<videoScript2, kit::MoviePanel, "videoScript2"> {
  public:
    engine::Ref<Pollination> pollination;
    videoScript2() { movie = kit::MoviePanelProfile::Modes(true); }

  protected:
    void VideoPartOver() override;
};
class DoubleFertilizationQuizUI;
class videoScript3 : public Lab::Thin<videoScript3, kit::MoviePanel, "videoScript3"> {
  public:
    engine::Ref<DoubleFertilizationQuizUI> doubleFertilization;
    videoScript3() { movie = kit::MoviePanelProfile::Modes(true); }

  protected:
    void VideoPartOver() override;
};
class VideoScript : public Lab::Thin<VideoScript, kit::UrlVideoPanel, "VideoScript"> {
  public:
    VideoScript() { url = kit::UrlPanelProfile::Modes(); }
};

// The module's copies of the highlight family: a model's materials pulse (green by 1 beside blue,
// alpha 50, nothing restored), outlines switched with their model, and a pose reset that leaves the
// last part of its model where the animation put it.
class Highlight : public Lab::Thin<Highlight, kit::ColourPulse, "Highlight"> {
  public:
    Highlight() {
        greenStep = 1;
        alpha = 50;
    }
};
class OutlineManager : public Lab::Thin<OutlineManager, kit::OutlineGroup, "OutlineManager"> {};
class AnimationReset : public Lab::Thin<AnimationReset, kit::PoseRecorder, "AnimationReset"> {
  public:
    AnimationReset() {
        keepsLast = true;
        logsCalls = true;
    }
};

}  // namespace Modes_Of_Reproduction
