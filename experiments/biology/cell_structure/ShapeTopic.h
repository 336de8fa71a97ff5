#pragma once
// Cells by shape: the spherical red blood cell (the student pricks a finger, the camera flies to the
// drop of blood and back, then the microscope shows the blood cells), the spindle-shaped muscle cell
// (muscle tissue) and the long branched nerve cell (nerve tissue, while a boy's reflex plays).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/cell_structure/LabFrame.h"
#include "experiments/biology/cell_structure/VarietyStepTopic.h"

namespace CellStructure {

class ShapeTopic : public Lab::Thin<ShapeTopic, VarietyStepTopic, "ShapeTopic"> {
  public:
    engine::Ref<engine::GameObject> ShapeCellTissueView;
    engine::Ref<engine::GameObject> tags, tags2;
    engine::Ref<engine::GameObject> nerveCellTissueTrans, nerveCellTrans, muscleCellTrans;
    engine::Ref<engine::GameObject> bloodCellsViewTrans, rbcCellAnimTrans, rbcCellTrans, boyAnimTrans;
    engine::Ref<engine::Animator> handController;
    engine::Ref<engine::GameObject> bloodDropLocation, camInitLocation;
    std::string ANIM_INJECT = "isInject";

    ShapeTopic();
    void onEnter() override;
    void onExit() override;
    void enableExample(kit::BrowserExample* example) override;
    bool isCurrentObjectSelected(const std::string& objName) override;
    void magnify() override;
    void unMagnify() override;
    void scopeDown2x() override;

    void OnInject();
    // The clickables' name reactions.
    void MagnifyGlassClicked();
    void CellClicked();  // "Neuron", "BloodCells": the single cell's view
    void MuscleCellClicked();
    engine::Routine ActivateRBCAnim(bool isActive);
    engine::Routine ManageBoyAnim();
    // The example's first step.
    int StartStep() const;

  protected:
    std::vector<engine::GameObject*> LabelGroups() const override { return {tags.get(), tags2.get()}; }
    void OnStepReached(int step) override;
    int ExampleStart() const override { return StartStep(); }
    void OnResetViews() override { StopBoy(); }
    void OnResetExtras() override;
    void OnUnscoped() override { ShowLabelGroups(false); }
    void OnTopicDisabled() override;

  private:
    void BloodDrop();
    void Arrived();
    void StopBoy();
    engine::Coroutine boyLoop_;
};

}  // namespace CellStructure
