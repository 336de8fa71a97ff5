#pragma once
// Which part of the browser the scene shows: both branches side by side, bacteria alone or viruses
// alone. The first one of a scene is kept; a second removes its own object. A browser build hides
// the back button.
#include "experiments/biology/mo1/LabFrame.h"

namespace MO1 {

enum class SplitModes { None = 0, Bacteria = 1, Virus = 2 };

class SplitManager : public Lab::Thin<SplitManager, engine::Behaviour, "SplitManager"> {
  public:
    engine::Ref<engine::GameObject> backButton;
    SplitModes currentSplitMode = SplitModes::None;

    void Awake() override;
    // The scene's mode, None when the scene has no split setting.
    static SplitModes Mode();
};

}  // namespace MO1
