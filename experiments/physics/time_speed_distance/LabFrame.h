#pragma once
// Time, speed and distance: the module's name and the guidance steps its code reports by their names
// in the scene. The guidance runs three drives: an automatic drive at a constant speed with both
// graphs, an automatic drive along the track's path, a self drive; each ends with a new track.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tour/FirstVisitGuide.h"

namespace TimeSpeedDistance {

inline constexpr char kModule[] = "TimeSpeedDistance";
using Lab = kit::Module<kModule>;

// The first drive: the straight track at a constant speed, its graphs enlarged and reduced.
inline const Lab::Step kStraightStep{"StraightTrack"};
inline const Lab::Step kAutoStep{"AutoDrive"};
inline const Lab::Step kConstantToggleStep{"ConstantToggle"};
inline const Lab::Step kConstantSpeedStep{"ConstantSpeed"};
inline const Lab::Step kSpeedGraphStep{"SpeedGraph"};
inline const Lab::Step kSpeedGraphBackStep{"SpeedGraphBack"};
inline const Lab::Step kDistanceGraphStep{"DistanceGraph"};
// Each drive ends with a new track: the reload resumes the guidance after these steps.
inline const Lab::Step kNewTrackStep{"NewTrack"};
// The second drive: along the track's path, the speed changing.
inline const Lab::Step kStraightAgainStep{"StraightAgain"};
inline const Lab::Step kAutoAgainStep{"AutoAgain"};
inline const Lab::Step kStartAutoStep{"StartAuto"};
inline const Lab::Step kSpeedGraphAutoStep{"SpeedGraphAuto"};
inline const Lab::Step kNewTrackAgainStep{"NewTrackAgain"};
// The third drive: the student drives.
inline const Lab::Step kStraightSelfStep{"StraightSelf"};
inline const Lab::Step kSelfDriveStep{"SelfDrive"};
inline const Lab::Step kSpeedGraphSelfStep{"SpeedGraphSelf"};
inline const Lab::Step kOtherTrackStep{"OtherTrack"};
inline const Lab::Step kOtherTracksStep{"OtherTracks"};

// The guided mode's key and its objective panel's place (the kit's one-load guided mode).
kit::FirstVisitProfile GuidedProfile();

}  // namespace TimeSpeedDistance
