// The titration module's classes, by the names its scene uses ("Titration.UIManager").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/titration/ExperimentObject.h"
#include "experiments/chemistry/titration/LabFrame.h"

using namespace Titration;

// A string here is the key scene data uses and the pointer beside it is the C++ member, so
// renaming a member is free while renaming a string cuts off the scenes that use it.
QUILLET_REGISTER(TitrationModule) {
    kit::ClassOf<Lab, UIManager>()
        .Field("TitrationSpeedControlSlider", &UIManager::TitrationSpeedControlSlider)
        .Method("ControlTitrationSpeed", &UIManager::ControlTitrationSpeed);
    // These classes declare no fields or methods of their own, so a bare list is enough. One that
    // gains a member the scene must set needs its own ClassOf chain, as UIManager has.
    kit::RegisterThin<Lab, EventManager, Controller, Titration::InteractiveObjectTrigger,
                      InferencePanelSetText, Titration::PHMeter, Titration::GraphViewer, Graph,
                      InstructionDataScript, MouseMovement, CameraSwitch, MouseCursor, CameraLookAt>();
    // Flask is a plain struct, not a component; it is described here because the flasks field
    // below holds a list of them.
    kit::RecordOf<Lab, Flask>("Flask")
        .Field("label", &Flask::label)
        .Field("fill", &Flask::fill)
        .Field("start", &Flask::start)
        .Field("reset", &Flask::reset)
        .Field("acidMl", &Flask::acidMl);
    using EO = ExperimentObject;
    // Only weakAcid, weakBase and the two molarities reach the chemistry, through pair(). acidName
    // and baseName are text, so a bench for a weak acid must set the flag as well as the name.
    kit::ClassOf<Lab, EO>()
        .Field("weakAcid", &EO::weakAcid)
        .Field("weakBase", &EO::weakBase)
        .Field("acidMolarity", &EO::acidMolarity)
        .Field("baseMolarity", &EO::baseMolarity)
        .Field("acidName", &EO::acidName)
        .Field("baseName", &EO::baseName)
        .Field("methylOrange", &EO::methylOrange)
        .Field("flasks", &EO::flasks)
        .Field("stepParts", &EO::stepParts)
        .Field("stopEvent", &EO::stopEvent)
        .Field("deliveryMlPerSecond", &EO::deliveryMlPerSecond)
        .Field("buretteMl", &EO::buretteMl)
        .Field("pointEveryMl", &EO::pointEveryMl)
        .Field("flaskLiquid", &EO::flaskLiquid)
        .Field("buretteLiquid", &EO::buretteLiquid)
        .Field("meter", &EO::meter)
        .Field("flaskCapacityMl", &EO::flaskCapacityMl)
        .Field("graph", &EO::graph)
        .Field("curve", &EO::curve);
}
