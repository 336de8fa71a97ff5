// The merry-go-round's classes, by the names its scene uses.
#include "engine/assets/Sprite.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/centripetal_force/DummyForce.h"
#include "experiments/physics/centripetal_force/Force.h"
#include "experiments/physics/centripetal_force/InstructionDataScript.h"
#include "experiments/physics/centripetal_force/LabelViewer.h"
#include "experiments/physics/centripetal_force/UIManager.h"

using namespace CentripetalForce;

// Ties the names in the scene's data to C++ members. The strings are the contract: a member can be
// renamed freely, but a changed string no longer matches the scene, so odd spellings such as
// "accelrationValue" or "centrieptalForceArrow" have to stay as they are. State that the code
// works out as it runs is left off these lists.
QUILLET_REGISTER(CentripetalForceModule) {
    // The scene sets the seat radius, the mass limits and the object references; running values
    // such as falling, fx and velocity are not listed. Force::Update passes the string
    // "StopMerryGo" to Invoke, so that spelling has to stay the same in both places.
    kit::ClassOf<Lab, Force>()
        .Field("radius", &Force::radius)
        .Field("normalizedMinMass", &Force::normalizedMinMass)
        .Field("normalizedMaxMass", &Force::normalizedMaxMass)
        .Field("characterRbody", &Force::characterRbody)
        .Field("dummyCharacter", &Force::dummyCharacter)
        .Field("fellMessage", &Force::fellMessage)
        .Field("putBackButton", &Force::putBackButton)
        .Field("marryGoRound", &Force::marryGoRound)
        .Field("marryGoRoundStartRot", &Force::marryGoRoundStartRot)
        .Method("ChangeMass", &Force::ChangeMass)
        .Method("ChangeVelocity", &Force::ChangeVelocity)
        .Method("DeactivateDummy", &Force::DeactivateDummy)
        .Method("DisableKinematic", &Force::DisableKinematic)
        .Method("StopMerryGo", &Force::StopMerryGo);

    // The static radius, velocity and normalizedMass are not listed, because Force::ActivateDummy
    // writes them at each fall. The address of a static member is also a plain pointer, not a
    // pointer to member like the one passed here.
    kit::ClassOf<Lab, DummyForce>()
        .Field("characterRbody", &DummyForce::characterRbody)
        .Method("StopRigidbody", &DummyForce::StopRigidbody);

    // mainCamera may be left empty in the scene, as Start then takes the main camera. The height
    // that counts as above is a constant in the class, so it is changed in code and not in the
    // scene.
    kit::ClassOf<Lab, LabelViewer>()
        .Field("mainCamera", &LabelViewer::mainCamera)
        .Field("centrieptalForceArrow", &LabelViewer::centrieptalForceArrow)
        .Field("velocityForceArrow", &LabelViewer::velocityForceArrow)
        .Field("representationImage", &LabelViewer::representationImage);

    using U = UIManager;
    // The order inside radiusButtons matters: the guided walk unlocks index 1 as the outer seat.
    // Empty entries in characterAtDifferentRadius are skipped by Force's loops. A second overload
    // of a method listed here would make its address ambiguous, and a cast would be needed to pick
    // one.
    kit::ClassOf<Lab, U>()
        .Field("massSlider", &U::massSlider)
        .Field("massValue", &U::massValue)
        .Field("massIncrement", &U::massIncrement)
        .Field("massDecrement", &U::massDecrement)
        .Field("velocitySlider", &U::velocitySlider)
        .Field("velocityValue", &U::velocityValue)
        .Field("velocityIncrement", &U::velocityIncrement)
        .Field("velocityDecrement", &U::velocityDecrement)
        .Field("accelrationValue", &U::accelrationValue)
        .Field("accelrationSlider", &U::accelrationSlider)
        .Field("cpValue", &U::cpValue)
        .Field("cpSlider", &U::cpSlider)
        .Field("radiusButtons", &U::radiusButtons)
        .Field("characterAtDifferentRadius", &U::characterAtDifferentRadius)
        .Field("playPauseButton", &U::playPauseButton)
        .Field("backButton", &U::backButton)
        .Field("resetButton", &U::resetButton)
        .Field("slowMotionButton", &U::slowMotionButton)
        .Field("toggleButton", &U::toggleButton)
        .Field("play", &U::play)
        .Field("pause", &U::pause)
        .Field("speedReduceMessage", &U::speedReduceMessage)
        .Field("formulaAndValue", &U::formulaAndValue)
        .Field("formulaAndValueContainer", &U::formulaAndValueContainer)
        .Field("characterObject", &U::characterObject)
        .Field("clickColor", &U::clickColor)
        .Field("unClickColor", &U::unClickColor)
        .Method("PlayPause", &U::PlayPause)
        .Method("Rewind", &U::Rewind)
        .Method("ShowSpeedReduceMessage", &U::ShowSpeedReduceMessage)
        .Method("IncreaseMass", &U::IncreaseMass)
        .Method("DecreaseMass", &U::DecreaseMass)
        .Method("IncreaseVelocity", &U::IncreaseVelocity)
        .Method("DecreaseVelocity", &U::DecreaseVelocity)
        .Method("ChangeRadius", &U::ChangeRadius)
        .Method("ChangeRadiusTo", &U::ChangeRadiusTo)
        .Method("ToggleFormula", &U::ToggleFormula)
        .Method("ResetScene", &U::ResetScene)
        .Method("ResetContextualByResetButton", &U::ResetContextualByResetButton);

    // These two are registered by class alone, with no fields or methods bound. One that gains a
    // member the scene must set or call needs a ClassOf chain like those above.
    kit::RegisterThin<Lab, ComponentButtonClickCentripetalForce, VideoProgressBar>();

    using I = InstructionDataScript;
    // The kit's helper takes the same profile that the constructor puts in settings, and the
    // walk's own members are chained onto its result. The methods listed are the opening click,
    // the hints' own steps and the forwarders. OrbitStep and the reports from FormulaShown to
    // Paused are left out, since C++ code calls them directly; a hint button that had to call one
    // by name would need it added here.
    kit::FirstVisitGuideFields(kit::ClassOf<Lab, I>(), kit::FirstVisitProfile::MerryGoRound())
        .Field("cameraZoomINOutI", &I::cameraZoomINOutI)
        .Field("cameraOrbitI", &I::cameraOrbitI)
        .Field("directionForceI", &I::directionForceI)
        .Field("toggleFormulaI", &I::toggleFormulaI)
        .Field("increaseMassI", &I::increaseMassI)
        .Field("decreaseMassI", &I::decreaseMassI)
        .Field("increaseVelocityI", &I::increaseVelocityI)
        .Field("decreaseVelocityI", &I::decreaseVelocityI)
        .Field("changeRadiusI", &I::changeRadiusI)
        .Field("slowSpeedI", &I::slowSpeedI)
        .Field("pauseGameI", &I::pauseGameI)
        .Field("playGameI", &I::playGameI)
        .Field("instructionModeDoneMassege", &I::instructionModeDoneMassege)
        .Field("mainCam", &I::mainCam)
        .Field("cameraPositionOrbitClick", &I::cameraPositionOrbitClick)
        .Field("exitInstructionPanelPos", &I::exitInstructionPanelPos)
        .Method("ObjectiveButtonClick", &I::ObjectiveButtonClick)
        .Method("CameraZoomInOut", &I::CameraZoomInOut)
        .Method("CameraOrbit", &I::CameraOrbit)
        .Method("DirectionForces", &I::DirectionForces)
        .Method("ChangeRadiusInstruction", &I::ChangeRadiusInstruction)
        .Method("IncreaseMass", &I::IncreaseMass)
        .Method("DecreaseMass", &I::DecreaseMass)
        .Method("IncreaseVelocity", &I::IncreaseVelocity)
        .Method("DecreaseVelocity", &I::DecreaseVelocity)
        .Method("ToggleFormula", &I::ToggleFormula)
        .Method("SlowSpeed", &I::SlowSpeed)
        .Method("PauseGameInstruction", &I::PauseGameInstruction)
        .Method("PlayGameInstruction", &I::PlayGameInstruction);

    // The kit camera under this scene's names for its zoom buttons.
    kit::ClassOf<Lab, MouseMovement>()
        .Field("cameraZoomIn",
               static_cast<engine::Ref<engine::Button> MouseMovement::*>(&kit::OrbitCamera::cameraZoomInButton))
        .Field("cameraZoomOut",
               static_cast<engine::Ref<engine::Button> MouseMovement::*>(&kit::OrbitCamera::cameraZoomOutButton));
    // MouseCursor adds nothing to the kit's PointerFlag, so the class alone is registered, under
    // the name given in its Thin base.
    kit::RegisterThin<Lab, MouseCursor>();
}
