#pragma once
// Prism: the module's name, its settings, the thin classes of the kit it binds, and the guidance
// steps its code reports by their names in the scene.
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/VideoScript.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/protractor/Protractor.h"

namespace Prism {

inline constexpr char kModule[] = "Prism";
using Lab = kit::Module<kModule>;

// The protractor of the measuring view: it also turns while its buttons are held, resizes and takes
// arrow-key nudges.
class ProtractorDrag : public Lab::Thin<ProtractorDrag, kit::Protractor, "ProtractorDrag"> {
  public:
    ProtractorDrag() { UseProfile(kit::ProtractorProfile::TurnAndSize()); }
};

// The pointer guard: a press on the screen's controls neither orbits nor pans the camera.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The file player of the concept videos.
class FileVideoPlayer : public Lab::Thin<FileVideoPlayer, kit::VideoScript, "FileVideoPlayer"> {};

// The steps the bench reports, in the order the guidance shows them.
inline const Lab::Step kChooseRefraction{"ChooseRefraction"};
inline const Lab::Step kMoveTorch{"MoveTorch"};
inline const Lab::Step kRemovePrism{"RemovePrism"};
inline const Lab::Step kShowNormals{"ShowNormals"};
inline const Lab::Step kAddWater{"AddWater"};
inline const Lab::Step kOpenMeasuring{"OpenMeasuring"};
inline const Lab::Step kCloseMeasuring{"CloseMeasuring"};
inline const Lab::Step kChooseDispersion{"ChooseDispersion"};
inline const Lab::Step kMoveWhiteTorch{"MoveWhiteTorch"};
inline const Lab::Step kRemoveWhitePrism{"RemoveWhitePrism"};
inline const Lab::Step kChooseColour{"ChooseColour"};
inline const Lab::Step kWhiteNormals{"WhiteNormals"};
inline const Lab::Step kWhiteWater{"WhiteWater"};

// Where the guidance waits on the bench's first frame: past its last step, so that none is due
// until the student starts it.
inline constexpr int kGuidanceParked = 1000;

}  // namespace Prism
