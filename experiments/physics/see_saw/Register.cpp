// The see-saw's classes, by the names its scene uses ("SeeSaw.Weight").
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/physics/see_saw/Bar.h"
#include "experiments/physics/see_saw/Drag.h"
#include "framework/instructions/InstructionsManager.h"

using namespace SeeSaw;

// The strings are the lookup keys and the member pointers are what they reach. The compiler checks
// the pointers but not the strings, so after renaming a member the string must stay as the scene
// has it, down to its spelling and capitals, or the scene must change with it.
QUILLET_REGISTER(SeeSawModule) {
    // These five are registered by class name alone. One that needs a field or method of its own
    // reachable by name wants a ClassOf entry like those below.
    kit::RegisterThin<Lab, CameraSwitchSeeSaw, MouseCursor, CameraZoomDetect, CameraOrbitDetect, Billboard>();
    // The two methods that end the camera cards. The orbit one is also called directly by
    // CameraOrbitDetect::OrbitDone; it switches the orbit camera off and makes the UIManager's
    // toggleButton usable, so calling it early skips part of the tour.
    kit::ClassOf<Lab, MouseMovement>()
        .Method("CameraZoomInstructionC", &MouseMovement::CameraZoomInstructionC)
        .Method("CameraOrbitInstructionC", &MouseMovement::CameraOrbitInstructionC);

    kit::ClassOf<Lab, Weight>()
        .Field("weight", &Weight::weight)
        .Field("position", &Weight::position)
        .Field("editMode", &Weight::editMode)
        .Field("leftMoveOffset", &Weight::leftMoveOffset)
        .Field("maxLeft", &Weight::maxLeft)
        .Field("maxRight", &Weight::maxRight)
        .Method("MoveLeft", &Weight::MoveLeft)
        .Method("MoveRight", &Weight::MoveRight)
        .Method("DestroyMe", &Weight::DestroyMe);
    kit::ClassOf<Lab, Object>()
        .Field("editModeButton", &Object::editModeButton)
        .Field("playModeButton", &Object::playModeButton)
        .Field("postProcessVolume", &Object::postProcessVolume)
        .Field("editModeProfile", &Object::editModeProfile)
        .Field("playModeProfile", &Object::playModeProfile)
        .Field("checkValues", &Object::checkValues)
        .Field("boxColAbove", &Object::boxColAbove)
        .Field("boxColBelow", &Object::boxColBelow)
        .Field("leftSideTotal", &Object::leftSideTotal)
        .Field("rightSideTotal", &Object::rightSideTotal)
        .Field("spawnCount", &Object::spawnCount)
        .Method("EditMode", &Object::EditMode)
        .Method("PlayMode", &Object::PlayMode)
        .Method("SpawnObject", &Object::SpawnObject);
    // Other classes reach these references through UIManager::instance. ObjectMover::Dropped looks
    // for a Rigidbody on seesaw, and the order of cameraHints matters: entry 0 is the zoom card's
    // hint and entry 1 the orbit card's. The objectList that dragged weights are stored in has no
    // entry here, since it is filled while the lab runs.
    kit::ClassOf<Lab, UIManager>()
        .Field("instMang", &UIManager::instMang)
        .Field("instructionButton", &UIManager::instructionButton)
        .Field("formulaPanel", &UIManager::formulaPanel)
        .Field("leftSideValues", &UIManager::leftSideValues)
        .Field("rightSideValues", &UIManager::rightSideValues)
        .Field("boxLimitMessg", &UIManager::boxLimitMessg)
        .Field("seeSawNumberButtons", &UIManager::seeSawNumberButtons)
        .Field("resetButton", &UIManager::resetButton)
        .Field("toggleButton", &UIManager::toggleButton)
        .Field("backButton", &UIManager::backButton)
        .Field("nextButtonWorld", &UIManager::nextButtonWorld)
        .Field("seesaw", &UIManager::seesaw)
        .Field("cameraHints", &UIManager::cameraHints)
        .Field("viewButtons", &UIManager::viewButtons)
        .Field("zoomInButton", &UIManager::zoomInButton)
        .Field("zoomOutButton", &UIManager::zoomOutButton)
        .Field("zoomSlider", &UIManager::zoomSlider)
        .Method("ValuesToggle", &UIManager::ValuesToggle)
        .Method("FormulaToggle", &UIManager::FormulaToggle)
        .Method("StartBalancing", &UIManager::StartBalancing)
        .Method("LockSeeSawBar", &UIManager::LockSeeSawBar)
        .Method("ResetScene", &UIManager::ResetScene)
        .Method("BoxLImitMessgEnable", &UIManager::BoxLImitMessgEnable)
        .Method("BoxLimitMessgDisable", &UIManager::BoxLimitMessgDisable)
        .Method("ApllictionExit", &UIManager::ApllictionExit)
        .Method("LeftViewButton", &UIManager::LeftViewButton);
    kit::ClassOf<Lab, WeightButton>().Field("action", &WeightButton::action).Field("clickable", &WeightButton::clickable);
    kit::ClassOf<Lab, Panel>()
        .Field("originFontMat", &Panel::originFontMat)
        .Field("newFontMat", &Panel::newFontMat)
        .Field("closeButton", &Panel::closeButton)
        .Field("boxClickButtons", &Panel::boxClickButtons)
        .Field("slotNumbers", &Panel::slotNumbers)
        .Method("OpenPanel", &Panel::OpenPanel)
        .Method("ClosePanel", &Panel::ClosePanel);
    kit::ClassOf<Lab, Instruction>()
        .Field("instrctionMessageBox", &Instruction::instrctionMessageBox)
        .Field("instructionText", &Instruction::instructionText)
        .Method("ToggleMessageBox", &Instruction::ToggleMessageBox);
    kit::ClassOf<Lab, ScaleLines>()
        .Method("ToggleAllUIParticle", &ScaleLines::ToggleAllUIParticle)
        .Method("ToggleUIParticle", &ScaleLines::ToggleUIParticle);

    // The drag helpers.
    kit::RecordOf<Lab, WeightOld1>("WeightOld1")
        .Field("objectName", &WeightOld1::objectName)
        .Field("mass", &WeightOld1::mass)
        .Field("distance", &WeightOld1::distance)
        .Field("isOnRightSide", &WeightOld1::isOnRightSide);
    // Like WeightOld1, a plain struct and no behaviour, hence RecordOf in place of ClassOf.
    kit::RecordOf<Lab, SeeSawObject>("SeeSawObject").Field("position", &SeeSawObject::position).Field("obj", &SeeSawObject::obj);
    // Only the body is exposed. The selection flag, the timer and the record are working state
    // that the drag itself sets and clears. Start looks the body up on the weight's own object, so
    // it replaces a value assigned before.
    kit::ClassOf<Lab, ObjectMover>().Field("rbObject", &ObjectMover::rbObject);
    // Adds no names of its own, but needs its own entry so that a scene can ask for this class and
    // get its overrides of the drag.
    kit::ClassOf<Lab, ObjectMover1>();
    // The offset is left out because Start sets it to a fixed value before placing the template.
    kit::ClassOf<Lab, Object1>()
        .Field("clickedButton", &Object1::clickedButton)
        .Field("templateObject", &Object1::templateObject);
    // These totals belong to SeeSawBar and are separate from the fields of the same names
    // registered for Object above.
    kit::ClassOf<Lab, SeeSawBar>()
        .Field("leftSideTotal", &SeeSawBar::leftSideTotal)
        .Field("rightSideTotal", &SeeSawBar::rightSideTotal);
}
