/*
 * Switches the bench between salts and handles its tabs, labels, pause and restart. A tab entry
 * goes through Choose, which sets the caption, moves the guidance to the salt's first step and
 * passes the salt to TestsEnvironmentController. The controller takes every environment down,
 * restarts the timer, resets the salt used before and brings up the new one. It remembers the
 * current salt for a reset and the previous environment for the next change.
 */
#include "experiments/chemistry/precipitate_reactions/Environments.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace PrecipitateReactions {

// ---- TestsEnvironmentController ----------------------------------------------------------------------

TestEnvironment* TestsEnvironmentController::EnvironmentOf(TestEnvironmentType e) const {
    // The enum value is the index into this table, so the entries must stand in the order of
    // TestEnvironmentType and number kSalts.
    const engine::Ref<TestEnvironment>* all[kSalts] = {
        &magnesiumSulphate_TestEnv, &calciumNitrate_TestEnv, &ferrusSulphate_TestEnv, &ferricChloride_TestEnv,
        &copperSulphate_TestEnv,    &zincSulphate_TestEnv,   &leadNitrate_TestEnv,    &zincOxide_TestEnv,
        &aluminumOxide_TestEnv,     &leadOxide_TestEnv};
    const int i = static_cast<int>(e);
    // A value outside 0 to kSalts - 1 gives null, which callers treat as no environment.
    return i >= 0 && i < kSalts ? all[i]->get() : nullptr;
}

void TestsEnvironmentController::Start() { DeactivateAllEnvirontments(); }

void TestsEnvironmentController::SetCurrentTestEnvironment(TestEnvironmentType e) {
    currentTestEnvirontment = e;
    ActivateEnvironment(e);
}

void TestsEnvironmentController::ActivateEnvironment(TestEnvironmentType e) {
    // Everything is taken down first, so two salts are not left active together. Choosing the same
    // salt again also passes through here and starts it afresh.
    DeactivateAllEnvirontments();
    if (GameManager::instance) GameManager::instance->RestartTimer();
    Toggle_CommonEnvironment(true);
    // The salt being left is reset on the way to the next one. After magnesium and then copper,
    // magnesium's tasks are back at their start when it is chosen again.
    if (prevTestEnv)
        if (auto* tasks = prevTestEnv->gameObject()->GetComponent<TasksManager>()) tasks->ResetToInitialTestEnvironmentSetup();
    TestEnvironment* env = EnvironmentOf(e);
    // For an unknown value the common bench stays on without a salt, and prevTestEnv keeps the
    // last valid environment.
    if (!env) return;
    env->ActivateEnvironment();
    prevTestEnv = engine::Ref<TestEnvironment>(env);
}

void TestsEnvironmentController::DeactivateAllEnvirontments() {
    for (int i = 0; i < kSalts; ++i)
        if (auto* env = EnvironmentOf(static_cast<TestEnvironmentType>(i))) env->DeactivateEnvironment();
}

void TestsEnvironmentController::Toggle_CommonEnvironment(bool on) {
    kit::Show(commonEnvironment, on);
    // Turning the common bench off takes the salts down with it; turning it on activates none of
    // them.
    if (!on) DeactivateAllEnvirontments();
}

void TestsEnvironmentController::Reset_CurrentTestEnvironment() {
    TestEnvironment* env = EnvironmentOf(currentTestEnvirontment);
    if (!env || !env->gameObject()->activeSelf()) return;  // no salt chosen yet: nothing to reset
    if (auto* tasks = env->gameObject()->GetComponent<TasksManager>()) tasks->ResetToInitialTestEnvironmentSetup();
    kit::JumpToStep(IsOxide(currentTestEnvirontment) ? kPutOxideTube : kPutTube);
}

// ---- GameManager ------------------------------------------------------------------------------------

void GameManager::RestartTimer() {
    if (timer) timer->ResetAndRunTimer();
}

// ---- TabsDropdown -----------------------------------------------------------------------------------

void TabsDropdown::Start() {
    ShowHideDropDown(0);
    ShowCurrentSelected(0, "");
}

void TabsDropdown::ShowHideDropDown(int index) {
    // 0 closes both lists, 1 or 2 opens that tab's list and closes the other; other numbers leave
    // them as they are.
    if (index < 0 || index > 2) return;
    kit::Show(firtTabDropdown, index == 1);
    kit::Show(secondTabDropdown, index == 2);
}

