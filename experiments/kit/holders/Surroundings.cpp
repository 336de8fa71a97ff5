/*
 * Switches sets of scenery objects on and off, and places the view poses and the orbit target. The
 * Enable methods only add to what is shown, so a caller that wants one set alone calls
 * Disableall_enviroment first.
 */
#include "experiments/kit/holders/Surroundings.h"

namespace kit {

namespace {
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& set, bool on) {
    for (auto& go : set)
        if (go) go->SetActive(on);
}
}  // namespace

void EnvironmentChangeController::Disableall_enviroment() {
    // Pointers keep the loop on the member vectors themselves instead of copies.
    for (auto* set : {&PhysicLab, &ChemistryLab, &Sky, &cd}) SetAll(*set, false);
}

void EnvironmentChangeController::EnablePhysicLab() {
    SetAll(PhysicLab, true);
    SetAll(cd, true);
}

void EnvironmentChangeController::EnableChemistryLab() {
    SetAll(ChemistryLab, true);
    SetAll(cd, true);
}

void EnvironmentChangeController::EnableSky() {
    SetAll(Sky, true);
    SetAll(cd, true);
}

// Positions are local to each pose's parent. An empty reference is skipped and the others are
// still placed.
void CameraPositionChangeController::Setallvalue(engine::Vector3 top, engine::Vector3 left,
                                                 engine::Vector3 right, engine::Vector3 front,
                                                 engine::Vector3 target) {
    if (Top) Top->localPosition = top;
    if (Left) Left->localPosition = left;
    if (Right) Right->localPosition = right;
    if (Front) Front->localPosition = front;
    if (Target) Target->localPosition = target;
}

}  // namespace kit
