#pragma once
// The conservation browser's bridge: the category buttons ("Defination & Causes" in the first
// scene; "Consequences", "Remedies", "Migration" in the second) and the first scene's
// sub-category buttons, turned into the module's category and example events; the chosen button
// red, the others white; the labels of the forest by its phase; the two groups of view buttons; the
// reset; the kit's magnified-view controls.
#include <string>
#include <vector>

#include "experiments/biology/cons_plants_animals/LabFrame.h"
#include "experiments/kit/browser/BrowserBridge.h"

namespace ConsPlantsAnimals {

class DefinationCausesTopic;
class ConsequencesTopic;
class RemediesTopic;
class MigrationTopic;

class ConservationUIStateBridge
    : public Lab::Thin<ConservationUIStateBridge, kit::BrowserBridge, "ConservationUIStateBridge"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> deforeLbls, reforeLbls;
    engine::Ref<engine::GameObject> camViewBtns1, camViewBtns2;
    engine::Ref<engine::Button> definationBtn, consequencesBtn, remediesBtn, migrationBtn;
    engine::Ref<engine::Button> forestationBtn, deforestationBtn, reforestationAreaBtn;
    engine::Ref<DefinationCausesTopic> definationTopic;
    engine::Ref<ConsequencesTopic> consequencesTopic;
    engine::Ref<RemediesTopic> remediesTopic;
    engine::Ref<MigrationTopic> migrationTopic;
    bool definition_Causes_Split = false;
    engine::Ref<engine::GameObject> backApplication;

    ConservationUIStateBridge();
    void Start() override;

    void Reset();
    void ResetTopButtons();
    void ResetBottomButtons();
    void TriggerTopBtnEvent(const std::string& eventName);
    void EnableBottomBtns(const std::string& categoryName);
    void TriggerBottomBtnEvent(const std::string& eventName);
    void HighlightBtn(engine::Button* targetBtn);
    // The category buttons of this scene.
    std::vector<engine::Button*> CategoryButtons() const;

    static inline const std::string kDefinition = "Defination & Causes";
    static inline const std::string kConsequences = "Consequences";
    static inline const std::string kRemedies = "Remedies";
    static inline const std::string kMigration = "Migration";

  protected:
    // The forest's own labels go with the shared ones: those of the phase it is in.
    void OnLabelsShown(bool shown) override;
};

}  // namespace ConsPlantsAnimals
