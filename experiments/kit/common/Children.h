#pragma once
// Scene shape by index and by name, as the scenes' templates are read. A look-up that finds
// nothing says so: one warning naming what was asked for (the path or name), where (the object
// looked under) and who asked (the class and object whose hook was running, or the `asker` given),
// once per asker and path, not every frame. A look-up under a null object stays silent: the miss
// that made it null has been reported already. What a scene may lack by design is asked for with
// the `...IfAny` forms, which stay silent.
#include <concepts>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace kit {

// The child at that index, or null (reported).
engine::GameObject* Child(engine::GameObject* go, int index, const engine::Object* asker = nullptr);
// Child of child of ...: ChildPath(dummy, {0, 5, 2, 0}), or null (reported, with the depth it failed at).
engine::GameObject* ChildPath(engine::GameObject* go, std::initializer_list<int> path,
                              const engine::Object* asker = nullptr);
// The first active object of that name (or "Parent/Child" path), or null (reported).
engine::GameObject* FindActive(const std::string& name, const engine::Object* asker = nullptr);
// The first object of that name, inactive ones included, in scene order, or null (reported). The
// one find-inactive-by-name of the kit and the modules.
engine::GameObject* FindAny(const std::string& name, const engine::Object* asker = nullptr);

// The same, silent when nothing is there: for a part a scene may lack by design.
engine::GameObject* ChildIfAny(engine::GameObject* go, int index);
engine::GameObject* FindAnyIfAny(const std::string& name);
// The first object of that name at or below `root` (depth first, inactive ones included), or null.
engine::GameObject* BelowIfAny(engine::GameObject* root, const std::string& name);

// Shows or hides an object; nothing for a null one. The one null-safe show of the kit and modules.
void Show(engine::GameObject* go, bool on);
void Show(const engine::Ref<engine::GameObject>& go, bool on);
// A component's object (a button, a camera, a panel's behaviour) shown or hidden; nothing for a null one.
template <class T>
    requires std::derived_from<T, engine::Component>
void Show(const engine::Ref<T>& component, bool on) {
    if (component) Show(component->gameObject(), on);
}
// Each object of a list shown or hidden (null entries skipped).
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on);
// The object is there and active itself (its parents aside).
bool Shown(const engine::Ref<engine::GameObject>& go);

// Logs `what` (a look-up that found nothing) once per asker and `what`, naming the asker: the
// given object, else the one whose hook is running.
void ReportMissing(const std::string& what, const engine::Object* asker = nullptr);
// An object that lives as long as the loaded scenes do (the first one's first object): what "once
// per scene load" is keyed on. Null without a scene.
engine::GameObject* SceneLoadMarker();
// "<registered class> on '<object path>'" for a component, "'<path>'" for an object.
std::string Describe(const engine::Object* o);

}  // namespace kit
