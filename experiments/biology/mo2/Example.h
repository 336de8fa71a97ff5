#pragma once
// An organism page of a topic (Chlamydomonas, Euglena, bread mould, ...): its own scene objects and
// camera post, its ordered click steps, its name tags and its group and single-cell views. The
// topic enters it from its example button; its clickable objects ask it whether a click belongs to
// the current step; after a few idle seconds it re-lights the current step's outlines.
#include <string>
#include <vector>

#include "experiments/biology/mo2/LabFrame.h"
#include "experiments/biology/mo2/Steps.h"
#include "experiments/biology/mo2/TourSlot.h"
#include "experiments/kit/browser/BrowserExample.h"
#include "experiments/kit/browser/BrowserFaces.h"
#include "experiments/kit/browser/Topic.h"

namespace MO2 {

class MO2UIStateBridge;
class OrganismClickable;
class SubTopic;

class Example : public Lab::Thin<Example, kit::BrowserExample, "Example">,
                public kit::ITagDescribable,
                public kit::I2xScopable,
                public TourSlot {
  public:
    static constexpr float kFirstHighlightCount = 2;  // the first highlight comes 1 s after the first entry

    // The page's key in the doors' table ("pCE" Euglena, "fCB" bread mould, ...).
    std::string code;
    engine::Ref<kit::Topic> parent;
    engine::Ref<engine::GameObject> stateObjects;
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable, objectsToDisable;
    bool teleportOnButtonClick = false;
    bool entryMouseMovementRequired = false;
    engine::Ref<engine::GameObject> _labTarget, teleportPost, _postTarget;
    std::vector<engine::Ref<engine::GameObject>> tagObjects;
    // Whether the page's tag labels are up: the tag button's caption says what its press does.
    bool TagsShown() const { return !tagObjects.empty() && tagObjects[0] && tagObjects[0]->activeSelf(); }
    std::vector<engine::Ref<engine::GameObject>> multiCellObjects, singleCellObjects;
    engine::Ref<engine::GameObject> inSphereCameraPos;
    bool currentIsFUS = false;
    engine::Ref<MO2UIStateBridge> uiConnect;
    std::vector<engine::Ref<OrganismClickable>> clickableObjects;
    bool isHighlighting = false;
    int sequenceNo = -1;
    std::vector<PCSequences> cellSequences;
    float highLightTimer = kFirstHighlightCount;
    std::string selectedObjName;
    bool isOnEnter = false;
    bool isCameraQuadVisible = false;
    bool isZoomEnabled = false;

    void OnEnter() override;
    void OnExit() override;
    void resetState() override;
    bool isCurrentObjectSelected(const std::string& objName);
    void showTag(engine::Button* tagButton) override;
    void hideTag(engine::Button* tagButton) override;
    void scopeUp2x() override {}
    void scopeDown2x() override;

    SubTopic* Owner() const;
    bool HighlightRunning() const { return highlight_.Running(); }
    bool IsOpen() const { return open_; }

  protected:
    void OnDisable() override;

  private:
    IdleHighlight highlight_;
    bool open_ = false;
    MO2UIStateBridge* Bridge() const;
    void StartHighlight();
    void ResetClickables();
};

}  // namespace MO2
