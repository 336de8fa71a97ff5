#pragma once
// The jug that pours water into the water beaker: its pouring animation and the falling water.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace SpecificAndLatentHeat {

class WaterContainer : public Lab::Thin<WaterContainer, engine::Behaviour, "WaterContainer"> {
  public:
    engine::Ref<engine::Animator> waterContainer_anim;
    engine::Ref<engine::ParticleSystem> waterParticle;
    engine::Vector3 waterContainerPos;
    engine::Quaternion waterConatinerRot;

    void Start() override;
    void StopWaterFalling();
    void ShowWaterFalling();
    void PlayWaterContainerAnimation();
    void StopWaterContainerAnimation();
    // The pouring is over: the water stops falling and the jug is told it has poured.
    void WaterPoured();
    // The jug back on the bench, its animation at its start (the bench's reset).
    void ResetContainer();
};

}  // namespace SpecificAndLatentHeat
