#pragma once
// What the three variety-in-cells benches (number, shape, size) share on the kit's step topic: one
// object awaited per step, the step's end offering the microscope view of the step it reaches, the
// guided panels' end, the view pose of the microscope and single-cell views, and the camera flights,
// which a reset, a full back or leaving cancels so that a late arrival cannot open a view over the
// bench.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/cell_structure/LabFrame.h"

namespace CellStructure {

class Example;

// The step and instruction records of the three benches, as the scene writes them: the kit's, one
// object named per step.
using VICNumberSequences = kit::StepRecord;
using VICShapeSequences = kit::StepRecord;
using VICSizeSequences = kit::StepRecord;
using VIC_InstructionSequences = kit::InstructionStep;

class VarietyStepTopic : public Lab::Thin<VarietyStepTopic, kit::StepTopic, "VarietyStepTopic"> {
  public:
    VarietyStepTopic() { camFieldofView = 60; }

    void OnAnimationCompleted() override;
    void switchToScopedUI() override;
    void switchToUnScopedUI() override;
    // The bench back at its example's first step, every view and control put away (the number and
    // shape benches'; the size bench has its own).
    void resetState(bool isFromUIReset) override;
    // The labels, and in the tour the panel on, one back freed for the next panel.
    void showTag(engine::Button* tagButton) override;

  protected:
    // What the shared step end does for this bench.
    bool outlinesSteps_ = true;  // number and shape: the outlines and the idle hint
    bool highlightNeedsExample_ = true;
    bool stepsPanels_ = true;  // the guided panels move on with each step
    bool scopedHidesLabelButton_ = true;
    bool unscopedShowsLabelButton_ = true;
    bool guidedHidesMicroscope_ = true;  // back on the bench in the tour the microscope is not offered again

    // The step after `ended` (the number bench skips one).
    virtual int StepAfter(int ended) { return ended + 1; }
    // The current example's first step (-1: none, the step stays).
    virtual int ExampleStart() const { return -1; }
    // The reset's own views (a loop to stop) before the bench is put back.
    virtual void OnResetViews() {}
    // The open example leaves and the bench resets; the new one enters, is current, and its hint
    // and the labels button come. False without an example.
    bool EnterExample(kit::BrowserExample* example);
    // The step just reached (the shape bench shows its objects).
    virtual void OnStepReached(int /*step*/) {}
    // Unscoped's own objects (play buttons, label groups).
    virtual void OnUnscoped() {}

    // The idle hint again, only while an example is current where the bench asks so.
    void RestartHint();
    bool StepAwaits(const std::string& objName) const { return StepNamesObject(sequenceNo, objName); }
    // The guided panels' end (a reset, a full back): the next panel, or at the last one the bench goes.
    void PanelEnd();
    // The microscope and single-cell views' camera: no orbit, square to the pose, the view's field of view.
    void ViewPose(engine::GameObject* pose);
    // Flies the browser camera to `pose`: its turn over `turnSeconds`, its move over `moveSeconds`,
    // both after `delay`; `arrived` runs when the move ends unless the flight was cancelled.
    void FlyTo(engine::GameObject* pose, float turnSeconds, float moveSeconds, float delay,
               std::function<void()> arrived);
    void CancelFlights();
    bool Flying() const { return flying_; }
    Example* Current() const;
    std::string CurrentName() const;
    // The example's name, or the topic's when none is current.
    std::string BenchTitle() const;
    void LockViewControls();  // full back, tag and one back
    void LockTagControls();   // tag and one back
    // The tour frees each view control when its panel asks for it: the arrival locks all three, and
    // nothing else would free the tag button (for the labels) or one back (after them).
    void FreeInTour(engine::Button* button);
    void OfferMicroscope();

    bool viewOpen_ = false;  // a microscope (or tissue) view is open

  private:
    int flight_ = 0;
    bool flying_ = false;
};

}  // namespace CellStructure
