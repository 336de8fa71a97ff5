#pragma once
// The browser's guided tour: after the kit's camera lesson, one panel at a time leads the student
// through every group, topic and organism page, from the algae to the fungal diseases, and ends on
// a closing panel. The tour is a table the scene carries (`steps`): each row is one step's end
// (its name, "OnAlgaeEnd" ...) and what it does: the panels it takes down and puts up, the targets
// whose colliders take clicks, the one control the next step asks for, the flags it sets.
// Whoever ends a step (a topic or example button, a clicked object, a back button) reports it by
// name. A report of a step that is not the current one (its panel is not up) changes nothing.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "experiments/biology/mo2/LabFrame.h"
#include "experiments/kit/browser/BrowserTour.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace MO2 {

struct TourStep {
    std::string name;
    std::string ifFlag, unlessFlag;  // the row of its name that applies, by the tour's flags
    std::vector<std::string> hide, show;
    std::vector<std::string> targetsOn, targetsOff;    // the targets' colliders
    std::vector<std::string> controlsOn, controlsOff;  // "fullBack", "oneBack", "tag", "slider", a target's button
    std::vector<std::string> buttons;  // "A100": algae's sub-topic buttons; "G010" the groups; "E01" the examples
    std::vector<std::string> setFlags, clearFlags;
    int orbit = -1;  // 0 the orbit camera off, 1 on
    float delay = 0;  // the rest of the step after its panels went down
    std::string then;  // another step run after this one
    // Applied also outside the tour.
    std::vector<std::string> alwaysControlsOn, alwaysButtons;
    // Applied only under one split of the scene.
    std::string split;
    std::vector<std::string> splitButtons, splitShow, splitHide;
};

// A target of a step: the object the student clicks, by the name the table gives it.
struct TourTarget {
    std::string name;
    engine::Ref<engine::GameObject> target;
};

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::BrowserTour, "InstructionDataScript"> {
  public:
    std::vector<TourStep> steps;
    std::vector<engine::Ref<engine::GameObject>> panels;   // the "...I" panels, by their names
    std::vector<TourTarget> targets;  // the "...O" objects the student clicks
    std::vector<engine::Ref<engine::Button>> nexts;        // the panels' "next..." buttons
    engine::Ref<engine::GameObject> oneBack, fullBack, tagButton, zoomInButton, zoomOutButton, resetButton,
        restartButton, slider, quadCamrera;
    bool inHarmful = false;

    InstructionDataScript() {
        zoomLessonFieldOfView = 60;
        orbitLessonFieldOfView = 60;
    }

    // A step ended: its row of the table, while the tour runs (its "always" part in any case).
    void Report(const std::string& step);
    void disableAllUI();

    engine::GameObject* Panel(const std::string& name);
    engine::GameObject* Target(const std::string& name);
    engine::Button* Next(const std::string& name);
    // A flag the tour set, or the scene's split by its name ("Original", "Simulation1", ...).
    bool Flag(const std::string& name) const;
    void SetFlag(const std::string& name, bool on);
    // The panel up now (the first shown of the table's panels), or "".
    std::string CurrentPanel();
    const std::vector<std::string>& Reports() const { return reports_; }

  protected:
    void LockTopicButtons() override;
    void AfterOrbitLesson() override;
    // While the harmful bloom is open the student zooms and orbits by hand; after the first orbit
    // lesson a stray call of either lesson changes nothing then.
    bool HoldsZoomLesson() const override { return inHarmful; }
    bool HoldsOrbitLesson() const override { return inHarmful && orbitLessonDone_; }

  private:
    std::set<std::string> flags_;
    std::vector<std::string> reports_;  // the steps applied, in order
    std::set<std::string> warned_;
    bool orbitLessonDone_ = false;
    const TourStep* RowFor(const std::string& step) const;
    void Apply(const TourStep& row);
    void Rest(const TourStep& row);
    void Buttons(const std::vector<std::string>& patterns);
    void Control(const std::string& name, bool on);
    void Collider(const std::string& name, bool on);
    engine::Routine Later(TourStep row);
    void Miss(const std::string& what);
};

}  // namespace MO2
