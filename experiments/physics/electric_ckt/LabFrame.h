#pragma once
// The circuit lab: the module's name, the kit's camera under the module's names, the guidance steps
// its setups report by name, and the small helpers its classes share.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace electricCkt {

inline constexpr char kModule[] = "electricCkt";
using Lab = kit::Module<kModule>;

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};

// The bulb and cell: the cutter, the four wires put in place, the three ends joined, the glow and
// its two observations, the hand-over to the torch.
inline const Lab::Step kCutInsulation{"CutInsulation"};
inline const Lab::Step kPlaceRedWire{"PlaceRedWire"};
inline const Lab::Step kPlaceBlackWire{"PlaceBlackWire"};
inline const Lab::Step kPlaceYellowWire{"PlaceYellowWire"};
inline const Lab::Step kPlaceGreenWire{"PlaceGreenWire"};
inline const Lab::Step kJoinRedEnd{"JoinRedEnd"};
inline const Lab::Step kJoinYellowEnd{"JoinYellowEnd"};
inline const Lab::Step kJoinBlackEnd{"JoinBlackEnd"};
inline const Lab::Step kJoinGreenEnd{"JoinGreenEnd"};
inline const Lab::Step kObserveBulb{"ObserveBulb"};
inline const Lab::Step kBulbInference{"BulbInference"};
// The torch.
inline const Lab::Step kSetFirstCell{"SetFirstCell"};
inline const Lab::Step kSetSecondCell{"SetSecondCell"};
inline const Lab::Step kSetTorchBulb{"SetTorchBulb"};
inline const Lab::Step kSwitchTorchOn{"SwitchTorchOn"};
inline const Lab::Step kTurnCell{"TurnCell"};
inline const Lab::Step kObserveTorch{"ObserveTorch"};
inline const Lab::Step kTorchInference{"TorchInference"};
inline const Lab::Step kAssembleTorch{"AssembleTorch"};
// The tour's card that asks for the wire cutter: it moves on with the end of the cut, not by Next.
inline const Lab::Card kCutterCard{"Cutter"};
inline const Lab::Step kSetFrontPart{"SetFrontPart"};
// Conductors and insulators.
inline const Lab::Step kTestMatchbox{"TestMatchbox"};
inline const Lab::Step kObserveMatchbox{"ObserveMatchbox"};
inline const Lab::Step kTestCoin{"TestCoin"};

// Guided mode: the guided tour's start button is not both shown and enabled.
bool IsGuided();
// In guided mode, the tour's next card.
void NextCardIfGuided();
void Interactable(engine::Button* b, bool on);
void Interactable(const engine::Ref<engine::GameObject>& holder, bool on);  // its button
// Every collider of the object switched on or off.
void SetColliders(engine::GameObject* go, bool on);
void SetColliders(const engine::Ref<engine::GameObject>& go, bool on);
// The main camera's field of view and the zoom slider at `fov`.
void FrontViewAndZoom(float fov);

}  // namespace electricCkt
