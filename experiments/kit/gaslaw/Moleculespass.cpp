/*
 * Turns a molecule's contact with a door collider into a GasBox::Left call, with 3 on entering and
 * 0 on leaving; without a box on the bus the contact has no effect.
 */
#include "experiments/kit/gaslaw/Moleculespass.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "experiments/kit/gaslaw/GasBox.h"

namespace kit::gaslaw {

namespace {
bool IsDoor(engine::Collider* c) { return c && c->gameObject()->CompareTag("Door"); }
}  // namespace

void Moleculespass::OnTriggerEnter(engine::Collider* other) {
    if (IsDoor(other))
        if (GasBox* box = GasBox::Of(bus)) box->Left(gameObject(), 3);
}

void Moleculespass::OnTriggerExit(engine::Collider* other) {
    if (IsDoor(other))
        if (GasBox* box = GasBox::Of(bus)) box->Left(gameObject(), 0);
}

}  // namespace kit::gaslaw
