// The door's classes, by the names its scene uses ("Door.DoorHandlePosition").
#include "engine/reflect/Reflect.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Button.h"
#include "experiments/physics/door/Handles.h"
#include "experiments/physics/door/Push.h"
#include "experiments/physics/door/Tour.h"

using namespace Door;

// Binds members to the strings by which the scene refers to them. The strings repeat the C++
// spellings, odd ones such as "torquGenerated" and "SecoundHandelPos" included, so a member
// renamed in C++ must keep its old string here. A name belongs to its class: "CloseDoor" is bound
// under three of them, each time to that class's own method.
QUILLET_REGISTER(DoorModule) {
    kit::RegisterThin<Lab, MouseCursor>();
    // CloseDoor has a second caller besides the scene: the tour's own CloseDoor goes through this
    // class's instance, so a change to the closing reaches both.
    kit::ClassOf<Lab, DoorHandlePosition>()
        .Field("forceAppliedText", &DoorHandlePosition::forceAppliedText)
        .Field("torqueGeneratedText", &DoorHandlePosition::torqueGeneratedText)
        .Field("doorHandleDistanceText", &DoorHandlePosition::doorHandleDistanceText)
        .Field("handelSetM", &DoorHandlePosition::handelSetM)
        .Field("closeDoorButton", &DoorHandlePosition::closeDoorButton)
        .Field("doorCanvas", &DoorHandlePosition::doorCanvas)
        .Field("forceAppliedOnHandle", &DoorHandlePosition::forceAppliedOnHandle)
        .Field("torquGenerated", &DoorHandlePosition::torquGenerated)
        .Field("handleDistances", &DoorHandlePosition::handleDistances)
        .Field("isHandleFirstPos", &DoorHandlePosition::isHandleFirstPos)
        .Field("doorObject", &DoorHandlePosition::doorObject)
        .Field("handleObject", &DoorHandlePosition::handleObject)
        .Field("handelPos", &DoorHandlePosition::handelPos)
        .Field("handelPosButtons", &DoorHandlePosition::handelPosButtons)
        .Field("doorRotationPos", &DoorHandlePosition::doorRotationPos)
        .Method("FirstHandelPos", &DoorHandlePosition::FirstHandelPos)
        .Method("SecoundHandelPos", &DoorHandlePosition::SecoundHandelPos)
        .Method("ThirdHandelPos", &DoorHandlePosition::ThirdHandelPos)
        .Method("FourthHandelPos", &DoorHandlePosition::FourthHandelPos)
        .Method("CloseDoor", &DoorHandlePosition::CloseDoor)
        .Method("DoorShut", &DoorHandlePosition::DoorShut);
    // OpenDoor is reached by this name and also from the tour's OpenDoorInstruction, which calls
    // it only while the tour awaits the opening.
    kit::ClassOf<Lab, ClickHandleOpenDoor>()
        .Field("doorRotation", &ClickHandleOpenDoor::doorRotation)
        .Method("OpenDoor", &ClickHandleOpenDoor::OpenDoor)
        .Method("CloseDoorFunction", &ClickHandleOpenDoor::CloseDoorFunction)
        .Method("ReportReadFirst", &ClickHandleOpenDoor::ReportReadFirst)
        .Method("ReportReadSecond", &ClickHandleOpenDoor::ReportReadSecond);
    // The tour leans on both kinds of member here: its ReloadBench calls ResetScene whenever an
    // instance exists, and its LockLab disables backButton through this reference, skipping it
    // when empty.
    kit::ClassOf<Lab, UIManagerDoor>()
        .Field("backButton", &UIManagerDoor::backButton)
        .Field("resetButton", &UIManagerDoor::resetButton)
        .Method("ResetScene", &UIManagerDoor::ResetScene)
        .Method("QuitApplication", &UIManagerDoor::QuitApplication);
    kit::ClassOf<Lab, SpriteClick>()
        .Field("container", &SpriteClick::container)
        .Field("handleCollider", &SpriteClick::handleCollider)
        .Field("closeViewLabels", &SpriteClick::closeViewLabels)
        .Method("WalkUp", &SpriteClick::WalkUp);
    kit::ClassOf<Lab, MouseHoverHandelPosSet>().Field("handelSetPositionM", &MouseHoverHandelPosSet::handelSetPositionM);

    // The swipe flags and longPressSeconds are not named in this chain. The hold that turns a
    // press into sliding therefore comes from the default of 1 in the class, compared strictly: a
    // clickedTime of 1 is not yet sliding, 1.01 is.
    kit::ClassOf<Lab, Swipe>()
        .Field("startTouch", &Swipe::startTouch)
        .Field("swipeDelta", &Swipe::swipeDelta)
        .Field("clickedTime", &Swipe::clickedTime)
        .Method("Reset", &Swipe::Reset);
    // The push is tuned by force and pushSeconds; approachSpeed is not named here.
    // HandelPositionSet has an empty body, so calling it by name changes nothing.
    kit::ClassOf<Lab, DoorHandle>()
        .Field("swipeControls", &DoorHandle::swipeControls)
        .Field("door", &DoorHandle::door)
        .Field("forceText", &DoorHandle::forceText)
        .Field("torqueText", &DoorHandle::torqueText)
        .Field("distanceText", &DoorHandle::distanceText)
        .Field("mainCameraPosition", &DoorHandle::mainCameraPosition)
        .Field("closeDoorButton", &DoorHandle::closeDoorButton)
        .Field("force", &DoorHandle::force)
        .Field("pushSeconds", &DoorHandle::pushSeconds)
        .Method("MoveForwardCamera", &DoorHandle::MoveForwardCamera)
        .Method("CloseDoor", &DoorHandle::CloseDoor)
        .Method("HandelPositionSet", &DoorHandle::HandelPositionSet);
    // Thin gives this type the name "Door", which differs from its C++ name DoorParts.
    kit::ClassOf<Lab, DoorParts>()
        .Field("door", &DoorParts::door)
        .Field("swipeControls", &DoorParts::swipeControls)
        .Field("forceText", &DoorParts::forceText)
        .Field("distanceText", &DoorParts::distanceText)
        .Field("torqueText", &DoorParts::torqueText);

    // A temporary tour object is built just to read the settings its constructor fills in. It
    // lives until the semicolon that ends this chain, so nothing may keep a reference to those
    // settings beyond it. The constructor thus also runs at registration and must not look
    // anything up in a scene. Among the methods, DoorCloseInstruction starts the walk up to the
    // door; CloseDoor is the one that closes it.
    kit::FirstVisitGuideFields(kit::ClassOf<Lab, InstructionDataScriptsDoor>(), InstructionDataScriptsDoor().settings)
        .Field("doorCloseViewI", &InstructionDataScriptsDoor::doorCloseViewI)
        .Field("doorOpenStartingI", &InstructionDataScriptsDoor::doorOpenStartingI)
        .Field("doorCloseI", &InstructionDataScriptsDoor::doorCloseI)
        .Field("doorHandelSetPosI", &InstructionDataScriptsDoor::doorHandelSetPosI)
        .Field("instructionDoneMessgI", &InstructionDataScriptsDoor::instructionDoneMessgI)
        .Field("handleCol", &InstructionDataScriptsDoor::handleCol)
        .Field("isDoorOpenSecoundTime", &InstructionDataScriptsDoor::isDoorOpenSecoundTime)
        .Method("ObjectiveNextClick", &InstructionDataScriptsDoor::ObjectiveNextClick)
        .Method("DoorCloseInstruction", &InstructionDataScriptsDoor::DoorCloseInstruction)
        .Method("OpenDoorInstruction", &InstructionDataScriptsDoor::OpenDoorInstruction)
        .Method("CloseDoor", &InstructionDataScriptsDoor::CloseDoor);
}
