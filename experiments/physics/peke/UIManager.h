#pragma once
// The diver scene's controls: formula panel, mass buttons, height slider with + and −, slow motion,
// dive, play/pause and reset. In guided mode each control also closes its hint and opens the next.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/peke/LabFrame.h"

namespace engine {
class Button;
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace PEKE {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::Button> playPauseButton, resestButton, formulaButton, heightIncreaseButton,
        heightDecreaseButton, slowMotionButton, diveButton, backButton;
    std::vector<engine::Ref<engine::Button>> massButtons;
    std::shared_ptr<engine::Sprite> play, pause;
    // The play/pause button's caption says what a press will do, as its pictures would: paused, a
    // button still reading "Pause" left the student guessing how to go on.
    std::string playCaption = "Play", pauseCaption = "Pause";
    engine::Ref<engine::GameObject> formulaAndValue;
    engine::Ref<engine::Image> formulaAndValueContainer;
    engine::Ref<engine::Slider> heightSlider;
    engine::Ref<engine::Component> heightValue;
    bool enableMe = false, isPaused = false;
    // The scene's locked tint of the mass buttons, given back to those no longer chosen.
    engine::Color massLockedTint = engine::Color::white();

    void Awake() override;
    // The button of the mass the diver starts with shows as chosen: all three white, the student
    // could not tell which mass the energies were worked with.
    void Start() override;

    void ToggleFormula();
    void ChangeMass();
    // The same for a given mass button (scenes that pass the button, and tests).
    void ChangeMassTo(engine::Button* clicked);
    void ChangeHeight();
    void IncreaseHeight();
    void DecreaseHeight();
    void StoreAndReflectValue(int index, float height);
    void Rewind();
    void PlayPause();
    void ResetScene();
    void ShowContextualHelpForImage();

  private:
    // Every mass button white with a black caption but `chosen`, grey with a bold white one.
    void TintChosenMass(engine::Button* chosen);
};

}  // namespace PEKE
