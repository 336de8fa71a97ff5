#pragma once
// The galvanometer's lead to the metre bridge's jockey. At rest the jockey's own lead hangs from the
// galvanometer to it; on the wire the jockey slides along it, so this lead runs in two straight
// lengths from the galvanometer's terminal, up over the gaps and down to the jockey's handle,
// wherever the jockey stands (a lead fixed to the rest place was left hanging there in mid-air).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace CurrentElectricity {

class JockeyLead : public Lab::Thin<JockeyLead, engine::Behaviour, "JockeyLead"> {
  public:
    engine::Ref<engine::GameObject> restLead;      // hangs to the jockey at rest
    engine::Ref<engine::GameObject> jockeyOnWire;  // the jockey standing on the wire
    engine::Ref<engine::Transform> from, to;  // the galvanometer's terminal; the top of the jockey's handle
    std::vector<engine::Ref<engine::Transform>> segments;  // two cylinders, from the terminal up, then down
    float rise = 0.04f;                                    // how far the bend stands above the higher end
    float radius = 0.006f;

    void LateUpdate() override;
    // Lays a cylinder (height 2 along its y, as the engine's primitive) from `a` to `b`.
    void Lay(engine::Transform* segment, engine::Vector3 a, engine::Vector3 b) const;
};

}  // namespace CurrentElectricity
