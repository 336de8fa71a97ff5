/*
 * Ties the containers and the burner together through Kept().current. A pick in SelectBeakers
 * stores its object's name there and restarts that container's simulation, if it has one;
 * OnBurnerClick then reads the name to choose whose routines to stop and start. The pick has to
 * come first, because a flame lit with no matching name has no simulation behind it. The coolant
 * beakers later start the cooling routines.
 */
#pragma once
// The phase section's bench: four containers the student picks, one burner lit and put out under
// the picked one (which starts and stops its simulation's routines by name), the two coolant
// beakers, and the section's guided tour.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/states_of_matter/Frame.h"

namespace engine {
class Collider;
class Material;
class Renderer;
class Texture2D;
}  // namespace engine

namespace StatesOfMatter {

class Experiment2;
class ExperimentEthanol;
class ExperimentIodine;
class OnBurnerClick;

// The containers by their objects' names.
inline constexpr char kIce[] = "Experiment - Ice";
inline constexpr char kEthanol[] = "Experiment - Ethanol";
inline constexpr char kIodine[] = "Experiment - Iodine";
inline constexpr char kDryIce[] = "Experiment - DryIce";

class SelectBeakers : public Lab::Thin<SelectBeakers, SectionTour, "SelectBeakers"> {
  public:
    std::vector<engine::Ref<engine::Renderer>> beakers;
    // On the ice container originalMaterial2 is painted last when the pointer leaves, so there it
    // wins over originalMaterial.
    std::shared_ptr<engine::Material> highlightMaterial, originalMaterial, originalMaterial2;
    engine::Ref<engine::GameObject> overheadCanvas, phaseChangeUIRoot;
    engine::Ref<Experiment2> iceScript;
    engine::Ref<ExperimentEthanol> ethanolScript;
    engine::Ref<ExperimentIodine> iodineScript;
    engine::Ref<OnBurnerClick> burnerScript;
    // Order matters: the tour's container step enables only the first collider, the one to click.
    std::vector<engine::Ref<engine::Collider>> meshes;

    // The tour waits on indices 0 to 5, so the list must hold at least these.
    SelectBeakers() { steps.assign(11, false); }
    void Start() override;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void InstructionNextClick(int index) override;

  protected:
    bool& InstructionModeOn() override { return Kept().phaseTour; }
    engine::Routine Tour() override;

  private:
    void Paint(const std::shared_ptr<engine::Material>& m);
    void Meshes(bool on);
    engine::Routine ResetExperiment(engine::Ref<engine::Behaviour> experiment);
    engine::Routine ReportKeptPick();
};

class OnBurnerClick : public Lab::Thin<OnBurnerClick, engine::Behaviour, "OnBurnerClick"> {
  public:
    std::shared_ptr<engine::Texture2D> handCursor;
    engine::Ref<engine::GameObject> fireEffect;
    engine::Ref<Experiment2> mainExperimentScript;
    engine::Ref<ExperimentEthanol> ethanolExperimentScript;
    engine::Ref<ExperimentIodine> iodineExperimentScript;

    // The flame object's active flag is the burner's only on/off state.
    bool Lit() const;
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnDisable() override;
    // Hides the flame and starts no cooling; only a click does that.
    void DisableBurner();
};

class WaterCoolant : public Lab::Thin<WaterCoolant, engine::Behaviour, "WaterCoolant"> {
  public:
    engine::Ref<engine::GameObject> coolantBeakerInPosition;
    engine::Ref<ExperimentEthanol> coolWaterScript;
    void OnMouseDown() override;
};

class IodineCoolant : public Lab::Thin<IodineCoolant, engine::Behaviour, "IodineCoolant"> {
  public:
    engine::Ref<ExperimentIodine> iodineExperimentScript;
    void OnMouseDown() override;
};

}  // namespace StatesOfMatter
