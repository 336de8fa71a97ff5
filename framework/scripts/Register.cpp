/*
 * Gives the script behaviours their reflection names, pairing each string with a member pointer.
 * Case counts in these strings: ShowValueScript has "TextUpdate" while VolumeSlider has
 * "textUpdate".
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/scripts/ArrowAnimation.h"
#include "framework/scripts/ButtonSelected.h"
#include "framework/scripts/EffectDestroy.h"
#include "framework/scripts/SetTagForThisObject.h"
#include "framework/scripts/ShowValueScript.h"
#include "framework/scripts/VolumeSlider.h"
#include "framework/scripts/clock.h"

using namespace framework;

QUILLET_REGISTER(FrameworkScripts) {
    engine::Class<ShowValueScript, engine::Behaviour>("ShowValueScript")
        .Field("valueText", &ShowValueScript::valueText)
        .Method("TextUpdate", &ShowValueScript::TextUpdate);
    engine::Class<VolumeSlider, engine::Behaviour>("VolumeSlider")
        .Field("volumeSlider", &VolumeSlider::volumeSlider)
        .Method("textUpdate", &VolumeSlider::textUpdate);
    // No fields: the delay is a constant in the code and cannot be set by name.
    engine::Class<EffectDestroy, engine::Behaviour>("EffectDestroy");
    // Start overwrites both colours, so values given to Selected or Unselected before it runs do
    // not last; Button is left as set.
    engine::Class<ButtonSelected, engine::Behaviour>("ButtonSelected")
        .Field("Button", &ButtonSelected::Button)
        .Field("Selected", &ButtonSelected::Selected)
        .Field("Unselected", &ButtonSelected::Unselected)
        .Method("Selected_Button", &ButtonSelected::Selected_Button)
        .Method("UnselectAll", &ButtonSelected::UnselectAll);
    engine::Class<SetTagForThisObject, engine::Behaviour>("SetTagForThisObject")
        .Field("tagName", &SetTagForThisObject::tagName);
    // Start forces isIncrease to true but leaves scaleValue alone, so a preset scale is where the
    // pulse begins.
    engine::Class<ArrowAnimation, engine::Behaviour>("ArrowAnimation")
        .Field("isIncrease", &ArrowAnimation::isIncrease)
        .Field("scaleValue", &ArrowAnimation::scaleValue);
    using Clock = framework::clock;  // not the C library clock
    // The registered name stays "clock"; the alias serves only this function.
    engine::Class<Clock, engine::Behaviour>("clock")
        .Field("i", &Clock::i)
        .Field("textMesh", &Clock::textMesh);
}
