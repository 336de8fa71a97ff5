/*
 * Plays a wax nail's drop state on the object found by its name and writes text on the soft board,
 * doing nothing when that object is not found.
 */
#include "experiments/physics/surface_tension_viscocity/HeatLesson.h"

#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Surface_Tension_Viscocity {

void WaxNailHandler::Drop(int nail) {
    // One name serves twice: Drop(3) finds Wax_Nail_3 and plays Wax_Nail_3_Drop, so object and
    // state must be renamed together.
    const std::string name = "Wax_Nail_" + std::to_string(nail);
    if (engine::GameObject* go = kit::FindAny(name)) kit::PlayState(go, name + "_Drop", 0);
}

void WaxNailHandler::DropNailGold() { Drop(1); }
// The silver nail is the fifth on the rods (no operation drops the second).
void WaxNailHandler::DropNailSilver() { Drop(5); }
void WaxNailHandler::DropNailIron() { Drop(3); }
void WaxNailHandler::DropNailAluminium() { Drop(4); }

void WaxNailHandler::UpdateSoftBoardText(std::string text) {
    if (engine::GameObject* board = kit::FindAny("SoftBoard_Text")) kit::SetText(kit::FindTextComponent(board), text);
}

}  // namespace Surface_Tension_Viscocity
