#pragma once
// The bench's surroundings and view poses of the tab-holder labs: EnvironmentChangeController
// switches sets of scene objects (a physics laboratory, a chemistry laboratory, an open sky, and
// `cd`, the set that goes with every one); CameraPositionChangeController places the view poses and
// the orbit target for the experiment whose tab is opened.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace kit {

class EnvironmentChangeController : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> PhysicLab, ChemistryLab, Sky, cd;

    void Disableall_enviroment();
    // Each adds its set and `cd`; none takes the others away.
    void EnablePhysicLab();
    void EnableChemistryLab();
    void EnableSky();
};

class CameraPositionChangeController : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> Top, Left, Right, Front, Target;

    void Setallvalue(engine::Vector3 top, engine::Vector3 left, engine::Vector3 right, engine::Vector3 front,
                     engine::Vector3 target);
};

}  // namespace kit
