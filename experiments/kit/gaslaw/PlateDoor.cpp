/*
 * A click passes the object's own name to Interact, which ignores any other name and flips doonce
 * even when no animator is set.
 */
#include "experiments/kit/gaslaw/PlateDoor.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace kit::gaslaw {

void PlateDoor::OnMouseDown() {
    engine::Log::Info("Clicked");
    Interact(gameObject()->name);
}

void PlateDoor::Interact(const std::string& name) {
    if (name != gameObject()->name) return;
    bool open = doonce;
    doonce = !doonce;
    if (animator) animator->Play(open ? "Door" : "doorclose", -1, 0);
}

}  // namespace kit::gaslaw
