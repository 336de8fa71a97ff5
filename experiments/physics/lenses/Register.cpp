// The image-formation bench's classes, by the names its scene uses ("Lenses.UIManagerLenses").
#include "engine/media/VideoPlayer.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/lenses/LabFrame.h"
#include "experiments/physics/lenses/LensesBench.h"
#include "experiments/physics/lenses/UIManagerLenses.h"

using namespace Lenses;

// The quoted strings are what the scene looks up and the member pointers are what they reach. A
// C++ member can be renamed freely, but changing a string cuts the scene's reference to it.
// Misspelt strings therefore have to stay exactly as they are, and a new scene-filled field needs
// its own entry here.
QUILLET_REGISTER(LensesModule) {
    // Several names differ on the two sides: "camViewText" fills cameraText, "rightB" fills
    // rightButton and "FrontCameraView" runs FrontView. StartObjective calls FrontView directly,
    // so that method serves both the scene and the code.
    kit::ClassOf<Lab, CameraSwitchLens>()
        .Field("camViewText", &CameraSwitchLens::cameraText)
        .Field("screenWorldCanvas", &CameraSwitchLens::screenWorldCanvas)
        .Field("lensBlurPlane", &CameraSwitchLens::lensBlurPlane)
        .Field("rightB", &CameraSwitchLens::rightButton)
        .Field("isRightView", &CameraSwitchLens::isRightView)
        .Method("FrontCameraView", &CameraSwitchLens::FrontView)
        .Method("LeftCameraView", &CameraSwitchLens::LeftView)
        .Method("RightCameraView", &CameraSwitchLens::RightView)
        .Method("TopCameraView", &CameraSwitchLens::TopView);
    kit::ClassOf<Lab, LaserMovement>()
        .Field("laserStand", &LaserMovement::laserStand)
        .Field("laserStandNormalMat", &LaserMovement::laserStandNormalMat)
        .Field("laserStandHighlightedMat", &LaserMovement::laserStandHighlightedMat)
        .Method("LaserStandChangedMaterial", &LaserMovement::LaserStandChangedMaterial)
        .Method("LaserStandOriginalMatPos", &LaserMovement::LaserStandOriginalMatPos);
    // Just the message is given a name for the scene. SayWhatComesFirst is called from
    // UIManagerLenses::ObjectAtInfinity through the instance, so it needs no entry.
    kit::ClassOf<Lab, ObjectAtInfinityMouseHover>().Field("laserOnMessage",
                                                          &ObjectAtInfinityMouseHover::laserOnMessage);
    kit::ClassOf<Lab, StartMoveProbe>().Field("pos", &StartMoveProbe::pos);
    // "isOrbitDone" is bound to isOrbiting with no inversion: a true in the scene arrives as a
    // true in the member.
    kit::ClassOf<Lab, MouseMovement>()
        .Field("camZoomInButton", &MouseMovement::cameraZoomInButton)
        .Field("camZoomOutButton", &MouseMovement::cameraZoomOutButton)
        .Field("isOrbitDone", &MouseMovement::isOrbiting)
        .Field("isScrolling", &MouseMovement::isScrolling);
    // Registered by type alone, with no field or method names. Giving the scene something to fill
    // in here means moving to a ClassOf chain like its neighbours.
    kit::RegisterThin<Lab, MouseCursor>();
    using T = InstructionDataScriptLenses;
    // The strings and members drift apart in places: "LateInstructions" runs EnterTour,
    // "onLaserGlowI" fills cubeClickI and "objectiveTransform" fills objectivePanleTransform. The
    // notifications UIManagerLenses sends, such as ObjectiveStarted and OkPressed, are plain C++
    // calls and are not listed.
    kit::ClassOf<Lab, T>()
        .Field("isScrollingFunction", &T::isscrollInstruction)
        .Field("objectiveTransform", &T::objectivePanleTransform)
        .Field("instructinoImage", &T::instructionImage)
        .Field("cameraLeftClickI", &T::leftClickI)
        .Field("cameraFrontClickI", &T::frontClickI)
        .Field("cameraZoomInOutClickI", &T::camZoomClickI)
        .Field("cameraOrbitClickI", &T::camOrbitClickI)
        .Field("onLaserGlowI", &T::cubeClickI)
        .Field("createConvexLensI", &T::createConvexLensI)
        .Field("objectAtInfinityI", &T::objectAtInfinityI)
        .Field("dragScreenI", &T::dragScreenI)
        .Field("setScreenI", &T::setScreenI)
        .Field("showRayDiagramI", &T::showRayDiagramI)
        .Field("hideRayDiagramI", &T::hideRayDiagramI)
        .Field("enterFocalLenghtI", &T::enterFocalLenghtI)
        .Field("pressOkI", &T::pressOkI)
        .Field("dragObjectI", &T::dragObjectI)
        .Field("setObjectI", &T::setObjectI)
        .Field("observeImageGeneratedI", &T::observeImageGeneratedI)
        .Field("caseSevenClickI", &T::caseSevenClickI)
        .Field("createConcaveLensI", &T::createConcaveLensI)
        .Field("instructionDoneMI", &T::instructionDoneMI)
        .Field("laserOnButton", &T::laserOnButton)
        .Field("laserOffButton", &T::laserOffButton)
        .Field("postProcessingObject", &T::postProcessHolder)
        .Method("LateInstructions", &T::EnterTour)
        .Method("ObjectiveNextClick", &T::ObjectiveNextClick)
        .Method("CameraZoomInInstruction", &T::CameraZoomInInstruction)
        .Method("CameraOrbitInstruction", &T::CameraOrbitInstruction)
        .Method("ScreenDragInstruction", &T::ScreenDragInstruction)
        .Method("ObjectDragInstruction", &T::ObjectDragInstruction)
        .Method("ObserveImageGeneretedOnScreen", &T::ObserveImageGeneretedOnScreen);
    using U = UIManagerLenses;
    // Lists hold their meaning by position: objectiveButton[0] and arrow3dObjects[0] belong to
    // objective 1, and zones follows the order given in the header, which the objective table
    // indexes. The case flags and focalLengthIsRight are running state and stay out of the list.
    // "ObjectiveUnderstand" is also spelled out in StartObjective's Invoke and CancelInvoke, so
    // the three strings have to change together. Numbers such as observeDelayCHelp have defaults
    // in the header.
    kit::ClassOf<Lab, U>()
        .Field("infinityB", &U::infinityB)
        .Field("inputFieldFocalLenghtPanel", &U::inputFieldFocalLenghtPanel)
        .Field("objectivePanel", &U::objectivePanel)
        .Field("rayDiagramButtonPanel", &U::rayDiagramButtonPanel)
        .Field("setObjectScreenConatainer", &U::setObjectScreenConatainer)
        .Field("changeObjectivceB", &U::changeObjectivceB)
        .Field("focalPointText", &U::focalPointText)
        .Field("focalMarks", &U::focalMarks)
        .Field("imageAtInfinity", &U::imageAtInfinity)
        .Field("focalLengthRight", &U::focalLengthRight)
        .Field("focalLengthWrong", &U::focalLengthWrong)
        .Field("objectiveSentance", &U::objectiveSentance)
        .Field("freeHint", &U::freeHint)
        .Field("okfocalLengthB", &U::okfocalLengthB)
        .Field("setObjectButton", &U::setObjectButton)
        .Field("setScreenButton", &U::setScreenButton)
        .Field("convexLensB", &U::convexLensB)
        .Field("concaveLensB", &U::concaveLensB)
        .Field("backButton", &U::backButton)
        .Field("resetButton", &U::resetButton)
        .Field("showRayB", &U::showRayB)
        .Field("hideRayB", &U::hideRayB)
        .Field("objectiveButton", &U::objectiveButton)
        .Field("arrow3dObjects", &U::arrow3dObjects)
        .Field("zones", &U::zones)
        .Field("slider", &U::slider)
        .Field("inputField", &U::inputField)
        .Field("greyColor", &U::greyColor)
        .Field("blackColor", &U::blackColor)
        .Field("screenMoveSpeedAtInfinity", &U::screenMoveSpeedAtInfinity)
        .Field("observeDelayCHelp", &U::observeDelayCHelp)
        .Method("ObjectiveOne", &U::ObjectiveOne)
        .Method("ObjectiveTwo", &U::ObjectiveTwo)
        .Method("ObjectiveThree", &U::ObjectiveThree)
        .Method("ObjectiveFour", &U::ObjectiveFour)
        .Method("ObjectiveFive", &U::ObjectiveFive)
        .Method("ObjectiveSix", &U::ObjectiveSix)
        .Method("ObjectiveSeven", &U::ObjectiveSeven)
        .Method("ObjectiveEight", &U::ObjectiveEight)
        .Method("ObjectiveUnderstand", &U::ObjectiveUnderstand)
        .Method("ObjectAtInfinity", &U::ObjectAtInfinity)
        .Method("ReturnKeyEvent", &U::ReturnKeyEvent)
        .Method("PressOk", &U::PressOk)
        .Method("SliderValueChanged", &U::SliderValueChanged)
        .Method("ShowRayDiagram", &U::ShowRayDiagram)
        .Method("HideRayDiagram", &U::HideRayDiagram)
        .Method("ResetScene", &U::ResetScene)
        .Method("LaserOn", &U::LaserOn)
        .Method("LaserOFF", &U::LaserOFF);

    // UIManagerLenses has its own LaserOn and LaserOFF entries, which end up in these two methods
    // through SetLaser. Note the different capitals: "LaserON" here, "LaserOn" there.
    kit::ClassOf<Lab, LaserOnOff>()
        .Field("laserGlow", &LaserOnOff::laserGlow)
        .Method("LaserON", &LaserOnOff::LaserON)
        .Method("LaserOFF", &LaserOnOff::LaserOFF);
    // The two lens objects are also hidden directly by StartObjective when objective 7 begins, so
    // they have to be the visible lenses themselves.
    kit::ClassOf<Lab, LensSwitch>()
        .Field("convexLens", &LensSwitch::convexLens)
        .Field("concaveLens", &LensSwitch::concaveLens)
        .Method("ClickeConvexLens", &LensSwitch::ClickeConvexLens)
        .Method("ClickConcaveLens", &LensSwitch::ClickConcaveLens);
    using S = ScreenMovement;
    // focalLength is the answer ReturnKeyEvent compares the typed value with, while the zones in
    // UIManagerLenses::ObjectZone are fixed numbers that fit 30. Changing it in the scene means
    // changing those ranges too. laserInfinityGO marks the spot the object slides to when it is
    // sent to infinity. The isLaserSet, isScreenSet and isLaserAtInfinity flags are running state
    // and are not offered to the scene.
    kit::ClassOf<Lab, S>()
        .Field("laserObject3d", &S::laserObject3d)
        .Field("screenGO", &S::screenGO)
        .Field("lens", &S::lens)
        .Field("ledBulbsScreen", &S::ledBulbsScreen)
        .Field("blurredImage", &S::blurredImage)
        .Field("laserInfinityGO", &S::laserInfinityGO)
        .Field("imageInfoText", &S::imageInfoText)
        .Field("imageInfoPanel", &S::imageInfoPanel)
        .Field("focalLength", &S::focalLength)
        .Field("sharpWithin", &S::sharpWithin);
    // objectDistances is indexed by the objective table: entries 0 to 4 serve objectives 2 to 6
    // and entry 5 serves objective 8, so it needs six values in that order. A shorter list leaves
    // the missing objective with a distance of 0. The two buttons are separate references from
    // those of the same name in UIManagerLenses, and each class needs its own filled in.
    kit::ClassOf<Lab, SetScreenAndObject>()
        .Field("objectDistances", &SetScreenAndObject::objectDistances)
        .Field("setObjectButton", &SetScreenAndObject::setObjectButton)
        .Field("setScreenButton", &SetScreenAndObject::setScreenButton)
        .Method("SetObject", &SetScreenAndObject::SetObject)
        .Method("SetScreen", &SetScreenAndObject::SetScreen);
    kit::ClassOf<Lab, BenchDrag>().Field("minX", &BenchDrag::minX).Field("maxX", &BenchDrag::maxX);
    kit::RegisterThin<Lab, DragLaserStand>();
    kit::ClassOf<Lab, DragScreen>().Field("catchWithin", &DragScreen::catchWithin);
    using R = RayDiagramLineRenderer;
    // The scene supplies the three line renderers and the measures. Whether the diagram is on,
    // isRayDigramEnable, is not listed: UIManagerLenses reads it every frame to choose between the
    // show and hide buttons.
    kit::ClassOf<Lab, R>()
        .Field("lrAxis", &R::lrAxis)
        .Field("lrUP", &R::lrUP)
        .Field("lrDown", &R::lrDown)
        .Field("objectHeight", &R::objectHeight)
        .Field("axisY", &R::axisY);

    // Both classes are registered in one call, by type alone, without names for their fields or
    // methods.
    kit::RegisterThin<Lab, ComponentButtonClickLenses, VideoProgressBar>();
}
