#pragma once
// The magnet lab's frame: the UI manager (guided-mode gate, tab colours, the reset by the open
// activity, the Next buttons of the cards), the main-tab bar, the base of the activity panels'
// managers, and the small helpers every activity of the lab shares.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/fun_with_magnets/LabFrame.h"

namespace engine {
class Button;
class Collider;
}  // namespace engine
namespace framework {
class InstructionsManager;
}

namespace funWithMagnets {

// Guided mode: the tour's button is not both shown and enabled.
bool Guided();
// In guided mode the instruction cards move on after each student action; otherwise nothing.
void AdvanceCards();
// A reset pop-up an activity raises at its end: shown, and hidden again at once in guided mode.
void RaisePopUp(engine::GameObject* popUp);
void SetInteractable(engine::Button* button, bool on);
void SetInteractable(engine::GameObject* button, bool on);
// A tab button's image in the frame's clicked or unclicked colour.
void Colour(engine::Button* button, bool clicked);
void Colour(engine::GameObject* button, bool clicked);
// The click collider of an object (its first), on or off.
void SetCollider(engine::GameObject* go, bool on);
engine::GameObject* ChildOf(engine::GameObject* row, int index);

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> tabGameObjects;
    engine::Color clickedColor{1, 0.8f, 0.2f, 1};
    engine::Color unclickedColor{1, 1, 1, 1};
    engine::Ref<engine::GameObject> resetButton;
    engine::Ref<engine::GameObject> pM;
    engine::Ref<engine::GameObject> activeTab;
    engine::Ref<engine::Button> instructionButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<framework::InstructionsManager> instructionsManager;
    std::vector<engine::Ref<engine::GameObject>> nextInstructionButtons;
    std::vector<engine::Ref<engine::GameObject>> instructionGameObject;

    void Awake() override;
    void DeActivateAllTabsGameObject();
    // The reset button: restarts the activity `activeTab` names.
    void Reset();
    void ResetAll();
    void ToggleNextInstructionButtons(bool isActive);
    void ContextualHelp();
};

class MainTabsManager : public Lab::Thin<MainTabsManager, engine::Behaviour, "MainTabsManager"> {
  public:
    engine::Ref<engine::GameObject> conceptMainTab, conceptSubTabs;
    engine::Ref<engine::GameObject> playGroundMainTab, playGroundSubTabs;
    engine::Ref<engine::GameObject> advancedMainTab, advanceSubTabs;

    void OnClickConceptMainTab();
    void OnClickPlayGroundMainTab();
    void OnClickAdvancedMainTab();
    void ResetConcept();
    void ResetPlayGround();
    void ResetAdvanced();
    // True when `go` is one of the three main tabs (the reset then only resets the bar).
    bool ResetIfMainTab(engine::GameObject* go);

  private:
    void Open(engine::GameObject* tab, engine::GameObject* row);
    void ResetBar();
};

// An activity panel's manager: an enter operation bound to its tab button, a shown hook that runs
// when its panel object becomes active and a hidden hook that runs when it becomes inactive (which
// puts the apparatus back to its start). The reset button restarts it in place through these.
class Panel : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> tabButton;
    engine::Ref<engine::GameObject> inference;

    void OnEnable() override;
    void OnDisable() override;
    virtual void Shown();
    virtual void Hidden();
    virtual void Enter() {}
    // What the reset runs: hidden hook, shown hook (unless the activity has none), enter.
    virtual void Restart();
    // In guided mode after a restart: the apparatus's collider off, the next tab unlocked.
    virtual void GuidedAfterRestart() {}
    virtual bool LocksResetWhenGuided() const { return true; }
    // The step the reset reports while the guidance stands at it (none by default).
    virtual const Lab::Step* ResetStep() const { return nullptr; }

  protected:
    // The common shape of an enter: every panel hidden, this one shown and current.
    void OpenAlone();
    void BecomeActiveTab();
    void LockOwnTabIfGuided();
    bool hiding_ = false;
};

}  // namespace funWithMagnets

namespace funWithMagnets {

// The start poses of a set of objects (parent, local position and rotation), taken once and put
// back by a reset, with any tween on them stopped.
class Poses {
  public:
    void Take(const std::vector<engine::Ref<engine::GameObject>>& objects);
    void Take(engine::GameObject* go) { Take(std::vector<engine::Ref<engine::GameObject>>{go}); }
    void Restore() const;
    bool taken() const { return !items_.empty(); }

  private:
    struct Item {
        engine::Ref<engine::GameObject> go;
        engine::Ref<engine::Transform> parent;
        engine::Vector3 pos;
        engine::Quaternion rot;
        engine::Vector3 scale;
    };
    std::vector<Item> items_;
};

// Sends each of `objects` to the place of its target (same index) over `seconds`, turned as the
// target is at once.
void Fly(const std::vector<engine::Ref<engine::GameObject>>& objects,
         const std::vector<engine::Ref<engine::GameObject>>& targets, float seconds, size_t from = 0,
         size_t step = 1, size_t count = static_cast<size_t>(-1));

}  // namespace funWithMagnets
