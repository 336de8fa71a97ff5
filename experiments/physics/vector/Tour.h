#pragma once
// The river's guided tour: the kit's one-load guided mode under the key "vector" (its button
// writes "1" and reloads; the load that finds it runs the tour and writes "0" back), and the chain
// of hints it walks by the student's own gestures: the left and top views, a zoom and a turn of
// the view, the diagram, a boat's force, play, pause and reset on the flowing river, then the
// still river, the raft's ropes, both boats, play, pause and reset. Only the control the open hint
// asks for answers.
#include <string_view>

#include "engine/core/GameObject.h"
#include "experiments/kit/tour/FirstVisitGuide.h"
#include "experiments/kit/tour/HintChain.h"
#include "experiments/physics/vector/LabFrame.h"

namespace Vector {

kit::FirstVisitProfile TourProfile();

class InstructionDataScriptVector
    : public Lab::Thin<InstructionDataScriptVector, kit::FirstVisitGuide, "InstructionDataScriptVector">,
      public kit::TourActionSink {
  public:
    InstructionDataScriptVector() { settings = TourProfile(); }

    bool isCamZoomNext = false;  // the zoom lesson was taken by its hint's button
    engine::Ref<engine::GameObject> mainCam;

    // The tour of this scene while it runs, else null.
    static InstructionDataScriptVector* On();

    void LateUpdate() override;
    void OnDestroy() override;
    void OnTourAction(std::string_view action) override;

    void ObjectiveNextButtonClick();
    // The hints' own buttons (a touch screen has no wheel): the zoom, and the end of the turn.
    void CameraZoomInOut();
    void CameraOrbit();
    // The row now open: its hint's name ("done" past the last).
    const std::string& Row() const { return row_; }
    const kit::HintChain& chain() const { return chain_; }

  protected:
    void LockLab() override;

  private:
    kit::HintChain chain_;
    std::string row_;
    void RowOpened(const std::string& hint);
};

}  // namespace Vector
