// Fish Farming's classes, by the names its scene uses ("FishFarming.GameManager").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/fish_farming/ButtonOff.h"
#include "experiments/biology/fish_farming/GameManager.h"
#include "experiments/biology/fish_farming/SliderMat.h"
#include "experiments/kit/farming/FarmGameFields.h"

using namespace FishFarming;

// Binds the fish farming classes and the shared farm machinery to the strings a scene looks them
// up by. The game manager's binding starts from the kit's farming fields and adds the water ones,
// while the water look and the button switch are bound from scratch.
QUILLET_REGISTER(FishFarmingModule) {
    Machinery::Register();
    // The fields are laid out for the same fish profile that GameManager's constructor sets, so
    // the two calls to Fish() have to stay in step. While the sliders are set, s and p are
    // recomputed every frame, so a value stored for them does not last.
    kit::FarmGameFields(kit::ClassOf<Lab, GameManager>(), kit::FarmProfile::Fish())
        .Field("Salinity", &GameManager::Salinity)
        .Field("PhLevel", &GameManager::PhLevel)
        .Field("PhText", &GameManager::PhText)
        .Field("SalanityText", &GameManager::SalanityText)
        .Field("PhValue", &GameManager::PhValue)
        .Field("SalanityValue", &GameManager::SalanityValue)
        .Field("PhScore", &GameManager::PhScore)
        .Field("SalanityScore", &GameManager::SalanityScore)
        .Field("a", &GameManager::a)
        .Field("s", &GameManager::s)
        .Field("p", &GameManager::p)
        .Field("CaseName", &GameManager::CaseName);
    // A stored buttonChange is overwritten in SliderMat::Start, and so is buttonOrigin when
    // Transparent is set.
    kit::ClassOf<Lab, SliderMat>()
        .Field("Salinity", &SliderMat::Salinity)
        .Field("ExtensiveMat", &SliderMat::ExtensiveMat)
        .Field("Transparent", &SliderMat::Transparent)
        .Field("Translucent", &SliderMat::Translucent)
        .Field("Low", &SliderMat::Low)
        .Field("High", &SliderMat::High)
        .Field("Hard", &SliderMat::Hard)
        .Field("Soft", &SliderMat::Soft)
        .Field("Confirm", &SliderMat::Confirm)
        .Field("buttonOrigin", &SliderMat::buttonOrigin)
        .Field("buttonChange", &SliderMat::buttonChange)
        .Method("ButtonMatTrans", &SliderMat::ButtonMatTrans)
        .Method("ButtonMatTranslucent", &SliderMat::ButtonMatTranslucent)
        .Method("ButtonMatHard", &SliderMat::ButtonMatHard)
        .Method("ButtonMatSoft", &SliderMat::ButtonMatSoft)
        .Method("ButtonMatLow", &SliderMat::ButtonMatLow)
        .Method("ButtonMatHight", &SliderMat::ButtonMatHight)
        .Method("ButtonSelect", &SliderMat::ButtonSelect);
    // Setting Onclick directly asks for the same switch as ButtonPress; i is merely the loops'
    // counter.
    kit::ClassOf<Lab, ButtonOff>()
        .Field("ButtonElementOff", &ButtonOff::ButtonElementOff)
        .Field("ButtonElementOn", &ButtonOff::ButtonElementOn)
        .Field("i", &ButtonOff::i)
        .Field("Onclick", &ButtonOff::Onclick)
        .Method("ButtonPress", &ButtonOff::ButtonPress);
}
