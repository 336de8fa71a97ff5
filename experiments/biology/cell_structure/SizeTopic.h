#pragma once
// Cells by size: a bacterial cell under the microscope, a hen's egg and an ostrich's egg (each one
// cell). The first example flies the camera from the lab to its model; from then on the models stay
// in view and each further example shows at once, until the reset button brings the lab back.
// Clicking the microscope or an egg brings the camera to it; the microscope opens a tissue view.
#include <string>

#include "experiments/biology/cell_structure/LabFrame.h"
#include "experiments/biology/cell_structure/VarietyStepTopic.h"

namespace CellStructure {

class SizeTopic : public Lab::Thin<SizeTopic, VarietyStepTopic, "SizeTopic"> {
  public:
    engine::Ref<engine::GameObject> SizeCellTissueView;
    engine::Ref<engine::GameObject> tags;
    engine::Ref<engine::GameObject> heneggZoomView, ostricheggZoomView;
    engine::Ref<engine::GameObject> bacteriaCellCameraView, henEggCameraView, ostrichEggCameraView;
    bool isModelView = false;

    SizeTopic();
    void onEnter() override;
    void onExit() override;
    void enableExample(kit::BrowserExample* example) override;
    void resetState(bool isFromUIReset) override;
    bool isCurrentObjectSelected(const std::string& objName) override;
    void magnify() override;
    void unMagnify() override;
    void scopeDown2x() override;
    void showTag(engine::Button* tagButton) override;
    void hideTag(engine::Button* tagButton) override;

  protected:
    std::vector<engine::GameObject*> LabelGroups() const override { return {tags.get()}; }

  private:
    void ShowFirstControl(bool on);
};

}  // namespace CellStructure
