// The lens bench's classes, by the names its scene uses ("focalLengthLens.LensManenger").
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/focal_length_lens/LabFrame.h"
#include "experiments/physics/focal_length_lens/LensManenger.h"
#include "experiments/physics/focal_length_lens/LensParts.h"
#include "experiments/physics/focal_length_lens/LensStands.h"
#include "experiments/physics/focal_length_lens/ReadingTableController.h"
#include "experiments/physics/focal_length_lens/SelectTab.h"
#include "experiments/physics/focal_length_lens/Window_Graph.h"
#include "framework/instructions/InstructionsManager.h"

using engine::Behaviour;
using engine::Class;
using namespace focalLengthLens;

// A macro rather than a constant because the preprocessor pastes text: FLL "BenchCamera" becomes
// two adjacent string literals, which the language joins into "focalLengthLens.BenchCamera". The
// trailing dot belongs to the prefix, so the class names below start without one.
#define FLL "focalLengthLens."

// Each chain pairs a string with a member pointer. The compiler checks the pointer but not the
// string, so renaming a C++ member breaks the build here, while editing a string compiles and
// changes the registered name. Spellings such as "DropDwonClick" are part of those names and have
// to stay equal to whatever refers to them. The short aliases share this one scope, so a new one
// must not reuse a letter for another type.
QUILLET_REGISTER(FocalLengthLensModule) {
    using C = CameraController;
    // This entry goes through kit::ClassOf with Lab and the type, and passes neither a name string
    // nor a base, unlike the Class entries that follow. Names here are told apart by case:
    // "benchLeftZoomPos" is a field and "BenchLeftZoomPos" a method, so a change of one capital
    // would point at the other's name.
    kit::ClassOf<Lab, C>()
        .Field("camZoomPos", &C::camZoomPos)
        .Field("zoomTargets", &C::zoomTargets)
        .Field("zoomButtonText", &C::zoomButtonText)
        .Field("isZoomView", &C::isZoomView)
        .Method("ScaleZoomPos", &C::ScaleZoomPos)
        .Field("benchLeftZoomPos", &C::benchLeftZoomPos)
        .Field("benchcLeftzoomButtonText", &C::benchcLeftzoomButtonText)
        .Field("isBenchLeftZoom", &C::isBenchLeftZoom)
        .Method("BenchLeftZoomPos", &C::BenchLeftZoomPos)
        .Method("CameraPositionChange", &C::CameraPositionChange);
    // From here on the prefixed name is written out and Behaviour is given as the base. The
    // template arguments pick the C++ type and the string picks the registered name, so the two
    // can be changed separately.
    Class<BenchCamera, Behaviour>(FLL "BenchCamera")
        .Field("benchSlider", &BenchCamera::benchSlider)
        .Method("BenchCameraClick", &BenchCamera::BenchCameraClick)
        .Method("CameraSliderDrag", &BenchCamera::CameraSliderDrag);

    using M = LensManenger;
    // Several fields come in pairs, a plain one and one marked Concave, such as instMang with
    // instMangConcave and endInsB with endInsB_Concave. Both halves are registered separately, so
    // a member added for both tabs needs two entries. Methods are passed as plain addresses such
    // as &M::ResetScene; giving one of them an overload can make that address ambiguous until a
    // cast selects the signature.
    Class<M, Behaviour>(FLL "LensManenger")
        .Field("isCamera", &M::isCamera)
        .Field("isTelescope", &M::isTelescope)
        .Field("isMGlass", &M::isMGlass)
        .Field("focalLengthCam", &M::focalLengthCam)
        .Field("focalLengthTele", &M::focalLengthTele)
        .Field("focalLengthGlass", &M::focalLengthGlass)
        .Field("lensFocalLValue", &M::lensFocalLValue)
        .Field("lensName", &M::lensName)
        .Field("seed", &M::seed)
        .Field("infinityButton", &M::infinityButton)
        .Field("bottleObject", &M::bottleObject)
        .Field("infinityPos", &M::infinityPos)
        .Field("roughFocalSetup", &M::roughFocalSetup)
        .Field("roughFScreenObj", &M::roughFScreenObj)
        .Field("convexLen", &M::convexLen)
        .Field("miniCam", &M::miniCam)
        .Field("miniCamera", &M::miniCamera)
        .Field("setObjectWarningMssg", &M::setObjectWarningMssg)
        .Field("benchZoomBLeft", &M::benchZoomBLeft)
        .Field("isImageSet", &M::isImageSet)
        .Field("objectSetConvexP", &M::objectSetConvexP)
        .Field("objectSetConcaveP", &M::objectSetConcaveP)
        .Field("dropdownArrow", &M::dropdownArrow)
        .Field("dropdownChildPanel", &M::dropdownChildPanel)
        .Field("dropdownArrow_Concave", &M::dropdownArrow_Concave)
        .Field("dropdownChildPanel_Concave", &M::dropdownChildPanel_Concave)
        .Field("isDropDownClick", &M::isDropDownClick)
        .Field("objMoveSpeed", &M::objMoveSpeed)
        .Field("tableReading_Convex", &M::tableReading_Convex)
        .Field("readingTButton", &M::readingTButton)
        .Field("answerRightWrongPop", &M::answerRightWrongPop)
        .Field("wrongFocalLegthPopUP", &M::wrongFocalLegthPopUP)
        .Field("folcaLengthIField", &M::folcaLengthIField)
        .Field("rightColor", &M::rightColor)
        .Field("wrongColor", &M::wrongColor)
        .Field("factMin", &M::factMin)
        .Field("isFocalLEnter", &M::isFocalLEnter)
        .Field("isTableClick", &M::isTableClick)
        .Field("opticalSetup", &M::opticalSetup)
        .Field("convexLensStandPos", &M::convexLensStandPos)
        .Field("backB", &M::backB)
        .Field("instMang", &M::instMang)
        .Field("instMangConcave", &M::instMangConcave)
        .Field("instructionB", &M::instructionB)
        .Field("endInsB", &M::endInsB)
        .Field("instImage", &M::instImage)
        .Field("instrNextB", &M::instrNextB)
        .Field("instructionB_Concave", &M::instructionB_Concave)
        .Field("endInsB_Concave", &M::endInsB_Concave)
        .Field("instImage_Concave", &M::instImage_Concave)
        .Field("instrNextB_Concave", &M::instrNextB_Concave)
        .Method("SeedDraws", &M::SeedDraws)
        .Method("CameraSelect", &M::CameraSelect)
        .Method("TelescopeSelect", &M::TelescopeSelect)
        .Method("MagnifyingGlassSelect", &M::MagnifyingGlassSelect)
        .Method("ResetApplications", &M::ResetApplications)
        .Method("ObjectAtInfinity", &M::ObjectAtInfinity)
        .Method("FocalLengthSubmit", &M::FocalLengthSubmit)
        .Method("ReadingTabelClick", &M::ReadingTabelClick)
        .Method("TryAgianFocalLegthMeaseure", &M::TryAgianFocalLegthMeaseure)
        .Method("DropDwonClick", &M::DropDwonClick)
        .Method("ResetScene", &M::ResetScene);

    using NS = LensNeedleStandSet;
    // The alias has two letters because N is taken further down for NeedleImageController, and
    // both live in the same scope. NeedleSet, NeedleSetInstruction and NeedleColEnable are
    // separate entries with a common beginning, so a caller has to give the full name.
    Class<NS, Behaviour>(FLL "LensNeedleStandSet")
        .Field("lensStandAnim", &NS::lensStandAnim)
        .Field("needleStandCol", &NS::needleStandCol)
        .Field("concaveStandCol", &NS::concaveStandCol)
        .Field("imageNeedleDrag", &NS::imageNeedleDrag)
        .Field("imageNeedleOnBench", &NS::imageNeedleOnBench)
        .Method("NeedleSetInstruction", &NS::NeedleSetInstruction)
        .Method("NeedleColEnable", &NS::NeedleColEnable)
        .Method("NeedleSet", &NS::NeedleSet)
        .Method("NeedleChilColEnable", &NS::NeedleChilColEnable)
        .Method("ConcaveLensClickEnable", &NS::ConcaveLensClickEnable)
        .Method("NextButtonEnable", &NS::NextButtonEnable)
        .Method("SetupReset", &NS::SetupReset);
    // Data alone is registered here: a renderer and the two materials, with no method callable by
    // name. A handler added to the class would need its own Method entry to get one.
    Class<StandTriggerCheck, Behaviour>(FLL "StandTriggerCheck")
        .Field("standRenderer", &StandTriggerCheck::standRenderer)
        .Field("standHighlightMat", &StandTriggerCheck::standHighlightMat)
        .Field("standMat", &StandTriggerCheck::standMat);

    using T = ReadingTableController;
    // Registers scene references, settings and handlers, but not the working data: uValues,
    // quilletVList, uList, concaveInPlace and the graph flags get no name here, and private
    // members such as readings_ could not be named from this scope. TableNeedleObjectPoints and
    // ShowMiniMap are likewise left to C++ callers. The registered methods take no argument, one
    // int (SetObject) or one string (the typed distances). The five uList_Concave lists have
    // in-class defaults for rows 0 to 2; with 8.5 in row 0 and I1 typed as 30, L2 is 30 - 8.5 =
    // 21.5 and u is 8.5 again.
    Class<T, Behaviour>(FLL "ReadingTableController")
        .Field("tableUText", &T::tableUText)
        .Field("tableOneByUText", &T::tableOneByUText)
        .Field("tableOnebyVText", &T::tableOnebyVText)
        .Field("focalLengthText", &T::focalLengthText)
        .Field("objectsetOnBench", &T::objectsetOnBench)
        .Field("imageDistInutF", &T::imageDistInutF)
        .Field("objectSetButtons", &T::objectSetButtons)
        .Field("meanFocalLText", &T::meanFocalLText)
        .Field("meanFocalLTextQuillet", &T::meanFocalLTextQuillet)
        .Field("objectSetDistText", &T::objectSetDistText)
        .Field("calculateFocalB", &T::calculateFocalB)
        .Field("readingPanel", &T::readingPanel)
        .Field("readingCount", &T::readingCount)
        .Field("graphUAndVB", &T::graphUAndVB)
        .Field("objectStand", &T::objectStand)
        .Field("imageStand", &T::imageStand)
        .Field("imageSetStandCol_Left", &T::imageSetStandCol_Left)
        .Field("imageSetStandCol_Right", &T::imageSetStandCol_Right)
        .Field("miniMapPanel", &T::miniMapPanel)
        .Field("miniMapCam", &T::miniMapCam)
        .Field("miniMapButtonText", &T::miniMapButtonText)
        .Field("isMiniCam", &T::isMiniCam)
        .Method("MiniMapClick", &T::MiniMapClick)
        .Field("lensX", &T::lensX)
        .Field("graphPanel", &T::graphPanel)
        .Field("graphPanelLinear", &T::graphPanelLinear)
        .Field("o_NOnePosText", &T::o_NOnePosText)
        .Field("objectsetOnBench_Concave", &T::objectsetOnBench_Concave)
        .Field("lTwo_ConcavePosText", &T::lTwo_ConcavePosText)
        .Field("uValue_Concave", &T::uValue_Concave)
        .Field("vValue_Concave", &T::vValue_Concave)
        .Field("focalConcaveText", &T::focalConcaveText)
        .Field("lTwo_ConvexLensInputF", &T::lTwo_ConvexLensInputF)
        .Field("iDashInputF", &T::iDashInputF)
        .Field("objectSetButtons_Concave", &T::objectSetButtons_Concave)
        .Field("meanFocalLConcaveText", &T::meanFocalLConcaveText)
        .Field("meanFocalLConcaveTextQuillet", &T::meanFocalLConcaveTextQuillet)
        .Field("objectSetDistText_Concave", &T::objectSetDistText_Concave)
        .Field("setConcaveLensB", &T::setConcaveLensB)
        .Field("calFocalConaveB", &T::calFocalConaveB)
        .Field("readingPanelConcave", &T::readingPanelConcave)
        .Field("concaveStand", &T::concaveStand)
        .Field("concaveStand_Pos", &T::concaveStand_Pos)
        .Field("uList_ConcaveNine", &T::uList_ConcaveNine)
        .Field("uList_ConcaveTen", &T::uList_ConcaveTen)
        .Field("uList_ConcaveEleven", &T::uList_ConcaveEleven)
        .Field("uList_ConcaveMGlass", &T::uList_ConcaveMGlass)
        .Field("uList_ConcaveTelescope", &T::uList_ConcaveTelescope)
        .Field("concaveLensSet", &T::concaveLensSet)
        .Method("OnValuechangeConcave", &T::OnValuechangeConcave)
        .Method("OnValueChangeIDash", &T::OnValueChangeIDash)
        .Method("SetConcaveLens", &T::SetConcaveLens)
        .Method("ResetConcaveLens", &T::ResetConcaveLens)
        .Method("MeanFocalLConcave", &T::MeanFocalLConcave)
        .Method("SetObject", &T::SetObject)
        .Method("OnValuaChange", &T::OnValuaChange)
        .Method("MeanFocalLengthCal", &T::MeanFocalLengthCal)
        .Method("GraphClick", &T::GraphClick)
        .Method("GraphLinear", &T::GraphLinear)
        .Method("QuilletGraphShow", &T::QuilletGraphShow)
        .Method("UserGraph", &T::UserGraph)
        .Method("QuilletGraphLinear", &T::QuilletGraphLinear)
        .Method("UserGraphLiner", &T::UserGraphLiner);
    // No Method entries are needed for its behaviour: OnPointerDown, OnPointerUp and OnDisable are
    // virtual overrides, reached through the base and the two pointer interfaces. The registration
    // names Behaviour as the base and does not mention those interfaces.
    Class<SetObjectWarning, Behaviour>(FLL "SetObjectWarning");

    using G = LensGraph;
    // Holds the containers and templates common to both graph windows, and is registered ahead of
    // the two classes that name it as their base. Keep that order when moving entries, so that the
    // base is described before anything refers to it.
    Class<G, Behaviour>(FLL "LensGraph")
        .Field("graphContainer", &G::graphContainer)
        .Field("quilletGraphC", &G::quilletGraphC)
        .Field("userGraphC", &G::userGraphC)
        .Field("labelContainer", &G::labelContainer)
        .Field("circleTemplate", &G::circleTemplate)
        .Field("dotTemplate", &G::dotTemplate)
        .Field("labelTemplateX", &G::labelTemplateX)
        .Field("labelTemplateY", &G::labelTemplateY);
    // The base given is LensGraph, not Behaviour, and no field is repeated: the eight shared ones
    // stand in the entry above. A field meant for both windows belongs there, not here.
    Class<Window_Graph, G>(FLL "Window_Graph");
    // A second type with its own name, so that a scene can tell the linear graph from the other
    // one although both share a base. A field declared in this class alone would be chained here.
    Class<Window_GraphLinear, G>(FLL "Window_GraphLinear");

    // Registered without an alias, so the member pointer spells out the class. It exposes one
    // field and no method.
    Class<ApplicationSelect, Behaviour>(FLL "ApplicationSelect")
        .Field("lensCol", &ApplicationSelect::lensCol);
    using L = ConvexLensClick;
    // "convexLensResetPos" is a field and "ConvexLensResetPos" a method; the first letter is the
    // whole difference. "convexlensSetPos" has a small l in the middle, unlike its neighbours, and
    // must be referred to that way.
    Class<L, Behaviour>(FLL "ConvexLensClick")
        .Field("opticalBenchSetup", &L::opticalBenchSetup)
        .Field("lensApplication", &L::lensApplication)
        .Field("convexLens", &L::convexLens)
        .Field("convexlensSetPos", &L::convexlensSetPos)
        .Field("convexLensResetPos", &L::convexLensResetPos)
        .Field("convexLensPop_up", &L::convexLensPop_up)
        .Method("LensClickInstruction", &L::LensClickInstruction)
        .Method("ConvexLensResetPos", &L::ConvexLensResetPos);
    // The list carries names without values, so position is what ties a name to its enumerator:
    // NONE is entry 0, XY entry 4 and AllAxis entry 7. Inserting a name in the middle shifts those
    // after it, so the list has to change together with the enum, in the same order.
    engine::EnumNames<DragableObject::DragAxix>({"NONE", "X", "Y", "Z", "XY", "YZ", "XZ", "AllAxis"});
    using D = DragableObject;
    // Two separate pairs of X limits are exposed, roughMinX with roughMaxX and benchMinX with
    // benchMaxX. Changing one pair leaves the other as it was, so a change meant for both has to
    // be made twice.
    Class<D, Behaviour>(FLL "DragableObject")
        .Field("dragAxis", &D::dragAxis)
        .Field("roughMinX", &D::roughMinX)
        .Field("roughMaxX", &D::roughMaxX)
        .Field("benchMinX", &D::benchMinX)
        .Field("benchMaxX", &D::benchMaxX)
        .Method("DragSelfTo", &D::DragSelfTo);
    using B = ImageBlurController;
    // Four fields and no method: nothing in this class can be called by name through this entry,
    // unlike the needle image class below with its EyeSliderMoved.
    Class<B, Behaviour>(FLL "ImageBlurController")
        .Field("bottleImage", &B::bottleImage)
        .Field("screenObj", &B::screenObj)
        .Field("lens", &B::lens)
        .Field("blurRange", &B::blurRange);
    using N = NeedleImageController;
    // Mixes object references with plain tuning numbers such as pixelsPerMetre, eyeTravel and
    // insetHalfSpan. Where a scene supplies such a number, editing the default in the C++ class
    // may not change what that scene shows.
    Class<N, Behaviour>(FLL "NeedleImageController")
        .Field("needleStand", &N::needleStand)
        .Field("needleTip", &N::needleTip)
        .Field("needleInverseImage", &N::needleInverseImage)
        .Field("needleSpriteParent", &N::needleSpriteParent)
        .Field("pixelsPerMetre", &N::pixelsPerMetre)
        .Field("cameraRightView_Insect", &N::cameraRightView_Insect)
        .Field("imageNeedle", &N::imageNeedle)
        .Field("insetFallback", &N::insetFallback)
        .Field("axisY", &N::axisY)
        .Field("objectTipAbove", &N::objectTipAbove)
        .Field("needleHalfLength", &N::needleHalfLength)
        .Field("insetX", &N::insetX)
        .Field("eyeTravel", &N::eyeTravel)
        .Field("insetHalfSpan", &N::insetHalfSpan)
        .Field("camYPosSet", &N::camYPosSet)
        .Method("EyeSliderMoved", &N::EyeSliderMoved);

    using S = SelectTab;
    // Convex and concave members stand side by side, for example instButton with instButtonConcave
    // and DelayForInst with DelayForInstConcave, while EndInstructions has a single entry for
    // both. As with the other classes, a renamed handler needs its string kept or its callers by
    // name updated with it.
    Class<S, Behaviour>(FLL "SelectTab")
        .Field("tabButtons", &S::tabButtons)
        .Field("lensApplications", &S::lensApplications)
        .Field("lensCommonAppl", &S::lensCommonAppl)
        .Field("centerTable", &S::centerTable)
        .Field("concaveLens", &S::concaveLens)
        .Field("concaveLensStand", &S::concaveLensStand)
        .Field("concaveContexPop", &S::concaveContexPop)
        .Field("title", &S::title)
        .Field("convexTitle", &S::convexTitle)
        .Field("concaveTitle", &S::concaveTitle)
        .Field("selectColor", &S::selectColor)
        .Field("unSelectColor", &S::unSelectColor)
        .Field("instButton", &S::instButton)
        .Field("instButtonConcave", &S::instButtonConcave)
        .Field("instructionConvex", &S::instructionConvex)
        .Field("instructionConcave", &S::instructionConcave)
        .Field("resetB", &S::resetB)
        .Field("backB", &S::backB)
        .Field("viewButtons", &S::viewButtons)
        .Field("applicationCol", &S::applicationCol)
        .Field("applicationColConcave", &S::applicationColConcave)
        .Field("tabParent", &S::tabParent)
        .Field("tabMoveToggleB", &S::tabMoveToggleB)
        .Field("tabUpMove", &S::tabUpMove)
        .Field("tabDownMove", &S::tabDownMove)
        .Field("isTabMove", &S::isTabMove)
        .Method("TabMoveUpDown", &S::TabMoveUpDown)
        .Method("InstructionClick", &S::InstructionClick)
        .Method("InstructionClickConcave", &S::InstructionClickConcave)
        .Method("DelayForInst", &S::DelayForInst)
        .Method("DelayForInstConcave", &S::DelayForInstConcave)
        .Method("EndInstructions", &S::EndInstructions)
        .Method("ConvexLensSelect", &S::ConvexLensSelect)
        .Method("ConcaveLensSelect", &S::ConcaveLensSelect)
        .Method("EmptyLabScene", &S::EmptyLabScene);
}
