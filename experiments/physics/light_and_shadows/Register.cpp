// Light and Shadows's classes, by the names its scene uses ("LightAndShadows.UIManager").
#include "engine/reflect/Reflect.h"
#include "experiments/physics/light_and_shadows/ExperimentObject.h"
#include "experiments/physics/light_and_shadows/LabFrame.h"
#include "experiments/physics/light_and_shadows/Pinhole.h"

using namespace LightAndShadows;

QUILLET_REGISTER(LightAndShadowsModule) {
    // The classes with no fields to expose go through in one call.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, InstructionDataScript,
                      LightAndShadows::InteractiveObjectTrigger, Label, MouseMovement, CameraSwitch,
                      MouseCursor, LightAndShadows::Basic2dQuiz, QuizController, SliderControlledSim,
                      SliderControlledAnimation>();
    // Each Field pairs a string with a member, so renaming the C++ member leaves the string, and
    // whatever looks it up, unchanged.
    kit::ClassOf<Lab, ExperimentObject>()
        .Field("quizDelay", &ExperimentObject::quizDelay)
        .Field("quizDelayInTour", &ExperimentObject::quizDelayInTour)
        .Field("stepHint", &ExperimentObject::stepHint);
    // Only source and hole are exposed; the start scale and distance are private and worked out in
    // Start.
    kit::ClassOf<Lab, PinholeImage>()
        .Field("source", &PinholeImage::source)
        .Field("hole", &PinholeImage::hole);
}
