#pragma once
// The way between the scenes of a module's bundle ("kit.SceneSwitch"): a button's call opens
// another scene of the bundle by its name, given in the call (`Open`) or set on the switch
// (`sceneName`, opened by `OpenScene`). A switch with no name warns and opens nothing.
#include <string>

#include "engine/core/Behaviour.h"

namespace kit {

class SceneSwitch : public engine::Behaviour {
  public:
    std::string sceneName;  // the scene OpenScene opens
    // A bench left paused or slowed opens the other at the normal pace (time scale 1); off, the
    // time scale stays as the scene left it.
    bool normalPace = true;

    void Open(const std::string& scene);
    void OpenScene() { Open(sceneName); }
};

}  // namespace kit
