#pragma once
// The lab's screens: the table (the menu screen, where the cards open) and the jigsaw. Opening the
// jigsaw leaves the table; its Back comes back to it, and its restart starts the jigsaw again.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/periodic_table/LabFrame.h"

namespace PeriodicTable {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> modulePanels;
    bool isMenuScreen = true;
    // The table screen's own controls, hidden while a module is open.
    engine::Ref<engine::GameObject> menuControls;
    engine::Ref<engine::GameObject> backButton;

    void Start() override;
    // The jigsaw button of the table: the open card closes, the jigsaw comes.
    void OpenJigsaw();
    void BackButton();
    void BackToMenuScreen(bool value);
    void RestartButton();
};

}  // namespace PeriodicTable
