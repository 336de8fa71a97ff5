#pragma once
// Magnets that pull and push each other in a bench scene: every pole is an object with a
// MagnetPole (its strength and which pole it is), and one MagnetWorld applies, every physics step,
// the pairwise force of the pole model to every pole that has a rigid body. A MagnetForceSetter
// holds every pole below it at one strength. A module binds the three under its own names.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace kit {

enum class MagnetPoleKind { North = 0, South = 1 };

class MagnetPole : public engine::Behaviour {
  public:
    using Pole = MagnetPoleKind;
    bool isForce = false;  // a flag some scenes set; the force does not read it
    float MagnetForce = 0;
    Pole MagneticPole = Pole::North;
    engine::Ref<engine::Rigidbody> RigidBody;  // empty: the pole only acts on others
};

// One pole as the force reads it.
struct PoleAt {
    engine::Vector3 position;
    float strength;
    MagnetPoleKind pole;
    const void* parent;  // poles of one parent (or both at the root) ignore each other
};

inline constexpr float kFourPi = 12.566371f;
// The strength a pole needs to act on others; a weaker one is still moved by them.
inline constexpr float kLeastActingStrength = 5;

// The force that b exerts on a before the step's weighting: mu a.s b.s / (4 pi d) along a to b,
// towards b for unlike poles and away for like ones. Two poles at one point exert nothing (the
// law has no direction there).
engine::Vector3 GilbertForce(const PoleAt& a, const PoleAt& b, float permeability);
// The total force on poles[i]: every other pole of strength 5 or more under another parent, each
// pair weighted again by both strengths, the sum limited in length to maxForce.
engine::Vector3 TotalForceOn(const std::vector<PoleAt>& poles, size_t i, float permeability, float maxForce);

class MagnetWorld : public engine::Behaviour {
  public:
    float Permeability = 0.05f;
    float MaxForce = 10000;
    bool UseScaleForDebugDraw = false;

    engine::Vector3 CalculateGilbertForce(MagnetPole* magnet1, MagnetPole* magnet2) const;
    // Collects the active poles of the scene afresh and pushes each pole's body at the pole.
    void FixedUpdate() override;
};

// Holds the strength of every pole on its object and below (as found when it starts) at one value.
class MagnetForceSetter : public engine::Behaviour {
  public:
    float MagnetForce = 0;
    std::vector<engine::Ref<MagnetPole>> m_magnets;
    void Start() override;
    void Update() override;
};

}  // namespace kit
