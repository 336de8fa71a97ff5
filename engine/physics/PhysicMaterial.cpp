/*
 * Merges one surface value from each of two colliders into the single number a contact uses, under
 * the higher-ranked of their two modes.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

namespace engine {

float PhysicMaterial::Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
    auto rank = [](PhysicMaterialCombine m) {
        switch (m) {
            case PhysicMaterialCombine::Average:
                return 0;
            case PhysicMaterialCombine::Minimum:
                return 1;
            case PhysicMaterialCombine::Multiply:
                return 2;
            case PhysicMaterialCombine::Maximum:
                return 3;
        }
        return 0;
    };
    // With 0.6 under Average and 0.2 under Maximum, the ranks are 0 and 3, so Maximum wins and
    // gives 0.6. Ranks differ between modes, so a tie means both are the same.
    PhysicMaterialCombine m = rank(ma) >= rank(mb) ? ma : mb;
    switch (m) {
        case PhysicMaterialCombine::Average:
            return (a + b) * 0.5f;
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace engine
