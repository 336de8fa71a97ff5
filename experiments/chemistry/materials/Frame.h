#pragma once
// The frame round the activities: the first screen with its two property groups, the activity
// bars that show one activity at a time in its workshop or laboratory, and the common controls
// (reset, pause, fast forward, back to the first screen).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/materials/LabFrame.h"

namespace engine {
class Button;
class MeshRenderer;
class RectTransform;
}  // namespace engine

namespace Materials {

class MetalPropertiesTypes : public Lab::Thin<MetalPropertiesTypes, engine::Behaviour, "MetalPropertiesTypes"> {
  public:
    // 0 hardness, 1 malleability, 2 ductility, 3 conduction of heat, 4 conduction of electricity.
    std::vector<engine::Ref<engine::GameObject>> physicalTypeButtons;
    // 0 reaction with oxygen, 1 reaction with water, 2 displacement.
    std::vector<engine::Ref<engine::GameObject>> chemicalTypeButtons;
    engine::Ref<engine::Button> physicalButton, chemicalButton;
    engine::Ref<engine::GameObject> materialFScreen, fScreenWorldCanvas, uiCanvas, physicalButtonC, chemicaButtonC;
    engine::Ref<engine::GameObject> smallFactory, chemistryLab;
    engine::Ref<engine::GameObject> hardnessObject, meleabilityObjects, ductilityObjects, conductionHeatObject,
        cElectricityObject, reactionWOxygen, reactionWWater, dispalcementReaction;
    engine::Ref<engine::GameObject> corrosionBoardPanel, reactionWaterBoardPanel, reactiveSeriesC;
    engine::Ref<engine::RectTransform> compareMalleability, electricityCompare;
    // The screen controls of one bench (the ductility close-up and rollers, the rusting's day count
    // and tube close-ups, the hydrogen test), shown with it.
    engine::Ref<engine::GameObject> ductilityControls, rustingControls, waterControls;
    // What the hardness bench shows, said on the guidance card while it is up: the bench has no step
    // of its own, so the card would otherwise keep the hint of the bench before it.
    std::string hardnessHint;

    bool isPhysicalProp = false;
    bool isMalleability = false, isDuctility = false, isConductionOfHeat = false, isConductionOfElectricity = false,
         isReactionWithOxy = false, isReactionWithWater = false, isDispalcement = false;

    void Start() override;

    void PhysicalPropertySelected();
    void ChemicalPropertySelected();
    void HardnessSelection();
    void MeleabilitySelction();
    void DuctilitySelection();
    void ConductionHeatSelection();
    void ConductionOfElectricitySelection();
    void ReactionWithOxygen();
    void ReactionWithWaterFun();
    void DisplacementReaction();

    // The flags of the active activity, all cleared.
    void ClearActivityFlags();

    struct Selection;

  private:
    static const std::vector<Selection>& Selections();
    void Select(const Selection& s);
    void CommonSelection();
    void OpenGroup(bool physical);
};

class UIManagerMaterials : public Lab::Thin<UIManagerMaterials, engine::Behaviour, "UIManagerMaterials"> {
  public:
    engine::Ref<engine::Button> resetB, fastForwardB, backFirstScreen;
    engine::Ref<engine::GameObject> playPauseButton, playImg, pauseImg, gameControllerC, backButton;
    engine::Color clickColor{0.35f, 0.75f, 0.4f, 1}, unclickColor{1, 1, 1, 1};
    bool isPause = false;
    bool isbackToMScreen = false;
    bool allNailCHelp = false, allRustingCHelp = false, gasTestCHelp = false;
    int observeDelayCHelp = 3;

    void Awake() override;
    void Start() override;

    void BackToMaterialsScreen();
    void Reset();
    void PlayPause();
    void FastDorwardGame();
    // Leaves the experiment the app's way (its Back), never by quitting the app.
    void CloseMe();

  private:
    bool started_ = false;
};

// Tints an activity button's or question image's picture.
void Tint(engine::GameObject* go, engine::Color c);
// Makes an object's button (un)clickable; nothing without one.
void SetInteractable(engine::GameObject* go, bool on);
// Turns an object's box collider on or off.
void SetCollider(engine::GameObject* go, bool on);
// The main camera's field of view and the zoom slider, together.
void SetZoom(float fov);
// The tour is on.
bool InTour();
// A vessel's water coloured: its top colour, and its own colour mixed toward it as the colour's alpha
// deepens (the window draws the own colour), from the water's colour as the scene gave it.
void PaintWater(engine::MeshRenderer* r, engine::Color top, engine::Color water);
// Reports a guidance step after `seconds` of scaled time, only while the guidance waits at it; a
// routine of `on`, so that `on`'s reset cancels it.
void ReportAtGateLater(engine::Behaviour* on, const Lab::Step& step, float seconds);

}  // namespace Materials