void TabsDropdown::ShowCurrentSelected(int index, const std::string& valueToSet) {
    // A tab shows either its caption or its button. Index 1 shows the first caption and the second
    // button, and 0 shows both buttons. An index out of range leaves these alone, but the lists
    // are still closed below.
    if (index >= 0 && index <= 2) {
        engine::GameObject* shown = index == 1 ? firstTabCurrent.get() : index == 2 ? secondTabCurrent.get() : nullptr;
        kit::Show(firstTabCurrent, index == 1);
        kit::Show(secondTabCurrent, index == 2);
        kit::Show(firstTabButton, index != 1);
        kit::Show(secondTabButton, index != 2);
        if (shown) kit::SetText(shown->GetComponentInChildren<engine::Text>(true), valueToSet);
    }
    ShowHideDropDown(0);
}

void TabsDropdown::Choose(int tab, const char* caption, TestEnvironmentType e) {
    // The arrow, as on the tab's own button: a press on the caption opens the list again.
    ShowCurrentSelected(tab, std::string(caption) + " ▾");
    // Every salt's test begins at the same step, wherever the guidance was.
    kit::JumpToStep(IsOxide(e) ? kPutOxideTube : kPutTube);
    // Caption and guidance step have already changed here, so a missing controller is reported
    // instead of passing unnoticed.
    if (TestsEnvironmentController::instance)
        TestsEnvironmentController::instance->SetCurrentTestEnvironment(e);
    else
        kit::ReportMissing("the salts' TestsEnvironmentController", this);
}

// The number is the tab that takes the caption: 1 for the seven salts, 2 for the three oxides. The
// first guidance step comes from IsOxide instead, so a new entry has to suit both.
void TabsDropdown::Tab_MagnesiumSulphate() { Choose(1, "Magnesium Sulphate", TestEnvironmentType::MagnesiumSulphate); }
void TabsDropdown::Tab_CalciumNitrate() { Choose(1, "Calcium Nitrate", TestEnvironmentType::CalciumNitrate); }
void TabsDropdown::Tab_FerrousSulphate() { Choose(1, "Ferrous Sulphate", TestEnvironmentType::FerrousSulphate); }
void TabsDropdown::Tab_FerricChloride() { Choose(1, "Ferric Chloride", TestEnvironmentType::FerricChloride); }
void TabsDropdown::Tab_CopperSulphate() { Choose(1, "Copper Sulphate", TestEnvironmentType::CopperSulphate); }
void TabsDropdown::Tab_LeadNitrate() { Choose(1, "Lead Nitrate", TestEnvironmentType::LeadNitrate); }
void TabsDropdown::Tab_ZincSulphate() { Choose(1, "Zinc Sulphate", TestEnvironmentType::ZincSulphate); }
void TabsDropdown::Tab_ZincOxide() { Choose(2, "Zinc Oxide", TestEnvironmentType::ZincOxide); }
void TabsDropdown::Tab_AluminumOxide() { Choose(2, "Aluminum Oxide", TestEnvironmentType::AluminumOxide); }
void TabsDropdown::Tab_LeadOxide() { Choose(2, "Lead Oxide", TestEnvironmentType::LeadOxide); }

// ---- UIManager --------------------------------------------------------------------------------------

void UIManager::Button_ToggleLabel() {
    isShowingLabels = !isShowingLabels;
    kit::ShowAll(allLables, isShowingLabels);
}

void UIManager::PlayPauseGame() {
    // Exactly 1 becomes 0 and anything else becomes 1, so a scale of 0.5 would go to full speed,
    // not to a pause. The caption names what the next press will do.
    engine::Time::timeScale = engine::Time::timeScale == 1.f ? 0.f : 1.f;
    if (pauseCaption) kit::SetText(pauseCaption.get(), engine::Time::timeScale == 0.f ? "Play" : "Pause");
}

// The time scale is global and outlives this object; without this, leaving or reloading the scene
// while paused would start the next one frozen.
void UIManager::OnDestroy() { engine::Time::timeScale = 1; }

void UIManager::Restart() { engine::SceneManager::ReloadActiveScene(); }

}  // namespace PrecipitateReactions
