/*
 * Registers two scene behaviours under text names, so that their listed fields and methods can be
 * reached by name at run time.
 */
#include "engine/reflect/Reflect.h"
#include "framework/helpers/ThermometerUtils.h"
#include "framework/helpers/WaxNailHandler.h"

using namespace framework;

QUILLET_REGISTER(FrameworkHelpers) {
    using T = ThermometerUtils;
    // The quoted names are what a lookup by name must use. UpdateSoftBoardText is overloaded, so
    // the cast selects the one-argument form; its bare address would be ambiguous.
    engine::Class<T, engine::Behaviour>("ThermometerUtils")
        .Field("popupThermometer", &T::popupThermometer)
        .Field("thermometer", &T::thermometer)
        .Field("thermometerBroken", &T::thermometerBroken)
        .Field("temperatureOfThermometer", &T::temperatureOfThermometer)
        .Field("IsGlassBroken", &T::IsGlassBroken)
        .Field("beaker", &T::beaker)
        .Method("EnableBubbles", &T::EnableBubbles)
        .Method("EnableBoilingBubbles", &T::EnableBoilingBubbles)
        .Method("EnableBubbleGradually", &T::EnableBubbleGradually)
        .Method("PlayBreakGlassAnimation", &T::PlayBreakGlassAnimation)
        .Method("UpdateSoftBoardText", static_cast<void (T::*)(const std::string&)>(&T::UpdateSoftBoardText));
    using W = WaxNailHandler;
    // As with the thermometer, the text update that takes a delay is left out, so callers by name
    // reach the one-argument form.
    engine::Class<W, engine::Behaviour>("WaxNailHandler")
        .Method("DropNailGold", &W::DropNailGold)
        .Method("DropNailSilver", &W::DropNailSilver)
        .Method("DropNailIron", &W::DropNailIron)
        .Method("DropNailAluminium", &W::DropNailAluminium)
        .Method("UpdateSoftBoardText", static_cast<void (W::*)(const std::string&)>(&W::UpdateSoftBoardText));
}
