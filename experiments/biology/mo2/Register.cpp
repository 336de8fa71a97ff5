// The micro-organism browser's classes, by the names its scene uses.
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/biology/mo2/ACViewSetter.h"
#include "experiments/biology/mo2/Clickables.h"
#include "experiments/biology/mo2/Example.h"
#include "experiments/biology/mo2/Helpers.h"
#include "experiments/biology/mo2/InstructionDataScript.h"
#include "experiments/biology/mo2/MO2UIStateBridge.h"
#include "experiments/biology/mo2/Outline.h"
#include "experiments/biology/mo2/Topics.h"

using namespace MO2;
using kit::ClassOf;

// Describes the browser's classes and records to the engine's reflection, pairing each scene name
// with the C++ member that holds it. Lab::Thin classes such as Outline and SubTopic already carry
// their own name as a template argument, so ClassOf takes none, while the records are given theirs
// as a string. Base classes with members of their own are spelled out field by field, and the
// classes built on them follow in RegisterThin lists. The strings are the link to the scene data,
// so a C++ member can be renamed freely but its string has to stay as the scene writes it.
// Run-time state, such as SubTopic's entered_ and highlight_, is left out.
QUILLET_REGISTER(MO2Module) {
    // The names carry no values beside them, so each is matched by its position: the list has to
    // keep the order of the enumerators, and a new enumerator needs its name at the same place.
    engine::EnumNames<SimulationCount>({"Original", "Simulation1", "Simulation2", "Simulation3"});
    // These classes go in by name alone; a member of one of them that the scene has to set would
    // need a ClassOf entry like the ones below. MO2Chapter, for one, adds only its two overrides
    // to kit::Topic.
    kit::RegisterThin<Lab, EventManager, ButtonComponentBase, AnimationHandler, LabelsLookAtCamera, Manager,
                      MouseCursor, CameraSwitch, SkipClick, WaitToClickable, OnDisableDo,
                      MicroScopicViewSetter, MO2Chapter>();
    ClassOf<Lab, MouseMovement>()
        .Method("ResetMagnification", &MouseMovement::ResetMagnification)
        .Method("EnableCamRotation", &MouseMovement::EnableCamRotation);
    ClassOf<Lab, SplitManager>().Field("Simulation", &SplitManager::Simulation);
    kit::RegisterThin<Lab, OutlineAnimation>();
    // Only the list of parts is scene data. The delay is a compile-time constant, and the due
    // flag, the parts' outlines and the pending coroutine are rebuilt while running, so they have
    // no names here.
    ClassOf<Lab, Outline>().Field("drawnParts", &Outline::drawnParts);
    ClassOf<Lab, EnableAfterFewSec>()
        .Field("enableObject", &EnableAfterFewSec::enableObject)
        .Field("disableObject", &EnableAfterFewSec::disableObject);
    ClassOf<Lab, OnDisableClear>().Field("toDisable", &OnDisableClear::toDisable);
    ClassOf<Lab, ButtonToEnable>()
        .Field("toEnableObjects", &ButtonToEnable::toEnableObjects)
        .Field("toEnableButtons", &ButtonToEnable::toEnableButtons)
        .Field("toEnableCollider", &ButtonToEnable::toEnableCollider);
    ClassOf<Lab, OnClickPlay>()
        .Field("anim", &OnClickPlay::anim)
        .Field("toDisable", &OnClickPlay::toDisable)
        .Method("InstructionClickEnabler", &OnClickPlay::InstructionClickEnabler);

    // The four methods form two pairs, restrict and unrestrict, show and hide. The topics also
    // call them directly in C++, so a change to one of them affects the topics' entry and exit as
    // well as whatever reaches it by name.
    ClassOf<Lab, MO2UIStateBridge>()
        .Field("magnificationControl", &MO2UIStateBridge::magnificationControl)
        .Field("viewSetControl", &MO2UIStateBridge::viewSetControl)
        .Field("backApplicationB", &MO2UIStateBridge::backApplicationB)
        .Method("RestrictUICameraMovementCall", &MO2UIStateBridge::RestrictUICameraMovementCall)
        .Method("UnRestrictUICameraMovementCall", &MO2UIStateBridge::UnRestrictUICameraMovementCall)
        .Method("ShowCameraQuadPositioning", &MO2UIStateBridge::ShowCameraQuadPositioning)
        .Method("HideCameraQuadPositioning", &MO2UIStateBridge::HideCameraQuadPositioning);

    // objNames is compared with the clicked name by exact string equality in NamedInStep, so
    // capitals and spaces count. isUIActivated gates uiObjects: a step that lists objects but
    // leaves the flag false does not have them hidden by SubTopic::CommonReset.
    kit::RecordOf<Lab, PCSequences>("PCSequences")
        .Field("isUIActivated", &PCSequences::isUIActivated)
        .Field("uiObjects", &PCSequences::uiObjects)
        .Field("objNames", &PCSequences::objNames)
        .Field("outlinesObjs", &PCSequences::outlinesObjs)
        .Field("magnify", &PCSequences::magnify)
        .Field("magnifyingPost", &PCSequences::magnifyingPost)
        .Field("postTarget", &PCSequences::postTarget);
    // A step is described by fields alone, with no method, so its whole content comes from the
    // scene. A field added to the struct needs its line here too, or it keeps its C++ default
    // whatever the scene says.
    kit::RecordOf<Lab, TourStep>("TourStep")
        .Field("name", &TourStep::name)
        .Field("ifFlag", &TourStep::ifFlag)
        .Field("unlessFlag", &TourStep::unlessFlag)
        .Field("hide", &TourStep::hide)
        .Field("show", &TourStep::show)
        .Field("targetsOn", &TourStep::targetsOn)
        .Field("targetsOff", &TourStep::targetsOff)
        .Field("controlsOn", &TourStep::controlsOn)
        .Field("controlsOff", &TourStep::controlsOff)
        .Field("buttons", &TourStep::buttons)
        .Field("setFlags", &TourStep::setFlags)
        .Field("clearFlags", &TourStep::clearFlags)
        .Field("orbit", &TourStep::orbit)
        .Field("delay", &TourStep::delay)
        .Field("then", &TourStep::then)
        .Field("alwaysControlsOn", &TourStep::alwaysControlsOn)
        .Field("alwaysButtons", &TourStep::alwaysButtons)
        .Field("split", &TourStep::split)
        .Field("splitButtons", &TourStep::splitButtons)
        .Field("splitShow", &TourStep::splitShow)
        .Field("splitHide", &TourStep::splitHide);
    kit::RecordOf<Lab, TourTarget>("TourTarget")
        .Field("name", &TourTarget::name)
        .Field("target", &TourTarget::target);
    // The field strings are matched as they are written, spelling and capitals included, so
    // quadCamrera has to stay the same here and in the scene even if the member behind it is
    // renamed.
    ClassOf<Lab, InstructionDataScript>()
        .Field("steps", &InstructionDataScript::steps)
        .Field("panels", &InstructionDataScript::panels)
        .Field("targets", &InstructionDataScript::targets)
        .Field("nexts", &InstructionDataScript::nexts)
        .Field("oneBack", &InstructionDataScript::oneBack)
        .Field("fullBack", &InstructionDataScript::fullBack)
        .Field("tagButton", &InstructionDataScript::tagButton)
        .Field("zoomInButton", &InstructionDataScript::zoomInButton)
        .Field("zoomOutButton", &InstructionDataScript::zoomOutButton)
        .Field("resetButton", &InstructionDataScript::resetButton)
        .Field("restartButton", &InstructionDataScript::restartButton)
        .Field("slider", &InstructionDataScript::slider)
        .Field("quadCamrera", &InstructionDataScript::quadCamrera)
        .Method("Report", &InstructionDataScript::Report)
        .Method("disableAllUI", &InstructionDataScript::disableAllUI);

    // GroupTopic does not declare tourStep and tourNext itself; they reach it through a base
    // class. They are listed again for SubTopic and Example, so a change to these two names has to
    // be made in all three places.
    ClassOf<Lab, GroupTopic>().Field("uiConnect", &GroupTopic::uiConnect).Field("tourStep", &GroupTopic::tourStep)
        .Field("tourNext", &GroupTopic::tourNext);
    // The three groups are empty classes over GroupTopic and differ only in their class name,
    // which is why they need no fields of their own.
    kit::RegisterThin<Lab, AlgaeTopic, ProtozoaTopic, FungiTopic>();
    // The member kind is left out on purpose of the list's role: it is set by the constructor of
    // each SubTopicOf class, not by the scene. sequenceNo is listed and starts at 1 in C++, but
    // most entries put it to 0; the algae concept and algae harmful entries leave it as it was
    // loaded.
    ClassOf<Lab, SubTopic>()
        .Field("uiConnect", &SubTopic::uiConnect)
        .Field("cameraSwitch", &SubTopic::cameraSwitch)
        .Field("tags", &SubTopic::tags)
        .Field("labCenterTarget", &SubTopic::labCenterTarget)
        .Field("cellTissueTarget", &SubTopic::cellTissueTarget)
        .Field("cellTissueView", &SubTopic::cellTissueView)
        .Field("clickableObjects", &SubTopic::clickableObjects)
        .Field("sequenceNo", &SubTopic::sequenceNo)
        .Field("cellSequences", &SubTopic::cellSequences)
        .Field("selectedObjName", &SubTopic::selectedObjName)
        .Field("highLightTimer", &SubTopic::highLightTimer)
        .Field("entryTeleportRequired", &SubTopic::entryTeleportRequired)
        .Field("entryMouseMovementRequired", &SubTopic::entryMouseMovementRequired)
        .Field("teleportPost", &SubTopic::teleportPost)
        .Field("postTarget", &SubTopic::postTarget)
        .Field("greenPillAnimator", &SubTopic::greenPillAnimator)
        .Field("pills", &SubTopic::pills)
        .Field("pillResetPos", &SubTopic::pillResetPos)
        .Field("beds", &SubTopic::beds)
        .Field("Bottle", &SubTopic::Bottle)
        .Field("bottleOutline", &SubTopic::bottleOutline)
        .Field("termiteDigestivePanel", &SubTopic::termiteDigestivePanel)
        .Field("tourStep", &SubTopic::tourStep)
        .Field("tourNext", &SubTopic::tourNext)
        .Method("magnify", &SubTopic::magnify)
        .Method("unMagnify", &SubTopic::unMagnify)
        .Method("enableMicroscope", &SubTopic::enableMicroscope)
        .Method("EnableBed", &SubTopic::EnableBed)
        .Method("DisableBed", &SubTopic::DisableBed);
    // The nine classes differ only in the SubKind their constructor stores. A tenth would need its
    // enumerator, its class and its name in this list, and a look at each test of kind in
    // Topics.cpp.
    kit::RegisterThin<Lab, PConceptTopic, PUsefulTopic, PHarmfulTopic, FConceptTopic, FUsefulTopic, FHarmfulTopic,
                      AConceptTopic, AUsefulTopic, AHarmfulTopic>();

    // Some of these fields are read outside Example. SubTopic::unMagnify takes the camera to
    // teleportPost and its target to _postTarget for one fungi page, and SubTopic::resetState uses
    // currentIsFUS to choose between entering the page again and resetting the topic. Changing
    // their meaning changes the topics too.
    ClassOf<Lab, Example>()
        .Field("code", &Example::code)
        .Field("parent", &Example::parent)
        .Field("stateObjects", &Example::stateObjects)
        .Field("objectsToEnable", &Example::objectsToEnable)
        .Field("objectsToDisable", &Example::objectsToDisable)
        .Field("teleportOnButtonClick", &Example::teleportOnButtonClick)
        .Field("entryMouseMovementRequired", &Example::entryMouseMovementRequired)
        .Field("_labTarget", &Example::_labTarget)
        .Field("teleportPost", &Example::teleportPost)
        .Field("_postTarget", &Example::_postTarget)
        .Field("tagObjects", &Example::tagObjects)
        .Field("multiCellObjects", &Example::multiCellObjects)
        .Field("singleCellObjects", &Example::singleCellObjects)
        .Field("inSphereCameraPos", &Example::inSphereCameraPos)
        .Field("currentIsFUS", &Example::currentIsFUS)
        .Field("uiConnect", &Example::uiConnect)
        .Field("clickableObjects", &Example::clickableObjects)
        .Field("sequenceNo", &Example::sequenceNo)
        .Field("cellSequences", &Example::cellSequences)
        .Field("highLightTimer", &Example::highLightTimer)
        .Field("isCameraQuadVisible", &Example::isCameraQuadVisible)
        .Field("isZoomEnabled", &Example::isZoomEnabled)
        .Field("tourStep", &Example::tourStep)
        .Field("tourNext", &Example::tourNext)
        .Method("OnEnter", &Example::OnEnter)
        .Method("OnExit", &Example::OnExit)
        .Method("resetState", &Example::resetState);

    // OnReset is also called from C++: a sub-topic's reset runs it on each entry of its
    // clickableObjects, so it has to cope with objects that were not clicked since the last reset.
    ClassOf<Lab, OrganismClickable>()
        .Field("cellTopic", &OrganismClickable::cellTopic)
        .Field("example", &OrganismClickable::example)
        .Field("objectName", &OrganismClickable::objectName)
        .Field("postTarget", &OrganismClickable::postTarget)
        .Field("currentTarget", &OrganismClickable::currentTarget)
        .Field("isAnimating", &OrganismClickable::isAnimating)
        .Field("objAnimator", &OrganismClickable::objAnimator)
        .Field("condition", &OrganismClickable::condition)
        .Field("isActivation", &OrganismClickable::isActivation)
        .Field("activateObject", &OrganismClickable::activateObject)
        .Field("deactivateObjects", &OrganismClickable::deactivateObjects)
        .Field("outlineObj", &OrganismClickable::outlineObj)
        .Field("nextOutlineObj", &OrganismClickable::nextOutlineObj)
        .Field("oldOutlineObj", &OrganismClickable::oldOutlineObj)
        .Field("glowObjectToDisable", &OrganismClickable::glowObjectToDisable)
        .Field("post", &OrganismClickable::post)
        .Field("target", &OrganismClickable::target)
        .Field("parent", &OrganismClickable::parent)
        .Field("twiceClosed", &OrganismClickable::twiceClosed)
        .Method("InstructionClickEnabler", &OrganismClickable::InstructionClickEnabler)
        .Method("OnReset", &OrganismClickable::OnReset);
    kit::RegisterThin<Lab, ClickableObjectAC, ClickableObjectAU, ClickableObjectPC, ClickableObjectPH,
                      ClickableObjectPU, ClickableObjectPHarm, ClickableObjectFC, ClickableObjectFH, ClickableObjectFU,
                      ClickableObjectFHarm>();
    // canMove is listed with the object references, so its starting value comes from the scene
    // rather than from the code alone.
    ClassOf<Lab, ACViewSetter>()
        .Field("activateObjects", &ACViewSetter::activateObjects)
        .Field("deActivationObject", &ACViewSetter::deActivationObject)
        .Field("teleportPost", &ACViewSetter::teleportPost)
        .Field("postTarget", &ACViewSetter::postTarget)
        .Field("example", &ACViewSetter::example)
        .Field("aCParent", &ACViewSetter::aCParent)
        .Field("pHParent", &ACViewSetter::pHParent)
        .Field("canMove", &ACViewSetter::canMove)
        .Method("InstructionClickEnabler", &ACViewSetter::InstructionClickEnabler)
        .Method("OnViewChangerClick", &ACViewSetter::OnViewChangerClick);
}
