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
#include "experiments/physics/lenses/LessonComponents.h"
#include "experiments/physics/lenses/UIManagerLenses.h"

using engine::Behaviour;
using engine::Class;
using namespace Lenses;

#define NS "Lenses."

namespace {
// A kit base's field under this bench's scene name.
template <class Derived, class Base, class M>
M Derived::*Own(M Base::*member) {
    return member;
}
}  // namespace

QUILLET_REGISTER(LensesModule) {
    kit::ClassOf<Lab, CameraSwitchLens>()
        .Field("camViewText", Own<CameraSwitchLens>(&CameraSwitchLens::cameraText))
        .Field("screenWorldCanvas", Own<CameraSwitchLens>(&CameraSwitchLens::screenWorldCanvas))
        .Field("isRightView", Own<CameraSwitchLens>(&CameraSwitchLens::isRightView))
        .Method("FrontCameraView", Own<CameraSwitchLens>(&CameraSwitchLens::FrontView))
        .Method("LeftCameraView", Own<CameraSwitchLens>(&CameraSwitchLens::LeftView))
        .Method("RightCameraView", Own<CameraSwitchLens>(&CameraSwitchLens::RightView))
        .Method("TopCameraView", Own<CameraSwitchLens>(&CameraSwitchLens::TopView));
    kit::ClassOf<Lab, MouseMovement>()
        .Field("camZoomInButton", Own<MouseMovement>(&MouseMovement::cameraZoomInButton))
        .Field("camZoomOutButton", Own<MouseMovement>(&MouseMovement::cameraZoomOutButton))
        .Field("isOrbitDone", Own<MouseMovement>(&MouseMovement::isOrbiting))
        .Field("isScrolling", Own<MouseMovement>(&MouseMovement::isScrolling));
    kit::RegisterThin<Lab, MouseCursor>();
    using T = InstructionDataScriptLenses;
    kit::ClassOf<Lab, T>()
        .Field("isScrollingFunction", Own<T>(&T::isscrollInstruction))
        .Field("objectiveTransform", Own<T>(&T::objectivePanleTransform))
        .Field("instructinoImage", Own<T>(&T::instructionImage))
        .Field("cameraLeftClickI", Own<T>(&T::leftClickI))
        .Field("cameraFrontClickI", Own<T>(&T::frontClickI))
        .Field("cameraZoomInOutClickI", Own<T>(&T::camZoomClickI))
        .Field("cameraOrbitClickI", Own<T>(&T::camOrbitClickI))
        .Field("onLaserGlowI", Own<T>(&T::cubeClickI))
        .Field("createConvexLensI", Own<T>(&T::createConvexLensI))
        .Field("objectAtInfinityI", Own<T>(&T::objectAtInfinityI))
        .Field("dragScreenI", Own<T>(&T::dragScreenI))
        .Field("setScreenI", Own<T>(&T::setScreenI))
        .Field("showRayDiagramI", Own<T>(&T::showRayDiagramI))
        .Field("hideRayDiagramI", Own<T>(&T::hideRayDiagramI))
        .Field("enterFocalLenghtI", Own<T>(&T::enterFocalLenghtI))
        .Field("pressOkI", Own<T>(&T::pressOkI))
        .Field("dragObjectI", Own<T>(&T::dragObjectI))
        .Field("setObjectI", Own<T>(&T::setObjectI))
        .Field("observeImageGeneratedI", Own<T>(&T::observeImageGeneratedI))
        .Field("caseSevenClickI", Own<T>(&T::caseSevenClickI))
        .Field("createConcaveLensI", Own<T>(&T::createConcaveLensI))
        .Field("instructionDoneMI", Own<T>(&T::instructionDoneMI))
        .Field("laserOnButton", Own<T>(&T::laserOnButton))
        .Field("laserOffButton", Own<T>(&T::laserOffButton))
        .Field("postProcessingObject", Own<T>(&T::postProcessHolder))
        .Method("LateInstructions", Own<T>(&T::EnterTour))
        .Method("ObjectiveNextClick", &T::ObjectiveNextClick)
        .Method("CameraZoomInInstruction", &T::CameraZoomInInstruction)
        .Method("CameraOrbitInstruction", &T::CameraOrbitInstruction)
        .Method("ScreenDragInstruction", &T::ScreenDragInstruction)
        .Method("ObjectDragInstruction", &T::ObjectDragInstruction)
        .Method("ObserveImageGeneretedOnScreen", &T::ObserveImageGeneretedOnScreen);
    using U = UIManagerLenses;
    Class<U, Behaviour>(NS "UIManagerLenses")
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

    Class<LaserOnOff, Behaviour>(NS "LaserOnOff")
        .Field("laserGlow", &LaserOnOff::laserGlow)
        .Method("LaserON", &LaserOnOff::LaserON)
        .Method("LaserOFF", &LaserOnOff::LaserOFF);
    Class<LensSwitch, Behaviour>(NS "LensSwitch")
        .Field("convexLens", &LensSwitch::convexLens)
        .Field("concaveLens", &LensSwitch::concaveLens)
        .Method("ClickeConvexLens", &LensSwitch::ClickeConvexLens)
        .Method("ClickConcaveLens", &LensSwitch::ClickConcaveLens);
    using S = ScreenMovement;
    Class<S, Behaviour>(NS "ScreenMovement")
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
    Class<SetScreenAndObject, Behaviour>(NS "SetScreenAndObject")
        .Field("objectDistances", &SetScreenAndObject::objectDistances)
        .Field("setObjectButton", &SetScreenAndObject::setObjectButton)
        .Field("setScreenButton", &SetScreenAndObject::setScreenButton)
        .Method("SetObject", &SetScreenAndObject::SetObject)
        .Method("SetScreen", &SetScreenAndObject::SetScreen);
    Class<DragLaserStand, Behaviour>(NS "DragLaserStand")
        .Field("minX", Own<DragLaserStand>(&DragLaserStand::minX))
        .Field("maxX", Own<DragLaserStand>(&DragLaserStand::maxX));
    Class<DragScreen, Behaviour>(NS "DragScreen")
        .Field("minX", Own<DragScreen>(&DragScreen::minX))
        .Field("maxX", Own<DragScreen>(&DragScreen::maxX))
        .Field("catchWithin", &DragScreen::catchWithin);
    using R = RayDiagramLineRenderer;
    Class<R, Behaviour>(NS "RayDiagramLineRenderer")
        .Field("lrAxis", &R::lrAxis)
        .Field("lrUP", &R::lrUP)
        .Field("lrDown", &R::lrDown)
        .Field("objectHeight", &R::objectHeight)
        .Field("axisY", &R::axisY);

    using C = ComponentButtonClickLenses;
    Class<C, Behaviour>(NS "ComponentButtonClickLenses")
        .Field("componentPanel", &C::componentPanel)
        .Field("videoPanel", &C::videoPanel)
        .Field("assesmentPanel", &C::assesmentPanel)
        .Field("videoPlay", &C::videoPlay)
        .Field("assessmentMessage", &C::assessmentMessage)
        .Field("assessmentAddress", &C::assessmentAddress)
        .Method("VideoButtonClick", &C::VideoButtonClick)
        .Method("SimulationButtonClick", &C::SimulationButtonClick)
        .Method("AssesmentButtonClick", &C::AssesmentButtonClick)
        .Method("ExitAssesmentView", &C::ExitAssesmentView)
        .Method("ExitVideoPlayMode", &C::ExitVideoPlayMode)
        .Method("BackToComponentPanel", &C::BackToComponentPanel);
    Class<VideoProgressBar, Behaviour>(NS "VideoProgressBar")
        .Field("videoPlayer", &VideoProgressBar::videoPlayer)
        .Field("currentTime", &VideoProgressBar::currentTime)
        .Field("totalTime", &VideoProgressBar::totalTime)
        .Field("progress", &VideoProgressBar::progress)
        .Method("SkipToPercent", &VideoProgressBar::SkipToPercent);
}
