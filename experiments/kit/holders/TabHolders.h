#pragma once
// The frame of the tab-holder labs: each experiment tab is a holder (ExperimentHolder, a lab's
// ExperimentObject) that makes a fresh copy of its experiment, named after the template with
// "(Clone)", every time it is activated, so nothing of an experiment survives a tab switch or a
// reset. TabMethods switches tabs and holders by the clicked tab's name; HolderUI (a lab's
// UIManager) pauses, mutes and resets; RevertInstruction starts and stops the lab's instruction
// tour and switches each card's own control and object; EnableScroll and EnableOrbit open the
// camera's zoom and orbit cards while their objects are active.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/holders/Channel.h"

namespace engine {
class Button;
class Image;
class Sprite;
}  // namespace engine

namespace framework {
class InstructionsManager;
}

namespace kit {

class EnvironmentChangeController;
class CameraPositionChangeController;

// The tour flag of the lab on `channel` (its main camera controller's `instructionstart`).
bool HolderTourOn(const std::string& channel);
// The scene's instruction manager, on the object named "InstructionsManager" (or null).
framework::InstructionsManager* SceneInstructions();

class ExperimentHolder : public engine::Behaviour {
  public:
    std::string bus;
    engine::Ref<engine::GameObject> ExperimentTemplate, ExperimentUITemplate, ExperimentUIDuplicate;
    engine::Ref<engine::GameObject> childObject, childuiobject;
    engine::Ref<EnvironmentChangeController> environmentChange;
    engine::Ref<CameraPositionChangeController> cameraPositionChangeController;
    engine::Vector3 Top, Left, Right, Front, Target;
    bool issky = false, isphyciallab = false, last = false;
    // Objects with this tag (left over from an experiment, such as its loose molecules) are destroyed
    // when a holder opens; none unless the lab names a tag.
    std::string sweptTag;
    // The guidance step this holder's activity starts at. A fresh copy built outside the tour (a
    // reset, the tab opened, again or from another tab) puts the guidance there. Empty: the
    // guidance is left alone.
    std::string guidanceFirst;

    void OnEnable() override;
    void OnDisable() override;

  private:
    void DropCopies();
    void GuidanceBackToStart();
};

class TabMethods : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> TabObjects, SubTabObjects, ExperimentObject, ExperimentUI;

    void SetTabon(engine::GameObject* a);
    void SetSubTab(engine::GameObject* a);
    void SetExperimentobjectOn(engine::GameObject* a);
    void SetExperimentUIOn(engine::GameObject* a);
};

class HolderUI : public engine::Behaviour, public PerChannel<HolderUI> {
  public:
    std::string bus;
    engine::Ref<engine::Button> resetButton, pauseButton;
    std::shared_ptr<engine::Sprite> playButtonImage, pauseButtonImage;
    std::vector<engine::Ref<engine::GameObject>> ExperimentObjects, ChildTabs;
    std::vector<engine::Ref<engine::Button>> TabButtons;
    // A holder whose reset rebuilds it alone and never moves the tour on (the gas-law lab's Boyle's
    // law, entry 2); -1: none.
    int resetsAlone = -1;
    // Pause stops the sound too (the kinetics lab); off: the sound stays as the sound button set it.
    bool pauseMutes = true;
    std::vector<std::shared_ptr<engine::Sprite>> Mute;
    engine::Ref<engine::Image> S_Sound;

    void Awake() override { Publish(bus, this); }
    void OnDestroy() override;

    void Removeexperiment();
    void resetexperiment();
    void resetexperiment_instruction();
    void Pause();
    void SoundOnOff();
    void OffTabButtonInstructionStart();
};

class RevertInstruction : public engine::Behaviour {
  public:
    std::string bus;
    engine::Ref<framework::InstructionsManager> instructionsManager;
    std::vector<engine::Ref<engine::Button>> CurrentButton;
    std::vector<engine::Ref<engine::GameObject>> CurrentOB;
    int i = -1;

    void Update() override;
    void StartInstruction();
    void StopInstruction();
    void ShowNextInstruction_instruction(int card);
};

class EnableScroll : public engine::Behaviour {
  public:
    std::string bus;
    void OnEnable() override;
    void OnDisable() override;
};

class EnableOrbit : public engine::Behaviour {
  public:
    std::string bus;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kit
