// The mirror bench's classes, by the names its scene uses ("FocalLengthOfMirrors.UIManager").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/focal_length_of_mirrors/InsetCameras.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorImage.h"
#include "experiments/physics/focal_length_of_mirrors/ObservationTables.h"
#include "experiments/physics/focal_length_of_mirrors/RealFocalLength.h"
#include "experiments/physics/focal_length_of_mirrors/RoughFocalLength.h"
#include "experiments/physics/focal_length_of_mirrors/WorldGraph.h"
#include "framework/instructions/InstructionsManager.h"

using namespace FocalLengthOfMirrors;

// Fills the reflection entries for the mirror bench, so that a scene can name its components, set
// their fields and call their methods. Enumerations come first, then one plain record, then the
// component classes: cameras and insets, controllers, the rough stage, the real stage, the
// observation tables and the graph. An entry pairs a string key with a member pointer; the
// compiler checks the pointer but not the key, so a changed key still builds and leaves scene data
// that uses the old one unmatched. The short aliases share this one function scope, so a new alias
// must not reuse letters already bound to another class.
QUILLET_REGISTER(FocalLengthOfMirrorsModule) {
    // The list carries no values, so a name is tied to its enumerator by position alone. A state
    // inserted in the middle of ExperimentState needs its name at the same place here, or the
    // names after it shift onto the wrong states. Counting from zero, FindingRoughFocalLengths is
    // entry 2.
    engine::EnumNames<ExperimentState>(
        {"None", "SelectingRealLifeObjects", "FindingRoughFocalLengths", "FindingRealFocalLengths"});
    // The real stage depends on the last two: its base classes start at ConcaveMirror and the
    // convex subclasses set ConvexMirror in their constructors.
    engine::EnumNames<MirrorExperimentType>({"NONE", "ConcaveMirror", "ConvexMirror"});
    // Unlike the other lists, this one has no entry for "nothing chosen". Its first place is
    // already Spoon, so a zero value reads as a real object and cannot serve as a sign that no
    // choice was made.
    engine::EnumNames<RealLifeObjectType>(
        {"Spoon", "Microscope", "MakeupMirror", "ParkingLight", "BulletBike"});
    engine::EnumNames<CameraRotationView>({"None", "Front", "Top", "Left", "Right"});
    // The enumeration belongs to the kit, so the order to follow is the one kept there. The pairs
    // run XY, YZ, XZ; putting XZ before YZ would still compile and would swap the two meanings.
    engine::EnumNames<kit::DragAxix>({"NONE", "X", "Y", "Z", "XY", "YZ", "XZ", "AllAxis"});
    // A record is given its name as an argument, while ClassOf is given none: components built on
    // Lab::Thin, such as NeedleStand, carry theirs as a template argument. Renaming this struct
    // therefore leaves its key unchanged, while a Thin class's name is changed where the class is
    // declared.
    kit::RecordOf<Lab, ObjectFocalLengthData>("ObjectFocalLengthData")
        .Field("focalLength", &ObjectFocalLengthData::focalLength)
        .Field("measureScaleFactor", &ObjectFocalLengthData::measureScaleFactor);

    // The calls chain on what ClassOf returns. A semicolon in the middle ends the entry, and the
    // next line beginning with a dot no longer compiles, so a new field or method goes before the
    // last one's semicolon.
    kit::ClassOf<Lab, CameraController>()
        .Field("camRotationView", &CameraController::camRotationView)
        .Field("cameraViewText", &CameraController::cameraViewText)
        .Field("devValueMultiplier", &CameraController::devValueMultiplier)
        .Field("allowedVerticalPan", &CameraController::allowedVerticalPan)
        .Method("AloowOrNotVerticalPanning", &CameraController::AloowOrNotVerticalPanning)
        .Method("SetCameraRotationView", &CameraController::SetCameraRotationView)
        .Method("ValueSliderCheck", &CameraController::ValueSliderCheck);
    using TZ = ToggleZoomInOutButtons;
    // A key has to be unique only within its class: OnSliderValueChanged is listed here and again
    // for EyeSlider, each time with a pointer to that class's own method.
    kit::ClassOf<Lab, TZ>()
        .Field("mainZoomInOutSlider", &TZ::mainZoomInOutSlider)
        .Field("zoomInButtons", &TZ::zoomInButtons)
        .Field("zoomOutButtons", &TZ::zoomOutButtons)
        .Field("sliderValue", &TZ::sliderValue)
        .Field("defaultFieldOfView", &TZ::defaultFieldOfView)
        .Method("ShowHideZoomInOROut", &TZ::ShowHideZoomInOROut)
        .Method("SetZoomInOutSliderValueToDefault", &TZ::SetZoomInOutSliderValueToDefault)
        .Method("OnSliderValueChanged", &TZ::OnSliderValueChanged);
    using LT = SetCamera_LTFR_Objects;
    kit::ClassOf<Lab, LT>()
        .Field("default_Left", &LT::default_Left)
        .Field("convexM_Left", &LT::convexM_Left)
        .Method("Set_Default_Left", &LT::Set_Default_Left)
        .Method("SetAllDefault", &LT::SetAllDefault)
        .Method("Set_ConvexM_Left", &LT::Set_ConvexM_Left);
    // The key and the member differ here: what the scene calls mainCam is stored in target.
    // Changing the key to match the member would leave scene data written as mainCam with no field
    // to go to.
    kit::ClassOf<Lab, FollowMainCamTransform>().Field("mainCam", &FollowMainCamTransform::target);
    kit::ClassOf<Lab, CameraMotion>()
        .Field("normalPosRot", &CameraMotion::normalPosRot)
        .Field("roughFocal_ZoomInTransform", &CameraMotion::roughFocal_ZoomInTransform)
        .Field("roughFocal_ZoomOutTransform", &CameraMotion::roughFocal_ZoomOutTransform)
        .Field("moveInDuration", &CameraMotion::moveInDuration)
        .Method("Button_SetCameraToNormalPosRot", &CameraMotion::Button_SetCameraToNormalPosRot)
        .Method("Button_SetRoughFocal_Concave_ZoomIn", &CameraMotion::Button_SetRoughFocal_Concave_ZoomIn)
        .Method("Button_SetRoughFocal_Concave_ZoomOut", &CameraMotion::Button_SetRoughFocal_Concave_ZoomOut);
    using L = SetCameraLimits;
    // The keys repeat the members' spelling letter for letter, and neighbours do not agree:
    // SetTopViewTransform_Concave stands beside SetTopViewTransfrom_Convex, and
    // SetCameraPosition_ForCocave beside SetCameraPosition_ForConvex. Copy a key from here when
    // wiring a call instead of deriving it from its counterpart.
    kit::ClassOf<Lab, L>()
        .Field("leftCamTransform", &L::leftCamTransform)
        .Field("rightCamTransform", &L::rightCamTransform)
        .Field("insetCam_MainView", &L::insetCam_MainView)
        .Field("insetCam_OppositeView", &L::insetCam_OppositeView)
        .Field("insetViewTexts", &L::insetViewTexts)
        .Field("topView_Normal", &L::topView_Normal)
        .Field("topView_Concave", &L::topView_Concave)
        .Field("topView_Convex", &L::topView_Convex)
        .Field("leftSpeed", &L::leftSpeed)
        .Field("rightSpeed", &L::rightSpeed)
        .Method("SetCameraPosition_ForCocave", &L::SetCameraPosition_ForCocave)
        .Method("SetCameraPosition_ForConvex", &L::SetCameraPosition_ForConvex)
        .Method("SetParallexSpeed_ForConcave", &L::SetParallexSpeed_ForConcave)
        .Method("SetAndStoreParallexSpeed_ForConvex", &L::SetAndStoreParallexSpeed_ForConvex)
        .Method("SetCameraLeftRightInsetCameraAndView", &L::SetCameraLeftRightInsetCameraAndView)
        .Method("ToggleInsetMainOrOppositeViewCam", &L::ToggleInsetMainOrOppositeViewCam)
        .Method("SetInsetViewTextsValue", &L::SetInsetViewTextsValue)
        .Method("SetMainCamYposAndLeftRightView", &L::SetMainCamYposAndLeftRightView)
        .Method("SetTopViewTransform_Normal", &L::SetTopViewTransform_Normal)
        .Method("SetTopViewTransform_Concave", &L::SetTopViewTransform_Concave)
        .Method("SetTopViewTransfrom_Convex", &L::SetTopViewTransfrom_Convex)
        .Method("SetPositionIndexByDropDown", &L::SetPositionIndexByDropDown);
    using IM = CameraInsetManager;
    // The main camera transforms cover three objects for each mirror: spoon, microscope and
    // makeupMirror for the concave, spoon, bikeMirror and parkingMirror for the convex. The
    // Six_PosRot sets are listed for the concave objects only. The makeup mirror's keys are
    // spelled two ways, makeupMirror for its main camera and mackupMirror for its six poses, so
    // one prefix does not find both.
    kit::ClassOf<Lab, IM>()
        .Field("insetCamera", &IM::insetCamera)
        .Field("insetFallback", &IM::insetFallback)
        .Field("insetCamTrans_Concave", &IM::insetCamTrans_Concave)
        .Field("insetCamTrans_Convex", &IM::insetCamTrans_Convex)
        .Field("frontCamPos_Concave", &IM::frontCamPos_Concave)
        .Field("spoon_MainCam_Concave_Transform", &IM::spoon_MainCam_Concave_Transform)
        .Field("microscope_MainCam_Concave_Transform", &IM::microscope_MainCam_Concave_Transform)
        .Field("makeupMirror_MainCam_Concave_Transform", &IM::makeupMirror_MainCam_Concave_Transform)
        .Field("spoon_MainCam_Convex_Transform", &IM::spoon_MainCam_Convex_Transform)
        .Field("bikeMirror_MainCam_Convex_Transform", &IM::bikeMirror_MainCam_Convex_Transform)
        .Field("parkingMirror_MainCam_Convex_Transform", &IM::parkingMirror_MainCam_Convex_Transform)
        .Field("spoon_Concave_Six_PosRot_Transforms", &IM::spoon_Concave_Six_PosRot_Transforms)
        .Field("microscope_Concave_Six_PosRot_Transforms", &IM::microscope_Concave_Six_PosRot_Transforms)
        .Field("mackupMirror_Concave_Six_PosRot_Transforms", &IM::mackupMirror_Concave_Six_PosRot_Transforms)
        .Field("rotToCompareWith", &IM::rotToCompareWith)
        .Method("LTFR_Set_InsetCam", &IM::LTFR_Set_InsetCam)
        .Method("SetInsetCamToBeControlled_ForConcave", &IM::SetInsetCamToBeControlled_ForConcave)
        .Method("SetInsetCamToBeControlled_ForConvex", &IM::SetInsetCamToBeControlled_ForConvex)
        .Method("SetInsetCam_NOT_ToBeControlled", &IM::SetInsetCam_NOT_ToBeControlled)
        .Method("SetInsetCamFieldOfView", &IM::SetInsetCamFieldOfView);
    using IV = InsetViewController;
    kit::ClassOf<Lab, IV>()
        .Field("roughFocal_Inset", &IV::roughFocal_Inset)
        .Field("realFocal_Inset", &IV::realFocal_Inset)
        .Field("roughFocal_InsetCameras", &IV::roughFocal_InsetCameras)
        .Field("trueRouhInsetFalseRealInset", &IV::trueRouhInsetFalseRealInset)
        .Method("ToggleInsetView", &IV::ToggleInsetView)
        .Method("Button_ToggleInsetView", &IV::Button_ToggleInsetView)
        .Method("CheckForInsetActivation", &IV::CheckForInsetActivation);
    using MI = MirrorImageFromation;
    // NeedleStand refers to one of these through its mirrorImage field, as the image of the object
    // needle drawn where it forms. This class is thus the link between the placed needles and what
    // is seen in the mirror.
    kit::ClassOf<Lab, MI>()
        .Field("imageSprite", &MI::imageSprite)
        .Field("objectNeedleSlider", &MI::objectNeedleSlider)
        .Field("isDoParallexMove", &MI::isDoParallexMove)
        .Field("isInvertDirection", &MI::isInvertDirection)
        .Field("deviationAmount", &MI::deviationAmount)
        .Field("imgLocalPos", &MI::imgLocalPos)
        .Field("unitsPerViewPixel", &MI::unitsPerViewPixel)
        .Method("ToggleParallexMovement", &MI::ToggleParallexMovement)
        .Method("InvertDirection", &MI::InvertDirection)
        .Method("ResetToCenterAndStopParallex", &MI::ResetToCenterAndStopParallex)
        .Method("SetImageAlpha", &MI::SetImageAlpha)
        .Method("SetImageSpriteAlpha", &MI::SetImageSpriteAlpha)
        .Method("CheckForParallexMovementActivation", &MI::CheckForParallexMovementActivation);
    // Not a base of the similarly named classes further down: Convex_MirrorStand derives from
    // Behaviour and MirrorStand_OnTable from TablePiece. A field added here reaches neither of
    // them.
    kit::ClassOf<Lab, MirrorStand>()
        .Field("imageForminOjbect", &MirrorStand::imageForminOjbect)
        .Method("ToggleImageFormingObject", &MirrorStand::ToggleImageFormingObject);
    kit::ClassOf<Lab, EyeSlider>()
        .Field("isInvertDeviationValue", &EyeSlider::isInvertDeviationValue)
        .Field("sliderComp", &EyeSlider::sliderComp)
        .Field("resetClickCount", &EyeSlider::resetClickCount)
        .Method("OnSliderValueChanged", &EyeSlider::OnSliderValueChanged)
        .Method("Button_ResetRotation", &EyeSlider::Button_ResetRotation)
        .Method("ResetClicked", &EyeSlider::ResetClicked)
        .Method("InvertDeviationValue", &EyeSlider::InvertDeviationValue);

    kit::ClassOf<Lab, UIManager>()
        .Field("concaveTab_Button", &UIManager::concaveTab_Button)
        .Field("convexTab_Button", &UIManager::convexTab_Button)
        .Field("insetViewCont", &UIManager::insetViewCont)
        .Field("instructionManager_Concave", &UIManager::instructionManager_Concave)
        .Field("instructionManager_Convex", &UIManager::instructionManager_Convex)
        .Field("lastTabValue", &UIManager::lastTabValue)
        .Method("SaveTabKeyValue", &UIManager::SaveTabKeyValue)
        .Method("SetAsPerLastSelectedTab", &UIManager::SetAsPerLastSelectedTab)
        .Method("Button_RestartSimulation", &UIManager::Button_RestartSimulation)
        .Method("SetGamePausedState", &UIManager::SetGamePausedState)
        .Method("ToggleInsetViewCont", &UIManager::ToggleInsetViewCont)
        .Method("Button_StartInstruction", &UIManager::Button_StartInstruction)
        .Method("Toggle_ConcaveOrConvex_Instruction", &UIManager::Toggle_ConcaveOrConvex_Instruction);
    using E = MirrorExpController;
    // Three Show_ methods stand beside the three ExperimentState values after None, one for each
    // stage. A further stage would need its state, its name in the list at the top and its method
    // entry here.
    kit::ClassOf<Lab, E>()
        .Field("realLifeObjects", &E::realLifeObjects)
        .Field("opticalBenchSetup", &E::opticalBenchSetup)
        .Field("findingRoughFocalLengthSetup", &E::findingRoughFocalLengthSetup)
        .Field("findingRealFocalLengthSetup", &E::findingRealFocalLengthSetup)
        .Field("objectsOnTheTableParent", &E::objectsOnTheTableParent)
        .Field("readingTableButton", &E::readingTableButton)
        .Field("UI_FindingRoughFocalLength", &E::UI_FindingRoughFocalLength)
        .Field("UI_FindingRealFocalLength", &E::UI_FindingRealFocalLength)
        .Field("mirrorText", &E::mirrorText)
        .Field("hintText", &E::hintText)
        .Field("roughHint", &E::roughHint)
        .Field("realHint", &E::realHint)
        .Field("benchHint", &E::benchHint)
        .Field("roughFocalLength", &E::roughFocalLength)
        .Field("realFocalLength", &E::realFocalLength)
        .Field("currentFocalLength", &E::currentFocalLength)
        .Field("experimentState", &E::experimentState)
        .Field("stageSteps", &E::stageSteps)
        .Method("Show_RealLifeObjects", &E::Show_RealLifeObjects)
        .Method("Show_FindingRoughFocalLengthSetup", &E::Show_FindingRoughFocalLengthSetup)
        .Method("Show_FindingRealFocalLenghtSetup", &E::Show_FindingRealFocalLenghtSetup)
        .Method("ResetSetup", &E::ResetSetup);
    kit::ClassOf<Lab, ConcaveMirExpController>();
    kit::ClassOf<Lab, ConvexMirExpController>();
    using U = UseCaseExperimentController;
    kit::ClassOf<Lab, U>()
        .Field("concaveMirror_Exp_Parent", &U::concaveMirror_Exp_Parent)
        .Field("convexMirror_Exp_Parent", &U::convexMirror_Exp_Parent)
        .Field("concaveSpecificUIParent", &U::concaveSpecificUIParent)
        .Field("convexSpecificUIParent", &U::convexSpecificUIParent)
        .Field("cameraNormalPos", &U::cameraNormalPos)
        .Field("cameraConvexPos", &U::cameraConvexPos)
        .Method("Button_ConcaveMirror_Setup", &U::Button_ConcaveMirror_Setup)
        .Method("Button_ConvexMirror_Setup", &U::Button_ConvexMirror_Setup);
    kit::ClassOf<Lab, RealLifeObjects>()
        .Field("focalData", &RealLifeObjects::focalData)
        .Field("objectType", &RealLifeObjects::objectType)
        .Field("animatorChild", &RealLifeObjects::animatorChild)
        .Field("seed", &RealLifeObjects::seed)
        .Field("mainCam_Y_pos_Left", &RealLifeObjects::mainCam_Y_pos_Left)
        .Field("mainCam_Y_pos_Right", &RealLifeObjects::mainCam_Y_pos_Right)
        .Field("parallexSpeeds_ParentPanningSpeed", &RealLifeObjects::parallexSpeeds_ParentPanningSpeed)
        .Field("Left_ParentPanningSpeed", &RealLifeObjects::Left_ParentPanningSpeed)
        .Field("Right_ParentPanningSpeed", &RealLifeObjects::Right_ParentPanningSpeed)
        .Method("SeedDraws", &RealLifeObjects::SeedDraws)
        .Method("OnMouseDownOnThisObject", &RealLifeObjects::OnMouseDownOnThisObject)
        .Method("Activate_FindingFocalLengthSetup", &RealLifeObjects::Activate_FindingFocalLengthSetup)
        .Method("ResetObject", &RealLifeObjects::ResetObject);

    kit::ClassOf<Lab, BigObject>()
        .Field("mirrorExpType", &BigObject::mirrorExpType)
        .Field("infnityXpos", &BigObject::infnityXpos)
        .Field("moveSeconds", &BigObject::moveSeconds);
    kit::ClassOf<Lab, MeasuringScale>().Field("valuesFrom_7", &MeasuringScale::valuesFrom_7);
    // These limits are separate from NeedleStand's own minX and maxX. The image needle is moved by
    // its slider and does not derive from this class, so a change of range here leaves the
    // needle's range as it was.
    kit::ClassOf<Lab, DragableObject>()
        .Field("dragAxis", &DragableObject::dragAxis)
        .Field("minX", &DragableObject::minX)
        .Field("maxX", &DragableObject::maxX)
        .Method("DragSelfTo", &DragableObject::DragSelfTo);
    using R = FindingRoughFocalLength;
    // Button_ZoomIn and Button_ZoomOut exist here and in OpticalBenchWithScale, which zooms for
    // the real stage. A zoom button has to be wired to the component of its own stage, since the
    // method name alone does not tell them apart.
    kit::ClassOf<Lab, R>()
        .Field("concaveMirror", &R::concaveMirror)
        .Field("screenForImage", &R::screenForImage)
        .Field("screenBoard", &R::screenBoard)
        .Field("imageFormingInMirror", &R::imageFormingInMirror)
        .Field("placeToInfinityButton", &R::placeToInfinityButton)
        .Field("zoomInButton", &R::zoomInButton)
        .Field("zoomOutButton", &R::zoomOutButton)
        .Field("bigObject", &R::bigObject)
        .Field("measuringScale", &R::measuringScale)
        .Method("Button_SetObjectAtInfinity", &R::Button_SetObjectAtInfinity)
        .Method("Button_MeasureFocalLength", &R::Button_MeasureFocalLength)
        .Method("Button_ReadingTable", &R::Button_ReadingTable)
        .Method("Button_ZoomIn", &R::Button_ZoomIn)
        .Method("Button_ZoomOut", &R::Button_ZoomOut)
        .Method("ResetThis", &R::ResetThis)
        .Method("HideContextualHelp", &R::HideContextualHelp);
    kit::ClassOf<Lab, ConcaveM_FindingRoughFocalLength>();
    kit::ClassOf<Lab, ConvexM_FindingRoughFocalLength>();

    // The sharp position and hasSharpPlace are left out because they are results: the two
    // SetSharpImage methods supply them for each chosen object position. The seed is a static
    // member shared by all needle stands, so its address is an ordinary int pointer and cannot be
    // listed like the others. MoveToReading only forwards to OnNiddleSliderValueChanged, so both
    // keys take a bench reading in cm, whereas minX, maxX and startSpread are in world units.
    // Slider is only forward-declared in the header; the include above supplies the full type.
    kit::ClassOf<Lab, NeedleStand>()
        .Field("needleSlider", &NeedleStand::needleSlider)
        .Field("readingText", &NeedleStand::readingText)
        .Field("mirrorImage", &NeedleStand::mirrorImage)
        .Field("startSpread", &NeedleStand::startSpread)
        .Field("minX", &NeedleStand::minX)
        .Field("maxX", &NeedleStand::maxX)
        .Method("OnNiddleSliderValueChanged", &NeedleStand::OnNiddleSliderValueChanged)
        .Method("MoveToReading", &NeedleStand::MoveToReading);
    using P = NewWay_ParallexSystem;
    // The needle and its target position are not scene data: they arrive together through
    // SetTargetNeedleAndPosX, which takes both so that one is not changed without the other.
    // ApplyPanning and SetParallexSpeed merely store their argument, the eye position from -1 to 1
    // and the factor, so they may be called in either order.
    kit::ClassOf<Lab, P>()
        .Field("paralexImgOfNeedle", &P::paralexImgOfNeedle)
        .Field("needleTip", &P::needleTip)
        .Field("viewRoot", &P::viewRoot)
        .Field("pixelsPerUnit", &P::pixelsPerUnit)
        .Field("maxShift", &P::maxShift)
        .Method("ApplyPanning", &P::ApplyPanning)
        .Method("SetParallexSpeed", &P::SetParallexSpeed);
    using F = FindingRealFocalLength;
    // experimentType is not listed, so these entries cannot switch a component between the
    // mirrors; the class chosen for it does that. The two needles differ in type: needleStand_1 is
    // a plain GameObject, while needleStand_2 is a NeedleStand, so the object given for it must
    // carry that component.
    kit::ClassOf<Lab, F>()
        .Field("mirrorStand", &F::mirrorStand)
        .Field("needleStand_1", &F::needleStand_1)
        .Field("needleStand_2", &F::needleStand_2)
        .Field("mirrorOnTable", &F::mirrorOnTable)
        .Field("convexMirrorStand", &F::convexMirrorStand)
        .Field("convexMirrorOnTable", &F::convexMirrorOnTable);
    // Adds no members to its base; experimentType keeps the base's default, ConcaveMirror.
    kit::ClassOf<Lab, ConcaveM_FindingRealFocalLength>();
    // Its constructor sets ConvexMirror, and that is what selects the convex layout. A component
    // made under the base's name would stay concave even with the convex stands filled in.
    kit::ClassOf<Lab, ConvexM_FindingRealFocalLength>();
    using D = SetObjecPosDropDown;
    // The table, the image needle on the table, the mirror's stand and the object positions have
    // no entry, so C++ code has to supply them. Button_OnClickOptionsButtons takes the option's
    // index, which must agree with the order of optionButtons and objectPositions. The value -1 in
    // chosen means that no option has been picked yet, so it must not be used as an index.
    kit::ClassOf<Lab, D>()
        .Field("optionButtons", &D::optionButtons)
        .Field("headingText", &D::headingText)
        .Field("listRoot", &D::listRoot)
        .Field("realFocalLength", &D::realFocalLength)
        .Method("Button_DropDownButton", &D::Button_DropDownButton)
        .Method("Button_OnClickOptionsButtons", &D::Button_OnClickOptionsButtons)
        .Method("SetHeadingToQuestionMark", &D::SetHeadingToQuestionMark);
    kit::ClassOf<Lab, Concave_SetObjecPosDropDown>();
    // The class decides how an option reads on the bench: for p = 20 this one shows 50 - 20 = 30,
    // while the concave list shows 20 + 50 = 70. Registering or creating the wrong one of the two
    // gives plausible but mistaken readings.
    kit::ClassOf<Lab, Convex_SetObjecPosDropDown>();
    using Z = OpticalBenchWithScale;
    // Start calls ToggleZoomInOutButton(false, false), so both buttons are hidden when the
    // component starts, whatever the scene set. Something has to call the method again before
    // either can be clicked.
    kit::ClassOf<Lab, Z>()
        .Field("zoomInButton", &Z::zoomInButton)
        .Field("zoomOutButton", &Z::zoomOutButton)
        .Field("zoomAtOpticalBenchTransfrom", &Z::zoomAtOpticalBenchTransfrom)
        .Field("normalZoomPosTransform", &Z::normalZoomPosTransform)
        .Method("ToggleZoomInOutButton", &Z::ToggleZoomInOutButton)
        .Method("Button_ZoomIn", &Z::Button_ZoomIn)
        .Method("Button_ZoomOut", &Z::Button_ZoomOut);
    using T = TablePiece;
    // Only the set-up values are listed. The movement flags and the noted pose are left out
    // because they change while the piece travels; setting them from outside could start it
    // halfway. Arrived and NoteStartPose are protected and cannot be named here. Calling
    // MoveUpThenToDesitnation by name does the same as a click, since OnMouseDown only forwards to
    // it.
    kit::ClassOf<Lab, T>()
        .Field("destinationObject", &T::destinationObject)
        .Field("moveUpHeight", &T::moveUpHeight)
        .Field("speed", &T::speed)
        .Field("onMovementDone_Event", &T::onMovementDone_Event)
        .Method("MoveUpThenToDesitnation", &T::MoveUpThenToDesitnation)
        .Method("ResetToOriginal", &T::ResetToOriginal)
        .Method("HideContextualHelp", &T::HideContextualHelp)
        .Method("ShowInset", &T::ShowInset);
    kit::ClassOf<Lab, ConcaveMirror_OnTable>();
    // The constructor sets ConvexMirror here, while ConcaveMirror_OnTable relies on the default,
    // so the two names are not interchangeable even though neither lists fields of its own.
    kit::ClassOf<Lab, ConvexLens_OnTable>();
    // SetConvexMirrorActivated can only turn the flag on; turning it off again goes through the
    // field. The flag is consulted when the stand arrives on the bench, so it has to be set before
    // the stand lands.
    kit::ClassOf<Lab, MirrorStand_OnTable>()
        .Field("insetConvexMirror", &MirrorStand_OnTable::insetConvexMirror)
        .Field("insetConvexMirrorActivated", &MirrorStand_OnTable::insetConvexMirrorActivated)
        .Method("SetInitialPositions", &MirrorStand_OnTable::SetInitialPositions)
        .Method("ResetToInitialPositionAndRotation", &MirrorStand_OnTable::ResetToInitialPositionAndRotation)
        .Method("SetConvexMirrorActivated", &MirrorStand_OnTable::SetConvexMirrorActivated);
    // The time of the press is left out because it belongs to a click in progress and starts at
    // -1. It tells a click from a hold: a press of 0.3 s sends the mirror back to the table, one
    // of 0.8 s does not.
    kit::ClassOf<Lab, Convex_MirrorStand>()
        .Field("convexMirrorOfInset", &Convex_MirrorStand::convexMirrorOfInset)
        .Field("mirrorOnTable", &Convex_MirrorStand::mirrorOnTable)
        .Field("imageNeedleStand", &Convex_MirrorStand::imageNeedleStand);
    // Its OnMouseDown invokes the listeners with no test of its own. For a piece that a panel may
    // cover, the next class is the one that checks for screen elements first.
    kit::ClassOf<Lab, ObjectOnTable>().Field("onMouseClick_Event", &ObjectOnTable::onMouseClick_Event);
    kit::ClassOf<Lab, OnClickOnCollider>().Field("onClickOnCollider", &OnClickOnCollider::onClickOnCollider);
    // isShowingLabels keeps the button's last choice apart from the view along the bench. Labels
    // switched off by the button therefore stay off after a look along the bench and back. The
    // scale's figures and LookAlongTheBench have no entry, so C++ code has to set the one and call
    // the other.
    kit::ClassOf<Lab, ToggleLabels>()
        .Field("labels", &ToggleLabels::labels)
        .Field("isShowingLabels", &ToggleLabels::isShowingLabels)
        .Method("Button_ToggleLables", &ToggleLabels::Button_ToggleLables);

    using RC = TableRow_ConcaveTable;
    // With the concave mirror at 50 on the bench, an object needle reading 80 stands for u = 80 -
    // 50 = 30 cm. The keys objectNddel_InField and ony_by_u_InField must be used as spelled;
    // one_by_v_InField beside them is not a pattern to follow.
    kit::ClassOf<Lab, RC>()
        .Field("objectNddel_InField", &RC::objectNddel_InField)
        .Field("concaveMirror_InField", &RC::concaveMirror_InField)
        .Field("imageNeedle_InField", &RC::imageNeedle_InField)
        .Field("u_cm_InField", &RC::u_cm_InField)
        .Field("v_cm_InField", &RC::v_cm_InField)
        .Field("one_by_v_InField", &RC::one_by_v_InField)
        .Field("ony_by_u_InField", &RC::ony_by_u_InField)
        .Field("finalEquation_InField", &RC::finalEquation_InField)
        .Method("OnImageNeedleValueChanged", &RC::OnImageNeedleValueChanged);
    using RV = TableRow_ConvexTable;
    // The readings follow from the convex layout: for p = 20 the object needle stands at 30, the
    // lens at 50 and the mirror 50 - 20 = 30 cm beyond it, at 80. Radius and focal length have
    // separate fields because a spherical mirror's focal length is half its radius: 20 cm goes
    // with 10 cm.
    kit::ClassOf<Lab, RV>()
        .Field("leftObjectPos_InputField", &RV::leftObjectPos_InputField)
        .Field("convexLensPos_InputField", &RV::convexLensPos_InputField)
        .Field("convexMirror_Pos_InputField", &RV::convexMirror_Pos_InputField)
        .Field("rightImageNeedle_InputField", &RV::rightImageNeedle_InputField)
        .Field("radius_InputField", &RV::radius_InputField)
        .Field("focalLength_F_InField", &RV::focalLength_F_InField)
        .Method("OnValueChanged", &RV::OnValueChanged);
    using O = ObservationTable;
    // SetObjecPosDropDown refers to its table by this type and opens a row of it at each choice,
    // so the drop-down does not need to know which mirror's table it serves.
    kit::ClassOf<Lab, O>()
        .Field("roughFocalLengthInputField", &O::roughFocalLengthInputField)
        .Field("rightWrongText", &O::rightWrongText)
        .Field("rightWrongDescriptionText", &O::rightWrongDescriptionText)
        .Field("dropDownOptions", &O::dropDownOptions)
        .Field("pieceOnTable", &O::pieceOnTable)
        .Field("opticalBenchWithScale", &O::opticalBenchWithScale)
        .Field("objectSpecificRoughFocalLength", &O::objectSpecificRoughFocalLength)
        .Field("acceptedStep", &O::acceptedStep)
        .Method("Button_ShowHint", &O::Button_ShowHint)
        .Method("Button_SubmitRoughFocalLength", &O::Button_SubmitRoughFocalLength)
        .Method("WhenAnserwerdRight", &O::WhenAnserwerdRight)
        .Method("Button_CrossButton", &O::Button_CrossButton);
    using CT = ConcaveObservationTable;
    // Button_CalculateFinalResult is listed for this table and for the convex one, each with its
    // own method, so the button must point at the table it belongs to. The graph methods and the
    // worldGraph field are listed for the concave table only.
    kit::ClassOf<Lab, CT>()
        .Field("tableRows", &CT::tableRows)
        .Field("graphButton_1byU_vs_1byV", &CT::graphButton_1byU_vs_1byV)
        .Field("graphButton_u_vs_v", &CT::graphButton_u_vs_v)
        .Field("resultDescription_f1_f2_etc_Text", &CT::resultDescription_f1_f2_etc_Text)
        .Field("worldGraph", &CT::worldGraph)
        .Field("worldGraphUIObject", &CT::worldGraphUIObject)
        .Field("readingTableButton", &CT::readingTableButton)
        .Method("Button_CalculateFinalResult", &CT::Button_CalculateFinalResult)
        .Method("Button_ShowGraph_u_vs_v", &CT::Button_ShowGraph_u_vs_v)
        .Method("Button_ShowGraph_1byU_vs_1byV", &CT::Button_ShowGraph_1byU_vs_1byV);
    using VT = ConvexObservationTable;
    kit::ClassOf<Lab, VT>()
        .Field("tableRows", &VT::tableRows)
        .Field("meanResult_Text", &VT::meanResult_Text)
        .Field("convexMirroFocalLength_Text", &VT::convexMirroFocalLength_Text)
        .Field("correctFocalLengthText", &VT::correctFocalLengthText)
        .Method("Button_CalculateFinalResult", &VT::Button_CalculateFinalResult);
    kit::ClassOf<Lab, ObservationTablesController>()
        .Field("concaveTable", &ObservationTablesController::concaveTable)
        .Field("convexTable", &ObservationTablesController::convexTable)
        .Method("ShowHideConcaveToggle", &ObservationTablesController::ShowHideConcaveToggle)
        .Method("ShowHideConvexToggle", &ObservationTablesController::ShowHideConvexToggle);
    using G = WorldGraph;
    // The lines, the points and the toggles come in pairs, _Quillet and _User, with a separate
    // toggle method for each. A change to how one set is stored or registered has to be made to
    // the other as well, or the two graphs no longer match in the scene.
    kit::ClassOf<Lab, G>()
        .Field("graphRoot", &G::graphRoot)
        .Field("origin", &G::origin)
        .Field("graphLine_Quillet", &G::graphLine_Quillet)
        .Field("graphLine_User", &G::graphLine_User)
        .Field("headingHorizontal", &G::headingHorizontal)
        .Field("headingVertical", &G::headingVertical)
        .Field("graphCamPose", &G::graphCamPose)
        .Field("graphPoints_Quillet", &G::graphPoints_Quillet)
        .Field("graphPoints_User", &G::graphPoints_User)
        .Field("horizontalTexts", &G::horizontalTexts)
        .Field("verticalTexts", &G::verticalTexts)
        .Field("width", &G::width)
        .Field("height", &G::height)
        .Method("OnClickCloseGraph", &G::OnClickCloseGraph)
        .Method("Button_ToggleQuilletGraph", &G::Button_ToggleQuilletGraph)
        .Method("Button_ToggleUserGraph", &G::Button_ToggleUserGraph);
}
