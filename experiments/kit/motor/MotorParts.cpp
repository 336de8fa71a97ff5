/*
 * Gives the bench's parts one shared registry and short ways to ask about it. Parts enter their
 * slot with Claim() in Awake and leave it with Release() in OnDestroy, so a slot can be empty at
 * any time, and the questions here answer false for an empty one.
 */
#include "experiments/kit/motor/MotorParts.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/motor/BatteryHolder.h"
#include "experiments/kit/motor/MotorContact.h"
#include "experiments/kit/motor/MotorField.h"
#include "experiments/kit/motor/MotorTour.h"

namespace kit {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Built on the first call, so the parts may wake in any order.
MotorParts& Motor() {
    static MotorParts parts;
    return parts;
}

bool MotorInTour() { return motor::Tour() && motor::Tour()->isInstructionClick; }

// A null object or one without a Button is passed over. Note the sense: false locks, true frees.
void Lock(const Ref<GameObject>& go, bool interactable) {
    if (!go) return;
    if (auto* b = go->GetComponent<engine::Button>()) b->set_interactable(interactable);
}

void Tint(const Ref<GameObject>& go, engine::Color c) {
    if (!go) return;
    if (auto* img = go->GetComponent<engine::Image>()) img->color = c;
}

namespace motor {

MotorScreen* Screen() { return Motor().screen.get(); }
MotorContact* Contact() { return Motor().contact.get(); }
MotorField* Field() { return Motor().field.get(); }
MotorMagnets* Magnets() { return Motor().magnets.get(); }
MotorTour* Tour() { return Motor().tour.get(); }
bool Connected() { return Motor().holder && Motor().holder->isBatteryConnected; }
// With no field claimed this is false, although a new MotorField itself starts with
// isMagnetinRange true.
bool InRange() { return Field() && Field()->isMagnetinRange; }
bool Reversed() { return Contact() && Contact()->reverseCurrent; }
// Null is tested first, so the object is only asked when there is one. Callers use this to leave
// an exit handler early.
bool Gone(engine::Collider* other) { return !other || !other->gameObject()->activeInHierarchy(); }
void SetText(const Ref<engine::Component>& c, const std::string& text) {
    // The kit:: is needed: a plain SetText would find this function and not the one in the outer
    // namespace.
    if (c) kit::SetText(c.get(), text);
}
void LocalPos(const Ref<GameObject>& go, Vector3 p) {
    if (go) go->transform()->localPosition = p;
}
void LocalEuler(const Ref<GameObject>& go, Vector3 e) {
    if (go) go->transform()->SetLocalEulerAngles(e);
}
void LocalScale(const Ref<GameObject>& go, Vector3 s) {
    if (go) go->transform()->localScale = s;
}

}  // namespace motor

}  // namespace kit
