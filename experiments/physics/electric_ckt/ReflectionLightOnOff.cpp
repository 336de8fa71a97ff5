/*
 * Plays the reflection's animation and brings the bloom to intensity 1, as the object starts and
 * again as it is disabled. LightOn takes the bloom pointer afresh from the profile each time;
 * without an animator the bloom is still set.
 */
#include "experiments/physics/electric_ckt/ReflectionLightOnOff.h"

#include "engine/anim/Animator.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"

namespace electricCkt {

void ReflectionLightOnOff::Start() {
    if (auto* v = postProcessing.get())
        if (auto profile = v->profile()) bEffect = &profile->bloom;
    LightOn();
}

void ReflectionLightOnOff::OnDisable() { LightOn(); }

void ReflectionLightOnOff::LightOn() {
    if (auto* go = reflectionAnimation.get())
        if (auto* a = go->GetComponent<engine::Animator>()) a->Play("liightOn");
    if (auto* v = postProcessing.get())
        if (auto profile = v->profile()) bEffect = &profile->bloom;
    if (bEffect) bEffect->intensity = 1;
}

}  // namespace electricCkt
