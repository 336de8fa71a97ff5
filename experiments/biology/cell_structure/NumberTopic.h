#pragma once
// Cells by number: one cell or many. Unicellular: the student picks a beaker (amoebae or paramecia),
// puts a drop on the slide and the slide under the microscope, looks, opens one organism with its
// labels and may watch its video. Multicellular: a slide of onion peel or of cheek cells, the
// microscope, then one plant or animal cell.
#include <string>

#include "engine/media/VideoPlayer.h"
#include "experiments/biology/cell_structure/LabFrame.h"
#include "experiments/biology/cell_structure/VarietyStepTopic.h"

namespace CellStructure {

class NumberTopic : public Lab::Thin<NumberTopic, VarietyStepTopic, "NumberTopic"> {
  public:
    engine::Ref<engine::GameObject> NumberCellTissueView;
    engine::Ref<engine::GameObject> amebaCellTissueTrans, parameciumTissueTrans, amebaCellTrans,
        parameciumCellTrans;
    engine::Ref<engine::GameObject> plantCellTissueTrans, animalCellTissueTrans, plantCellTrans,
        animalCellTrans;
    engine::Ref<engine::GameObject> extraDrop;
    engine::Ref<engine::GameObject> tagsAmeba, tagsParamiceum, tagsPlantCell, tagsAnimalCell;
    engine::Ref<engine::GameObject> videoPnl;
    engine::Ref<engine::VideoPlayer> ameobaVideoPlayer, parameceiumVideoPlayer;
    engine::Ref<engine::GameObject> ameobaPlayButton, paramaceiumPlayButton;
    engine::Ref<engine::GameObject> amebaAnim, parameciumAnim;
    engine::Ref<engine::GameObject> backButton;

    NumberTopic();
    void Awake() override;

    void onEnter() override;
    void onExit() override;
    void enableExample(kit::BrowserExample* example) override;
    bool isCurrentObjectSelected(const std::string& objName) override;
    void magnify() override;
    void unMagnify() override;
    void scopeDown2x() override;
    void switchToScopedUI() override;

    void PlayVideo(int index);
    void CloseVideo();
    // A single organism or cell was clicked in the microscope view.
    void OpenOrganism(const std::string& objName);

  protected:
    std::vector<engine::GameObject*> LabelGroups() const override {
        return {tagsAmeba.get(), tagsParamiceum.get(), tagsPlantCell.get(), tagsAnimalCell.get()};
    }
    int StepAfter(int ended) override;
    int ExampleStart() const override;
    void OnResetExtras() override;
    void OnUnscoped() override;
    void OnTopicDisabled() override;

  private:
    void Arrived();
    void ShowFieldOfSelection();
    std::string ViewTitle() const;
};

}  // namespace CellStructure
