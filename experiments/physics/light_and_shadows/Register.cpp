// Light and Shadows's classes, by the names its scene uses ("LightAndShadows.UIManager").
#include "engine/anim/Animator.h"
#include "engine/assets/Texture.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/light_and_shadows/ExperimentObject.h"
#include "experiments/physics/light_and_shadows/LabFrame.h"
#include "experiments/physics/light_and_shadows/Pinhole.h"
#include "experiments/physics/light_and_shadows/SkySimulation.h"

using namespace LightAndShadows;

QUILLET_REGISTER(LightAndShadowsModule) {
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, InstructionDataScript, LightAndShadows::InteractiveObjectTrigger,
                      Label, MouseMovement, CameraSwitch, MouseCursor, LightAndShadows::Basic2dQuiz, QuizController>();
    kit::ClassOf<Lab, ExperimentObject>()
        .Field("quizDelay", &ExperimentObject::quizDelay)
        .Field("quizDelayInTour", &ExperimentObject::quizDelayInTour);
    using S = SliderControlledSim;
    kit::ClassOf<Lab, S>()
        .Field("anim", &S::anim)
        .Field("slider", &S::slider)
        .Field("animationClip", &S::animationClip)
        .Field("ShadowPlane", &S::ShadowPlane)
        .Field("Sky", &S::Sky)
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
        .Method("SetSky", &S::SetSky);
    kit::ClassOf<Lab, SliderControlledAnimation>()
        .Field("anim", &SliderControlledAnimation::anim)
        .Field("slider", &SliderControlledAnimation::slider)
        .Field("animationClip", &SliderControlledAnimation::animationClip)
        .Field("endsTourTurn", &SliderControlledAnimation::endsTourTurn);
    kit::ClassOf<Lab, PinholeImage>().Field("source", &PinholeImage::source).Field("hole", &PinholeImage::hole);
}
