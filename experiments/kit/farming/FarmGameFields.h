/*
 * Binds the members of a farming game to the string names a scene refers to them by. The caller
 * passes in a class builder for its own `T` and the profile of its game; the function chains the
 * field bindings, then the method bindings, and returns the builder so that the module can add
 * more of its own. The names are the same for every game except the score-row template's, which
 * the profile supplies.
 */
#pragma once
// Registers a module's farming game `T` (a thin class of FarmGame) with the fields and operations
// its scene binds, under the names the games' scenes use (the row template's as its profile says).
#include "engine/media/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "experiments/kit/farming/FarmGame.h"

namespace kit {

// Every member pointer is taken from `FarmGame`, not from `T`, so one list serves all the games
// and `T` has to derive from `FarmGame` for the bindings to apply.
template <class T>
engine::ClassBuilder<T> FarmGameFields(engine::ClassBuilder<T> b, const FarmProfile& p) {
    using G = FarmGame;
    // The strings are the contract with the scenes: a member may be renamed freely, but its string
    // has to stay. `TextScorePanel` is bound under `p.rowTemplateField`, which is
    // "TextScorePanelPrefab" for the crop profile and "TextScorePanel" by default.
    // `InformationButton` needs the cast because its name is overloaded, and the cast picks the
    // form that takes an image.
    return b.Field("btn_02", &G::btn_02)
        .Field("play_again_ho", &G::play_again_ho)
        .Field("reset_ho", &G::reset_ho)
        .Field("btn_02_ho", &G::btn_02_ho)
        .Field("card_ho", &G::card_ho)
        .Field("ScenePanel", &G::ScenePanel)
        .Field("BottomPreviewPanel", &G::BottomPreviewPanel)
        .Field("CardCurrentPanel", &G::CardCurrentPanel)
        .Field("ProceedObj", &G::ProceedObj)
        .Field("SceneInteractivity", &G::SceneInteractivity)
        .Field("LandChanging", &G::LandChanging)
        .Field("ClickInfoDetails", &G::ClickInfoDetails)
        .Field("CameraTransform", &G::CameraTransform)
        .Field("FirstMyDeselectIcon", &G::FirstMyDeselectIcon)
        .Field("SecondMyDeselectIcon", &G::SecondMyDeselectIcon)
        .Field("ThirdMyDeselectIcon", &G::ThirdMyDeselectIcon)
        .Field("TopBottomPanel", &G::TopBottomPanel)
        .Field("backButton", &G::backButton)
        .Field("InformationPanel", &G::InformationPanel)
        .Field("Health", &G::Health)
        .Field("Productivity", &G::Productivity)
        .Field("ProductivityScorePoint", &G::ProductivityScorePoint)
        .Field("HealthScorePoint", &G::HealthScorePoint)
        .Field("ScorePanel", &G::ScorePanel)
        .Field("ScoreHighLight", &G::ScoreHighLight)
        .Field("RotationX", &G::RotationX)
        .Field("RotationY", &G::RotationY)
        .Field("FlagCameraRotationDefault", &G::FlagCameraRotationDefault)
        .Field("Equidistant", &G::Equidistant)
        .Field("EnvironmentAudio", &G::EnvironmentAudio)
        .Field("InformationChild", &G::InformationChild)
        .Field("AllButton", &G::AllButton)
        .Field("InstructionIndex", &G::InstructionIndex)
        .Field(p.rowTemplateField, &G::TextScorePanel)
        .Field("normalProfile", &G::normalProfile)
        .Field("instructionModeProfile", &G::instructionModeProfile)
        .Field("postProcessVolume", &G::postProcessVolume)
        .Method("InformationButton", static_cast<void (G::*)(engine::Image*)>(&G::InformationButton))
        .Method("ProceedButton", &G::ProceedButton)
        .Method("RandomButton", &G::RandomButton)
        .Method("SliderOfEquidistant", &G::SliderOfEquidistant)
        .Method("OpenClickHearButton", &G::OpenClickHearButton)
        .Method("CloseClickHearButton", &G::CloseClickHearButton)
        .Method("PlayAgain", &G::PlayAgain)
        .Method("InstructionNextButton", &G::InstructionNextButton)
        .Method("closeInformationButton", &G::closeInformationButton)
        .Method("ButtonOnOffIcon1", &G::ButtonOnOffIcon1)
        .Method("ButtonOnOffIcon2", &G::ButtonOnOffIcon2)
        .Method("ButtonOnOffIcon3", &G::ButtonOnOffIcon3)
        .Method("MouseControlViewPort", &G::MouseControlViewPort);
}

}  // namespace kit
