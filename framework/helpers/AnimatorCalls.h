#pragma once
// Windows and panels are driven by state names played on their animation controller. The calls go
// by name through the type registry, so this code needs nothing of the controller but its methods.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace framework {

// The animation controller on an object (its component registered as "Animator"), or null.
engine::Component* FindAnimator(engine::GameObject* go);
// The nearest one on the object or its ancestors.
engine::Component* FindAnimatorInParent(engine::GameObject* go);
// The first one on an active object among `go` and its descendants.
engine::Component* FindAnimatorInChildren(engine::GameObject* go);
// Plays a state by name; nothing when there is no controller.
void PlayState(engine::Component* animator, const std::string& state);
void StopPlayback(engine::Component* animator);
// Sets a bool parameter of the controller through a one-argument call by name ("SetBoolByText"
// with "name=true"), the only form a by-name call can carry; without such a method nothing
// happens, and the caller keeps the value.
void SetAnimatorBool(engine::Component* animator, const std::string& name, bool value);

}  // namespace framework
