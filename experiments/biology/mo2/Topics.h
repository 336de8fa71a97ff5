#pragma once
// The tree of this browser: the chapter at its head, the three groups (algae, protozoa, fungi) and
// under each its concept, useful and harmful topics. A group shows the zoom and camera-quad
// controls and hands the orbit to the student; a sub-topic opens its organism pages (examples),
// works through its own click steps where it has them, shows its magnified view and its name tags.
// The nine sub-topics differ only by their kind, told in one table (Topics.cpp).
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "experiments/biology/mo2/LabFrame.h"
#include "experiments/biology/mo2/Steps.h"
#include "experiments/biology/mo2/TourSlot.h"
#include "experiments/kit/browser/BrowserFaces.h"
#include "experiments/kit/browser/Topic.h"

namespace MO2 {

class MO2UIStateBridge;
class Example;
class OrganismClickable;

// The head of the tree: its information and its poster.
class MO2Chapter : public Lab::Thin<MO2Chapter, kit::Topic, "MO2Chapter"> {
  public:
    void onEnter() override;
    void onExit() override;
};

class GroupTopic : public Lab::Thin<GroupTopic, kit::Topic, "GroupTopic">, public TourSlot {
  public:
    engine::Ref<MO2UIStateBridge> uiConnect;

    void onEnter() override;
    void onExit() override;
    void resetState(bool isFromUIReset) override;
    void enableExample(kit::BrowserExample*) override {}
};
class AlgaeTopic : public Lab::Thin<AlgaeTopic, GroupTopic, "AlgaeTopic"> {};
class ProtozoaTopic : public Lab::Thin<ProtozoaTopic, GroupTopic, "ProtozoaTopic"> {};
class FungiTopic : public Lab::Thin<FungiTopic, GroupTopic, "FungiTopic"> {};

enum class SubKind { PConcept, PUseful, PHarmful, FConcept, FUseful, FHarmful, AConcept, AUseful, AHarmful };

class SubTopic : public Lab::Thin<SubTopic, kit::Topic, "SubTopic">,
                 public kit::IMagnifyable,
                 public kit::I2xScopable,
                 public kit::ITagDescribable,
                 public TourSlot {
  public:
    SubKind kind = SubKind::PConcept;

    engine::Ref<MO2UIStateBridge> uiConnect;
    engine::Ref<CameraSwitch> cameraSwitch;
    engine::Ref<engine::GameObject> tags;
    // Whether the topic's tag labels are up: the tag button's caption says what its press does.
    bool TagsShown() const { return HasTags() && tags && tags->activeSelf(); }
    engine::Ref<engine::GameObject> labCenterTarget, cellTissueTarget, cellTissueView;
    std::vector<engine::Ref<OrganismClickable>> clickableObjects;
    int sequenceNo = 1;
    std::vector<PCSequences> cellSequences;
    bool isHighlighting = false;
    std::string selectedObjName;
    float highLightTimer = 0;
    // The algae concept topic's entry, and the algae useful bench's post.
    bool entryTeleportRequired = false, entryMouseMovementRequired = false;
    engine::Ref<engine::GameObject> teleportPost, postTarget;
    // The algae useful bench: the pill bottle, its pills, the two beds.
    engine::Ref<engine::Animator> greenPillAnimator;
    std::vector<engine::Ref<engine::GameObject>> pills;
    engine::Ref<engine::GameObject> pillResetPos;
    std::vector<engine::Ref<engine::GameObject>> beds;
    engine::Ref<engine::GameObject> Bottle;
    engine::Ref<Outline> bottleOutline;
    // The termite's gut panel of the useful protozoa.
    engine::Ref<engine::GameObject> termiteDigestivePanel;

    void onEnter() override;
    void enableExample(kit::BrowserExample* example) override;
    void onExit() override;
    void resetState(bool isFromUIReset) override;
    void magnify() override;
    void unMagnify() override;
    void scopeUp2x() override;
    void scopeDown2x() override;
    void showTag(engine::Button* tagButton) override;
    void hideTag(engine::Button* tagButton) override;
    bool isCurrentObjectSelected(const std::string& objName);
    void OnAnimationCompleted();
    void ResetOutlineObjs();
    void enableMicroscope();
    void EnableBed();
    void DisableBed();

    Example* OpenExample() const;
    bool HighlightRunning() const { return highlight_.Running(); }
    void StartHighlight();
    void StopHighlight();

  protected:
    void OnTopicDisabled() override;

  private:
    IdleHighlight highlight_;
    bool subscribed_ = false;
    bool entered_ = false;
    void switchToScopedUI();
    void switchToUnScopedUI();
    void CommonReset();
    bool HasTags() const;
};

template <SubKind K, class Self, kit::ClassName Name>
class SubTopicOf : public Lab::Thin<Self, SubTopic, Name> {
  public:
    SubTopicOf() { this->kind = K; }
};
class PConceptTopic : public SubTopicOf<SubKind::PConcept, PConceptTopic, "PConceptTopic"> {};
class PUsefulTopic : public SubTopicOf<SubKind::PUseful, PUsefulTopic, "PUsefulTopic"> {};
class PHarmfulTopic : public SubTopicOf<SubKind::PHarmful, PHarmfulTopic, "PHarmfulTopic"> {};
class FConceptTopic : public SubTopicOf<SubKind::FConcept, FConceptTopic, "FConceptTopic"> {};
class FUsefulTopic : public SubTopicOf<SubKind::FUseful, FUsefulTopic, "FUsefulTopic"> {};
class FHarmfulTopic : public SubTopicOf<SubKind::FHarmful, FHarmfulTopic, "FHarmfulTopic"> {};
class AConceptTopic : public SubTopicOf<SubKind::AConcept, AConceptTopic, "AConceptTopic"> {};
class AUsefulTopic : public SubTopicOf<SubKind::AUseful, AUsefulTopic, "AUsefulTopic"> {};
class AHarmfulTopic : public SubTopicOf<SubKind::AHarmful, AHarmfulTopic, "AHarmfulTopic"> {};

}  // namespace MO2
