// The lens bench's classes, by the names its scene uses ("focalLengthLens.LensManenger").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "experiments/physics/focal_length_lens/LabFrame.h"
#include "experiments/physics/focal_length_lens/LensManenger.h"
#include "experiments/physics/focal_length_lens/LensParts.h"
#include "experiments/physics/focal_length_lens/ReadingTableController.h"
#include "experiments/physics/focal_length_lens/SelectTab.h"
#include "experiments/physics/focal_length_lens/Window_Graph.h"

using engine::Behaviour;
using engine::Class;
using namespace focalLengthLens;

#define FLL "focalLengthLens."

QUILLET_REGISTER(FocalLengthLensModule) {
    kit::RegisterThin<Lab, CameraController>();

    using M = LensManenger;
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
        .Method("SeedDraws", &M::SeedDraws)
        .Method("CameraSelect", &M::CameraSelect)
        .Method("TelescopeSelect", &M::TelescopeSelect)
        .Method("MagnifyingGlassSelect", &M::MagnifyingGlassSelect)
        .Method("ResetApplications", &M::ResetApplications)
        .Method("ObjectAtInfinity", &M::ObjectAtInfinity)
        .Method("FocalLengthSubmit", &M::FocalLengthSubmit)
        .Method("ReadingTabelClick", &M::ReadingTabelClick)
        .Method("TryAgianFocalLegthMeaseure", &M::TryAgianFocalLegthMeaseure)
        .Method("ResetScene", &M::ResetScene);

    using T = ReadingTableController;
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
        .Field("lensX", &T::lensX)
        .Field("graphPanel", &T::graphPanel)
        .Field("graphPanelLinear", &T::graphPanelLinear)
        .Method("SetObject", &T::SetObject)
        .Method("OnValuaChange", &T::OnValuaChange)
        .Method("MeanFocalLengthCal", &T::MeanFocalLengthCal)
        .Method("GraphClick", &T::GraphClick)
        .Method("GraphLinear", &T::GraphLinear)
        .Method("QuilletGraphShow", &T::QuilletGraphShow)
        .Method("UserGraph", &T::UserGraph)
        .Method("QuilletGraphLinear", &T::QuilletGraphLinear)
        .Method("UserGraphLiner", &T::UserGraphLiner);

    using G = LensGraph;
    Class<G, Behaviour>(FLL "LensGraph")
        .Field("graphContainer", &G::graphContainer)
        .Field("quilletGraphC", &G::quilletGraphC)
        .Field("userGraphC", &G::userGraphC)
        .Field("labelContainer", &G::labelContainer)
        .Field("circleTemplate", &G::circleTemplate)
        .Field("dotTemplate", &G::dotTemplate)
        .Field("labelTemplateX", &G::labelTemplateX)
        .Field("labelTemplateY", &G::labelTemplateY);
    Class<Window_Graph, G>(FLL "Window_Graph");
    Class<Window_GraphLinear, G>(FLL "Window_GraphLinear");

    Class<ApplicationSelect, Behaviour>(FLL "ApplicationSelect")
        .Field("lensCol", &ApplicationSelect::lensCol);
    using L = ConvexLensClick;
    Class<L, Behaviour>(FLL "ConvexLensClick")
        .Field("opticalBenchSetup", &L::opticalBenchSetup)
        .Field("lensApplication", &L::lensApplication)
        .Field("convexLens", &L::convexLens)
        .Field("convexlensSetPos", &L::convexlensSetPos)
        .Field("convexLensResetPos", &L::convexLensResetPos)
        .Field("convexLensPop_up", &L::convexLensPop_up)
        .Method("LensClickInstruction", &L::LensClickInstruction)
        .Method("ConvexLensResetPos", &L::ConvexLensResetPos);
    engine::EnumNames<DragableObject::DragAxix>({"NONE", "X", "Y", "Z", "XY", "YZ", "XZ", "AllAxis"});
    using D = DragableObject;
    Class<D, Behaviour>(FLL "DragableObject")
        .Field("dragAxis", &D::dragAxis)
        .Field("roughMinX", &D::roughMinX)
        .Field("roughMaxX", &D::roughMaxX)
        .Field("benchMinX", &D::benchMinX)
        .Field("benchMaxX", &D::benchMaxX)
        .Method("DragSelfTo", &D::DragSelfTo);
    using B = ImageBlurController;
    Class<B, Behaviour>(FLL "ImageBlurController")
        .Field("bottleImage", &B::bottleImage)
        .Field("screenObj", &B::screenObj)
        .Field("lens", &B::lens)
        .Field("blurRange", &B::blurRange);
    using N = NeedleImageController;
    Class<N, Behaviour>(FLL "NeedleImageController")
        .Field("needleStand", &N::needleStand)
        .Field("needleTip", &N::needleTip)
        .Field("needleInverseImage", &N::needleInverseImage)
        .Field("needleSpriteParent", &N::needleSpriteParent)
        .Field("pixelsPerMetre", &N::pixelsPerMetre)
        .Method("EyeSliderMoved", &N::EyeSliderMoved);

    using S = SelectTab;
    Class<S, Behaviour>(FLL "SelectTab")
        .Field("tabButtons", &S::tabButtons)
        .Field("lensApplications", &S::lensApplications)
        .Field("lensCommonAppl", &S::lensCommonAppl)
        .Field("centerTable", &S::centerTable)
        .Field("concaveLens", &S::concaveLens)
        .Field("concaveLensStand", &S::concaveLensStand)
        .Field("concaveContexPop", &S::concaveContexPop)
        .Field("selectColor", &S::selectColor)
        .Field("unSelectColor", &S::unSelectColor)
        .Method("ConvexLensSelect", &S::ConvexLensSelect)
        .Method("ConcaveLensSelect", &S::ConcaveLensSelect)
        .Method("EmptyLabScene", &S::EmptyLabScene);
}
