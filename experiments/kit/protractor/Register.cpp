// The protractor's kit class, as the base class of the light benches' own names.
#include "engine/reflect/Reflect.h"
#include "experiments/kit/protractor/Protractor.h"

using engine::Behaviour;
using engine::Class;
using kit::Protractor;

// Enters kit::Protractor in the engine's reflection as kit.Protractor, with Behaviour as its base,
// pairing a string with each listed member pointer. Whatever looks a member up by name depends on
// the string, so a C++ member can be renamed freely only while its string here stays as it is. The
// strings copy the members' spelling exactly, normaLineVertical and RotateProtractorAniClock
// included.
QUILLET_REGISTER(KitProtractor) {
    // The settings profile and UseProfile are not listed, so a bench picks its profile in C++
    // code.
    Class<Protractor, Behaviour>("kit.Protractor")
        .Field("protractorScale", &Protractor::protractorScale)
        .Field("scale0", &Protractor::scale0)
        .Field("scale180", &Protractor::scale180)
        .Field("normalLine", &Protractor::normalLine)
        .Field("normaLineVertical", &Protractor::normaLineVertical)
        .Field("normalLineHorizontal", &Protractor::normalLineHorizontal)
        .Field("protractorRot", &Protractor::protractorRot)
        .Field("protRotVectors", &Protractor::protRotVectors)
        .Field("rotSpeedP", &Protractor::rotSpeedP)
        .Field("protCount", &Protractor::protCount)
        .Field("totalProCount", &Protractor::totalProCount)
        .Field("isPNumberToggle", &Protractor::isPNumberToggle)
        .Field("isRotatingProtractor", &Protractor::isRotatingProtractor)
        .Field("isScalingProtractor", &Protractor::isScalingProtractor)
        .Field("isRotatingProtractorAnticlock", &Protractor::isRotatingProtractorAnticlock)
        .Method("ProtractorRotClockWise", &Protractor::ProtractorRotClockWise)
        .Method("ProtractorScaleToggle", &Protractor::ProtractorScaleToggle)
        .Method("RotateProtractor", &Protractor::RotateProtractor)
        .Method("RotateProtractorAniClock", &Protractor::RotateProtractorAniClock)
        .Method("ResizeProtractor", &Protractor::ResizeProtractor);
}
