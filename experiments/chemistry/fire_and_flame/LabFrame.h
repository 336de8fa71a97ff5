#pragma once
// Fire and Flame: the kit's tabbed lab with seven experiments under two tabs, "Fire" (what a fire
// needs: fuel, oxygen and heat, and how fires are put out) and "Flame" (how burning things look in
// the dark, and the zones of a candle flame). The frame's tree comes from the text resource
// "ConfigsCombustion/labConfig" when the app carries one, else from the copy built in here.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "framework/guidance/GuidanceRecords.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace FireAndFlame {

inline constexpr char kModule[] = "FireAndFlame";

// The experiments in tab and tour order.
inline const std::vector<std::string> kExperiments = {
    "Fuel", "Oxygen", "Heat", "Building On Fire", "Electric Fire", "Appearance of substance", "Candle flame"};
// The tab that holds the two fire-control experiments (it is a tab of "Fire").
inline constexpr char kControllingFire[] = "Controlling fire";

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// The tab tree as this module builds it: "Fire" holds "Fuel", "Oxygen", "Heat" and "Controlling
// fire" (which holds "Building On Fire" and "Electric Fire"), "Flame" holds "Appearance of
// substance" and "Candle flame".
const char* BuiltInTabTree();
// Where the app keeps the tree as a text resource.
inline constexpr char kTreeFolder[] = "ConfigsCombustion/";
inline constexpr char kTreeName[] = "labConfig";
// The tree the lab builds: the resource's when it is there and reads as a tree, else the built-in
// one (a resource that is not a tree is logged and set aside).
std::string TabTreeText();

bool TourOn();

// The state of a fire-triangle side, painted on its indicator: the condition holds (green), is not
// there yet (blue), is going (first grey, then darker grey), is gone (red).
enum class Side { Green, Blue, Gr1, Gr2, Red };
void Paint(engine::Image* indicator, Side side);
const char* SideName(Side side);
// The side an indicator shows now, by its picture.
std::string SideOf(const engine::Image* indicator);
// A running time that counts per physics step, kept to hundredths (halves to the even hundredth).
float AddStep(float seconds, float step);
// A meter's reading: the whole part of its value kept to hundredths ("59" for 59.996 is "60").
std::string Reading(float value);

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    // The indicator pictures the fire activities paint their fire-triangle sides with.
    std::shared_ptr<engine::Sprite> red, green, blue, gr1, gr2;
    // The agent buttons' faces once chosen.
    std::shared_ptr<engine::Sprite> buttonWaterOn, buttonCO2On;
    // Shown for every experiment but the two fire-control scenes (they have panels of their own).
    std::vector<engine::Ref<engine::GameObject>> uIelements;
    // Second-level tabs that hold experiments of their own ("Controlling fire"): a click opens the
    // row and closes the running experiment.
    std::vector<engine::Ref<engine::Button>> subExperimentTabs;

    void Awake() override;
    void Start() override;
    std::shared_ptr<engine::Sprite> SpriteOf(Side side) const;

  protected:
    void OnTabShown(const std::string& tab) override;

  private:
    void Chosen(const std::string& name);
};

class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};

// An experiment: the kit's step sequencer with this lab's side hint at each awaited step and the
// inference once the last hinted step is answered.
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    std::vector<framework::TovikGuidanceText> guidanceTextContextual;
    std::string inferenceText;
    float inferenceWaitTime = 10;

    // A press on a part of the bench that is not awaited (its collider is off, so it takes no
    // click) says at once what to do first: the awaited step's hint and outline, as its idle does.
    void Update() override;

  protected:
    void OnIdle(kit::InteractiveObjectTrigger* part, int index) override;
    void OnStepAnswered(kit::InteractiveObjectTrigger* part, int index) override;
    // A tour bubble that would come over the view buttons, their caption, the zoom or the narration
    // card stands below its pointer or on its part's left.
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button,
                     kit::InteractiveObjectTrigger* part) override;
};

// A clickable part: the kit's, noting the name of the part picked for the activities that read it.
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  public:
    // The name of the part last picked, for the activities; cleared when an activity opens and
    // when the lab's scene loads (a pick of an earlier visit never leaks into this one).
    static inline std::string picked;

  protected:
    void Interacted(int state) override;
    // Only the tour moves on to the next experiment; outside it the last step offers the reset.
    bool ReportsTourEnd() const override { return TourOn(); }
};

// The guided tour: the kit's camera lesson, then the frame's tour through the seven experiments
// with a narration card that names the next thing to do, by name, and a Next that does it.
struct Narration {
    std::string step;  // what the tour awaits: a tab, an experiment, a part, an agent, a drag
    std::string text;
};

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    engine::Ref<engine::GameObject> narrationCard;  // its first text is the narration
    engine::Ref<engine::Button> nextButton;
    std::vector<Narration> narrations;
    // The fire-control scene open in the tour ("building" or "electric"), written by the frame.
    std::string FireScene;

    InstructionDataScript();
    void Start() override;
    void Update() override;
    // Next: does the awaited thing for the student, exactly as the student's own click would.
    void showNextHelp();
    // The name of what the tour awaits now ("" when nothing), and the narration shown for it.
    std::string AwaitedStep() const;
    std::string NarrationFor(const std::string& step) const;

  protected:
    void AfterOrbitLesson() override;

  private:
    bool lessonDone_ = false;  // the camera lesson is over: the experiments' tour runs
};

class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

}  // namespace FireAndFlame
