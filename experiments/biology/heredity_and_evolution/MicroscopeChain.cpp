#include "experiments/biology/heredity_and_evolution/MicroscopeChain.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Heredity_And_Evolution {

namespace {
float Channel(int v) { return static_cast<float>(((v % 256) + 256) % 256) / 255.f; }
void SetFov(const engine::Ref<engine::Camera>& cam, float fov) {
    if (cam) cam->fieldOfView = fov;
}
void Front(const engine::Ref<CameraSwitch>& views) {
    if (views) views->FrontView();
}
void Animate(const engine::Ref<engine::Animator>& a, bool on) {
    if (a) a->set_enabled(on);
}
}  // namespace

void GiveMaterial(engine::GameObject* go, const std::shared_ptr<engine::Material>& material) {
    if (!go || !material) return;
    if (auto* r = go->GetComponent<engine::Renderer>()) r->set_material(material);
}

void HighlightScript::Awake() {
    Thin::Awake();
    renderer_ = gameObject()->GetComponent<engine::Renderer>();
}

void HighlightScript::OnEnable() { InvokeRepeating("Step", 0.1f, 0.1f); }
void HighlightScript::OnDisable() { CancelInvoke("Step"); }

void HighlightScript::Step() {
    if (flashingIn) {
        if (blueCol <= 30) {
            flashingIn = false;
            blueCol += 25;
            greenCol += 1;
        } else {
            blueCol -= 25;
            greenCol -= 1;
        }
    } else if (blueCol >= 200) {
        flashingIn = true;
    } else {
        blueCol += 25;
        greenCol += 1;
    }
}

void HighlightScript::Update() {
    if (!renderer_) return;
    engine::Color c(Channel(redCol), Channel(greenCol), Channel(blueCol), 200.f / 255.f);
    for (auto& m : renderer_->materials())
        if (m) m->set_color(c);
}

void HighlightScript::Switch(engine::GameObject* holder, bool on) {
    if (!holder) return;
    if (auto* h = holder->GetComponent<HighlightScript>()) h->set_enabled(on);
}

void StructuresOfDNA::SetActiveMicroscopeSetUp() {
    Show(panelClose, false);
    for (size_t i = 0; i + 3 < structuresOfDNA.size(); ++i) Show(structuresOfDNA[i], true);
}

void StructuresOfDNA::ClickEye() {
    ShowAll(labAndTabs, false);
    Show(animalCell, true);
    ShowAll(animalCellTitle, true);
    Show(labelsLogoBtn, true);
    Show(guidanceText, true);
}

void pickHair::OnMouseDown() {
    Animate(animator, true);
    Invoke("Highlight", 5);
}

void pickHair::Highlight() {
    Show(hair, true);
    Show(hairModel, true);
    HighlightScript::Switch(thisscriptHighlight, false);
    HighlightScript::Switch(highlightScript, true);
}

void sliderToMicroscope::OnMouseDown() {
    Show(hair, true);
    if (animator2) animator2->SetBool("HairStand", true);
    Invoke("ShowEye", 4.1f);
}

void sliderToMicroscope::ShowEye() { Show(eye, true); }

void sliderToMicroscope::DeactivateMicroscopeSetup() {
    Show(eye, false);
    Show(exitBtn, true);
    ShowAll(microscopeSetUp, false);
    Animate(animator1, false);
    Animate(animator2, false);
    if (animator2) animator2->SetBool("HairStand", false);
    if (auto* poses = gameObject()->GetComponent<AnimationResetScript>()) poses->ResetAnimation();
    Front(cameraSwitch);
}

void clickNucleus::OnMouseDown() {
    Show(animalCell, false);
    Show(chromosome, true);
    Show(guidancetext, true);
    SetFov(mainCamera, 55);
    Front(cameraSwitch);
    ShowAll(animalCellTitle, false);
    ShowAll(chromosomeTitle, true);
}

void clickNucleus::ForInstruction() {
    Show(animalCell, false);
    Show(chromosome, true);
    ShowAll(animalCellTitle, false);
    ShowAll(chromosomeTitle, true);
}

void clickChromosome::OnMouseDown() {
    Show(dna, true);
    Show(chromosome, false);
    ShowAll(chromosomeTitle, false);
    ShowAll(dnaTitle, true);
    Front(cameraSwitch);
    SetFov(mainCamera, 49);
}

}  // namespace Heredity_And_Evolution
