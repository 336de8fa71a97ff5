/*
 * Rebuilds the found list from the scene's tags each frame; falling back to the threshold later
 * undoes nothing already shown.
 */
#include "experiments/kit/sorting/FoundParts.h"

#include "experiments/kit/common/Children.h"

namespace kit {

void FoundParts::Update() {
    Object.clear();
    for (auto* o : engine::GameObject::FindGameObjectsWithTag("Select")) Object.emplace_back(o);
    if (static_cast<int>(Object.size()) <= enough) return;
    Show(Submit, true);
    Show(Circlet, circletShown);
}

}  // namespace kit
