#pragma once
// The module's declaration (its name, the scene prefix of every class) and what every activity of
// the life-processes bench shares: showing and locking objects, the instruction mode (the
// instruction cards are running while their start button is gone), the guidance reports, screen
// slides, the main camera's field of view and background; and the kit's multiple-choice quiz under
// this module's names.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "experiments/kit/bus/ChannelBus.h"
#include "experiments/kit/camera/CameraProfile.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/quiz/MultipleChoiceQuiz.h"
#include "experiments/kit/quiz/QuizOptionMarks.h"
#include "experiments/kit/quiz/QuizQuestions.h"

namespace engine {
class Button;
class Text;
class Slider;
class Animator;
class Collider;
class Image;
class Sprite;
}  // namespace engine

namespace LifeProcesses {

inline constexpr char kModule[] = "LifeProcesses";
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
class EventManager : public Lab::Thin<EventManager, kit::ChannelBus<kModule>, "EventManager"> {};

// The guidance steps the code reports, by their names in the scene.
inline const Lab::Step kNutritionStep{"Nutrition"};
inline const Lab::Step kHeterotrophicStep{"Heterotrophic"};
inline const Lab::Step kDropperStep{"Dropper"};
inline const Lab::Step kSlideStep{"Slide"};
inline const Lab::Step kAmoebaFeedsStep{"AmoebaFeeds"};
inline const Lab::Step kRespirationStep{"Respiration"};
inline const Lab::Step kLimeWaterStep{"LimeWater"};
inline const Lab::Step kBoyStep{"Boy"};
inline const Lab::Step kStrawStep{"Straw"};
inline const Lab::Step kSyringeStep{"Syringe"};
inline const Lab::Step kSyringeAirStep{"SyringeAir"};
inline const Lab::Step kLungCapacityStep{"LungCapacity"};
inline const Lab::Step kBlowAirStep{"BlowAir"};
inline const Lab::Step kCellularRespirationStep{"CellularRespiration"};
inline const Lab::Step kStartRunStep{"StartRun"};
inline const Lab::Step kRunningStep{"Running"};
inline const Lab::Step kRunnerStep{"Runner"};
inline const Lab::Step kCellStep{"Cell"};
inline const Lab::Step kTransportationStep{"Transportation"};
inline const Lab::Step kBloodPressureStep{"BloodPressure"};
inline const Lab::Step kCuffStep{"Cuff"};
inline const Lab::Step kBulbStep{"Bulb"};
inline const Lab::Step kExcretionStep{"Excretion"};
inline const Lab::Step kNephronStep{"Nephron"};
inline const Lab::Step kKidneyStep{"Kidney"};
inline const Lab::Step kNephronClickStep{"NephronClick"};
inline const Lab::Step kUrineFormationStep{"UrineFormation"};

// This bench's copy of the orbit camera.
kit::CameraProfile CameraProfile();

// The quizzes of the amoeba and of the blood pressure: their results mark a row per question, and
// their Finish ends the activity they close.
class QuizManager : public Lab::Thin<QuizManager, kit::QuizQuestions, "QuizManager"> {};
class OptionUI : public Lab::Thin<OptionUI, kit::QuizOptionMarks, "OptionUI"> {};
class QuizUI : public Lab::Thin<QuizUI, kit::MultipleChoiceQuiz, "QuizUI"> {
  public:
    void Finish() override;
};

void Interactable(const engine::Ref<engine::Button>& b, bool on);
bool IsInteractable(const engine::Ref<engine::Button>& b);
void Tint(const engine::Ref<engine::Button>& b, engine::Color c);
// The picture of a button (its target graphic, else its own image), also before it was ever shown.
engine::Image* ImageOf(const engine::Ref<engine::Button>& b);
// A play/pause button: its caption says what a press does now ("Play" while paused). The button
// keeps its own plain face: a play or pause picture under the word hid its letters.
void ShowPlayPause(const engine::Ref<engine::Button>& b, bool paused);
void SetText(const engine::Ref<engine::Text>& t, const std::string& s);
std::string TextOf(const engine::Ref<engine::Text>& t);
void SetBool(const engine::Ref<engine::Animator>& a, const std::string& name, bool on);
void EnableCollider(const engine::Ref<engine::Collider>& c, bool on);
// Slides a screen element to an anchored position.
void SlideTo(const engine::Ref<engine::RectTransform>& r, engine::Vector2 to, float seconds);

// The instruction cards are running: their start button is no longer active and enabled.
bool InInstructionMode();
// In instruction mode, asks for the next instruction card.
void NextCard();

// The main camera (the camera switch's, else the scene's).
engine::Camera* MainCamera();
void SetFieldOfView(float degrees);  // and the zoom slider with it
void SetSolidBackground(bool solid);
void FrontView();

}  // namespace LifeProcesses
