#pragma once
// On an experiment scene's back button: the way back to the app. A scene binding can only reach
// components of its own scene, and the controller of the "UI" scene is gone while an experiment
// runs, so the button's scene binding names this component, which takes the controller's road.
#include "engine/core/Behaviour.h"

namespace shell {

class ExperimentBackButton : public engine::Behaviour {
  public:
    void GoBack();
};

}  // namespace shell
