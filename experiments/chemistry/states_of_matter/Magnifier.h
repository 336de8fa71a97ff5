#pragma once
// The states section's magnifier: the pointer over a beaker shows the molecules inside it, a click
// tilts the beaker; its guided tour leads through the water beaker and the camera. And the phase
// section's view of the molecules of what the pointer rests on, with its two sliding panels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/states_of_matter/Frame.h"

namespace engine {
class Renderer;
class Texture2D;
}  // namespace engine

namespace StatesOfMatter {

// The beakers the magnifier knows, by their colliders' names, and what a tilt of each does.
struct Beaker {
    const char* collider;
    const char* trigger;
    enum Content { Hidden, Shown, Unchanged } content;
};
inline constexpr Beaker kBeakers[] = {{"IceBeaker", "icetilt", Beaker::Hidden},
                                      {"WaterBeaker", "watertilt", Beaker::Shown},
                                      {"EthanolBeaker", "ethanoltilt", Beaker::Shown},
                                      {"AirBeaker", "airtilt", Beaker::Unchanged}};
// The beaker's index by its collider's name; -1 for another name.
int BeakerOf(const std::string& collider);

class MagnifyMolecularStructure
    : public Lab::Thin<MagnifyMolecularStructure, SectionTour, "MagnifyMolecularStructure"> {
  public:
    std::shared_ptr<engine::Texture2D> magnifyingGlass, defaultCursor;
    std::vector<engine::Ref<engine::GameObject>> structures;
    bool enableAnimation = false;
    bool hovered = false;

    MagnifyMolecularStructure() { steps.assign(8, false); }
    void Start() override;
    void Update() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void InstructionNextClick(int index) override;
    void DisableAnimationWhenSwitching() { enableAnimation = false; }
    // Tilts the beaker of that collider's name.
    void EnableAnimation(const std::string& name);

  protected:
    bool& InstructionModeOn() override { return Kept().statesTour; }
    engine::Routine Tour() override;

  private:
    // The collider of the "Magnify" layer under the pointer, or "" for none.
    std::string Hovered() const;
    void ShowStructure(int beaker);
    void HideStructures();
    engine::Routine MarkAgain(int index);
};

class ShowMolecularStructure : public Lab::Thin<ShowMolecularStructure, engine::Behaviour, "ShowMolecularStructure"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> structure;
    std::vector<engine::Ref<engine::Renderer>> disableRenderer;
    engine::Ref<engine::GameObject> phaseChangePanel, temperaturePanel;
    std::shared_ptr<engine::Sprite> showSprite, hideSprite;
    std::shared_ptr<engine::Texture2D> magnifyingCursor, defaultCursor;
    bool isDone = false;

    // Loads the pointer's pictures from the app's resources (kMagnifierResource, kArrowResource).
    void Start() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void HideShowPhaseChangePanel();
    void HideShowTemperaturePanel();

  private:
    void SetPanelImage(engine::GameObject* panel, const std::shared_ptr<engine::Sprite>& sprite);
};

// Where the phase-change panel and the thermometer panel stand shown and hidden (local x).
inline constexpr float kPanelShownX[] = {-640, 640};
inline constexpr float kPanelHiddenX[] = {-940, 940};

// The pointer's picture (the magnifier, the hand), hot spot at its top-left corner; none, or one
// that did not load, gives the system's own pointer.
void PointerPicture(const std::shared_ptr<engine::Texture2D>& picture);
// The pointer's pictures in the app's own resources, by name without extension.
inline constexpr char kMagnifierResource[] = "Textures/MagnifyingGlass";
inline constexpr char kArrowResource[] = "Textures/default";
// The picture of that name in the app's resources ("" or ".png" after it); none, with a warning,
// when it is missing or not a picture.
std::shared_ptr<engine::Texture2D> ResourcePicture(const std::string& name);
// The layer of that name, named at `fallback` when the app has not named it.
int LayerNamed(const std::string& name, int fallback);

}  // namespace StatesOfMatter
