/*
 * Start leaves the filling to a coroutine, which passes over empty cells and cells without a
 * follower.
 */
#include "experiments/kit/browser/FollowerCells.h"

#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"

namespace kit {

void FollowerCells::Start() { StartCoroutine(Fill()); }

engine::Routine FollowerCells::Fill() {
    co_await engine::WaitForSeconds(0.1f);
    for (auto& cell : Cells) {
        if (!cell) continue;
        // When several children match, the last one wins. The search ends before the copies join
        // the same parent.
        engine::GameObject* follower = nullptr;
        for (engine::Transform* child : cell->transform()->children())
            if (child->gameObject()->name == "Follower") follower = child->gameObject();
        if (!follower) continue;
        for (int i = 0; i < NoOfItems; ++i) engine::Instantiate(follower, cell->transform(), false);
    }
}

}  // namespace kit
