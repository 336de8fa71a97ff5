// The diver scene's classes, by the names its scene uses ("PEKE.Character").
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/peke/AppManager.h"
#include "experiments/physics/peke/Character.h"
#include "experiments/physics/peke/InstructionDataScriptPEKE.h"
#include "experiments/physics/peke/MouseMovement.h"
#include "experiments/physics/peke/UIManager.h"

// Each string is the key by which the scene data names a class, field or method, so a C++ member
// can be renamed freely while its string has to stay as the scene spells it. Members left out here
// keep the values their constructors and methods give them.
QUILLET_REGISTER(PekeDiver) {
    // The names are given without values, so their order has to follow that of the enumerators.
    engine::EnumNames<PEKE::States>({"Play", "Pause"});
    kit::ClassOf<PEKE::Lab, PEKE::AppManager>().Field("gameState", &PEKE::AppManager::gameState);
    // The element type of Character's characterProperties, described ahead of the class that holds
    // it. UIManager::ChangeHeight reads `height` from the record at the slider's index, so the
    // order of the records in the scene is the order of the slider's steps.
    kit::RecordOf<PEKE::Lab, PEKE::CharacterProperties>("CharacterProperties")
        .Field("height", &PEKE::CharacterProperties::height)
        .Field("heightTransform", &PEKE::CharacterProperties::heightTransform);

    using C = PEKE::Character;
    kit::ClassOf<PEKE::Lab, C>()
        .Field("characterProperties", &C::characterProperties)
        .Field("playerRb", &C::playerRb)
        .Field("peSlider", &C::peSlider)
        .Field("keSlider", &C::keSlider)
        .Field("peValue", &C::peValue)
        .Field("keValue", &C::keValue)
        .Field("splashParticleEffect", &C::splashParticleEffect)
        .Field("positiveButton", &C::positiveButton)
        .Field("negativeButton", &C::negativeButton)
        .Method("GeneratePE", &C::GeneratePE)
        .Method("GenerateKE", &C::GenerateKE)
        .Method("LetCharacterDive", &C::LetCharacterDive)
        .Method("SetMyPosition", &C::SetMyPosition)
        .Method("UpdateMassValue", &C::UpdateMassValue)
        .Method("Climb", &C::Climb)
        .Method("FinishClimbing", &C::FinishClimbing)
        .Method("LetItSwim", &C::LetItSwim)
        .Method("MakeItRigid", &C::MakeItRigid)
        .Method("ApplyRootMotion", &C::ApplyRootMotion)
        .Method("PauseDelay", &C::PauseDelay);

    using U = PEKE::UIManager;
    // enableMe, isPaused and massLockedTint are left out: they are running state, and Awake reads
    // the tint from the first mass button. ShowContextualHelpForImage has to stay in the list
    // although no control need call it, because PlayPause asks for it by this name. The two
    // captions are fields so that a scene can replace the defaults "Play" and "Pause".
    kit::ClassOf<PEKE::Lab, U>()
        .Field("playPauseButton", &U::playPauseButton)
        .Field("resestButton", &U::resestButton)
        .Field("formulaButton", &U::formulaButton)
        .Field("heightIncreaseButton", &U::heightIncreaseButton)
        .Field("heightDecreaseButton", &U::heightDecreaseButton)
        .Field("slowMotionButton", &U::slowMotionButton)
        .Field("diveButton", &U::diveButton)
        .Field("backButton", &U::backButton)
        .Field("massButtons", &U::massButtons)
        .Field("play", &U::play)
        .Field("pause", &U::pause)
        .Field("playCaption", &U::playCaption)
        .Field("pauseCaption", &U::pauseCaption)
        .Field("formulaAndValue", &U::formulaAndValue)
        .Field("formulaAndValueContainer", &U::formulaAndValueContainer)
        .Field("heightSlider", &U::heightSlider)
        .Field("heightValue", &U::heightValue)
        .Method("ToggleFormula", &U::ToggleFormula)
        .Method("ChangeMass", &U::ChangeMass)
        .Method("ChangeMassTo", &U::ChangeMassTo)
        .Method("ChangeHeight", &U::ChangeHeight)
        .Method("IncreaseHeight", &U::IncreaseHeight)
        .Method("DecreaseHeight", &U::DecreaseHeight)
        .Method("Rewind", &U::Rewind)
        .Method("PlayPause", &U::PlayPause)
        .Method("ResetScene", &U::ResetScene)
        .Method("ShowContextualHelpForImage", &U::ShowContextualHelpForImage);

    using I = PEKE::InstructionDataScriptPEKE;
    // FirstVisitGuideFields takes the class entry, adds the fields shared by first-visit guides
    // and hands the entry back, so this lab's own hints chain onto it. UIManager shows and hides
    // most of these hints as the tour advances.
    kit::FirstVisitGuideFields(kit::ClassOf<PEKE::Lab, I>(), kit::FirstVisitProfile::Diver())
        .Field("cameraZoomInI", &I::cameraZoomInI)
        .Field("cameraOrbitI", &I::cameraOrbitI)
        .Field("toggleFormulaI", &I::toggleFormulaI)
        .Field("massClickI", &I::massClickI)
        .Field("heightClickI", &I::heightClickI)
        .Field("slowSpeedI", &I::slowSpeedI)
        .Field("diveClickI", &I::diveClickI)
        .Field("pauseGameI", &I::pauseGameI)
        .Field("playGameI", &I::playGameI)
        .Field("resetGameI", &I::resetGameI)
        .Field("mainCam", &I::mainCam)
        .Field("frontCamPos", &I::frontCamPos)
        .Method("ObjectiveClick", &I::ObjectiveClick)
        .Method("CameraZoomInOut", &I::CameraZoomInOut)
        .Method("CameraOrbit", &I::CameraOrbit)
        .Method("PlayGame", &I::PlayGame)
        .Method("PuaseGame", &I::PuaseGame);

    // The kit camera's fields and methods, and this scene's names for its zoom buttons.
    using M = PEKE::MouseMovement;
    // The two buttons are declared in a base class, and a pointer to an inherited member keeps the
    // base's type even when taken through M. The cast turns it into a pointer to a member of M,
    // the class being registered, while the storage stays the kit camera's own.
    kit::ClassOf<PEKE::Lab, M>()
        .Field("cameraZoomIn",
               static_cast<engine::Ref<engine::Button> M::*>(&kit::OrbitCamera::cameraZoomInButton))
        .Field("cameraZoomOut",
               static_cast<engine::Ref<engine::Button> M::*>(&kit::OrbitCamera::cameraZoomOutButton));
    // tempVec3 is not offered to the scene; the target is the one thing it has to supply.
    kit::ClassOf<PEKE::Lab, PEKE::CameraFollow>().Field("targetTransform",
                                                        &PEKE::CameraFollow::targetTransform);
}
