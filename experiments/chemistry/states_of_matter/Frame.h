#pragma once
// The frame round the three sections: the section bar and its highlight, the swap that opens a
// section, the side panel, the scene's physics settings and camera views, the end of a beaker's
// tilt, and what the sections' guided tours share (their cards, their opening and closing cards).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/states_of_matter/LabFrame.h"

namespace engine {
class Button;
class PostProcessProfile;
class Sprite;
}  // namespace engine
namespace kit {
class OrbitCamera;
}

namespace StatesOfMatter {

class MagnifyMolecularStructure;

// Slides a screen panel along x (axis 0) or y (axis 1) of its place in its parent, in game time.
void Slide(engine::GameObject* panel, int axis, float to, float seconds, bool quartic);

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::Button> states, phases, experiment;
    engine::Color highlightedButtonColor, defaultButtonColor, highlightedTextColor, defaultTextColor;
    engine::Ref<engine::GameObject> exitInstruction;

    void Awake() override;
    void Start() override;
    // The tour icon and the tour's exit: the open section's tour.
    void PlayInstrutions();
    void ExitInstructions();
    void Reset();
    void PlayPause();
    // Leaves the lab by the app's way back (so the app's settings come back), or quits when the
    // lab runs on its own.
    void CloseMe();
    void Highlight(int section);
};

class EnableDisable : public Lab::Thin<EnableDisable, engine::Behaviour, "EnableDisable"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> enable, disable;

    void CallEnableDisable();
    void GetCurrentExperiment();
    void EnableExp1() {}
    void OnMouseDown() override { CallEnableDisable(); }
};

class OnStart : public Lab::Thin<OnStart, engine::Behaviour, "OnStart"> {
  public:
    engine::Ref<engine::GameObject> mainPanel, firstSelected;
    bool mainPanelOpen = false;
    std::shared_ptr<engine::Sprite> openSprite, closeSprite;
    std::vector<engine::Ref<kit::OrbitCamera>> cameras;

    void Start() override;
    void OnApplicationQuit() override;
    void OpenClosePanel();
    void ShowCameraView(const std::string& view);
    // The cameras follow slowly (speed 5) for 1.25 s, then at their view speed (100) again.
    engine::Routine ShowCameraAnimation();

    static void ApplyPhysicsSettings();
    static void RestorePhysicsSettings();

    // Where the opening animation starts from: the bench seen from above its left front corner.
    static constexpr float kOpeningYaw = -40, kOpeningPitch = 38;

  private:
    void SetArrow(const std::shared_ptr<engine::Sprite>& sprite);
};

class OnAnimationDone : public Lab::Thin<OnAnimationDone, engine::Behaviour, "OnAnimationDone"> {
  public:
    engine::Ref<MagnifyMolecularStructure> magnifyScript;
    // The end event of a beaker's tilt clip.
    void TiltAnimationDone();
};

// What the three sections' tours share: the cards under `instructionCanvas` by name, the buttons
// they lock and unlock, the tour's look, and the tour flag kept across reloads.
class SectionTour : public engine::Behaviour {
  public:
    std::vector<bool> steps;
    engine::Ref<engine::GameObject> instructionCanvas, instructionIconCanvas;
    std::vector<engine::Ref<engine::Button>> instructionButtons;
    std::shared_ptr<engine::PostProcessProfile> instructionModeProfile;
    engine::Ref<engine::GameObject> postProcessVolume;
    engine::Ref<engine::Behaviour> expCamera;

    // Starts the tour: the flag set and the scene reloaded (nothing when the flag is already set).
    void PlayInstructions();
    void InstructionModeOff() { InstructionModeOn() = false; }
    virtual void InstructionNextClick(int index);
    bool Step(int k) const { return k >= 0 && k < static_cast<int>(steps.size()) && steps[k]; }

  protected:
    SectionTour() = default;
    virtual bool& InstructionModeOn() = 0;
    // The tour's look on the scene's volume, and the tour's routine when the flag is set.
    void StartTourIfOn();
    void LogCameraPosition();
    virtual engine::Routine Tour() = 0;

    void ShowCard(const std::string& card, bool on);
    void Next(const std::string& from, const std::string& to);
    void Unlock(int button, bool on);
    void LockAll();
    void CameraControl(bool on);
    // Hides the tour icon, shows the view buttons, the background and the exit, locks the buttons
    // and shows "1. Objective".
    void Opening();
    // The camera's cards after the card `before`: left view, front view, a turn round the bench,
    // zoom, reset view and the congratulations, numbered from `first`, waiting on the flags from
    // `flag` on (the zoom's the routine sets itself, so that card shows for one frame).
    engine::Routine CameraCards(std::string before, int first, int flag);
    // The phase and experiment sections' closing cards, "7. Left View" to "12. Congrats".
    engine::Routine Closing();
    // Until the student has dragged the camera round (yaw not 0) and let go.
    engine::Routine AwaitPan(int flag);
    engine::Routine Unlock9Later();
};

}  // namespace StatesOfMatter
