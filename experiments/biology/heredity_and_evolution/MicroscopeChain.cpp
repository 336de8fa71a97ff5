/*
 * Carries the microscope activity from the bench down to the DNA: a hair is picked, the slide is
 * clicked, the eyepiece opens the animal cell, and clicks on the nucleus and the chromosome lead
 * to the next levels. Each step is a handler that shows the objects of the next stage and hides
 * those of the one before. The bench steps also wait for their animations through delayed calls,
 * which a reset has to cancel.
 */
#include "experiments/biology/heredity_and_evolution/MicroscopeChain.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Heredity_And_Evolution {

namespace {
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

void HighlightScript::Switch(engine::GameObject* holder, bool on) {
    if (!holder) return;
    if (auto* h = holder->GetComponent<HighlightScript>()) h->set_enabled(on);
}

void StructuresOfDNA::SetActiveMicroscopeSetUp() {
    kit::Show(panelClose, false);
    // The last three entries are left out: of five, 0 and 1 are shown. The sum keeps a list
    // shorter than three from wrapping round, as size() - 3 would in an unsigned type.
    for (size_t i = 0; i + 3 < structuresOfDNA.size(); ++i) kit::Show(structuresOfDNA[i], true);
}

void StructuresOfDNA::ClickEye() {
    kit::ShowAll(labAndTabs, false);
    kit::Show(animalCell, true);
    kit::ShowAll(animalCellTitle, true);
    kit::Show(labelsLogoBtn, true);
    kit::Show(guidanceText, true);
}

void pickHair::Awake() {
    Thin::Awake();
    // Taken before the animation moves the hair; PutBack returns it to this pose.
    restPosition_ = transform()->localPosition;
    restEuler_ = transform()->localEulerAngles();
    restScale_ = transform()->localScale;
}

// The picked hair is carried from the comb to the slide ("Pick"); it stops flashing as it leaves.
void pickHair::OnMouseDown() {
    // Further clicks are ignored until PutBack, so the carry can't restart midway and queue a
    // second landing.
    if (picked_) return;
    picked_ = true;
    HighlightScript::Switch(thisscriptHighlight, false);
    // The flash leaves its tint: the hair is carried in the hair's own colour, the slide's hair's.
    auto* model = hairModel ? hairModel->GetComponent<engine::Renderer>() : nullptr;
    if (auto* own = gameObject()->GetComponent<engine::Renderer>(); own && model && model->sharedMaterial() && own->material())
        own->material()->set_color(model->sharedMaterial()->color());
    // Must be switched on here, since PutBack leaves the animator off.
    Animate(animator, true);
    if (animator) animator->Play("Pick", 0, 0);
    Invoke("Highlight", 5);
}

// Landed: the slide's hair takes the carried one's place.
void pickHair::Highlight() {
    kit::Show(hair, true);
    kit::Show(hairModel, true);
    kit::Show(gameObject(), false);
    HighlightScript::Switch(thisscriptHighlight, false);
    HighlightScript::Switch(highlightScript, true);
}

void pickHair::PutBack() {
    // A landing still pending from the pick would otherwise hide the hair again after it has been
    // put back.
    CancelInvoke("Highlight");
    picked_ = false;
    // The animator goes off before the pose is written, so that it does not move the hair away
    // from it again.
    Animate(animator, false);
    transform()->localPosition = restPosition_;
    transform()->SetLocalEulerAngles(restEuler_);
    transform()->localScale = restScale_;
    kit::Show(gameObject(), true);
    kit::Show(hair, false);
    kit::Show(hairModel, false);
}

void sliderToMicroscope::OnMouseDown() {
    kit::Show(hair, true);
    if (animator2) animator2->SetBool("HairStand", true);
    Invoke("ShowEye", 4.1f);
}

// The hair is on the slide: the bench's hint has been done, the eyepiece's button says what is next.
void sliderToMicroscope::ShowEye() {
    kit::Show(eye, true);
    kit::ShowAll(microscopeSetUp, false);
}

void sliderToMicroscope::DeactivateMicroscopeSetup() {
    kit::Show(eye, false);
    kit::Show(exitBtn, true);
    kit::ShowAll(microscopeSetUp, false);
    Animate(animator1, false);
    Animate(animator2, false);
    if (animator2) animator2->SetBool("HairStand", false);
    // The pose reset is optional: it runs only if this object carries that component.
    if (auto* poses = gameObject()->GetComponent<AnimationResetScript>()) poses->ResetAnimation();
    Front(cameraSwitch);
}

void clickNucleus::OnMouseDown() {
    kit::Show(animalCell, false);
    kit::Show(chromosome, true);
    kit::Show(guidancetext, true);
    SetFov(mainCamera, 55);
    Front(cameraSwitch);
    kit::ShowAll(animalCellTitle, false);
    kit::ShowAll(chromosomeTitle, true);
}

// Makes the same change of level as a click on the nucleus, but leaves the camera and the guidance
// text alone.
void clickNucleus::ForInstruction() {
    kit::Show(animalCell, false);
    kit::Show(chromosome, true);
    kit::ShowAll(animalCellTitle, false);
    kit::ShowAll(chromosomeTitle, true);
}

void clickChromosome::OnMouseDown() {
    kit::Show(dna, true);
    kit::Show(chromosome, false);
    kit::Show(guidancetext, false);  // the nucleus's line belongs to the levels above the DNA
    kit::ShowAll(chromosomeTitle, false);
    kit::ShowAll(dnaTitle, true);
    Front(cameraSwitch);
    // Narrower than the 55 set for the chromosome, so the DNA fills more of the view from the same
    // distance.
    SetFov(mainCamera, 49);
}

}  // namespace Heredity_And_Evolution
