// The engine core's classes as scene data and calls by name see them.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"

namespace engine {

QUILLET_REGISTER(EngineCore) {
    Class<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
    Class<Component>("Component");
    // These names bind to the parent-relative fields: "position" is an offset from the parent, not
    // a world point, and is bound to the field itself rather than to SetPosition with its
    // conversion and screen hook.
    Class<Transform, Component>("Transform")
        .Field("position", &Transform::localPosition)
        .Field("rotation", &Transform::localRotation)
        .Field("scale", &Transform::localScale);
    Class<RectTransform, Transform>("RectTransform")
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot);
    // Bound as a getter and setter pair, unlike the plain fields above.
    Class<Behaviour, Component>("Behaviour")
        .Property("enabled", &Behaviour::enabled, &Behaviour::set_enabled);
}

}  // namespace engine
