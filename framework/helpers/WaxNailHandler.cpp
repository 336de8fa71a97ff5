/*
 * Each drop finds its nail by object name and plays that nail's own state. A missing nail or
 * controller logs a warning with both names and the caller carries on.
 */
#include "framework/helpers/WaxNailHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/helpers/ThermometerUtils.h"

namespace framework {

namespace {
void PlayOn(const std::string& objectName, const std::string& state) {
    auto* go = engine::GameObject::Find(objectName);
    if (auto* a = go ? go->GetComponent<engine::Animator>() : nullptr)
        a->Play(state);
    else
        engine::Log::Warning("no animation controller on '" + objectName + "' to play '" + state + "'");
}
}  // namespace

// The numbers must match the scene's object names and do not follow the order of the methods: gold
// is 1, silver 5, iron 3 and aluminium 4.
void WaxNailHandler::DropNailGold() { PlayOn("Wax_Nail_1", "Wax_Nail_1_Drop"); }
void WaxNailHandler::DropNailSilver() { PlayOn("Wax_Nail_5", "Wax_Nail_5_Drop"); }
void WaxNailHandler::DropNailIron() { PlayOn("Wax_Nail_3", "Wax_Nail_3_Drop"); }
void WaxNailHandler::DropNailAluminium() { PlayOn("Wax_Nail_4", "Wax_Nail_4_Drop"); }
void WaxNailHandler::UpdateSoftBoardText(const std::string& s) { PutOnSoftBoard(s); }
void WaxNailHandler::UpdateSoftBoardText(const std::string& s, float) { PutOnSoftBoard(s); }

}  // namespace framework
