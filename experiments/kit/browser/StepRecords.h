#pragma once
// The step records of the browsers' step-driven topics, as the scene writes them: a step names the
// objects whose click completes it and the outlines that hint at them; an instruction step names
// the one object the guided tour awaits and the panel that says so.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshOutline.h"

namespace kit {

struct StepRecord {
    bool isUIActivated = false;  // completing the step offers the microscope view
    std::vector<engine::Ref<engine::GameObject>> uiObjects;
    std::vector<std::string> objNames;
    std::vector<engine::Ref<engine::MeshOutline>> outlinesObjs;
    std::vector<engine::Ref<engine::Animator>> uiAnimators;  // the hint where an outline is missing
    std::string clickableObjName;  // the one object of the step, in the copies that name one
    bool isObjActivation = false;  // reaching the step shows objList
    std::vector<engine::Ref<engine::GameObject>> objList;
};

struct InstructionStep {
    std::string objNames;  // one name despite the plural
    engine::Ref<engine::GameObject> instructionPnls;
};

}  // namespace kit
