#pragma once
// The bench's guided tour: a chain of instruction cards over the bench, one at a time, each with a
// button that does its step. While it runs the bench is in guided mode: every control is switched
// off but the one the card asks for, and the student's own press of that control (a view button,
// the zoom, a weight, the drawer's buttons) moves the tour on as the card's button would. The
// steps are a table (TourSteps), matched by the card button's object name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/forces/LabFrame.h"

namespace engine {
class Button;
class PostProcessProfile;
class PostProcessVolume;
}  // namespace engine

namespace forces {

class SceneHandler;
class UIManager;
class PushPullDrawerHandler;
class Magnet_1Handler;
class ElectroMagnet;
class MagnetWithIronField;
class WoolenClothHandler;
class GravitationHandler;
class Inventory;

// Slides its object into place after a delay (a card dropping in), then removes itself.
class IntroController : public Lab::Thin<IntroController, engine::Behaviour, "IntroController"> {
  public:
    static inline float AnimationTime = 2;
    void Init(float delay, engine::Vector3 startPosition, engine::Vector3 targetPosition);
    void Update() override;

  private:
    float delay_ = 0, elapsed_ = 0;
    engine::Vector3 target_;
};

// What a card's button does besides showing its card.
enum class TourEffect {
    None,
    Start,          // guided mode, the push-and-pull bench reset, the tour's look, the first card dropped in
    Skip,           // the tour left at its first card
    LeftView,       // the left view, as its button
    FrontFree,      // the front view, then the camera free for the zoom card
    Free,           // the camera free for the orbit card
    Click100Kg,     // the 100 kg weight clicked
    Force50,        // the force set to 50 N unless one was chosen
    PressFormula,   // the formula button pressed
    PressClose,     // the close-drawer button pressed (the drawer decides the card)
    FrontAndRun,    // the front view, the bench running
    Force60,        // the force set to 60 N unless one was chosen
    PressOpen,      // the open-drawer button pressed (the drawer decides the card)
    OpenMagnetic,   // the magnetic tab opened, its front view
    PowerPanel,     // the magnet selector's power-of-a-magnet panel
    LockHorseshoe,  // the horseshoe magnet held still
    HorseshoeToPins,  // the horseshoe unlocked and slid to the pins
    RepulsionPanel,   // the magnet selector's attraction-and-repulsion panel
    BarToMagnet,      // the bar magnet held and slid towards the other
    OpenElectrostatic,  // the electrostatic tab opened, its front view
    RedToCloth,         // the red balloon slid onto the cloth
    RubRed,             // full: on; else the red balloon's rubbing shown (the card decides)
    YellowUpright,      // the yellow balloon stood upright, the red one slid off the cloth
    YellowToCloth,      // the yellow balloon slid onto the cloth
    RubYellow,          // full: on, the red balloon slid aside; else its rubbing shown
    OpenGravitation,    // the gravitation tab opened, its front view
    TurnCylinders,      // the set of cylinders turned half round
    OpenTest,           // the test tab opened
    PlaceACard,         // a card of the quiz put into a slot of its right area
    PressSubmit,        // the quiz's Submit pressed
    End,            // the closing card's button: the tour over, the bench free
};

// The controls a card switches on again.
enum class TourControl { FrontView, LeftView, PlayPause, Reset, PushPullTab, Force, Formula, CloseDrawer, OpenDrawer,
                         Weights, MagneticTab, PowerOfMagnet, Sizes, RepulsionAndAttraction, ElectrostaticTab,
                         RedBalloon, YellowBalloon, GravitationTab, TestTab, Zoom };

struct TourStep {
    const char* button;  // the card button's object name
    const char* card;    // the card shown next, or null (the drawer or the effect decides)
    TourEffect effect;
    std::vector<TourControl> enables;
    int step;  // `_activeCase` afterwards
};
// The cards in the order their buttons are matched.
const std::vector<TourStep>& TourSteps();

class InstructionsController
    : public Lab::Thin<InstructionsController, engine::Behaviour, "InstructionsController"> {
  public:
    int _activeCase = 0;
    engine::Ref<engine::GameObject> _Instructions;
    // Every card (objects named "_3", "_4", ..., "_can_9"), each holding its button.
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::Ref<SceneHandler> sceneHandler;
    engine::Ref<UIManager> uIManager;
    engine::Ref<PushPullDrawerHandler> pushPullDrawerHandler;
    engine::Ref<Magnet_1Handler> magnet_1Handler;
    engine::Ref<ElectroMagnet> electroMagnet;
    engine::Ref<MagnetWithIronField> magnetWithIronField;
    engine::Ref<WoolenClothHandler> woolenClothHandler;
    engine::Ref<GravitationHandler> gravitationHandler;
    engine::Ref<engine::PostProcessVolume> postProcessVolume;
    std::shared_ptr<engine::PostProcessProfile> normalProfile, instructionModeProfile;
    static inline float DelayBetweenObjectAnimations = 0.075f;
    // Where the tour slides the horseshoe (to the pins) and the bar magnet (towards the other), in
    // the world.
    engine::Vector3 horseshoeTourPlace{-0.1f, -1, -0.8f}, barTourPlace{0.5020157f, -1, -1};
    // Where it slides a balloon onto the cloth, and the red one aside once both are charged.
    engine::Vector3 clothTourPlace{1.6f, -0.8f, -0.2f}, redAsidePlace{-1.8f, -0.8f, -1.3f};

    // The tour is at that step (false without a tour in the scene).
    static bool AtStep(int step);
    // A bench gate: at `step`, every control off, `card` shown with `enables` on, the tour at `next`.
    static bool Gate(int step, const char* card, std::vector<TourControl> enables, int next);

    void OnClick(engine::Button* button);
    void DisableAllUI();
    void EnableAllUI();
    void AddObjectToAnimate(engine::GameObject* obj, engine::Vector3 offset);
    // Started by the camera on zooming (step 6) or orbiting (step 7): a second later the bench's
    // front view again, and the tour on to its next card.
    engine::Routine ReSetCameraForInstruction();
    engine::Routine ReleaseBarAfterSlide();
    // A balloon moved left and right over the cloth for a while: how a rub looks (it charges
    // nothing: only the student's own rub does).
    engine::Routine ShowRubbing(engine::GameObject* balloon);
    // A balloon slid to a place in the world (5 s).
    void SlideBalloon(bool red, engine::Vector3 to);

  private:
    engine::GameObject* Card(const std::string& name) const;
    void ShowCard(const char* name);
    void Switch(TourControl control, bool on);
    void SwitchAll(bool on);
    void Act(TourEffect effect);
    void Apply(const std::vector<TourControl>& enables);
    Inventory* LiveQuiz() const;  // the quiz board on the test tab now, or null
};

}  // namespace forces
