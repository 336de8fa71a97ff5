#pragma once
// The food-preservation browser's bridge: three category buttons ("Preservation Methods",
// "Storage & Packaging", "Nitrogen Cycle") and the example buttons of the chosen one, turned into
// the module's category and example events; the chosen button marked red; the table labels; the
// splash over the cuts; the reset; the kit's magnified-view controls. Which buttons exist follows
// the scene's variant (SplitManager).
#include <string>
#include <vector>

#include "experiments/biology/mo3/LabFrame.h"
#include "experiments/kit/browser/BrowserBridge.h"

namespace MO3 {

class PMTopic;
class SPTopic;
class NCTopic;

class MO3UIStateBridge : public Lab::Thin<MO3UIStateBridge, kit::BrowserBridge, "MO3UIStateBridge"> {
  public:
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> mainCategoryPnl;
    engine::Ref<engine::Button> preservationMethodBtn, storagePackagingBtn, nitrogenBtn;
    engine::Ref<engine::GameObject> preservationSubCatPnl, storagePackaginSubCatPnl, nitrogenCycleBtnPn;
    engine::Ref<engine::Button> chemicalMethodBtn, commonSaltBtn, sugarBtn, oilVinegarBtn, pasteurizationBtn;
    engine::Ref<engine::Button> packagedFoodBtn, vacuumSealedFoodBtn, storedFoodBtn;
    engine::Ref<PMTopic> pMTopic;
    engine::Ref<SPTopic> spTopic;
    engine::Ref<NCTopic> ncTopic;
    engine::Ref<engine::GameObject> backApplicationB;

    MO3UIStateBridge();
    void Awake() override;
    void Start() override;

    void TriggerTopBtnEvent(const std::string& eventName);
    void TriggerBottomBtnEvent(const std::string& eventName);
    void HighlightBtn(engine::Button* targetBtn);
    void Reset();
    void ResetTopButtons();
    void ResetBottomButtons();
    void EnableBottomBtns(const std::string& categoryName);

    static inline const std::string kPreservation = "Preservation Methods";
    static inline const std::string kStorage = "Storage & Packaging";
    static inline const std::string kNitrogen = "Nitrogen Cycle";

  private:
    std::vector<engine::Button*> PreservationButtons() const;
    std::vector<engine::Button*> StorageButtons() const;
};

}  // namespace MO3
