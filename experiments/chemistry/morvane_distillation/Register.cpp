// Paper Chromatography's classes, by the names its scene uses ("Morvane_Distillation.PenAnimation").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "experiments/chemistry/morvane_distillation/Chromatography.h"

using namespace Morvane_Distillation;

// Ties each name string to a C++ member. The strings are separate from the identifiers, so
// renaming a member in C++ leaves its string as it was, and spellings such as PrePrcoess and
// initiaPos have to match whatever refers to them by name.
QUILLET_REGISTER(Morvane_DistillationModule) {
    kit::RegisterThin<Lab, MouseMovement, CameraSwitch, MouseCursor>();
    using M = ChromatographyManager;
    // The three leading flags are run state rather than settings: Start calls PrePrcoess, which
    // clears them whatever was loaded. The fill and the timer are private and stay out of the
    // list.
    kit::ClassOf<Lab, M>()
        .Field("hasStarted", &M::hasStarted)
        .Field("canCalculate", &M::canCalculate)
        .Field("canClickOnPaper", &M::canClickOnPaper)
        .Field("mainPaper", &M::mainPaper)
        .Field("paper", &M::paper)
        .Field("inkDot", &M::inkDot)
        .Field("pencilLine", &M::pencilLine)
        .Field("colorGradient", &M::colorGradient)
        .Field("gradientImage", &M::gradientImage)
        .Field("timerText", &M::timerText)
        .Field("distanceValueText", &M::distanceValueText)
        .Field("rfValueTexts", &M::rfValueTexts)
        .Field("calculateRF", &M::calculateRF)
        .Field("startBeforeCalculating", &M::startBeforeCalculating)
        .Field("pastTheFront", &M::pastTheFront)
        .Field("notANumber", &M::notANumber)
        .Field("clickOnPaper", &M::clickOnPaper)
        .Field("clickOnPenText", &M::clickOnPenText)
        .Field("clickOnHolder", &M::clickOnHolder)
        .Field("clickOnPaperText", &M::clickOnPaperText)
        .Field("measureText", &M::measureText)
        .Field("progressCaption", &M::progressCaption)
        .Field("textsToReset", &M::textsToReset)
        .Field("pen", &M::pen)
        .Field("paperHolder", &M::paperHolder)
        .Method("PrePrcoess", &M::PrePrcoess)
        .Method("CalculateRFValue", &M::CalculateRFValue)
        .Method("EnableScaleText", &M::EnableScaleText)
        .Method("EnableGradient", &M::EnableGradient);
    // The entries of bands and travel belong together by index, so they should be edited as pairs.
    // The last three values are lengths in the gradient's own space.
    kit::ClassOf<Lab, PaperGradient>()
        .Field("wet", &PaperGradient::wet)
        .Field("bands", &PaperGradient::bands)
        .Field("travel", &PaperGradient::travel)
        .Field("wetFoot", &PaperGradient::wetFoot)
        .Field("wetStart", &PaperGradient::wetStart)
        .Field("metresPerCm", &PaperGradient::metresPerCm);
    // A drawing needs at least three positions and three rotations, the latter as Euler angles in
    // degrees. Rest and the end of Draw use initialPos and initialRot in world space, so these
    // should match where the pen is placed.
    kit::ClassOf<Lab, PenAnimation>()
        .Field("initialPos", &PenAnimation::initialPos)
        .Field("initialRot", &PenAnimation::initialRot)
        .Field("positions", &PenAnimation::positions)
        .Field("rotations", &PenAnimation::rotations);
    // Both points are local to the holder's parent, unlike the pen's world-space poses.
    kit::ClassOf<Lab, PaperHolderAnimation>()
        .Field("initiaPos", &PaperHolderAnimation::initiaPos)
        .Field("finalPos", &PaperHolderAnimation::finalPos)
        .Method("ResetPaperHolderPosition", &PaperHolderAnimation::ResetPaperHolderPosition);
    using E = EnableDisable3D;
    // The finalPos and via points are local when isFractional is set and world-space otherwise,
    // but initialPos is applied as a local position either way.
    kit::ClassOf<Lab, E>()
        .Field("toEnable", &E::toEnable)
        .Field("toDisable", &E::toDisable)
        .Field("isSelfDisable", &E::isSelfDisable)
        .Field("isAnimation", &E::isAnimation)
        .Field("isChromatography", &E::isChromatography)
        .Field("isFractional", &E::isFractional)
        .Field("isSimpleDistillation", &E::isSimpleDistillation)
        .Field("isCentrifugation", &E::isCentrifugation)
        .Field("localFix", &E::localFix)
        .Field("finalPos", &E::finalPos)
        .Field("initialPos", &E::initialPos)
        .Field("via", &E::via);
    // The toEnable objects show only while the pointer is over; the other two lists trade places
    // entry by entry, so they should be equally long.
    kit::ClassOf<Lab, OnMouseHover>()
        .Field("isMouseCursorChange", &OnMouseHover::isMouseCursorChange)
        .Field("mouseCursor", &OnMouseHover::mouseCursor)
        .Field("toEnable", &OnMouseHover::toEnable)
        .Field("toEnableOnStart", &OnMouseHover::toEnableOnStart)
        .Field("toEnableOnHover", &OnMouseHover::toEnableOnHover);
}
