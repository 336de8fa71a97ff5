#pragma once
// The lab's screens: the table (the menu screen, where the cards open), the jigsaw and the
// crossword. Opening a module leaves the table; its Back comes back to it, and its restart starts
// that module again. The guided tour's cards walk the student through all three.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/periodic_table/LabFrame.h"

namespace PeriodicTable {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    // Entry 0 the jigsaw's panel (its parent the jigsaw as a whole), entry 1 the crossword's panel.
    std::vector<engine::Ref<engine::GameObject>> modulePanels;
    bool isMenuScreen = true;
    // The table screen's own controls, hidden while a module is open.
    engine::Ref<engine::GameObject> menuControls;
    // Each module's Back to the table.
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> crosswordBackButton;

    void Start() override;
    // The jigsaw and the crossword buttons of the table: the open card closes, the module comes.
    void OpenJigsaw();
    void OpenCrossword();
    void BackButton();
    void BackToMenuScreen(bool value);
    void RestartButton();
    // The student did what the tour's `card` asks: the tour moves on while that card is showing.
    static void CardDone(std::string_view card);

  private:
    bool Open(size_t panel);
};

}  // namespace PeriodicTable
