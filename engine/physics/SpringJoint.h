#pragma once
// Pulls the anchor towards the connected anchor when their distance leaves [minDistance, maxDistance].
#include "engine/physics/Joint.h"

namespace engine {

class SpringJoint : public Joint {
  public:
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
    float tolerance = 0.025f;

  protected:
    void BeforeStep(PhysicsWorld& world, float dt) override;

  private:
    bool configured_ = false;
};

}  // namespace engine
