#pragma once
// The module's frame: its bus, the activity switcher on "iAmEvent" with its two activity kinds, the
// tab buttons, the shared record, and the kit's camera family and guided tour under the names this
// module's scene uses.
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
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
}

namespace Heredity_And_Evolution {

inline constexpr char kBusChannel[] = "Heredity_And_Evolution";
class EventManager : public kit::ChannelBus<kBusChannel> {};

struct Lab {
    static constexpr const char* kName = kBusChannel;
    static kit::LabFrameSettings Settings() {
        kit::LabFrameSettings s;
        s.bus = kBusChannel;
        return s;
    }
};
template <class Self, class Base, kit::ClassName Name>
using Thin = kit::Thin<Lab, Self, Base, Name>;

// This module's copy of the orbit camera: the base copy with the field of view kept within 80.
kit::CameraProfile CameraProfile();

using ActivityInterface = kit::ActivityInterface;

// Shows and hides every object of a list (missing entries are skipped).
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown);
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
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

// The activity switcher: its children are the activities; "iAmEvent" with a child's name hides
// them all and shows that one.
class Controller : public Thin<Controller, engine::Behaviour, "Controller"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> activities;
    std::map<std::string, engine::Ref<engine::GameObject>> dictionary;

    void Awake() override;
    void Start() override;
    void Function(const std::any& argument);
    void HideAll();
};

// An activity that is only its own object, shown and hidden.
class TabB : public Thin<TabB, engine::Behaviour, "TabB">, public ActivityInterface {
  public:
    void Enable() override;
    void Disable() override;
    void Reset() override {}
};

// The same, and while shown a "Fire1" press notes the object at the centre of the view in Model.
class TabA : public Thin<TabA, engine::Behaviour, "TabA">, public ActivityInterface {
  public:
    void Enable() override;
    void Disable() override;
    void Reset() override {}
    void Update() override;
};

// Process-wide: the name of the last object picked at the centre of the view.
class Model {
  public:
    static Model& Instance();
    std::string getterSetter;
};

// The tab buttons: each raises "iAmEvent" with its own object name. A browser build hides the back
// button.
class UIManager : public Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    std::vector<engine::Ref<engine::Button>> tabularButtons;
    engine::Ref<engine::GameObject> backButton;
    void Awake() override;
    void Start() override;
};

class MouseMovement : public Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }

  protected:
    void FrontViewForTour() override;
};
class CameraSwitch : public Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class MouseCursor : public Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class InstructionDataScript : public Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};
class CameraController : public Thin<CameraController, kit::PanViewCamera, "CameraController"> {
  public:
    CameraController() {
        maxZoomV = 80;
        ZoomMaxBound = 80;
    }
};

}  // namespace Heredity_And_Evolution
