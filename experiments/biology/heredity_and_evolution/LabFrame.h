#pragma once
// The module's frame: its bus, the kit's tabbed lab (tab buttons, the activity controller and its
// shown-or-hidden rows), its camera family, guided tour and multiple-choice quiz under the names
// this module's scene uses.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "experiments/kit/bus/ChannelBus.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/labframe/ActivityController.h"
#include "experiments/kit/labframe/ShownActivity.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/quiz/MultipleChoiceQuiz.h"
#include "experiments/kit/quiz/QuizQuestions.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
}

namespace Heredity_And_Evolution {

inline constexpr char kModule[] = "Heredity_And_Evolution";
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
class EventManager : public Lab::Thin<EventManager, kit::ChannelBus<kModule>, "EventManager"> {};

// This module's copy of the orbit camera: the base copy with the field of view kept within 80.
kit::CameraProfile CameraProfile();

// Where a screen element's pivot stands on the screen (pixels; what SetPosition takes for a screen
// element), else the object's world position.
engine::Vector3 ScreenPositionOf(engine::Transform* t);

// The first component of that type on an active object of the loaded scenes, or null.
template <class T>
T* FindFirst() {
    T* found = nullptr;
    engine::World::Current().ForEachObject(
        [&](engine::GameObject* go) {
            if (!found && go->activeInHierarchy()) found = go->GetComponent<T>();
        },
        false);
    return found;
}

// The tab bar: each tab button shows the controller's child of its own name (its row of
// activities), which shows and hides only itself. A browser build hides the back button.
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};
class TabB : public Lab::Thin<TabB, kit::ShownActivity, "TabB"> {};
// The same, and while shown a "Fire1" press notes the object at the centre of the view.
class TabA : public Lab::Thin<TabA, kit::ShownActivity, "TabA"> {
  public:
    TabA() { notePicks = true; }
};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }

  protected:
    void FrontViewForTour() override;
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};
class CameraController : public Lab::Thin<CameraController, kit::PanViewCamera, "CameraController"> {
  public:
    CameraController() {
        maxZoomV = 80;
        ZoomMaxBound = 80;
    }
};

// The kit's multiple-choice quiz: a shared row of options, the next question half a second after
// a choice, one result picture per question and the correct-answers page.
class QuizManager : public Lab::Thin<QuizManager, kit::QuizQuestions, "QuizManager"> {
  public:
    QuizManager() { advanceSeconds = 0.5f; }
};
class QuizUI : public Lab::Thin<QuizUI, kit::MultipleChoiceQuiz, "QuizUI"> {};

}  // namespace Heredity_And_Evolution
