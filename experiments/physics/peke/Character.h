#pragma once
// The diver: potential energy pe = m·|g|·y from the body's mass, the physics gravity and the height
// of the diver's origin, and kinetic energy ke = (pe at the jump) − pe once the dive has started,
// both shown every frame as bars and two-decimal texts until the diver is in the water.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/physics/peke/LabFrame.h"

namespace engine {
class Animator;
class Button;
class ParticleSystem;
class Rigidbody;
class Slider;
}  // namespace engine

namespace PEKE {

// One platform of the tower.
struct CharacterProperties {
    float height = 0;
    engine::Ref<engine::Transform> heightTransform;
};

class Character : public Lab::Thin<Character, engine::Behaviour, "Character"> {
  public:
    engine::Ref<engine::Animator> characterAnimation;
    std::vector<CharacterProperties> characterProperties;
    engine::Ref<engine::Rigidbody> playerRb;
    engine::Ref<engine::Slider> peSlider, keSlider;
    engine::Ref<engine::Component> peValue, keValue;
    engine::Ref<engine::ParticleSystem> splashParticleEffect;
    engine::Ref<engine::Button> positiveButton, negativeButton;
    float pe = 0, ke = 0, maxPe = 0;
    // The dive's run off the board's tip (m/s, away from the tower), so the diver clears the lower
    // boards and enters the water in front of them.
    float diveOutSpeed = 2.5f;
    float waterSurfaceY = 0;                   // where the diver entered the water, noted then
    // How far the diver's feet (its place) are under the surface while swimming: the body in the
    // water, the head (1.6 to 1.8 m up the figure) above it.
    static constexpr float kSwimDepth = 1.45f;
    bool onPlatform = false, jumpToDived = false, isGrounded = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void GeneratePE();
    void GenerateKE();
    void LetCharacterDive();
    void SetMyPosition(int index);
    void UpdateMassValue(const std::string& text);
    void Climb();
    void FinishClimbing();
    void LetItSwim();
    void MakeItRigid();
    void ApplyRootMotion();
    void PauseDelay();

    float Gravity() const;  // |g_y| of the physics engine

  private:
    void RunOffTheBoard();
};

}  // namespace PEKE
