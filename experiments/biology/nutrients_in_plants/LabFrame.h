#pragma once
// Nutrition in plants: the module's name and what its screens, experiments and demonstration share
// (showing, locking buttons, the sliding window, the animation parameter of the set-ups).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Animator;
class Button;
class Collider;
class Transform;
}  // namespace engine

namespace Nutrients_In_Plants {

inline constexpr char kModule[] = "Nutrients_In_Plants";
using Lab = kit::Module<kModule>;

// The set-ups' animation parameter: each value plays one step's clip.
inline constexpr char kSeqNum[] = "SeqNum";
// The eight hours the bench clock shows, in seconds.
inline constexpr float kEightHours = 28800;

void SetSeqNum(const engine::Ref<engine::Animator>& anim, int value);
void Interactable(const engine::Ref<engine::Button>& b, bool on);
void EnableCollider(engine::Collider* c, bool on);
// The box collider on the object itself, else the first one below it.
engine::Collider* BoxColliderOf(engine::GameObject* go);
// Slides the module's window (ButtonsScript::window) to a local x over `seconds`.
void SlideWindow(float x, float seconds = 1);
// The guided demonstration is running.
bool InDemonstration();

}  // namespace Nutrients_In_Plants
