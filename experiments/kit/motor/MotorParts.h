#pragma once
// The motor bench's parts find each other through Motor(), the scene's one set (each sets its slot
// when it awakes and clears it when it goes), never through a module's names.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/common/Children.h"

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace kit {

class MotorScreen;
class MotorRotor;
class MotorField;
class MotorContact;
class CoilSides;
class MotorMagnets;
class MotorDrag;
class BatteryHolder;
class MotorTour;

struct MotorParts {
    engine::Ref<MotorScreen> screen;
    engine::Ref<MotorRotor> rotor;
    engine::Ref<MotorField> field;
    engine::Ref<MotorContact> contact;
    engine::Ref<CoilSides> sides;
    engine::Ref<MotorMagnets> magnets;
    engine::Ref<BatteryHolder> holder;
    engine::Ref<MotorTour> tour;
    engine::Ref<MotorDrag> northDrag, southDrag, horseshoeDrag, batteryDrag;
};
MotorParts& Motor();
// The tour is running (its flag set).
bool MotorInTour();

// A button of a scene object: made (not) interactable, tinted.
void Lock(const engine::Ref<engine::GameObject>& go, bool interactable);
void Tint(const engine::Ref<engine::GameObject>& go, engine::Color c);

// What the bench's classes share: the parts of the set, and null-safe scene changes.
namespace motor {
MotorScreen* Screen();
MotorContact* Contact();
MotorField* Field();
MotorMagnets* Magnets();
MotorTour* Tour();
// The battery seated; a magnet kind in the field; the current reversed.
bool Connected();
bool InRange();
bool Reversed();
// An exit of an object that was switched off is not a magnet leaving: hiding the bar magnets or
// the horseshoe must not empty the field of the other kind.
bool Gone(engine::Collider* other);
using kit::Show;  // the kit's null-safe show
void SetText(const engine::Ref<engine::Component>& c, const std::string& text);
void LocalPos(const engine::Ref<engine::GameObject>& go, engine::Vector3 p);
void LocalEuler(const engine::Ref<engine::GameObject>& go, engine::Vector3 e);
void LocalScale(const engine::Ref<engine::GameObject>& go, engine::Vector3 s);
// Each part claims its slot when it awakes and gives it back when it goes.
template <class T>
void Claim(engine::Ref<T>& slot, T* self) {
    slot = self;
}
template <class T>
void Release(engine::Ref<T>& slot, T* self) {
    if (slot.get() == self) slot = nullptr;
}
}  // namespace motor

}  // namespace kit
