#pragma once
// Reproduction in plants: the module's name, its explorer profile, the topics the one scene moves
// through (GameManager's currentState), the kit's camera, highlight and pose classes under this
// module's names, and the few helpers the classes share.
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/common/PoseRecorder.h"
#include "experiments/kit/explorer/ExplorerFrame.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/highlight/ImageBlink.h"
#include "experiments/kit/highlight/ImagePulse.h"
#include "experiments/kit/highlight/OutlineGroup.h"

namespace engine {
class GameObject;
}

namespace ReproductionInPlants {

inline constexpr char kModule[] = "ReproductionInPlants";
inline kit::ExplorerProfile Settings() { return kit::ExplorerProfile::Plants(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Explorer = kit::ExplorerFrame<Lab>;

// What the scene shows. The numbers are the scene's: a button writes the state by number.
enum class GameState {
    HomeScreen = 0,
    AsexualReproduction1 = 1,  // vegetative propagation in sugarcane
    AsexualReproduction2 = 2,  // fragmentation
    AsexualReproduction3 = 3,  // spore formation
    AsexualReproduction4 = 4,  // budding in yeast: the bench
    YeastScreen = 5,           // budding in yeast: the yeast-cell model
    SexualReproduction1 = 6,   // pollination
    SexualReproduction2 = 7,   // fertilisation
    SexualReproduction3 = 8,   // seed dispersal
    PollinationQuiz = 9,
    RespiratorySystem = 10,
    RespiratorySystem1 = 11,
    RespiratorySystem2 = 12,
    LungsInAction = 13,
    HowToBreathe = 14,
};

// The free-look camera: orbit, zoom, the four views and panning in one component.
class CameraController : public Lab::Thin<CameraController, kit::PanViewCamera, "CameraController"> {};

// A button's image blinks between the highlight colour and its own.
class HighlightScript : public Lab::Thin<HighlightScript, kit::ImageBlink, "HighlightScript"> {};
// A hint image's colour pulses, green by 20 beside blue.
class HighlightScriptIMG : public Lab::Thin<HighlightScriptIMG, kit::ImagePulse, "HighlightScriptIMG"> {};
class OutlineManager : public Lab::Thin<OutlineManager, kit::OutlineGroup, "OutlineManager"> {};
// An animated model put back where it started, every part of it.
class AnimationResetScript : public Lab::Thin<AnimationResetScript, kit::PoseRecorder, "AnimationResetScript"> {
  public:
    AnimationResetScript() { logsCalls = true; }
};

// The scene's topic (HomeScreen when the scene has no GameManager), and a change of it.
GameState CurrentState();
void SetState(GameState s);
// Guided-instruction mode: the tour plays the topics' steps and the student's clicks are not read.
bool InstructionOn();
// The view switcher's front view.
void FrontView();
// The main camera's object glides to `to` over `seconds`.
void GlideCameraTo(engine::Vector3 to, float seconds);
// A press of the primary button this frame on a collider under the pointer: its object, else null.
engine::GameObject* PressedObject();

}  // namespace ReproductionInPlants
