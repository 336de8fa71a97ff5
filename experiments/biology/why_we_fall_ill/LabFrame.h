#pragma once
// Why Do We Fall Ill: the module's name, the organism modules' view controls and camera lesson,
// and the kit's blinking images, picture zoom and scene switch under this module's names.
#include "experiments/kit/common/SceneSwitch.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/highlight/ImageBlink.h"
#include "experiments/kit/organism/OrganismFrame.h"
#include "experiments/kit/tissue/ImageZoom.h"

namespace Why_We_Fall_Ill {

inline constexpr char kModule[] = "Why_We_Fall_Ill";
// The wheel zooms only while `is_Test_scrolling` lets it; dragging turns the camera while
// `canCamMove` does.
inline kit::OrganismProfile Settings() { return kit::OrganismProfile::WhyWeFallIll(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Organism = kit::OrganismFrame<Lab>;

// An item's picture that blinks while the hint is on; switched off it keeps the colour last shown
// (the colour resets paint it white).
class HighlightScript : public Lab::Thin<HighlightScript, kit::ImageBlink, "HighlightScript"> {
  public:
    HighlightScript() { restoresOnDisable = false; }
};

// The place's picture, enlarged by the slider and the wheel: it grows by its scale, so the
// pictures' marks grow with it.
class ImageZoomControl : public Lab::Thin<ImageZoomControl, kit::ImageZoom, "ImageZoomControl"> {
  public:
    ImageZoomControl() { byScale = true; }
};

// The scenes of the bundle: the common scene with the three cases, and each case's own.
inline constexpr char kCommonScene[] = "_CommonScene";
inline constexpr char kCase1Scene[] = "Case_1 Update";
inline constexpr char kCase2Scene[] = "Case_2 Update";
inline constexpr char kCase3Scene[] = "Case_3 Update";

class UI_ChangingScenes : public Lab::Thin<UI_ChangingScenes, kit::SceneSwitch, "UI_ChangingScenes"> {
  public:
    void SceneCase1() { Open(kCase1Scene); }
    void SceneCase2() { Open(kCase2Scene); }
    void SceneCase3() { Open(kCase3Scene); }
    void BacktoMain() { Open(kCommonScene); }
};

}  // namespace Why_We_Fall_Ill
