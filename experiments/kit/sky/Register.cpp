// The sky and slider families as scene data and calls by name see them.
#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/sky/SkySimulation.h"

namespace kit {

using engine::Behaviour;
using engine::Class;

// Binds members to the strings by which data and named calls reach them, so renaming a string
// breaks whatever uses it, while renaming a member only needs its pointer changed here. `bus` is
// bound for neither class: it stays empty unless code sets it, and the tour messages are sent on
// that channel.
QUILLET_REGISTER(KitSky) {
    using S = SliderControlledSim;
    // SetSky is bound as a method so that it can be called by name with a slider value, taking the
    // same path as the slider's own listener.
    Class<S, Behaviour>("kit.SliderControlledSim")
        .Field("anim", &S::anim)
        .Field("slider", &S::slider)
        .Field("animationClip", &S::animationClip)
        .Field("ShadowPlane", &S::ShadowPlane)
        .Field("Sky", &S::Sky)
        .Field("skyMaterialSlot", &S::skyMaterialSlot)
        .Field("Directional", &S::Directional)
        .Field("SixAM", &S::SixAM)
        .Field("NineAM", &S::NineAM)
        .Field("TwelvePM", &S::TwelvePM)
        .Field("ThreePM", &S::ThreePM)
        .Field("SixPM", &S::SixPM)
        .Field("SkyDay", &S::SkyDay)
        .Field("SkyEvening", &S::SkyEvening)
        .Field("SixAMColor", &S::SixAMColor)
        .Field("NineAMColor", &S::NineAMColor)
        .Field("TwelvePMColor", &S::TwelvePMColor)
        .Field("ThreePMColor", &S::ThreePMColor)
        .Field("SixPMColor", &S::SixPMColor)
        .Field("Panel", &S::Panel)
        .Field("Pole1", &S::Pole1)
        .Field("Pole2", &S::Pole2)
        .Field("Pole3", &S::Pole3)
        .Field("Pole4", &S::Pole4)
        .Field("LightIntensityDelta", &S::LightIntensityDelta)
        .Field("ShadowOpacity", &S::ShadowOpacity)
        .Field("endsTourTurn", &S::endsTourTurn)
        .Method("SetSky", &S::SetSky);
    using A = SliderControlledAnimation;
    // No method is bound here: this class reads its slider in Update and has no step to call.
    Class<A, Behaviour>("kit.SliderControlledAnimation")
        .Field("anim", &A::anim)
        .Field("slider", &A::slider)
        .Field("animationClip", &A::animationClip)
        .Field("endsTourTurn", &A::endsTourTurn);
}

}  // namespace kit
