#pragma once
// Sorting of materials: the module's name, its bus, the camera family and guided tour of the kit
// under this module's names, and the guidance steps its code reports by their names in the scene.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/bus/ChannelBus.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/CameraWatchers.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/labframe/ShownActivity.h"

namespace engine {
class Button;
}

namespace SortingOfMaterials_TR417 {

inline constexpr char kModule[] = "SortingOfMaterials_TR417";
using Lab = kit::Module<kModule>;
class EventManager : public Lab::Thin<EventManager, kit::ChannelBus<kModule>, "EventManager"> {};

// The guidance: the book's walk (chosen, lit, struck, its piece in the water, the quiz and its
// results), and the step any other object jumps to (its own trials, then the quiz).
inline const Lab::Step kChooseBook{"ChooseBook"};
inline const Lab::Step kShineTorch{"ShineTorch"};
inline const Lab::Step kStrikeHammer{"StrikeHammer"};
inline const Lab::Step kDropSample{"DropSample"};
inline const Lab::Step kAnswerQuiz{"AnswerQuiz"};
inline const Lab::Step kOtherObject{"TryAnyObject"};

// True while the guided tour runs (set when it starts; a reload of the scene ends it).
bool InTour();
// Makes a button answer or not (nothing without one).
void Interactable(engine::Button* b, bool on);

// The table's camera: the kit's orbit camera on the sorting table's profile, with the tour's two
// lesson steps of this lab (the zoom hint's button, and the end of the orbit lesson).
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(kit::CameraProfile::SortingTable()); }
    // The zoom hint's button: the view at 50 degrees, the orbit hint after the zoom hint.
    void CameraZoomInstructionC();
    // The end of the orbit lesson: the view at 60 from the front, the camera held, the labels
    // button free for the tour's next step.
    void CameraOrbitInstructionC();
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

// The tour's zoom and orbit lessons: each watches only while its own hint is up, so a wheel turned
// or a button let go elsewhere in the tour moves no card.
class CameraZoom : public Lab::Thin<CameraZoom, kit::CameraZoomWatcher, "CameraZoom"> {
  protected:
    bool Seen() const override;
    engine::GameObject* HintObject(int i) const override;
};
class CameraOrbit : public Lab::Thin<CameraOrbit, kit::CameraOrbitWatcher, "CameraOrbit"> {
  protected:
    bool Seen() const override;
    engine::GameObject* HintObject(int i) const override;
    void OrbitDone() override;
    void DisableCamera() override;
};

// Two sample activities under the activity switch: shown and hidden by it; while shown, TabA notes
// the object at the centre of the view when "Fire1" goes down.
class TabA : public Lab::Thin<TabA, kit::ShownActivity, "TabA"> {
  public:
    TabA() { notePicks = true; }
};
class TabB : public Lab::Thin<TabB, kit::ShownActivity, "TabB"> {};

}  // namespace SortingOfMaterials_TR417
