#pragma once
// Living organisms and their surroundings: the module's name, the kit's camera, tour and quiz
// families under this module's names, and the small helpers every screen of the scene uses.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/organism/OrganismFrame.h"
#include "experiments/kit/quiz/MultipleChoiceQuiz.h"
#include "experiments/kit/quiz/QuizQuestions.h"

namespace engine {
class Button;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

namespace framework {
class InstructionsManager;
class LabelsManager;
}  // namespace framework

namespace LivingOrganism {

inline constexpr char kModule[] = "LivingOrganism";
// The organism modules' view controls and camera lesson: dragging turns the camera only while a
// model view lets it (`canCamMove`), the wheel zooms only while a view shows the zoom slider
// (`scrollBool`), a touch screen's fingers act only while the camera may move.
inline kit::OrganismProfile Settings() { return kit::OrganismProfile::LivingOrganism(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Organism = kit::OrganismFrame<Lab>;
using MouseMovement = Organism::MouseMovement;
using CameraSwitch = Organism::CameraSwitch;
using MouseCursor = Organism::MouseCursor;
using InstructionDataScript = Organism::InstructionDataScript;
class CameraController : public Lab::Thin<CameraController, kit::PanViewCamera, "CameraController"> {};

// The two quizzes: the next question comes half a second after a pick.
class QuizManager : public Lab::Thin<QuizManager, kit::QuizQuestions, "QuizManager"> {
  public:
    QuizManager() { advanceSeconds = 0.5f; }
};
class QuizUI : public Lab::Thin<QuizUI, kit::MultipleChoiceQuiz, "QuizUI"> {};

class UIManager;
class camel;
class desert;
class girl;
class boy;
class Guidancetext;
class LivingOrgIns;
class SpeechBubble;
class MountainSpeechBubble;
class ClothSelectButton;
class ClothSelectButtonMountain;
class desertShopExit;
class MountainShopExit;
class desertBoy1;
class desertGirl1;
class mountainj;
class octopus;

using Objects = std::vector<engine::Ref<engine::GameObject>>;

// Each object shown (or hidden); a missing one is skipped.
void ShowAll(std::initializer_list<engine::GameObject*> objects, bool on);
void ShowAll(const Objects& objects, bool on);
// The click area of an object: its colliders switched on or off; the object stays as it is.
void ClickArea(engine::GameObject* object, bool on);
void Enable(engine::Button* button, bool on);
// The zoom slider set to a field of view (its change event zooms the camera).
void ZoomTo(engine::Slider* slider, float fieldOfView);
// The guidance panel through the scene's UIManager: a message shown, with its hide scheduled.
void GuidanceMessage(const std::string& text);
void GuidancePanel(bool on);

}  // namespace LivingOrganism
