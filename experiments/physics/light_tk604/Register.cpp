// The light lab's classes, by the names its scene uses ("Light_TK604.UIManager").
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/light_tk604/BendingTunnel.h"
#include "experiments/physics/light_tk604/LabFrame.h"
#include "experiments/physics/light_tk604/Periscope.h"
#include "experiments/physics/light_tk604/MirrorsLenses.h"
#include "experiments/physics/light_tk604/Prism.h"
#include "experiments/physics/light_tk604/Reflection.h"
#include "experiments/physics/light_tk604/RegularIrregular.h"

using namespace Light_TK604;

// Binds the light lab's classes to text names, so that their fields and methods can be reached by
// string. Each ClassOf chain pairs a string with a member pointer: the compiler checks the
// pointer, but not the string. A C++ member can therefore be renamed as long as its string stays
// as it is, odd spellings such as "RefravtiveAngleField" and "SwitchSceceDay" included. The render
// and ui headers supply the full definitions of classes such as LineRenderer and InputField, which
// Reflection.h only declares ahead. The short aliases share this one function body, so each has to
// be unique.
QUILLET_REGISTER(Light_TK604Module) {
    // The classes in this list have no field or method named here. One that gains a member to
    // expose needs a ClassOf chain of its own, as ExperimentObject has next.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, InteractiveObjectTrigger,
                      InstructionDataScript, InferencePanelSetText, MouseMovement, CameraSwitch, MouseCursor>();

    // This is the class an activity looks for among its parents when it ends:
    // RegularIrregularReflection::Finish finds it and calls Advance.
    kit::ClassOf<Lab, ExperimentObject>().Field("ActiveExperiment_", &ExperimentObject::ActiveExperiment_);
    using M = LenseController;
    // Each of the four choices has two entries, one with the Btn ending and one without, such as
    // "ConcaveLenseBtn" and "ConcaveLense". A further choice would need both. "Lense" and "Mirror"
    // are separate entries, not short forms of these.
    kit::ClassOf<Lab, M>()
        .Field("PanelLense", &M::PanelLense)
        .Field("PanelMirror", &M::PanelMirror)
        .Field("Lense", &M::Lense)
        .Field("Mirror", &M::Mirror)
        .Field("ConcaveLenseBtn", &M::ConcaveLenseBtn)
        .Field("ConvexLenseBtn", &M::ConvexLenseBtn)
        .Field("ConcaveMirrorBtn", &M::ConcaveMirrorBtn)
        .Field("ConvexMirrorBtn", &M::ConvexMirrorBtn)
        .Field("RayDiagramBtn", &M::RayDiagramBtn)
        .Field("BurnPaperBtn", &M::BurnPaperBtn)
        .Field("ConvexMirror", &M::ConvexMirror)
        .Field("ConcaveMirror", &M::ConcaveMirror)
        .Field("ConvexLense", &M::ConvexLense)
        .Field("ConcaveLense", &M::ConcaveLense)
        .Field("Paper1", &M::Paper1)
        .Field("Paper2", &M::Paper2)
        .Field("Smoke", &M::Smoke)
        .Field("ImagePanel", &M::ImagePanel)
        .Field("Holder", &M::Holder)
        .Field("HolderClamp", &M::HolderClamp)
        .Field("HeightPanel", &M::HeightPanel)
        .Field("HeightSlider", &M::HeightSlider)
        .Field("RayDiagramPanel", &M::RayDiagramPanel)
        .Field("Window", &M::Window)
        .Field("Sunray", &M::Sunray)
        .Field("SunFocus", &M::SunFocus)
        .Field("firstHeight", &M::firstHeight)
        .Field("heightStep", &M::heightStep)
        .Field("DisableHolder", &M::DisableHolder)
        .Field("sliderMoves", &M::sliderMoves)
        .Method("ShowRayDiagram", &M::ShowRayDiagram)
        .Method("SetRayDiagramDeactivate", &M::SetRayDiagramDeactivate)
        .Method("ChangeHeightofLens", &M::ChangeHeightofLens);
    using P = PrismController;
    // Field and Method take different kinds of member pointer. ToggleOff is a data member and
    // ToggleTorchOff a function, so the two similar names belong to different calls and cannot be
    // swapped.
    kit::ClassOf<Lab, P>()
        .Field("Torchlight", &P::Torchlight)
        .Field("Prism1Light", &P::Prism1Light)
        .Field("Prism2Light", &P::Prism2Light)
        .Field("Prism2WhiteLight", &P::Prism2WhiteLight)
        .Field("TorchToggle", &P::TorchToggle)
        .Field("ToggleOff", &P::ToggleOff)
        .Method("ToggleTorchState", &P::ToggleTorchState)
        .Method("ToggleTorchOff", &P::ToggleTorchOff);
    using PC = Periscopecontroller;
    // The strings repeat the members' mixed capitals, as in "sea" beside "Room", and "Mirror" and
    // "Mirror1" are two distinct entries. Tidying a string here changes the name the scene has to
    // use, even though the code still compiles.
    kit::ClassOf<Lab, PC>()
        .Field("RayDiagramBtn", &PC::RayDiagramBtn)
        .Field("Underwater", &PC::Underwater)
        .Field("WithMirrorBtn", &PC::WithMirrorBtn)
        .Field("WithoutMirrorBtn", &PC::WithoutMirrorBtn)
        .Field("DepthSlider", &PC::DepthSlider)
        .Field("Room", &PC::Room)
        .Field("sliderContainer", &PC::sliderContainer)
        .Field("Submarine", &PC::Submarine)
        .Field("Pipe", &PC::Pipe)
        .Field("Mirror", &PC::Mirror)
        .Field("Mirror1", &PC::Mirror1)
        .Field("sea", &PC::sea)
        .Field("MirrorRayDiagram", &PC::MirrorRayDiagram)
        .Field("RenderImage", &PC::RenderImage)
        .Field("controlsPanel", &PC::controlsPanel)
        .Field("controlsFoot", &PC::controlsFoot)
        .Field("underwaterAfterSeconds", &PC::underwaterAfterSeconds)
        .Field("fieldOfView", &PC::fieldOfView)
        .Method("MakeWithMirror", &PC::MakeWithMirror)
        .Method("MakeWithoutMirror", &PC::MakeWithoutMirror)
        .Method("GoInsideWater", &PC::GoInsideWater)
        .Method("RayDiagramMakeActive", &PC::RayDiagramMakeActive);
    using E = ProjectileReflectionEmitter;
    // Only the two limits and the line are named. Angles, linePositions and the hit flags are
    // results of tracing rather than settings, and C++ code reads the bend through deviation().
    kit::ClassOf<Lab, E>()
        .Field("maxReflectionCount", &E::maxReflectionCount)
        .Field("maxStepDistance", &E::maxStepDistance)
        .Field("line", &E::line);
    // isRotating is left out because it is the state of a drag in progress, while the three named
    // members are settings that outlast a drag.
    kit::ClassOf<Lab, RotateOnDrag>()
        .Field("rotSpeed", &RotateOnDrag::rotSpeed)
        .Field("MouseScriptToggle", &RotateOnDrag::MouseScriptToggle)
        .Field("tourLocked", &RotateOnDrag::tourLocked);
    using RC = ReflectionController;
    // ErrorText, text1 and text2 are plain engine::Component references, so these entries do not
    // tie the scene to one text class. Lables is a vector, so a single name covers the whole list.
    // The members that hold running state (count, measureValue, ShowLabel, ProtectorPos) have no
    // entry, and neither do the tour's Create methods, so none of them can be reached by name
    // through this chain.
    kit::ClassOf<Lab, RC>()
        .Field("ResetCamBtn", &RC::ResetCamBtn)
        .Field("emitter", &RC::emitter)
        .Field("NormalLine", &RC::NormalLine)
        .Field("topViewInst", &RC::topViewInst)
        .Field("Laser", &RC::Laser)
        .Field("Target", &RC::Target)
        .Field("ErrorPanel", &RC::ErrorPanel)
        .Field("ErrorText", &RC::ErrorText)
        .Field("CheckValue", &RC::CheckValue)
        .Field("MeasureValue", &RC::MeasureValue)
        .Field("ShowLabelBtn", &RC::ShowLabelBtn)
        .Field("GlowDot", &RC::GlowDot)
        .Field("AnglePanel", &RC::AnglePanel)
        .Field("Protector", &RC::Protector)
        .Field("Mirror", &RC::Mirror)
        .Field("Panel_I", &RC::Panel_I)
        .Field("Panel_R", &RC::Panel_R)
        .Field("IncidentAngleField", &RC::IncidentAngleField)
        .Field("RefravtiveAngleField", &RC::RefravtiveAngleField)
        .Field("Lables", &RC::Lables)
        .Field("text1", &RC::text1)
        .Field("text2", &RC::text2)
        .Field("IAngleDraw", &RC::IAngleDraw)
        .Field("RAngleDraw", &RC::RAngleDraw)
        .Field("measureHeight", &RC::measureHeight)
        .Method("ActivateLabel", &RC::ActivateLabel)
        .Method("MeasureValues", &RC::MeasureValues)
        .Method("CheckValues", &RC::CheckValues)
        .Method("CameraReset", &RC::CameraReset);

    using RI = RegularIrregularReflection;
    // The six methods named here are the ones that Start attaches to the six buttons. Start adds
    // those listeners in code, so wiring the same method to its button by name as well would run
    // it twice for each press. The seen flags and the two counters are not named, and start from
    // the values in the header.
    kit::ClassOf<Lab, RI>()
        .Field("StillWaterBtn", &RI::StillWaterBtn)
        .Field("WavyWaterBtn", &RI::WavyWaterBtn)
        .Field("EveningSceneBtn", &RI::EveningSceneBtn)
        .Field("DaySceneBtn", &RI::DaySceneBtn)
        .Field("RayDiagramBtn", &RI::RayDiagramBtn)
        .Field("ClosePanelBtn", &RI::ClosePanelBtn)
        .Field("Planewater", &RI::Planewater)
        .Field("Wavywater", &RI::Wavywater)
        .Field("Day", &RI::Day)
        .Field("Evening", &RI::Evening)
        .Field("Panel", &RI::Panel)
        .Field("Image_IR", &RI::Image_IR)
        .Field("Image_R", &RI::Image_R)
        .Method("SwitchToStillWater", &RI::SwitchToStillWater)
        .Method("SwitchToWavyWater", &RI::SwitchToWavyWater)
        .Method("SwitchSceneEvening", &RI::SwitchSceneEvening)
        .Method("SwitchSceceDay", &RI::SwitchSceceDay)
        .Method("ActivateRayDiagram", &RI::ActivateRayDiagram)
        .Method("DeactivateRayDiagram", &RI::DeactivateRayDiagram);
    kit::ClassOf<Lab, TunnelShape>()
        .Field("CloserJoint", &TunnelShape::CloserJoint)
        .Field("FurtherJoint", &TunnelShape::FurtherJoint)
        .Field("degreesPerWeight", &TunnelShape::degreesPerWeight);
    // A string needs to be unique only within its own chain: "Mirror" serves LenseController,
    // Periscopecontroller and ReflectionController alike, so common words such as "speed" and
    // "target" cause no clash here.
    kit::ClassOf<Lab, ObjectDrag>()
        .Field("name", &ObjectDrag::name)
        .Field("indexOfBlendShape", &ObjectDrag::indexOfBlendShape)
        .Field("speed", &ObjectDrag::speed)
        .Field("target", &ObjectDrag::target);
    using B = BendingLightController;
    // "BendTunnel" is a field and "BendTunned" a method, and the names differ only in the last
    // letter. "RayDiagram" and "RayDiagramActive" are likewise a field and a method, so check
    // which one is meant before editing either pair.
    kit::ClassOf<Lab, B>()
        .Field("RayDiagram", &B::RayDiagram)
        .Field("BendTunnel", &B::BendTunnel)
        .Field("BendButtons", &B::BendButtons)
        .Field("lighttext", &B::lighttext)
        .Field("Tunnel", &B::Tunnel)
        .Field("Emitter", &B::Emitter)
        .Field("eyePosition", &B::eyePosition)
        .Field("eyeEuler", &B::eyeEuler)
        .Method("RayDiagramActive", &B::RayDiagramActive)
        .Method("BendTunned", &B::BendTunned);
}
