/*
 * Walks the user from the hand to the connected neurons, the neuromuscular junction and a second
 * detailed neuron by showing the next stage's objects and hiding the previous ones. Hand_Movement
 * counts clicks to choose between flying the camera out and bringing it back, and hands the
 * camera's animator to Camera_AnimationScript. Back_neurons undoes the stages, relying on the
 * position that Detailed_neuron2 saves in Start before any click moves its neuron.
 */
#include "experiments/biology/control_and_coordination/Neuron.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ControlAndCoordination {

// --- the camera path -------------------------------------------------------------------------

void Camera_AnimationScript::CameraAnimation() {
    if (!anim) return;
    // ReturnCamera and AnimatorSetoff leave the animator disabled, so it has to be switched on
    // before Play. Time 0 restarts the path from its beginning on each flight.
    anim->set_enabled(true);
    anim->Play("CameraMovement", 0, 0);
}

void Camera_AnimationScript::ReturnCamera() {
    // The animator goes off first, because while enabled it could write the path's pose over the
    // view and position set below.
    if (anim) anim->set_enabled(false);
    FrontView(cameraSwitchScript);
    engine::GameObject* cam = MainCamera ? MainCamera->gameObject() : nullptr;
    if (cam && ResetPositionTransform) {
        cam->transform()->SetPosition(ResetPositionTransform->transform()->position());
        cam->transform()->SetRotation(ResetPositionTransform->transform()->rotation());
    }
}

void Camera_AnimationScript::AnimatorSetoff() {
    SetBool(anim, "Camera_Movement", false);
    if (anim) anim->set_enabled(false);
}

void Camera_AnimationScript::AnimatorSettOn() {
    if (anim) anim->set_enabled(true);
    SetBool(anim, "Camera_Movement", false);
}

// --- the hand --------------------------------------------------------------------------------

void Hand_Movement::OnMouseDown() {
    // The count alternates between 0 and 1: the first click finds 0, starts the flight and makes
    // it 1; the second finds 1, falls through to the return and sets it to 0, so a third click
    // flies again.
    if (mouseCount != 1) {
        if (animOfCamera) animOfCamera->set_enabled(true);
        kit::Show(backButton, false);
        if (CameraAnimationScript) CameraAnimationScript->CameraAnimation();
        FadeAnimationOfhand();
        RemoveTabsAndall();
        mouseCount += 1;
        return;
    }
    kit::Show(SimulationLab, false);
    if (CameraAnimationScript) CameraAnimationScript->ReturnCamera();
    // Runs 1.5 seconds after the return and clears the camera's movement flag, leaving its
    // animator disabled.
    Invoke("InvokingAnim", 1.5f);
    ReturnFade();
    FrontView(CameraSwitchScript);
    if (HandMovement2Script) HandMovement2Script->ShowNeurons();
    ReturnEverything();
    kit::Show(ToggleButton, true);
    kit::Show(backButton, true);
    kit::Show(SubHeading, true);
    SetText(SubheadingText, "Connected Neurons");
    // ReturnEverything has just shown the tab bar along with the camera buttons and slider, so
    // this must come after it for the bar to stay hidden over the neurons.
    kit::Show(tabsContainer, false);
    mouseCount = 0;
}

void Hand_Movement::FadeAnimationOfhand() { SetBool(anim, "hand_Alphachange", true); }

void Hand_Movement::ReturnFade() {
    SetBool(anim, "hand_Alphachange", false);
    ONMaterialReset();
}

void Hand_Movement::RemoveTabsAndall() {
    kit::Show(tabsContainer, false);
    kit::Show(cameraButtonsParent, false);
    kit::Show(SliderParent, false);
}

void Hand_Movement::ReturnEverything() {
    kit::Show(tabsContainer, true);
    kit::Show(cameraButtonsParent, true);
    kit::Show(SliderParent, true);
}

void Hand_Movement::ONMaterialReset() {
    if (!SkinMaterial) return;
    // Works on a copy of the colour so that only the alpha changes and the skin keeps its tint.
    engine::Color c = SkinMaterial->color();
    c.a = 1;
    SkinMaterial->set_color(c);
}

