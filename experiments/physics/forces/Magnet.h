#pragma once
// The force world of the non-contact activities: every object that takes part carries a Magnet (a
// pole and a strength), and one MagnetWorld applies, every physics step, the pairwise force of the
// magnetic-pole model to every magnet that has a rigid body. A charged balloon is a magnet too: its
// charge is its strength, its sign its pole.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "experiments/physics/forces/LabFrame.h"

namespace engine {
class Rigidbody;
}

namespace forces {

enum class Pole { North = 0, South = 1 };

class Magnet : public Lab::Thin<Magnet, engine::Behaviour, "Magnet"> {
  public:
    bool isForce = false;  // a balloon charged (the force world does not read it)
    float MagnetForce = 0;
    Pole MagneticPole = Pole::North;
    engine::Ref<engine::Rigidbody> RigidBody;  // empty: it only acts on others
};

// One magnet as the force reads it.
struct PoleAt {
    engine::Vector3 position;
    float strength;
    Pole pole;
    const void* parent;  // magnets of one parent (or both at the root) ignore each other
};

inline constexpr float kFourPi = 12.566371f;
// The force that b exerts on a before scaling: mu a.s b.s / (4 pi d) along a to b, towards b for
// unlike poles and away for like ones; nothing at distance 0.
engine::Vector3 GilbertForce(const PoleAt& a, const PoleAt& b, float permeability);
// The total force on magnets[i]: every other magnet of strength 5 or more under another parent,
// each pair scaled by both strengths, the sum limited to maxForce.
engine::Vector3 TotalForceOn(const std::vector<PoleAt>& magnets, size_t i, float permeability, float maxForce);

class MagnetWorld : public Lab::Thin<MagnetWorld, engine::Behaviour, "MagnetWorld"> {
  public:
    float Permeability = 0.05f;
    float MaxForce = 10000;
    bool UseScaleForDebugDraw = false;

    engine::Vector3 CalculateGilbertForce(Magnet* magnet1, Magnet* magnet2) const;
    void FixedUpdate() override;
};

// Holds the strength of every magnet on its object and below at one value.
class MagnetForceSetter : public Lab::Thin<MagnetForceSetter, engine::Behaviour, "MagnetForceSetter"> {
  public:
    float MagnetForce = 0;
    std::vector<engine::Ref<Magnet>> m_magnets;
    void Start() override;
    void Update() override;
};

}  // namespace forces
