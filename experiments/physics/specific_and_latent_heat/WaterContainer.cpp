/*
 * Runs the jug's pouring animation and the falling water, which is the object's second child with
 * its particle system. Showing and stopping the water are separate from playing the animation, so
 * the caller decides when each happens. Start() records the jug's resting pose, which
 * ResetContainer() needs.
 */
#include "experiments/physics/specific_and_latent_heat/WaterContainer.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "experiments/kit/common/Children.h"

namespace SpecificAndLatentHeat {

void WaterContainer::Start() {
    // References that are already set are kept; the lookup only fills the gaps.
    if (!waterContainer_anim) waterContainer_anim = GetComponent<engine::Animator>();
    if (!waterParticle)
        if (auto* falling = kit::ChildIfAny(gameObject(), 1))
            waterParticle = falling->GetComponent<engine::ParticleSystem>();
    waterContainerPos = transform()->localPosition;
    waterConatinerRot = transform()->localRotation;
}

void WaterContainer::StopWaterFalling() {
    if (waterParticle) waterParticle->Stop();
    if (auto* falling = kit::ChildIfAny(gameObject(), 1)) falling->SetActive(false);
}

void WaterContainer::ShowWaterFalling() {
    // Activated before Play(), because a particle system on an inactive object does not play.
    if (auto* falling = kit::ChildIfAny(gameObject(), 1)) falling->SetActive(true);
    if (waterParticle) waterParticle->Play();
}

void WaterContainer::PlayWaterContainerAnimation() {
    if (!waterContainer_anim) return;
    // The animator may have been disabled by a stop or a reset; Play() at time 0 then starts the
    // pouring from its beginning.
    waterContainer_anim->set_enabled(true);
    waterContainer_anim->Play("Pour", 0, 0);
}

void WaterContainer::StopWaterContainerAnimation() {
    if (waterContainer_anim) waterContainer_anim->set_enabled(false);
}

void WaterContainer::WaterPoured() {
    StopWaterFalling();
    if (waterContainer_anim) waterContainer_anim->SetBool("WaterDropped", true);
}

void WaterContainer::ResetContainer() {
    StopWaterFalling();
    if (waterContainer_anim) {
        waterContainer_anim->SetBool("WaterDropped", false);
        waterContainer_anim->Play("waterContainer", 0, 0);
        // Applies the first frame before the animator is disabled. The pose is restored after
        // that, so the animation cannot overwrite it.
        waterContainer_anim->Update(0);
        waterContainer_anim->set_enabled(false);
    }
    transform()->localPosition = waterContainerPos;
    transform()->localRotation = waterConatinerRot;
}

}  // namespace SpecificAndLatentHeat