void Hand_Movement::InvokingAnim() {
    if (CameraAnimationScript) CameraAnimationScript->AnimatorSetoff();
}

// Reached both by a click on this object and by the hand's second click, so both routes end with
// the same objects showing.
void HandMovement2::ShowNeurons() {
    kit::Show(hand, false);
    kit::Show(nerveDouble, true);
    ShowButton(CrossNeuron1, true);
}

void Hand_Transition_to_nerve::OnMouseDown() {
    kit::Show(hand1, false);
    kit::Show(hand2, false);
    kit::Show(BiolabSimulation, false);
    kit::Show(nerveJoindgameobject, true);
    ShowButton(CrossNervebutton, true);
}

// --- the neurons -----------------------------------------------------------------------------

void Neuron_Next::OnMouseDown() {
    kit::Show(NeuronNerveDouble, false);
    kit::Show(SimulationLab, false);
    ShowButton(CrossButton, false);
    ShowButton(crossButton2, true);
    ShowButton(backbutton1, true);
    kit::Show(Detailedneuron1, true);
    FrontView(camerSwitchScript);
    // Set after the front view so that 60 degrees is applied last. The camera assigned to this
    // object is preferred, and the main camera is the fallback.
    if (mainCamera)
        mainCamera->fieldOfView = 60;
    else
        SetFieldOfView(60);
    SetText(SubheadingText, "Neuromuscular Junction");
}

void Detailed_neuron2::Start() {
    // Has to be read before the first click moves the neuron to the target; ResetNeuron has no
    // other record of where it stood.
    if (Neuron1) initPos = Neuron1->transform()->position();
}

void Detailed_neuron2::OnMouseDown() {
    kit::Show(Neuron1, true);
    if (Neuron1 && target) Neuron1->transform()->SetPosition(target->transform()->position());
    kit::Show(Neuron2, true);
    ShowButton(Cross2Neuron, true);
    if (OutlieScriptreference) OutlieScriptreference->set_enabled(false);
}

// Undoes the move made by OnMouseDown and always leaves Neuron1 active, so a caller's earlier
// hiding of that same object would not last.
void Detailed_neuron2::ResetNeuron() {
    if (!Neuron1) return;
    Neuron1->transform()->SetPosition(initPos);
    Neuron1->SetActive(true);
}

void Back_neurons::RetainDetailed() {
    if (Detailedneuron1 && Position_retain_NeuronDetailed)
        Detailedneuron1->transform()->SetPosition(Position_retain_NeuronDetailed->transform()->position());
}

// Leaves the connected neurons for the hand. The skin is made opaque because the fade changes its
// material, and the hand would otherwise come back partly transparent.
void Back_neurons::Cross1Called() {
    kit::Show(DetailedNeuronDoubelForlder, false);
    kit::Show(HandFolder, true);
    if (Hand_Movement) Hand_Movement->ONMaterialReset();
}

// Leaves the detailed view straight for the hand, skipping the connected neurons, and puts the
// moved neuron back for the next visit.
void Back_neurons::Cross2Called() {
    kit::Show(Detailedneuron1, false);
    kit::Show(Detailedneuron2, false);
    kit::Show(HandFolder, true);
    RetainDetailed();
    if (Hand_Movement) Hand_Movement->ONMaterialReset();
    if (Detailedneuron2Script) Detailedneuron2Script->ResetNeuron();
}

// Goes back just one stage, from the detailed view to the connected neurons, so the hand is not
// shown and the subheading takes that stage's name again.
void Back_neurons::Back_Neuron_Called() {
    kit::Show(DetailedNeuronDoubelForlder, true);
    kit::Show(Detailedneuron1, false);
    kit::Show(Detailedneuron2, false);
    RetainDetailed();
    if (Detailedneuron2Script) Detailedneuron2Script->ResetNeuron();
    if (SubheadingText) SetText(SubheadingText, "Connected Neurons");
}

}  // namespace ControlAndCoordination
