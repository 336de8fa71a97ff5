#pragma once
// Body movements: the skeleton and its joints in one scene. The module's name, the organism
// modules' view controls and camera lesson under this module's names, and the small helpers its
// screens share.
#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/organism/OrganismFrame.h"

namespace engine {
class Button;
class Selectable;
}  // namespace engine

namespace Body_Movement {

inline constexpr char kModule[] = "Body_Movement";
// The wheel zooms only while `is_Test_scrolling` is set, the drag turns the camera only while
// `canCamMove` is (a dragged part or a tour step holds it); fingers act on Android.
inline kit::OrganismProfile Settings() { return kit::OrganismProfile::BodyMovement(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Organism = kit::OrganismFrame<Lab>;
using MouseMovement = Organism::MouseMovement;
using CameraSwitch = Organism::CameraSwitch;
using MouseCursor = Organism::MouseCursor;
using InstructionDataScript = Organism::InstructionDataScript;

class ButtonsScript;
class DropDownScript;
class LabelScript;
class HumanSkeletonAnimScript;
class AnimationResetScript;
class QuizButtonScript;
class BodyMovements_Instructions;

using Objects = std::vector<engine::Ref<engine::GameObject>>;

// Each object shown (or hidden); a missing one is skipped (a list: kit::ShowAll).
void ShowAll(std::initializer_list<engine::GameObject*> objects, bool on);
using kit::ShowAll;
// A control locked (non-interactable) or unlocked; a missing one is skipped.
void Unlock(engine::Selectable* control, bool on);

}  // namespace Body_Movement
