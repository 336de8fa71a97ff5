#pragma once
// One experiment of the eye lab: the kit's step sequencer with this lab's walk. Each event moves
// the walk on by one step a frame later, whether or not a part names it; a lens event puts that
// lens (and its ray diagram) before the eye, takes it off the tray and sets how blurred the eye's
// view is; the end of the walk opens the experiment's quizzes 2 s later. Building the apparatus
// restarts the guidance, sets up the graph panel (where the scene has one), makes the apparatus's
// "target" the camera's orbit centre and turns the camera to the front view.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/physics/eye/LabFrame.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Eye {

// The guidance steps the lab reports, in the scene's order: the first look at the experiment, then
// one per lens tried.
inline const Lab::Step kLook{"Look"};
inline const Lab::Step kFirstLens{"FirstLens"};
inline const Lab::Step kSecondLens{"SecondLens"};
inline const Lab::Step kThirdLens{"ThirdLens"};
inline const Lab::Step kFourthLens{"FourthLens"};
inline const Lab::Step kFifthLens{"FifthLens"};

// What a lens event does: the guidance step it reports, the lens and ray diagram it shows (child of
// the lens and ray-diagram sets), the tray object it takes away, and the blur of the two eye views
// (none: left as it is). The spectacles ("Chasma") hide the tray's spectacles by their renderer.
struct LensReaction {
    std::string trigger;
    const Lab::Step* step;
    int child;
    std::string hidden;
    float blur;
    std::optional<float> blur2;
    bool hidesRenderer = false;
};
// The lens event's reaction, or none for an event that is no lens.
const LensReaction* LensReactionOf(const std::string& trigger);

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    ExperimentObject() { settings.eventsAfterLastStep = true; }

    std::string InferenceSoftboard;  // the experiment's conclusion, shown on the inference panel
    engine::Ref<engine::GameObject> LensParent, RayDiagramParent;
    // The graph panel of the template (a scene without one skips it).
    engine::Ref<engine::GameObject> graph;
    engine::Ref<engine::Image> graphLineHolder;
    engine::Ref<engine::Component> graphTitleText;
    std::vector<std::shared_ptr<engine::Sprite>> graphLineList, graphLineListTemp;
    std::string graphTitle;

    void Update() override;

    // The end of the walk: the experiment's first quiz 2 s later (Sub-experiment controller).
    engine::Routine ShowQuiz();
    // The reset prompt, on this object so a quiz that hides itself does not cut it short; the
    // conclusion comes up on the inference panel 1.5 s in.
    void ShowResetFromOutside();
    engine::Routine UpdateSoftboardWithDelay(std::string text, float delay);
    void UpdateSoftboard(const std::string& text);
    // The graph panel's set-up: the first line again, the title, the graph's animation at its start.
    void SetUpGraph();

  protected:
    bool OnApparatusCreated() override;
    // Outside the tour the step's text comes up on the instruction panel.
    void OnStepShown(kit::InteractiveObjectTrigger* part, int index) override;
    void OnEvent(const std::string& eventName) override;
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    engine::Routine AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName) override;
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    void OnSequenceEnd() override;

  private:
    void ApplyLens(const LensReaction& r);
    engine::Routine AdvanceNextFrame(int run, int step);
};

}  // namespace Eye
