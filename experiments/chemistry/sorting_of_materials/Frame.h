#pragma once
// The sorting scene's frame: the activity switch on the module bus, the screen buttons (play and
// pause, reset, the back button) and the guided tour from the objective to the results table.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/sorting_of_materials/LabFrame.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
class Font;
class Text;
class Image;
class Sprite;
}  // namespace engine
namespace framework {
class InstructionsManager;
class LabelsManager;
}  // namespace framework

namespace SortingOfMaterials_TR417 {

// The activity switch: its children are the activities; "iAmEvent" with a child's name hides them
// all and enables that one (a name no child bears leaves all hidden).
class Controller : public Lab::Thin<Controller, engine::Behaviour, "Controller"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> activities;
    std::map<std::string, engine::Ref<engine::GameObject>> dictionary;

    void Awake() override;
    void Start() override;
    void Function(const std::any& name);
    void HideAll();
};

// The screen's buttons: play and pause (the scene's time scale 0 or 1), reset (a reload in free
// mode, the bench rewound in the tour) and the back button (hidden on a browser build).
class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::GameObject> play, pause;  // the play-pause button's two icons
    engine::Ref<engine::Button> playPauseButton, backButton;
    bool isPaused = false;

    void Awake() override;
    void PlayPauseExperiment();
    void Reset();
};

// Gives every screen text of the scene, shown or not, the screen font of the app's resources
// (kScreenFont), once, as the scene starts. A missing font is said in the log and the texts keep
// the font they have; the texts in the world (the objects' labels) keep theirs.
class ChangingScreenTextFont : public Lab::Thin<ChangingScreenTextFont, engine::Behaviour, "ChangingScreenTextFont"> {
  public:
    std::vector<engine::Ref<engine::Text>> texts;  // the screen texts found
    std::shared_ptr<engine::Font> font;             // the font loaded; none when the app lacks it

    void Start() override;
};

// The screen font's resource name, and the file the app's resources hold it in, if they do.
inline constexpr char kScreenFont[] = "Fonts & Materials/Fonts/OpenSans-Regular SDF 1";
std::optional<std::string> ScreenFontFile();

// The guided tour: the objective, the camera lesson (left view, front view, zoom, orbit), the
// labels, then the book's trials one tool at a time and the quiz, each step unlocking the next.
class InstructionDataScript : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    engine::Ref<framework::LabelsManager> labelsManager;
    engine::Ref<framework::InstructionsManager> instructionsManager;
    engine::Ref<engine::Button> labelsButton, resetButton, pauseButton;
    engine::Ref<engine::GameObject> hammer, bookChild, contextualButton;

    InstructionDataScript();
    // The objective's next button: the left-view button is unlocked 2 s later.
    void ObjectiveNextClick();
    void LeftViewButton();
    // The labels button in the tour, once the labels are hidden: the book can be clicked.
    void OnClickLabelInstructionButton();
    void OnClickLabelInstructionNext();
    // The next instruction card (the tour's cards move on only while the tour runs).
    void NextCard();

  protected:
    void BeforeTourStarts() override;
    void AfterTourStarts() override;
    void AfterOrbitLesson() override;
};

}  // namespace SortingOfMaterials_TR417
