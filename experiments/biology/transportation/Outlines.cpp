/*
 * Reaches the outline effect through an object or any component on it, and switches, colours or
 * queries it; a null argument or a missing effect is passed over.
 */
#include "experiments/biology/transportation/Outlines.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Component.h"
#include "engine/ui/Outline.h"

namespace TransportationInAnimalsAndPlants {

namespace {
engine::Outline* OutlineOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Outline>() : nullptr; }
engine::Outline* OutlineOf(engine::Component* c) { return c ? OutlineOf(c->gameObject()) : nullptr; }
}  // namespace

void OutlineOn(engine::GameObject* go, bool on) {
    if (auto* o = OutlineOf(go)) o->set_enabled(on);
}

void OutlineOn(engine::Component* c, bool on) {
    if (auto* o = OutlineOf(c)) o->set_enabled(on);
}

// The colour is set without enabling the effect, so an outline that is off stays off until
// OutlineOn.
void OutlineColour(engine::Component* c, engine::Color colour) {
    if (auto* o = OutlineOf(c)) o->effectColor = colour;
}

bool OutlineShown(engine::Component* c) {
    auto* o = OutlineOf(c);
    return o && o->enabled();
}

}  // namespace TransportationInAnimalsAndPlants
