/*
 * Start launches a coroutine that waits, then destroys the whole object, not just this component.
 */
#include "framework/scripts/EffectDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace framework {

void EffectDestroy::Start() { StartCoroutine(DestroyLater()); }

engine::Routine EffectDestroy::DestroyLater() {
    co_await engine::WaitForSeconds(0.5f);
    engine::Destroy(gameObject());
}

}  // namespace framework
