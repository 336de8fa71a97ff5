/*
 * Records where each plate and its name label stand, keeps the student's current selection, and
 * switches the plates' colliders. Start fills both position lists in step with plates, so one
 * index serves all three. The selection fields are emptied together by ClearSelection, while the
 * wire's flame routine reads the flame and the inference image from them.
 */
#include "experiments/chemistry/flame_test/SaltController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/chemistry/flame_test/BunsenController.h"
#include "experiments/kit/common/Children.h"

namespace FlameTest {

namespace {
std::string Text(engine::Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}
}  // namespace

void SaltController::Start() {
    positions.clear();
    LabelPositions.clear();
    for (auto& plate : plates) {
        // An empty slot still gets a zero vector; skipping it would shift the later entries away
        // from their plates.
        engine::Vector3 at = plate ? plate->transform()->localPosition : engine::Vector3{};
        positions.push_back(at);
        engine::GameObject* label = plate ? LabelOf(plate.get()) : nullptr;
        LabelPositions.push_back(label ? label->transform()->localPosition : engine::Vector3{});
        engine::Log::Info("position:" + Text(at));
    }
    // The learn bench, the quiz and the tour address plates 0 to 9.
    if (plates.size() < 10)
        kit::ReportMissing("ten salt plates (the scene has " + std::to_string(plates.size()) + ")", this);
    kit::Show(selectSaltImage, true);
}

engine::GameObject* SaltController::LabelOf(engine::GameObject* plate) { return kit::Child(plate, 2); }

// Only forgets the selection: a flame or image on show stays on show until the caller hides it.
void SaltController::ClearSelection() {
    activeSalt.clear();
    activePlate = {};
    flameObject = {};
    inferenceImage = {};
    flameColour.clear();
}

void SaltController::SetPlatesClickable(bool on) {
    for (auto& plate : plates)
        if (plate) SetCollider(plate.get(), on, this);
}

void SaltController::OnlyPlateClickable(int index) {
    // All off first, so an index out of range, such as -1, leaves no plate clickable.
    SetPlatesClickable(false);
    if (index >= 0 && index < static_cast<int>(plates.size()) && plates[index])
        SetCollider(plates[index].get(), true, this);
}

}  // namespace FlameTest
