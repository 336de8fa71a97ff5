#pragma once
// The viewer's closing actions: SetChildFalse closes what was opened under `parent` (the organelle
// close-ups), ResetScence leaves the viewer by the app's way back to the experiment list.
#include "engine/core/GameObject.h"
#include "experiments/biology/fundamental_unit_cell/LabFrame.h"

namespace FundamentalUnitCell {

class Reset : public Lab::Thin<Reset, engine::Behaviour, "Reset"> {
  public:
    engine::Ref<engine::GameObject> parent;
    // A back button of the viewer's own, hidden in a browser build (the browser's page is the way back).
    engine::Ref<engine::GameObject> backButton;

    void Awake() override;
    void SetChildFalse();
    void ResetScence();
};

}  // namespace FundamentalUnitCell
