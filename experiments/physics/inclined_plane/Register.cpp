// The inclined plane lab's classes, by the names its scene uses ("InclinedPlane.UIManager").
#include "engine/assets/Sprite.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/inclined_plane/BenchHelpers.h"
#include "experiments/physics/inclined_plane/ConceptController.h"
#include "experiments/physics/inclined_plane/FactorPanels.h"
#include "experiments/physics/inclined_plane/LabFrame.h"
#include "experiments/physics/inclined_plane/PlayGroundController.h"

using namespace InclinedPlane;

// Ties each member's name to its member pointer. The compiler checks the pointer but not the
// string beside it, so renaming a member in its header means deciding here whether the string
// changes too: scene data that uses the old name would no longer match a new one.
QUILLET_REGISTER(InclinedPlaneModule) {
    // These classes are registered as they are, with no fields or methods listed for them here.
    // Some are written with InclinedPlane:: in front because the kit has classes of the same
    // names, such as kit::ZoomManager and kit::ClockController, and the ones meant are this lab's
    // own. A new class that needs neither fields nor methods bound by name belongs in this list;
    // one that does needs a ClassOf block like those below.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, ExperimentObject,
                      InclinedPlane::InteractiveObjectTrigger, InstructionDataScript, InferencePanelSetText,
                      MouseMovement, CameraSwitch, MouseCursor, InclinedPlane::ZoomManager,
                      InclinedPlane::InstructionZoom, StopBoxObjectScript, InclinedPlane::ClockController>();

    using C = ConceptController;
    // Besides the scene references, the list binds the plain values Gravity, speed, metre and
    // dockFront, so they can be given by name as well. LoadToggle and SetGravity are listed here
    // and have no counterpart on the Playground bench, which has a single mode and computes with
    // its own Gravity member.
    kit::ClassOf<Lab, C>()
        .Field("Clock", &C::Clock)
        .Field("CamTarget", &C::CamTarget)
        .Field("FrontPos", &C::FrontPos)
        .Field("LeftPos", &C::LeftPos)
        .Field("RightPos", &C::RightPos)
        .Field("TopPos", &C::TopPos)
        .Field("Planks", &C::Planks)
        .Field("Dock", &C::Dock)
        .Field("BoxHolder", &C::BoxHolder)
        .Field("Hand", &C::Hand)
        .Field("HeightSlider", &C::HeightSlider)
        .Field("LengthSlider", &C::LengthSlider)
        .Field("MassSlider", &C::MassSlider)
        .Field("ForceSlider", &C::ForceSlider)
        .Field("MsSlider", &C::MsSlider)
        .Field("MkSlider", &C::MkSlider)
        .Field("F_Slider", &C::F_Slider)
        .Field("mg_Slider", &C::mg_Slider)
        .Field("fs_Slider", &C::fs_Slider)
        .Field("fk_Slider", &C::fk_Slider)
        .Field("FvalText", &C::FvalText)
        .Field("WvalText", &C::WvalText)
        .Field("fsvalText", &C::fsvalText)
        .Field("fkvalText", &C::fkvalText)
        .Field("AngleText", &C::AngleText)
        .Field("FsTextLoad", &C::FsTextLoad)
        .Field("FsTextUnload", &C::FsTextUnload)
        .Field("HeightText", &C::HeightText)
        .Field("LengthText", &C::LengthText)
        .Field("Components", &C::Components)
        .Field("ComponentButton", &C::ComponentButton)
        .Field("ResetBtn", &C::ResetBtn)
        .Field("ComponentLoad", &C::ComponentLoad)
        .Field("ComponentUnLoad", &C::ComponentUnLoad)
        .Field("FreeBodyLoadPanel", &C::FreeBodyLoadPanel)
        .Field("FreeBodyUnloadPanel", &C::FreeBodyUnloadPanel)
        .Field("ForceHint", &C::ForceHint)
        .Field("Arrow", &C::Arrow)
        .Field("Gravity", &C::Gravity)
        .Field("speed", &C::speed)
        .Field("metre", &C::metre)
        .Field("dockFront", &C::dockFront)
        .Method("ResetBox", &C::ResetBox)
        .Method("AddForce", &C::AddForce)
        .Method("LoadToggle", &C::LoadToggle)
        .Method("ToggleComponents", &C::ToggleComponents)
        .Method("ResetBoxHighlight", &C::ResetBoxHighlight)
        .Method("SetGravity", &C::SetGravity);

    using P = PlayGroundController;
    // ChangeAngle, ChangeMassWedge and ChangeMassCabinet are left out because Start attaches them
    // to their sliders in code; binding them in the scene as well would run each change, and its
    // ResetAll, twice. CanculateMinimumForce needs no entry either, since Update calls it.
    // Gravity, speed and arrowFull are not listed, so this table gives no way to set them and they
    // start from the header's 9.8, 0.5 and 0.4. The CamTarget and view pose entries are what
    // OnEnable passes to HandBenchCamera.
    kit::ClassOf<Lab, P>()
        .Field("CamTarget", &P::CamTarget)
        .Field("FrontPos", &P::FrontPos)
        .Field("LeftPos", &P::LeftPos)
        .Field("RightPos", &P::RightPos)
        .Field("TopPos", &P::TopPos)
        .Field("MassSliderCabinet", &P::MassSliderCabinet)
        .Field("MassSliderWedge", &P::MassSliderWedge)
        .Field("AngleSlider", &P::AngleSlider)
        .Field("M1Slider", &P::M1Slider)
        .Field("M2Slider", &P::M2Slider)
        .Field("ForceSlider", &P::ForceSlider)
        .Field("F_Slider", &P::F_Slider)
        .Field("mg_Slider", &P::mg_Slider)
        .Field("N_Slider", &P::N_Slider)
        .Field("FvalText", &P::FvalText)
        .Field("WvalText", &P::WvalText)
        .Field("NvalText", &P::NvalText)
        .Field("Wedge", &P::Wedge)
        .Field("WedgeSlope", &P::WedgeSlope)
        .Field("Cabinet", &P::Cabinet)
        .Field("CabinetTarget", &P::CabinetTarget)
        .Field("Target", &P::Target)
        .Field("Hand", &P::Hand)
        .Field("ForceHint", &P::ForceHint)
        .Field("Arrow", &P::Arrow)
        .Field("Components", &P::Components)
        .Field("ComponentButton", &P::ComponentButton)
        .Field("PushWedgeBtn", &P::PushWedgeBtn)
        .Field("ResetBtn", &P::ResetBtn)
        .Method("ResetAll", &P::ResetAll)
        .Method("AddForce", &P::AddForce)
        .Method("ToggleComponents", &P::ToggleComponents)
        .Method("PushWedge", &P::PushWedge);

    // Binds the same names as the PlaygroundFactorController block below, plus the load, unload
    // and gravity entries that belong to the Concept bench. Spellings such as ShowConponentsbtn,
    // and the differing capitals in EnableFreeBodyDiagram and DisableFreebodyDiagram, are part of
    // the names: correcting just the string would break the match with scene data that uses it.
    kit::ClassOf<Lab, FactorController>()
        .Field("Controller", &FactorController::Controller)
        .Field("FactorButtons", &FactorController::FactorButtons)
        .Field("FactorSliders", &FactorController::FactorSliders)
        .Field("FactorValues", &FactorController::FactorValues)
        .Field("ForceSlider", &FactorController::ForceSlider)
        .Field("ForceHint", &FactorController::ForceHint)
        .Field("ShowConponentsbtn", &FactorController::ShowConponentsbtn)
        .Field("FreeDiagramBtn", &FactorController::FreeDiagramBtn)
        .Field("GraphBtn", &FactorController::GraphBtn)
        .Field("BackBtn", &FactorController::BackBtn)
        .Field("ResetBtn", &FactorController::ResetBtn)
        .Field("freebodyPanel", &FactorController::freebodyPanel)
        .Field("ConceptPanel", &FactorController::ConceptPanel)
        .Field("BarGraphPanel", &FactorController::BarGraphPanel)
        .Field("CamViewButtons", &FactorController::CamViewButtons)
        .Field("CamSliderContainer", &FactorController::CamSliderContainer)
        .Field("LoadBtn", &FactorController::LoadBtn)
        .Field("UnloadBtn", &FactorController::UnloadBtn)
        .Field("GravityPanel", &FactorController::GravityPanel)
        .Field("GravityButtons", &FactorController::GravityButtons)
        .Method("ToggleSlider", &FactorController::ToggleSlider)
        .Method("SliderValueChange", &FactorController::SliderValueChange)
        .Method("EnableFreeBodyDiagram", &FactorController::EnableFreeBodyDiagram)
        .Method("DisableFreebodyDiagram", &FactorController::DisableFreebodyDiagram)
        .Method("ToggleGraphPanel", &FactorController::ToggleGraphPanel)
        .Method("ShowComponents", &FactorController::ShowComponents)
        .Method("LoadScene", &FactorController::LoadScene)
        .Method("UnloadScene", &FactorController::UnloadScene)
        .Method("EnableGravitypanel", &FactorController::EnableGravitypanel)
        .Method("GravityClicked", &FactorController::GravityClicked);
    // Has its own full list, because ClassOf is given one class at a time. A field or method added
    // to one of the two factor panels has to be added to the other block by hand if both benches
    // need it. Nothing for load mode, unload mode or gravity appears here, in line with
    // PlayGroundController, which registers no method for them.
    kit::ClassOf<Lab, PlaygroundFactorController>()
        .Field("Controller", &PlaygroundFactorController::Controller)
        .Field("FactorButtons", &PlaygroundFactorController::FactorButtons)
        .Field("FactorSliders", &PlaygroundFactorController::FactorSliders)
        .Field("FactorValues", &PlaygroundFactorController::FactorValues)
        .Field("ForceSlider", &PlaygroundFactorController::ForceSlider)
        .Field("ForceHint", &PlaygroundFactorController::ForceHint)
        .Field("ShowConponentsbtn", &PlaygroundFactorController::ShowConponentsbtn)
        .Field("FreeDiagramBtn", &PlaygroundFactorController::FreeDiagramBtn)
        .Field("GraphBtn", &PlaygroundFactorController::GraphBtn)
        .Field("BackBtn", &PlaygroundFactorController::BackBtn)
        .Field("ResetBtn", &PlaygroundFactorController::ResetBtn)
        .Field("freebodyPanel", &PlaygroundFactorController::freebodyPanel)
        .Field("ConceptPanel", &PlaygroundFactorController::ConceptPanel)
        .Field("BarGraphPanel", &PlaygroundFactorController::BarGraphPanel)
        .Field("CamViewButtons", &PlaygroundFactorController::CamViewButtons)
        .Field("CamSliderContainer", &PlaygroundFactorController::CamSliderContainer)
        .Method("ToggleSlider", &PlaygroundFactorController::ToggleSlider)
        .Method("SliderValueChange", &PlaygroundFactorController::SliderValueChange)
        .Method("EnableFreeBodyDiagram", &PlaygroundFactorController::EnableFreeBodyDiagram)
        .Method("DisableFreebodyDiagram", &PlaygroundFactorController::DisableFreebodyDiagram)
        .Method("ToggleGraphPanel", &PlaygroundFactorController::ToggleGraphPanel)
        .Method("ShowComponents", &PlaygroundFactorController::ShowComponents);

    // UpdateCollider can be reached by name through this entry, and
    // PlayGroundController::ChangeAngle also calls it directly after turning the slope. Code that
    // turns the slope in another place has to make the same call for the collider to follow.
    kit::ClassOf<Lab, ApplyColliderToMesh>()
        .Field("collider", &ApplyColliderToMesh::collider)
        .Method("UpdateCollider", &ApplyColliderToMesh::UpdateCollider);
    // Only the Controller reference is bound; with no method listed, nothing can be called on this
    // class by name through the table.
    kit::ClassOf<Lab, DetectEndForBox>().Field("Controller", &DetectEndForBox::Controller);
    using S = SliderDragDetection;
    // The Arrow here is a separate reference from the Arrow of either bench controller. Binding
    // one does not fill in the other, so a scene that wants them to be the same object must assign
    // both.
    kit::ClassOf<Lab, S>()
        .Field("ForceDisplayObj", &S::ForceDisplayObj)
        .Field("Arrow", &S::Arrow)
        .Field("Force", &S::Force)
        .Field("Controller", &S::Controller);
    // Both images and the toggle are bound as data, and ChangeImage is the one entry that can be
    // called by name.
    kit::ClassOf<Lab, OnClickImageChange>()
        .Field("toggle", &OnClickImageChange::toggle)
        .Field("Image1", &OnClickImageChange::Image1)
        .Field("Image2", &OnClickImageChange::Image2)
        .Method("ChangeImage", &OnClickImageChange::ChangeImage);
    // Data only: the object it refers to and a rotation value, with no method to call by name.
    kit::ClassOf<Lab, PerpendicularArrow>()
        .Field("TargetObj", &PerpendicularArrow::TargetObj)
        .Field("TotalRot", &PerpendicularArrow::TotalRot);
    using M = MakeTransparent;
    // toggleState and change are bound next to the materials and the target, so their starting
    // values can come from the scene as well as from the header.
    kit::ClassOf<Lab, M>()
        .Field("Normal", &M::Normal)
        .Field("Transparent", &M::Transparent)
        .Field("toggleState", &M::toggleState)
        .Field("change", &M::change)
        .Field("Target", &M::Target)
        .Method("ChangeMaterial", &M::ChangeMaterial);
    using A = AudioMAnager;
    // The capital A inside the class name is how the type is declared, and uses of it must keep
    // that spelling. Sound is the one method bound by name; the other entries are data.
    kit::ClassOf<Lab, A>()
        .Field("AudioButton", &A::AudioButton)
        .Field("SoundOn", &A::SoundOn)
        .Field("SoundOff", &A::SoundOff)
        .Field("exemptSource", &A::exemptSource)
        .Method("Sound", &A::Sound);
}
