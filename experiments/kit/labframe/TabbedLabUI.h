#pragma once
// The screen controller of a tabbed lab: builds rows of tab and experiment buttons from the tab
// tree, wires the fixed buttons to the module's bus, opens rows, keeps the reset button on the
// running experiment, zooms, pauses, shows or hides control panels, and runs the screen side of the
// guided tour. A module subclasses it as its UIManager and fills `settings`.
//
// Templates: a button's root carries the Button, its caption is the first text in its tree, child 1
// is its hint panel (the first text under the hint's child 1 is the hint caption, child 1 of the
// hint's child 2 carries the hint's start button); a tab's row container becomes its child 2.
#include <any>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/labframe/ControlUIObject.h"
#include "experiments/kit/labframe/LabFrameSettings.h"
#include "experiments/kit/tabtree/TabTree.h"
#include "experiments/kit/tabtree/TabTreeRecords.h"
#include "experiments/kit/tour/TourStage.h"

namespace engine {
class Button;
class Slider;
class Sprite;
}  // namespace engine

namespace kit {

class TabbedLabUI : public engine::Behaviour, public TourTabs {
  public:
    LabFrameSettings settings;

    std::string labConfigJson;
    LabData tabData;
    engine::Ref<engine::Transform> tabParent;
    engine::Ref<engine::GameObject> tabPrefab;
    engine::Ref<engine::GameObject> subTabParentPrefab;
    std::vector<engine::Ref<engine::Button>> tabularButtons;
    // The row each tab opens, for a tab bar laid out in the scene (else a tab's row is its child 2).
    std::vector<engine::Ref<engine::GameObject>> tabRows;
    std::vector<engine::Ref<engine::Button>> experimentTabs;
    std::vector<std::string> experimentSequence;
    std::string experiment;
    std::any activeExperiment;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> pauseButton;
    std::shared_ptr<engine::Sprite> playButtonImage, pauseButtonImage;
    engine::Ref<engine::GameObject> congratulationsMessage;
    engine::Ref<engine::Slider> cameraZoomInOutSlider;
    engine::Ref<engine::Button> cameraZoomInButton, cameraZoomOutButton;
    engine::Ref<engine::GameObject> CamViewButtons, BottomPanel, CamSliderContainer;
    engine::Ref<engine::GameObject> backButton;  // hidden on a browser build (see the settings)
    // A heating bench's speed sliders and their panels: each sets the game clock to its value + 1
    // (a scene without them leaves the clock alone).
    engine::Ref<engine::Slider> BurnerHeatControlSlider, TitrationSpeedControlSlider;
    engine::Ref<engine::GameObject> BurnerHeatController, TitrationSpeedController;

    // Set when the tab tree text could not be read (the lab then has no buttons).
    std::string tabTreeError;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void TourLockTabs() override;
    std::string TourFirstExperiment() const override;
    void InitTabs();
    void ShowTabs(const std::any& name);
    void UpdateTabs(const std::any& name);
    void HideOthers();
    void Zoom(const std::any& value);
    void Pause(const std::any& value);
    void ShowHideControlUI(const std::any& control);
    void ShowHideControl(const ControlUIObject& control);
    void ShowLabels();
    void ShowHideBottomUI(const std::any& value);
    // Counts whole quiet seconds of scene time (a "Fire1" press starts again); at `seconds` exactly,
    // outside the tour, pauses the lab once and shows the pause button's notice.
    engine::Routine PauseOnInactivity(int seconds);
    bool cancelPause = false;
    void ControlBurnerHeat() { TimeScaleFrom(BurnerHeatControlSlider.get()); }
    void ControlTitrationSpeed() { TimeScaleFrom(TitrationSpeedControlSlider.get()); }
    void StartInstruction(const std::any& name);
    void InstructionNext(const std::any& name);
    void InstructionEnd(const std::any& name);
    void ExitInstructionMode(const std::any& value);
    // A tab tree kept as a built-in resource under "Configs/" ("labConfig" by custom), for a lab that
    // keeps its tree there; the tabbed labs here take theirs from the scene's labConfigJson. A missing
    // or malformed resource gives a diagnostic and no tree.
    static constexpr char kConfigDirectory[] = "Configs/";
    static TabTreeResult LoadConfigJson(const std::string& path);
    // A speed slider of the module's bench: the time scale follows its value (0 is normal speed).
    static void TimeScaleFrom(const engine::Slider* slider);
    engine::Routine InstructionEndTryAgain(std::string name);
    std::set<std::string> endsWaiting;  // experiments whose end waits for the bubbles to go

    static std::vector<engine::GameObject*> FindInActiveObjectsByTag(const std::string& tag);

    // The first tab or experiment button of that name in building order, or null.
    engine::Button* TabButton(const std::string& name) const;
    // The row a tab opens (see `tabRows`), or null.
    engine::GameObject* RowOf(const engine::Button* tab) const;
    engine::Button* ExperimentButton(const std::string& name) const;
    bool TourOn() const;
    // The tour's group step: unlocks the group's tab, shows its prompt (child 1) and points the
    // prompt's start button at the tab. The tab, or null when the group has none.
    engine::Button* UnlockTourGroup(const std::string& group);
    void Fire(const std::string& eventName, const std::any& argument = {}) const;

    // Parts of the templates by their shapes.
    static engine::Button* HintStartButton(engine::GameObject* hint);
    // The tour points at a tab button: clickable, its hint shown, the hint's button opening its row.
    void PointAtTab(const std::string& tab);
    // The tour points at a button: clickable, its hint shown, the hint's button firing `eventName`.
    void PointAt(engine::Button* b, const std::string& eventName, const std::string& name);

  protected:
    // Every frame, after the frame's own look at the pointer (a debug readout of the lab's).
    virtual void EachFrame() {}
    // The listener volume while the lab runs (pause silences it; resuming or leaving restores this).
    virtual float PlayingVolume() const { return 1; }
    // A third-level row has been made under its tab (inside a row of its own); the kit's leaves it
    // where the row template puts it.
    virtual void PlaceInnerRow(engine::Transform* row) {}
    // A tab's row has been opened (the others closed): what the lab does besides.
    virtual void OnTabShown(const std::string& tab) {}
    // Hides the back button on a browser build, where there is no list to go back to.
    void HideBackButtonInBrowser();
    engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const std::string& hint);
    engine::Transform* MakeRow(engine::Button* owner);
    std::string HintFor(const std::string& name, int level) const;
    void HideQuiz();

  private:
    // One card at a time over the lab outside the tour: a card of the reset button (the reset hint
    // an experiment ends with) takes the tour's objective down.
    void KeepOneCard();
    // The pause button's face: the scene's pictures, or without them its caption ("Resume" while
    // paused), so a paused lab always shows that it is paused.
    void ShowPausedFace(bool paused);
    std::string pauseCaption_;  // the caption before the first pause
};

}  // namespace kit
