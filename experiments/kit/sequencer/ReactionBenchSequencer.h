#pragma once
// The step sequencer of a chemistry reaction bench: the kit's step walk plus the bench's formula
// board (the apparatus copy's direct child "SoftBoard_Text", one formula per step), the side hint
// of an idle step and the contextual inference through the guidance service, the sliding
// inference panel (its texts set, and the notch held back, while the run goes on; raised 1 s after
// the last step) and the bench's control panel (the burner's heat), shown and hidden by named
// events. What differs between the benches that carry it is its profile below.
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "framework/guidance/GuidanceRecords.h"

namespace kit {

class InferencePanel;

struct ReactionBenchProfile {
    // Events that show and hide the control panel named by `settings.controlPanelName`.
    std::set<std::string> controlShownBy;
    std::set<std::string> controlHiddenBy;
    float inferencePanelDelay = 1;  // the panel rises this long after the last step
    // The board follows its entries: an empty one puts the board away, "image" shows the board's
    // first child (a picture the text cannot draw) and leaves the text as it was.
    bool boardShowsAndHides = false;
};

class ReactionBenchSequencer : public StepSequencer {
  public:
    ReactionBenchProfile profile;

    std::vector<std::string> softBoardFormulae;
    std::vector<framework::TovikGuidanceText> guidanceTextContextual;
    std::string inference_Text;
    float inferenceWaitTime = 10;
    engine::Ref<kit::InferencePanel> InferencePanel;
    std::string InferenceHeader, InferenceText;

    // Writes a formula on the apparatus copy's board (animation events call it by name).
    void UpdateSoftboard(const std::string& text);
    // The board of the running copy, or null.
    engine::GameObject* softBoardText() const { return softBoardText_.get(); }

  protected:
    bool OnApparatusCreated() override;
    void OnIdle(InteractiveObjectTrigger* part, int index) override;
    void OnStepAnswered(InteractiveObjectTrigger* part, int index) override;
    void OnEvent(const std::string& eventName) override;
    void OnSequenceEnd() override;
    void OnReset() override;

  private:
    void ShowControl(bool on);
    engine::Ref<engine::GameObject> softBoardText_;
};

}  // namespace kit
