#pragma once
// The benches' panels that exclude each other: a panel in view is hidden; otherwise every panel of
// the set is hidden and the panel shown.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/common/Children.h"

namespace CurrentElectricity {

inline void ToggleAmong(const engine::Ref<engine::GameObject>& panel,
                        const std::vector<engine::Ref<engine::GameObject>>& all) {
    if (!panel) return;
    if (panel->activeSelf()) {
        panel->SetActive(false);
        return;
    }
    kit::ShowAll(all, false);
    panel->SetActive(true);
}

}  // namespace CurrentElectricity
