#pragma once
// Earthquake: the module's name, the guidance steps its code reports by their names in the scene,
// the guided mode's profile, and the kit's start panel under the module's names.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/lesson/LessonPanel.h"
#include "experiments/kit/tour/FirstVisitGuide.h"

namespace Earthquake {

inline constexpr char kModule[] = "Earthquake";
using Lab = kit::Module<kModule>;

inline const Lab::Step kOuterCoreIn{"OuterCoreIn"};      // the outer-core button pressed
inline const Lab::Step kMantleIn{"MantleIn"};            // the mantle button pressed
inline const Lab::Step kCrustFormed{"CrustFormed"};      // the crust button pressed
inline const Lab::Step kLandClicked{"LandClicked"};      // the city opened from the land
inline const Lab::Step kLightQuake{"LightQuake"};        // a light earthquake set off
inline const Lab::Step kLayersView{"LayersView"};        // the earth layers view chosen
inline const Lab::Step kQuakeReset{"QuakeReset"};        // the earthquake reset
inline const Lab::Step kStrongerQuake{"StrongerQuake"};  // a moderate or a strong earthquake set off

// The guided mode: its key "earthquake", the objective sliding into view, the scene's names.
kit::FirstVisitProfile TourProfile();

class ComponentButtonClickEarthquake
    : public Lab::Thin<ComponentButtonClickEarthquake, kit::LessonPanel, "ComponentButtonClickEarthquake"> {};
class VideoProgressBar : public Lab::Thin<VideoProgressBar, kit::VideoBar, "VideoProgressBar"> {};

}  // namespace Earthquake
