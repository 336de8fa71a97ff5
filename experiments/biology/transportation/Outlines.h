#pragma once
// The outline the quizzes draw round a button or a row to mark it chosen, right or wrong: switched
// on and off, and coloured, on the object's own outline effect (nothing when it has none).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Component;
}

namespace TransportationInAnimalsAndPlants {

void OutlineOn(engine::GameObject* go, bool on);
void OutlineOn(engine::Component* c, bool on);
void OutlineColour(engine::Component* c, engine::Color colour);
bool OutlineShown(engine::Component* c);

}  // namespace TransportationInAnimalsAndPlants
