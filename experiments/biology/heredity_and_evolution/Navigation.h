/*
 * Restores the lab bench when the student leaves an activity. GoBackToMainScreen on Back is the
 * common path: the guide's start and the end of a monohybrid cross call it too, and it hides
 * panels, blanks letters and resets the hair step. The exit class stores no level of its own; it
 * tests which of three models is active, from the deepest outwards, and opens the next one out.
 */
#pragma once
// Leaving the activities: the back navigation that closes every activity and restores the main
// screen, the microscope chain's exit that steps back out one zoom level at a time, and the
// guided-instructions button.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"

namespace engine {
class Button;
class Collider;
class Material;
}  // namespace engine

namespace Heredity_And_Evolution {

class MonohybridPlants;
class MonohybridAnimals;
class sliderToMicroscope;
class pickHair;
class DihybridUIScript;
class HomologousOrgans;
class AnimationResetScript;

class Back : public Lab::Thin<Back, engine::Behaviour, "Back"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> structureOfDNA, quizOnDNA, sexDeterminationPanels,
        monohybridPlants, monohybridAnimals, dihybrid, labAndTabsAndsideBtns;
    engine::Ref<engine::GameObject> menBloodSample, womenBloodSample;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> mainPanelOfEvoOfHorses, mainPanelOfHomologousOrgans;
    engine::Ref<MouseMovement> mouseMovement;
    std::vector<engine::Ref<engine::GameObject>> autofillsOfSexDetermination, monoPlantsAutofills,
        monoAnimalsAutofills;
    // Filled by Start through FindFirst and used to blank the parents' letters. The lists above
    // spelled with a small h hold panels, not these components.
    engine::Ref<MonohybridPlants> monoHybridPlants;
    engine::Ref<MonohybridAnimals> monoHybridAnimals;
    engine::Ref<sliderToMicroscope> slide;
    engine::Ref<pickHair> hair;
    std::vector<engine::Ref<DihybridUIScript>> dihybrids;
    engine::Ref<HomologousOrgans> homologousOrgans;
    engine::Ref<engine::GameObject> highlightScript, thisscriptHighlight, hairModel;
    // Given back to hairModel through GiveMaterial on each return.
    std::shared_ptr<engine::Material> hairMat;
    engine::Ref<AnimationResetScript> resetAnim;

    void Start() override;
    void GoBackToMainScreen();
};

class exit : public Lab::Thin<exit, engine::Behaviour, "exit"> {
  public:
    engine::Ref<engine::GameObject> dnaModel, chromosomeModel, animalCell;
    // In titles, slot 0 comes back on a step to the chromosome or the cell, 1 goes with the cell,
    // 2 with the chromosome and 3 with the DNA.
    std::vector<engine::Ref<engine::GameObject>> microscopeSetUpAndTabsAndLab, titles;
    engine::Ref<engine::GameObject> exitBtn, rightBtns, labelsLogoBtn, eye;
    engine::Ref<sliderToMicroscope> slide;
    engine::Ref<engine::GameObject> highlightScript, thisscriptHighlight, cubeSlide;
    std::shared_ptr<engine::Material> material;

    void OnClickExit();
    void DisableTitles();
    void DisableLabelsLogo();

  private:
    bool AnyLevelShown() const;
    // Slots past the end are ignored; i must be 0 or more, as only the upper end is tested.
    void Title(int i, bool shown);
};

class InstructionScript : public Lab::Thin<InstructionScript, engine::Behaviour, "InstructionScript"> {
  public:
    std::vector<engine::Ref<engine::Button>> setBtnDisactive;
    engine::Ref<Back> back;
    std::vector<engine::Ref<engine::GameObject>> microScopeSetupObjects;
    std::vector<engine::Ref<engine::Collider>> microscopeSetup;
    engine::Ref<MouseMovement> mouseController;
    engine::Ref<engine::GameObject> combHair;  // the hair on its comb, which the guide lays on the slide

    void OnClickStartInstructions();
    void OnClickStructureOfDna();
    void OnClickEye() {}
};

}  // namespace Heredity_And_Evolution
