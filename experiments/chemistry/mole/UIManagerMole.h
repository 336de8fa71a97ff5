#pragma once
// The top bar of the mole bench: the formula panel of the active activity, the reset of the active
// activity, and the close control.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/mole/LabFrame.h"

namespace Mole {

class MoleType;

class UIManagerMole : public Lab::Thin<UIManagerMole, engine::Behaviour, "UIManagerMole"> {
  public:
    engine::Ref<MoleType> moleType;
    engine::Ref<engine::GameObject> massFormula, volumeFormula, balanceFormula;
    bool isClicked = true;  // the next press of the formula button shows the panel
    engine::Ref<engine::GameObject> backButton;

    void Awake() override;
    void FormulaButton();
    void Reset();
    void ResetContextualHelp();
    // The lab's own close control takes the app's way back (quitting would end a host's session).
    void CloseMe();
    void PlayPause();
    void Back() {}
};

}  // namespace Mole
