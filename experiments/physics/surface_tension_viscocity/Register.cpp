// The surface tension and viscosity lab's classes, by the names its scene uses
// ("Surface_Tension_Viscocity.UIManager").
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/physics/surface_tension_viscocity/FilmBalance.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"

using namespace Surface_Tension_Viscocity;

// Each string is the name a class member is looked up by, and the pointer beside it is the member
// itself. Renaming a member in C++ stops the build here, but a changed string still compiles and
// fails only when the scene's name finds no match. Spellings such as "lenght" therefore have to
// stay as the scene has them.
QUILLET_REGISTER(Surface_Tension_ViscocityModule) {
    // These classes are registered by type alone, with no field or method of their own listed. One
    // that gains a member the scene must bind needs a ClassOf entry like those below.
    kit::RegisterThin<Lab, EventManager, UIManager, InstructionDataScript, showlabelinstruction, MouseMovement,
                      CameraSwitch, MouseCursor, InferencePanelSetText, HandleLabel, Label>();
    // Listed apart from the thin classes because it adds two references of its own, the ones
    // ShowCameraControls shows when a bench opens.
    kit::ClassOf<Lab, Controller>()
        .Field("SwitchButtons", &Controller::SwitchButtons)
        .Field("ZoomSlider", &Controller::ZoomSlider);
    // No members are listed: StepBubble and Above are called from C++ by the benches, not by name.
    kit::ClassOf<Lab, ExperimentObject>();

    using Panel = One_OneCanvasController;
    // Some names here are easily confused. LiquidDropdown and Dropdownliquid are two separate
    // methods, and angleOfContact is a field while Angleofcontact is a method, so each string must
    // stay with its own pointer.
    kit::ClassOf<Lab, Panel>()
        .Field("text", &Panel::text)
        .Field("weight", &Panel::weight)
        .Field("lenght", &Panel::lenght)
        .Field("addLenght", &Panel::addLenght)
        .Field("increaseObjectLenght", &Panel::increaseObjectLenght)
        .Field("Boxwater", &Panel::Boxwater)
        .Field("slider", &Panel::slider)
        .Field("Beakerliquid", &Panel::Beakerliquid)
        .Field("liqmats", &Panel::liqmats)
        .Field("Liquidimages", &Panel::Liquidimages)
        .Field("eventt", &Panel::eventt)
        .Field("dropdown1", &Panel::dropdown1)
        .Field("WeightObj", &Panel::WeightObj)
        .Field("question", &Panel::question)
        .Field("Instruction2", &Panel::Instruction2)
        .Field("Instruction3", &Panel::Instruction3)
        .Field("Instruction4", &Panel::Instruction4)
        .Field("Instruction5", &Panel::Instruction5)
        .Field("Instruction6", &Panel::Instruction6)
        .Field("NextExp", &Panel::NextExp)
        .Field("angleOfContact", &Panel::angleOfContact)
        .Method("LiquidDropdown", &Panel::LiquidDropdown)
        .Method("Dropdownliquid", &Panel::Dropdownliquid)
        .Method("Lenghtup", &Panel::Lenghtup)
        .Method("Weightup", &Panel::Weightup)
        .Method("Weightsliderup", &Panel::Weightsliderup)
        .Method("Weightsliderdown", &Panel::Weightsliderdown)
        .Method("Slidermove", &Panel::Slidermove)
        .Method("ResetSettings", &Panel::ResetSettings)
        .Method("Angleofcontact", &Panel::Angleofcontact);
    // Fields take the references the scene supplies, and the two methods can be called by name as
    // well as from C++.
    kit::ClassOf<Lab, one_oneController>()
        .Field("Sequence", &one_oneController::Sequence)
        .Field("W_Up", &one_oneController::W_Up)
        .Field("W_Down", &one_oneController::W_Down)
        .Field("L_Up", &one_oneController::L_Up)
        .Field("L_Down", &one_oneController::L_Down)
        .Field("SelectLiquid", &one_oneController::SelectLiquid)
        .Field("Weight", &one_oneController::Weight)
        .Field("weightStand", &one_oneController::weightStand)
        .Method("ActivateAllButtons", &one_oneController::ActivateAllButtons)
        .Method("DeactivateAllButtons", &one_oneController::DeactivateAllButtons);
    // The event name is a field, so one class can serve several parts, each with its own value.
    kit::ClassOf<Lab, InteractionScript>()
        .Field("eventname", &InteractionScript::eventname)
        .Method("Interact", &InteractionScript::Interact);
    // `Submit` is a field and `Submitpress` a method; the two strings are not interchangeable.
    kit::ClassOf<Lab, QuestionSurfacetension>()
        .Field("_InputField", &QuestionSurfacetension::_InputField)
        .Field("Submit", &QuestionSurfacetension::Submit)
        .Field("red", &QuestionSurfacetension::red)
        .Field("green", &QuestionSurfacetension::green)
        .Field("tick", &QuestionSurfacetension::tick)
        .Field("untick", &QuestionSurfacetension::untick)
        .Method("Submitpress", &QuestionSurfacetension::Submitpress)
        .Method("Hint", &QuestionSurfacetension::Hint);
    // Five of the names above appear again, bound to this class's own members. The two
    // registrations share nothing, so a rename in one has to be repeated in the other if both are
    // to match.
    kit::ClassOf<Lab, Questionenable>()
        .Field("_InputField", &Questionenable::_InputField)
        .Field("red", &Questionenable::red)
        .Field("green", &Questionenable::green)
        .Field("tick", &Questionenable::tick)
        .Field("untick", &Questionenable::untick);
}
