#pragma once
// The salts' test environments, the switch between them, the bench clock's owner, the two salt
// tabs with their drop-down lists, and the labels' toggle.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/precipitate_reactions/LabFrame.h"

namespace PrecipitateReactions {

// The root of one salt's apparatus and task list.
class TestEnvironment : public Lab::Thin<TestEnvironment, engine::Behaviour, "TestEnvironment"> {
  public:
    void ActivateEnvironment() { gameObject()->SetActive(true); }
    void DeactivateEnvironment() { gameObject()->SetActive(false); }
};

// Shows one salt's environment and hides the others.
class TestsEnvironmentController
    : public Lab::Thin<TestsEnvironmentController, engine::Behaviour, "TestsEnvironmentController"> {
  public:
    TestEnvironmentType currentTestEnvirontment = TestEnvironmentType::MagnesiumSulphate;
    // A salt whose environment the scene lacks is left empty.
    engine::Ref<TestEnvironment> magnesiumSulphate_TestEnv, calciumNitrate_TestEnv, ferrusSulphate_TestEnv,
        ferricChloride_TestEnv, copperSulphate_TestEnv, zincSulphate_TestEnv, leadNitrate_TestEnv, zincOxide_TestEnv,
        aluminumOxide_TestEnv, leadOxide_TestEnv;
    engine::Ref<engine::GameObject> commonEnvironment;
    engine::Ref<TestEnvironment> prevTestEnv;

    void Start() override;
    // The salt recorded as current and its environment shown (the one before reset first).
    void SetCurrentTestEnvironment(TestEnvironmentType e);
    void ActivateEnvironment(TestEnvironmentType e);
    TestEnvironmentType CurrentEnvironment() const { return currentTestEnvirontment; }
    void DeactivateAllEnvirontments();
    void Toggle_CommonEnvironment(bool on);
    void Reset_CurrentTestEnvironment();
    // The environment of a salt, none for a value outside the ten or a salt the scene lacks.
    TestEnvironment* EnvironmentOf(TestEnvironmentType e) const;
};

// The bench clock's owner: restarted at every salt chosen.
class GameManager : public Lab::Thin<GameManager, engine::Behaviour, "GameManager"> {
  public:
    engine::Ref<Timer> timer;
    void RestartTimer();
};

// The salt chooser: two tabs, each with a caption naming the chosen salt and a drop-down list.
class TabsDropdown : public Lab::Thin<TabsDropdown, engine::Behaviour, "TabsDropdown"> {
  public:
    engine::Ref<engine::GameObject> firstTabCurrent, secondTabCurrent;
    engine::Ref<engine::GameObject> firtTabDropdown, secondTabDropdown;
    // The tabs' own buttons, which a shown caption stands in for (so that no two controls overlap).
    engine::Ref<engine::GameObject> firstTabButton, secondTabButton;

    void Start() override;
    // 0 both lists closed, 1 the first open, 2 the second open; any other value changes nothing.
    void ShowHideDropDown(int index);
    // The caption of tab 1 or 2 shown with the text (the other hidden), 0 both hidden; the lists close.
    void ShowCurrentSelected(int index, const std::string& valueToSet);
    void Tab_MagnesiumSulphate();
    void Tab_CalciumNitrate();
    void Tab_FerrousSulphate();
    void Tab_FerricChloride();
    void Tab_CopperSulphate();
    void Tab_LeadNitrate();
    void Tab_ZincSulphate();
    void Tab_ZincOxide();
    void Tab_AluminumOxide();
    void Tab_LeadOxide();

  private:
    void Choose(int tab, const char* caption, TestEnvironmentType e);
};

// The labels' toggle (they start shown), pause and the lab started afresh.
class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    bool isShowingLabels = false;
    std::vector<engine::Ref<engine::GameObject>> allLables;
    // The pause button's caption: it says what the next press does.
    engine::Ref<engine::Text> pauseCaption;
    void Start() override { Button_ToggleLabel(); }
    // A lab left while paused does not leave the app frozen.
    void OnDestroy() override;
    void Button_ToggleLabel();
    // The bench stopped (its clock, its moves, its waits) when it runs at normal speed; otherwise
    // back to normal speed, whatever slowed it.
    void PlayPauseGame();
    void Restart();
};

}  // namespace PrecipitateReactions
