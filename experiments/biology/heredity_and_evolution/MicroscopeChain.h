#pragma once
// The hair-to-DNA microscope chain: the bench set-up, the hair picker, the slide, the nucleus and
// chromosome click targets, the flashing highlight that marks the next object to click, and the
// pose recorder that puts an animated set-up back as it started.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"
#include "experiments/kit/common/PoseRecorder.h"
#include "experiments/kit/tissue/Cues.h"

namespace engine {
class Animator;
class Renderer;
class Camera;
class Material;
}  // namespace engine

namespace Heredity_And_Evolution {

// Flashes its object: the kit's colour pulse (every 0.1 s the blue channel steps by 25, green by 1,
// between 30 and 200; each frame every material takes (red, green, blue, 200)), from white.
class HighlightScript : public Lab::Thin<HighlightScript, kit::ColourPulse, "HighlightScript"> {
  public:
    HighlightScript() { redCol = greenCol = blueCol = 255; }
    // Switches the highlight on the object on or off (nothing without one).
    static void Switch(engine::GameObject* holder, bool on);
};

// Records the world poses of its object and its active descendants on the first frame, and puts
// them back on ResetAnimation.
class AnimationResetScript
    : public Lab::Thin<AnimationResetScript, kit::PoseRecorder, "AnimationResetScript"> {};

class StructuresOfDNA : public Lab::Thin<StructuresOfDNA, engine::Behaviour, "StructuresOfDNA"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> structuresOfDNA, labAndTabs, animalCellTitle;
    engine::Ref<engine::GameObject> animalCell, labelsLogoBtn, panelClose, guidanceText;
    void SetActiveMicroscopeSetUp();
    void ClickEye();
};

class pickHair : public Lab::Thin<pickHair, engine::Behaviour, "pickHair"> {
  public:
    engine::Ref<engine::GameObject> highlightScript, thisscriptHighlight, hair, hairModel;
    engine::Ref<engine::Animator> animator;
    void Awake() override;
    void OnMouseDown() override;
    void Highlight();
    // The hair back on its comb, the slide bare: the bench as the hair step starts.
    void PutBack();

  private:
    bool picked_ = false;
    engine::Vector3 restPosition_, restEuler_, restScale_;
};

class sliderToMicroscope : public Lab::Thin<sliderToMicroscope, engine::Behaviour, "sliderToMicroscope"> {
  public:
    engine::Ref<engine::Animator> animator1, animator2;
    engine::Ref<engine::GameObject> eye, exitBtn, hair;
    std::vector<engine::Ref<engine::GameObject>> microscopeSetUp;
    engine::Ref<CameraSwitch> cameraSwitch;
    void OnMouseDown() override;
    void ShowEye();
    void DeactivateMicroscopeSetup();
};

class clickNucleus : public Lab::Thin<clickNucleus, engine::Behaviour, "clickNucleus"> {
  public:
    engine::Ref<engine::GameObject> animalCell, chromosome, guidancetext;
    std::vector<engine::Ref<engine::GameObject>> chromosomeTitle, animalCellTitle;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraSwitch> cameraSwitch;
    void OnMouseDown() override;
    void ForInstruction();
};

class clickChromosome : public Lab::Thin<clickChromosome, engine::Behaviour, "clickChromosome"> {
  public:
    engine::Ref<engine::GameObject> dna, chromosome, guidancetext;
    std::vector<engine::Ref<engine::GameObject>> chromosomeTitle, dnaTitle;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraSwitch> cameraSwitch;
    void OnMouseDown() override;
};

// Gives a 3D object a material (nothing when either is missing).
void GiveMaterial(engine::GameObject* go, const std::shared_ptr<engine::Material>& material);

}  // namespace Heredity_And_Evolution
