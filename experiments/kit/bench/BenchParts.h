#pragma once
// Small look-ups the bench labs share: children by index and path, the animation controller of a
// part (its own or the nearest one above it), a part's click collider and outline, screen points
// of 3D anchors, liquid levels and colours. Every look-up tolerates a missing object.
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/common/Children.h"

namespace engine {
class Animator;
class Button;
class Material;
}  // namespace engine

namespace kit {


// The part's own animation controller, else the nearest one above it.
engine::Animator* AnimatorOf(engine::GameObject* go);
// Plays the state from its start on the part's controller; false when there is no controller.
bool PlayState(engine::GameObject* go, const std::string& state, int layer = -1);
// Whether the controller's layer-0 state has run past its end (normalized time above 1).
bool PastEnd(engine::Animator* a);
std::string StateName(engine::Animator* a);
float NormalizedTime(engine::Animator* a);

// Outline markers (any behaviour whose registered type is an outline) on the object.
bool HasOutline(engine::GameObject* go);
void SetOutline(engine::GameObject* go, bool on);
// The same on the object, or on its first child when the object has none.
void SetOutlineOrFirstChild(engine::GameObject* go, bool on);
// The capsule collider on the object; or on its first child when the object has none.
bool SetCapsuleOrFirstChild(engine::GameObject* go, bool on);
// Every collider of the object.
void SetColliders(engine::GameObject* go, bool on);

// Destroys the first child of the named active object, if any. True when one was destroyed.
bool DestroyFirstChildOf(const std::string& holderName);
bool HasChildren(engine::GameObject* go);

// The main camera's screen point of a world point (pixels, z the depth); the point itself
// without a camera.
engine::Vector3 ScreenPoint(engine::Vector3 world);
// Puts a bubble's pointer (child 0) on the screen point of the anchor, keeping its rotation, its
// text panel (child 1) 100 px right and up of it without rotation, and its actions (child 2, if
// any: the "Do it" button) where the panel is, just under it.
void PlaceBubble(engine::GameObject* bubble, engine::Vector3 anchorWorld);
// The first button in the tree of child 1 of child 1 of a bubble.
engine::Button* BubbleButton(engine::GameObject* bubble);
// Sets the first text under child 1 of a bubble.
void SetBubbleText(engine::GameObject* bubble, const std::string& text);

// The renderer's first material (its own copy), or null.
engine::Material* FirstMaterial(engine::GameObject* go, int slot = 0);
engine::Color Color8(int r, int g, int b, int a);

// y-scale level routine: (1, a + (b - a) t / d, 1) every frame while t < d; the end value itself
// is never written. With showEveryFrame the object is shown on every frame as well.
engine::Routine LevelRoutine(engine::Ref<engine::GameObject> go, float from, float to, float seconds,
                             bool showEveryFrame = false);
// Uniform growth 0..1 over one second, same shape.
engine::Routine GrowRoutine(engine::Ref<engine::GameObject> go, float seconds = 1);

// The object's particle system played (on) or stopped (off); nothing for an object without one.
void PlayParticles(engine::GameObject* go, bool on);

}  // namespace kit
