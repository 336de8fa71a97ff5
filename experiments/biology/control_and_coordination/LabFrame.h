#pragma once
// The module's declaration, its bus, the kit's camera family and guided tour under this module's
// names (its copies are the base ones), and the small helpers its classes share.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/bus/ChannelBus.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
class Text;
class Animator;
}  // namespace engine

namespace ControlAndCoordination {

inline constexpr char kModule[] = "ControlAndCoordination";
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
class EventManager : public Lab::Thin<EventManager, kit::ChannelBus<kModule>, "EventManager"> {};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  protected:
    void FrontViewForTour() override;
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class CameraController : public Lab::Thin<CameraController, kit::PanViewCamera, "CameraController"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};

void ShowButton(const engine::Ref<engine::Button>& b, bool on);
void Interactable(const engine::Ref<engine::Button>& b, bool on);
void SetText(const engine::Ref<engine::Text>& t, const std::string& s);
void SetBool(const engine::Ref<engine::Animator>& a, const std::string& name, bool on);
// Runs a button's click event with its listeners.
void ClickButton(const engine::Ref<engine::Button>& b);
// The module's front view, and the main camera's field of view.
void FrontView(const engine::Ref<CameraSwitch>& s);
void SetFieldOfView(float degrees);

}  // namespace ControlAndCoordination
