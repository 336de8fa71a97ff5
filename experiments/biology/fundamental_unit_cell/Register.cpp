// The 3D cell viewer's classes, by the names its scene uses ("FundamentalUnitCell.ZoomInOut").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/fundamental_unit_cell/CameraMouseControll.h"
#include "experiments/biology/fundamental_unit_cell/CenterMove.h"
#include "experiments/biology/fundamental_unit_cell/LabelsGiveWay.h"
#include "experiments/biology/fundamental_unit_cell/Reset.h"
#include "experiments/biology/fundamental_unit_cell/ZoomInOut.h"

using namespace FundamentalUnitCell;

// Binds the cell viewer's classes to their scene names, together with the fields a scene fills in
// and the methods it can call by name.
QUILLET_REGISTER(FundamentalUnitCellModule) {
    // These three add no fields or methods of their own here, so one call covers them.
    kit::RegisterThin<Lab, LabelsLookAtCamera, MouseCursor, CameraMouseControll>();
    kit::ClassOf<Lab, ZoomInOut>().Method("zoomIn", &ZoomInOut::zoomIn).Method("zoomOut", &ZoomInOut::zoomOut);
    kit::ClassOf<Lab, Reset>()
        .Field("parent", &Reset::parent)
        .Field("backButton", &Reset::backButton)
        .Method("SetChildFalse", &Reset::SetChildFalse)
        .Method("ResetScence", &Reset::ResetScence);
    // No methods are bound, since the class does its work in LateUpdate; margin and letterWidth
    // keep their defaults of 8 and 0.55 unless a scene sets them.
    kit::ClassOf<Lab, LabelsGiveWay>()
        .Field("labels", &LabelsGiveWay::labels)
        .Field("lines", &LabelsGiveWay::lines)
        .Field("keepClearOf", &LabelsGiveWay::keepClearOf)
        .Field("keepClearOfCards", &LabelsGiveWay::keepClearOfCards)
        .Field("margin", &LabelsGiveWay::margin)
        .Field("letterWidth", &LabelsGiveWay::letterWidth);
    // Update already calls OnEntry every frame, so OnExit is the one that needs a caller.
    kit::ClassOf<Lab, CenterMove>()
        .Field("targetEnd", &CenterMove::targetEnd)
        .Field("speed", &CenterMove::speed)
        .Field("targetStart", &CenterMove::targetStart)
        .Field("speed1", &CenterMove::speed1)
        .Method("OnEntry", &CenterMove::OnEntry)
        .Method("OnExit", &CenterMove::OnExit);
}
