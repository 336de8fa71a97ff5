// Measuring Tools's classes, by the names its scene uses ("MeasuringTools.VernierCaliper").
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "experiments/physics/measuring_tools/Bench.h"
#include "experiments/physics/measuring_tools/Caliper.h"
#include "experiments/physics/measuring_tools/Guide.h"
#include "experiments/physics/measuring_tools/Micrometer.h"
#include "experiments/physics/measuring_tools/Views.h"

using namespace MeasuringTools;

// Ties the strings the scene uses to C++ members. The compiler checks the member pointers but not
// the strings, so a C++ member can be renamed freely while its string must stay as the scene
// spells it, odd spellings included. Classes with nothing to bind go through RegisterThin; the
// others chain Field and Method calls on ClassOf. A member left out here keeps its C++ default or
// whatever the code gives it, and cannot be reached by name through these bindings.
QUILLET_REGISTER(MeasuringToolsModule) {
    kit::RegisterThin<Lab, MouseCursor>();
    // The orbit flag is the one member this class adds to the bindings. MouseCursor above binds
    // none, as its constructor fixes its mode.
    kit::ClassOf<Lab, MouseMovement>().Field("isOrbit", &MouseMovement::isOrbit);

    using U = UIManager;
    // References, settings and running state are bound side by side here. Some of the state does
    // not last: dimensionIndex goes back to 0 whenever Select runs on an object, so a value given
    // by name holds until the next choice. AskedSizeMm, which gives the micrometer its closing
    // stop, is called from C++ and has no binding, and the same goes for VernierCaliperSelected
    // and MicrometerSelected of this class, which Select calls directly.
    kit::ClassOf<Lab, U>()
        .Field("objectMoveSpeed", &U::objectMoveSpeed)
        .Field("toolSelection", &U::toolSelection)
        .Field("tabletStartPanel", &U::tabletStartPanel)
        .Field("objectiveTitle", &U::objectiveTitle)
        .Field("objectObjective", &U::objectObjective)
        .Field("objectDimensionText", &U::objectDimensionText)
        .Field("unitText", &U::unitText)
        .Field("statusText", &U::statusText)
        .Field("inputField", &U::inputField)
        .Field("inputFieldsMicrometer", &U::inputFieldsMicrometer)
        .Field("LCZRInputField", &U::LCZRInputField)
        .Field("ObjectDimensionPanel", &U::ObjectDimensionPanel)
        .Field("objectRotationB", &U::objectRotationB)
        .Field("ObjectOriginalRotationB", &U::ObjectOriginalRotationB)
        .Field("objectPositionOnVC_Panel", &U::objectPositionOnVC_Panel)
        .Field("upperJawB", &U::upperJawB)
        .Field("lowerJawB", &U::lowerJawB)
        .Field("depthB", &U::depthB)
        .Field("backB", &U::backB)
        .Field("vcObjectsLabelCanvas", &U::vcObjectsLabelCanvas)
        .Field("mObjectsLabelCanvas", &U::mObjectsLabelCanvas)
        .Field("showLabelB", &U::showLabelB)
        .Field("hideLabelB", &U::hideLabelB)
        .Field("showHideBContainer", &U::showHideBContainer)
        .Field("caliperControls", &U::caliperControls)
        .Field("micrometerControls", &U::micrometerControls)
        .Field("setB", &U::setB)
        .Field("resetB", &U::resetB)
        .Field("tabletFaceText", &U::tabletFaceText)
        .Field("ObjsVal", &U::ObjsVal)
        .Field("val", &U::val)
        .Field("seed", &U::seed)
        .Field("isLCZRPassed", &U::isLCZRPassed)
        .Field("isSubmitPressed", &U::isSubmitPressed)
        .Field("dimensionIndex", &U::dimensionIndex)
        .Method("UseSizeFactor", &U::UseSizeFactor)
        .Method("Reset", &U::Reset)
        .Method("ShowLabels", &U::ShowLabels)
        .Method("HideLabels", &U::HideLabels)
        .Method("SubmitClick", &U::SubmitClick)
        .Method("SubmitLeastCountClick", &U::SubmitLeastCountClick)
        .Method("CrossCheckScreen", &U::CrossCheckScreen)
        .Method("ObjectRotation", &U::ObjectRotation)
        .Method("objectOriginalRotation", &U::objectOriginalRotation)
        .Method("UpperJawsPosition", &U::UpperJawsPosition)
        .Method("LowerJawsPostion", &U::LowerJawsPostion)
        .Method("DepthRodPosition", &U::DepthRodPosition);

    // The two methods bound here share their names with methods of UIManager, but they are a
    // different pair: these belong to ToolSelection, while a click on an object calls the
    // UIManager's. When changing one, check which class the caller means. The tool in use, read
    // through InUse, decides which objects take a click and whether the micrometer has an object
    // to close on.
    kit::ClassOf<Lab, ToolSelection>()
        .Field("VernierCaliperGO", &ToolSelection::VernierCaliperGO)
        .Field("micrometerGO", &ToolSelection::micrometerGO)
        .Field("vernierObject", &ToolSelection::vernierObject)
        .Field("micrometerObjects", &ToolSelection::micrometerObjects)
        .Field("startingScene", &ToolSelection::startingScene)
        .Field("vernierCliperButton", &ToolSelection::vernierCliperButton)
        .Field("michrometerButton", &ToolSelection::michrometerButton)
        .Field("cameraPanel", &ToolSelection::cameraPanel)
        .Field("showHidePanel", &ToolSelection::showHidePanel)
        .Method("VernierCaliperSelected", &ToolSelection::VernierCaliperSelected)
        .Method("MicrometerSelected", &ToolSelection::MicrometerSelected);

    using C = CheckAnswereInputField;
    // CheckAnswer is the one method bound by name; the other entries are fields.
    kit::ClassOf<Lab, C>()
        .Field("LCInputAnswer", &C::LCInputAnswer)
        .Field("ZEInputAnswer", &C::ZEInputAnswer)
        .Field("inputAnswer", &C::inputAnswer)
        .Field("inputAnswerMicro", &C::inputAnswerMicro)
        .Field("wrongAnswer", &C::wrongAnswer)
        .Field("rightAnswer", &C::rightAnswer)
        .Field("parentAnswerStatus", &C::parentAnswerStatus)
        .Method("CheckAnswer", &C::CheckAnswer);

    // A nested type, bound as a record and not as a class, under its outer and inner names joined
    // by a dot. Its string is written out by hand, so renaming either type in C++ does not carry
    // over to it.
    kit::RecordOf<Lab, VernierCaliper::VCValueSize>("VernierCaliper.VCValueSize")
        .Field("value", &VernierCaliper::VCValueSize::value);
    using V = VernierCaliper;
    // Unlike the micrometer's turnSpeed, the caliper's slideSpeed is bound, so its pace can be set
    // by name. The gap and the open gap are bound in millimetres, as their names say.
    kit::ClassOf<Lab, V>()
        .Field("vernierScaleSlideGO", &V::vernierScaleSlideGO)
        .Field("vernierPrint", &V::vernierPrint)
        .Field("zoomInB_Vernier", &V::zoomInB_Vernier)
        .Field("zoomOutB_Vernier", &V::zoomOutB_Vernier)
        .Field("freezButton", &V::freezButton)
        .Field("cmAndMmButtonParent", &V::cmAndMmButtonParent)
        .Field("mmScale", &V::mmScale)
        .Field("cmScale", &V::cmScale)
        .Field("cmButton", &V::cmButton)
        .Field("mmButton", &V::mmButton)
        .Field("cmAndmmText", &V::cmAndmmText)
        .Field("freezText", &V::freezText)
        .Field("colliderDetails", &V::colliderDetails)
        .Field("indexCollider", &V::indexCollider)
        .Field("seed", &V::seed)
        .Field("slideSpeed", &V::slideSpeed)
        .Field("openGapMm", &V::openGapMm)
        .Field("gapMm", &V::gapMm)
        .Method("UseZeroErrorCase", &V::UseZeroErrorCase)
        .Method("LeftClick", &V::LeftClick)
        .Method("RightClick", &V::RightClick)
        .Method("FreezVernierC", &V::FreezVernierC)
        .Method("ZoomInVC", &V::ZoomInVC)
        .Method("ZoomOutVC", &V::ZoomOutVC)
        .Method("MiliMeterScaleslected", &V::MiliMeterScaleslected)
        .Method("CentimeterScaleSelected", &V::CentimeterScaleSelected);
    // These classes have no members bound. One that gains a field or method the scene must reach
    // needs its own ClassOf chain in place of its entry in this list.
    kit::RegisterThin<Lab, CentimeterScale, MiliMeterSelection, DragObject, LeftArrow, RightArrow>();

    using M = Micrometer;
    // Setting gapMm by name does not choose the opening position, since Start overwrites it from
    // rotValRod. To fix the opening, give a nonzero seed, or a rotValRod with one entry: a list of
    // just 8.5 opens at 8.5 mm on each load. An empty list falls back to 10 mm. The drawn
    // startCase, turnSpeed, mmPerPixel and figuresWithin are not bound, so a change to them is
    // made in C++.
    kit::ClassOf<Lab, M>()
        .Field("spindle", &M::spindle)
        .Field("thimble", &M::thimble)
        .Field("thimbleScale", &M::thimbleScale)
        .Field("thimbleFigures", &M::thimbleFigures)
        .Field("zoomInMB_Micrometer", &M::zoomInMB_Micrometer)
        .Field("zoomOutMB_Micrometer", &M::zoomOutMB_Micrometer)
        .Field("rotValRod", &M::rotValRod)
        .Field("seed", &M::seed)
        .Field("gapMm", &M::gapMm)
        .Method("LeftDragM", &M::LeftDragM)
        .Method("RightDragM", &M::RightDragM)
        .Method("ResettingMicrometer", &M::ResettingMicrometer)
        .Method("ZoomInMicrometer", &M::ZoomInMicrometer)
        .Method("ZoomOutMicrometer", &M::ZoomOutMicrometer);

    // The offset is bound on the base class and not repeated for the nine kinds below. PlaceIn
    // relies on it: a wrong value puts the object off the jaws by that error, turned and scaled
    // with the object. The kind itself is not bound, because each derived class sets it in its
    // constructor, so the class put on a scene object decides its row in the InfoOf table.
    kit::ClassOf<Lab, MeasuredObject>().Field("centreOffset", &MeasuredObject::centreOffset);
    // One inherited flag, selected, goes under a different string for each kind. The language
    // gives &BallSelection::selected the type of a pointer to a MeasuredObject member, so Field
    // has to accept a base class's member here and in the lines below.
    kit::ClassOf<Lab, BallSelection>().Field("isBallSelected", &BallSelection::selected);
    // The small c in this string differs from the pattern of its neighbours and has to stay that
    // way to match.
    kit::ClassOf<Lab, Coin10Selection>().Field("iscoin10Selected", &Coin10Selection::selected);
    kit::ClassOf<Lab, BoxSelection>().Field("isBoxSelected", &BoxSelection::selected);
    kit::ClassOf<Lab, GlassSelection>().Field("isGlassSelected", &GlassSelection::selected);
    // The one kind with a second binding: the board that gives the depth rod something to meet
    // through the open core.
    kit::ClassOf<Lab, DuctTapeSelection>()
        .Field("isDuctTapeSelected", &DuctTapeSelection::selected)
        .Field("stopBlock", &DuctTapeSelection::stopBlock);
    // From here on the kinds belong to the micrometer. This one is the bearing ball of 6.04 mm,
    // not the caliper's marble.
    kit::ClassOf<Lab, BallMSelection>().Field("isBallMSelected", &BallMSelection::selected);
    // The class and the string say paper, but its kind is MetalSheet, the 1.50 mm sheet.
    kit::ClassOf<Lab, PaperSelection>().Field("isPaperSelected", &PaperSelection::selected);
    kit::ClassOf<Lab, ThinWireSelection>().Field("isThinWireSelected", &ThinWireSelection::selected);
    kit::ClassOf<Lab, ThickWireSelection>().Field("isThickWireSelected", &ThickWireSelection::selected);

    using S = CameraSwitchVernierCaliper;
    // FrontCameraView is reached in two ways, by its name here and from ZoomOutMicrometer in C++,
    // so a change to it affects both. MicrometerCloseView is called by ZoomInMicrometer and has no
    // binding, which keeps the swap of the zoom buttons and the guidance report together with the
    // change of view.
    kit::ClassOf<Lab, S>()
        .Field("frontCamGO", &S::frontCamGO)
        .Field("leftCamGO", &S::leftCamGO)
        .Field("rightCamGO", &S::rightCamGO)
        .Field("topCamGO", &S::topCamGO)
        .Field("vernierCaliperGO", &S::vernierCaliperGO)
        .Field("micrometerGO", &S::micrometerGO)
        .Field("tabletViewGO", &S::tabletViewGO)
        .Field("caliperObjectGO", &S::caliperObjectGO)
        .Field("frontButton", &S::frontButton)
        .Field("leftButton", &S::leftButton)
        .Field("topButton", &S::topButton)
        .Field("rightButton", &S::rightButton)
        .Field("mainCam", &S::mainCam)
        .Field("camViewText", &S::camViewText)
        .Field("closeViewFigures", &S::closeViewFigures)
        .Field("tabletReading", &S::tabletReading)
        .Field("orthographicSizeToolClose", &S::orthographicSizeToolClose)
        .Field("orthographicSizeMicrometerClose", &S::orthographicSizeMicrometerClose)
        .Field("camMoveSpeed", &S::camMoveSpeed)
        .Field("minScrollV", &S::minScrollV)
        .Field("maxScrollV", &S::maxScrollV)
        .Method("FrontCameraView", &S::FrontCameraView)
        .Method("LeftCameraView", &S::LeftCameraView)
        .Method("RightCameraView", &S::RightCameraView)
        .Method("TopCameraView", &S::TopCameraView);
    kit::ClassOf<Lab, TabletScript>().Field("isTabletCloseView", &TabletScript::isTabletCloseView);

    using G = InstructionMeasuringTools;
    // FirstVisitGuideFields takes the class binding and this module's profile and hands back a
    // binding, on which the lab's own hints are chained. The calls that move the guide on from the
    // bench, such as ThimbleTurned, ObjectChosen and MicrometerCloseView, come from C++ through
    // On() and are not bound; the methods listed at the end can be called by name.
    kit::FirstVisitGuideFields(kit::ClassOf<Lab, G>(), kit::FirstVisitProfile::MeasuringTools())
        .Field("clickVernierCaliperI", &G::clickVernierCaliperI)
        .Field("cameraLeftClickI", &G::cameraLeftClickI)
        .Field("cameraFrontClickI", &G::cameraFrontClickI)
        .Field("cameraZoomI", &G::cameraZoomI)
        .Field("cameraOrbitI", &G::cameraOrbitI)
        .Field("showLablesI", &G::showLablesI)
        .Field("hideLablesI", &G::hideLablesI)
        .Field("clickCmAndMmI", &G::clickCmAndMmI)
        .Field("leastCountI", &G::leastCountI)
        .Field("coinSelectedI", &G::coinSelectedI)
        .Field("vernierCaliperZoomInI", &G::vernierCaliperZoomInI)
        .Field("coinRotationI", &G::coinRotationI)
        .Field("setVernierCliaperI", &G::setVernierCliaperI)
        .Field("submitAnswerI", &G::submitAnswerI)
        .Field("checkAnswareI", &G::checkAnswareI)
        .Field("tabletClickI", &G::tabletClickI)
        .Field("ductTapeSelectedI", &G::ductTapeSelectedI)
        .Field("ductTapePositionI", &G::ductTapePositionI)
        .Field("resetI", &G::resetI)
        .Field("micrometerClickI", &G::micrometerClickI)
        .Field("bearingClickI", &G::bearingClickI)
        .Field("michrometerCloseViewI", &G::michrometerCloseViewI)
        .Field("setMichrometerI", &G::setMichrometerI)
        .Field("instructionDoneMI", &G::instructionDoneMI)
        .Method("ObjectiveNextClick", &G::ObjectiveNextClick)
        .Method("CameraZoomInstruction", &G::CameraZoomInstruction)
        .Method("CameraOrbitInstruction", &G::CameraOrbitInstruction)
        .Method("BackTOStartingScreen", &G::BackTOStartingScreen);
}
