#pragma once
// The light quiz: six material tiles, each given the category of how it lets light through
// ("Transparent", "Translucent", "Opaque"). A tile is picked, then a category; submit marks every
// tile, keeps the right ones locked and, unless all are right, frees the others again 3 s later.
// While it is open the lab's bottom bar and glass controls are away (on the lab's `bus`).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
}

namespace kit {

class Basic2dQuiz : public engine::Behaviour {
  public:
    std::string bus;  // the module's bus channel
    // The glass controls the quiz puts away while it is open.
    std::string controlPanelName = "CustomizedGlassUI";
    std::vector<engine::Ref<engine::Button>> LHSButtons, RHSButtons;
    engine::Ref<engine::Button> Submit;
    engine::Ref<engine::Button> SelectedLHS, SelectedRHS;

    // The expected category of an item ("" for an item not in the answer table).
    static std::string CategoryOf(const std::string& item);

    void Start() override;
    void OnDisable() override;
    // The clicked item and category, by their object names (as the scene binds them).
    void SelectLHS(const std::string& item);
    void SelectRHS(const std::string& category);
    void SubmitAnswers();

  private:
    engine::Routine EndQuiz();
    engine::Routine RetryQuiz();
};

}  // namespace kit
