/*
 * Keeps at most one live copy of the experiment in child, made by Make and removed by Drop.
 * Showing the holder and pressing its button both run Drop before Make, so a copy is replaced and
 * not added to; hiding runs Drop alone.
 */
#include "experiments/physics/static_kinetic_friction/ExperimentObjectS_KController.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"

namespace Static_Kinetic_Friction {

HolderMarks MarksFor(const std::string& holderName) {
    // The match is exact, so a holder with any other spelling gets the second set.
    if (holderName == "Concept")
        return {{1.274f, -0.16f, 0.975f}, {1.52f, -0.535f, -1.934f}, {1.52f, 1.262f, 0.97f}, {-1.57f, -0.24f, 0.97f},
                {3.75f, -0.535f, 0.97f}};
    return {{-0.27f, -0.16f, 0.975f}, {0.09f, 0.13f, -1.934f}, {0.09f, 1.262f, 0.97f}, {-2.14f, -0.24f, 0.97f},
            {4.06f, -0.15f, 0.97f}};
}

void ExperimentObjectS_KController::Awake() {
    Thin::Awake();
    // One listener however often the holder wakes: the button resets this holder only.
    if (ResetButton) ResetButton->onClick.AddListener([this] { Reset(); });
}

void ExperimentObjectS_KController::Drop() {
    if (child) engine::World::Current().DestroyImmediate(child.get());
    // Cleared so that a second Drop, as when showing follows hiding, finds nothing to destroy.
    child = nullptr;
}

void ExperimentObjectS_KController::Make() {
    if (!ExperimentPrefab) return;
    child = engine::Instantiate(ExperimentPrefab.get(), transform());
    child->SetActive(true);
}

void ExperimentObjectS_KController::OnEnable() {
    Drop();
    Make();
    // The markers are placed all together or not at all; the copy exists by then either way.
    if (!target || !front || !top || !left || !right) return;
    const HolderMarks m = MarksFor(gameObject()->name);
    target->transform()->localPosition = m.target;
    front->transform()->localPosition = m.front;
    top->transform()->localPosition = m.top;
    left->transform()->localPosition = m.left;
    right->transform()->localPosition = m.right;
}

void ExperimentObjectS_KController::OnDisable() { Drop(); }

// Leaves the markers where OnEnable put them.
void ExperimentObjectS_KController::Reset() {
    Drop();
    Make();
}

}  // namespace Static_Kinetic_Friction
