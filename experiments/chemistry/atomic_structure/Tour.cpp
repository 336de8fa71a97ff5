/*
 * Shows one screen at a time and moves on when a button's action has been passed to the
 * GameManager. Start finds the bottom panel's buttons and disables them; the tour then enables
 * each one as its step comes near. Fly-in and play do not advance at once: they start a coroutine
 * that polls the GameManager and calls NextButton when the scene has settled. Both coroutines
 * share waiting_, which turns away further fly-in and play presses meanwhile.
 */
#include "experiments/chemistry/atomic_structure/Tour.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/atomic_structure/GameManager.h"
#include "experiments/chemistry/atomic_structure/Menu.h"
#include "experiments/kit/common/Children.h"

namespace AtomicStructure {

namespace {

engine::Button* ButtonOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Button>() : nullptr; }
void Usable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

}  // namespace

void InstructionScript::Start() {
    // A panel that is already assigned is kept; the search by name is only the fallback. The
    // buttons are then taken by child position, so reordering the panel's children would swap
    // their roles.
    if (!BottomPanel) BottomPanel = engine::Ref<engine::GameObject>(kit::FindAny("BottomPanel", this));
    if (BottomPanel) {
        playBtn = engine::Ref<engine::Button>(ButtonOf(kit::Child(BottomPanel.get(), 2, this)));
        resetBtn = engine::Ref<engine::Button>(ButtonOf(kit::Child(BottomPanel.get(), 1, this)));
        backBtn = engine::Ref<engine::Button>(ButtonOf(kit::Child(BottomPanel.get(), 0, this)));
    }
    Usable(playBtn.get(), false);
    Usable(resetBtn.get(), false);
    Usable(backBtn.get(), false);
    StartInstruction();
}

void InstructionScript::StartInstruction() {
    for (auto& s : InstructionSscreens) kit::Show(s, false);
    if (!InstructionSscreens.empty()) kit::Show(InstructionSscreens[0], true);
    kit::Show(closeInstructionButton, true);
    // index is the position of the next screen, so the one on show is index - 1. With three
    // screens it runs 1, 2, 3, and at 3 NextButton returns early and leaves the last screen up.
    index = 1;
}

void InstructionScript::NextButton() {
    if (InstructionSscreens.empty() || index >= static_cast<int>(InstructionSscreens.size())) return;
    kit::Show(InstructionSscreens[static_cast<size_t>(index - 1)], false);
    kit::Show(InstructionSscreens[static_cast<size_t>(index)], true);
    ++index;
}

void InstructionScript::ObjectiveButton() { NextButton(); }

// Shared by the four choice buttons: the scene is set up for the choice and the menu flag cleared
// before the next screen shows.
void InstructionScript::Choose(const char* choice) {
    if (GameManager* gm = GameManager::instance.get()) gm->SettingScene(choice);
    if (MenuManager* m = MenuManager::instance.get()) m->isMenuScreen = false;
    NextButton();
}

void InstructionScript::IonicButton() { Choose(kIonic); }
void InstructionScript::CovalentButton() { Choose(kCovalent); }
void InstructionScript::MetallicButton() { Choose(kMetallic); }
void InstructionScript::QuizButton() { Choose(kQuiz); }

void InstructionScript::ZoomObject() {
    if (waiting_) return;  // one fly-in, one step on
    GameManager* gm = GameManager::instance.get();
    if (gm) gm->ZoomButton();
    Usable(playBtn.get(), true);
    StartCoroutine(waitNext());
}

engine::Routine InstructionScript::waitNext() {
    waiting_ = true;
    // Two seconds pass before isZooming is first read. If there is no GameManager the wait ends
    // instead of holding the tour here.
    co_await engine::WaitForSeconds(2);
    // The play step comes once the atoms are there, not while the camera still flies in.
    co_await engine::WaitUntil([] {
        GameManager* gm = GameManager::instance.get();
        return !gm || !gm->isZooming;
    });
    waiting_ = false;
    NextButton();
}

// The simulation is started before the wait, because waitBond ends as soon as it finds the
// GameManager not running.
void InstructionScript::PlayButton() {
    if (waiting_) return;
    if (GameManager* gm = GameManager::instance.get()) gm->SimulateButton();
    Usable(playBtn.get(), false);
    StartCoroutine(waitBond());
}

engine::Routine InstructionScript::waitBond() {
    waiting_ = true;
    // The card that names the ions comes once they are ions: while the electron still flies it
    // told the student the result and offered Reset before the bond had formed.
    co_await engine::WaitUntil([] {
        GameManager* gm = GameManager::instance.get();
        return !gm || !gm->Running();
    });
    waiting_ = false;
    Usable(resetBtn.get(), true);
    NextButton();
}

// Reset hands over to Back: the one is enabled as the other is disabled, so the reset step cannot
// be repeated from the bottom panel.
void InstructionScript::ResetButton() {
    if (GameManager* gm = GameManager::instance.get()) gm->ButtonsAction("reset");
    Usable(backBtn.get(), true);
    Usable(resetBtn.get(), false);
    NextButton();
}

void InstructionScript::BackButton() {
    if (GameManager* gm = GameManager::instance.get()) gm->ButtonsAction("menubutton");
    NextButton();
}

// Reloading the active scene by name starts the lab afresh, so the tour has no button states or
// screens to restore.
void InstructionScript::ExitButton() {
    if (MenuManager* m = MenuManager::instance.get()) m->isInstructionScreen = false;
    engine::Destroy(gameObject());
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}

}  // namespace AtomicStructure
