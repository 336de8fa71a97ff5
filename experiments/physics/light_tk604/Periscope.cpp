/*
 * Takes the student through one periscope run as a chain of unlocks: the design starts a timer
 * that frees the dive button, the dive frees the depth slider, and the slider's top end sets
 * `count` to 1 and readies the bench's steps. Update then waits until those steps are done and
 * frees the ray diagram button, whose press sets `count` to 2 and ends the run. The button
 * handlers test `interactable` first, so a locked button's handler does nothing even when called
 * directly.
 */
#include "experiments/physics/light_tk604/Periscope.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"

namespace Light_TK604 {

namespace {
void Hint(engine::Component* c, bool on) {
    if (c) kit::Show(kit::ChildIfAny(c->gameObject(), 1), on);
}
}  // namespace

ExperimentObject* Periscopecontroller::Run() const { return GetComponentInParent<ExperimentObject>(); }

void Periscopecontroller::Start() {
    OpenActivity(kObjective, kHeading, kWithMirrors);
    if (auto* cam = MouseMovement::instance.get()) {
        fieldOfViewBefore_ = cam->fieldOfView();
        cam->TourZoom(fieldOfView);  // its field of view and zoom slider
    }
    HoldCamera(surfacePosition, surfaceEuler);
    if (Underwater) Underwater->onClick.AddListener([this] { GoInsideWater(); });
    if (RayDiagramBtn) RayDiagramBtn->onClick.AddListener([this] { RayDiagramMakeActive(); });
    if (WithMirrorBtn) WithMirrorBtn->onClick.AddListener([this] { MakeWithMirror(); });
    if (WithoutMirrorBtn) WithoutMirrorBtn->onClick.AddListener([this] { MakeWithoutMirror(); });
    if (DepthSlider) {
        DepthSlider->onValueChanged.AddListener([this](float v) { ChangeDepth(v); });
        DepthSlider->interactable = false;
    }
    if (RayDiagramBtn) {
        RayDiagramBtn->interactable = false;
        RayDiagramBtn->gameObject()->SetActive(false);
    }
    if (Underwater) Underwater->interactable = false;
    kit::Show(Room, false);
    kit::Show(RenderImage, false);
    if (TourOn()) {
        Hint(WithMirrorBtn.get(), true);
        Hint(WithoutMirrorBtn.get(), true);
    }
}

void Periscopecontroller::OnDestroy() {
    // fieldOfViewBefore_ starts at -1 and is set only when Start found a camera, so a value above
    // 0 means there is something to restore.
    if (auto* cam = MouseMovement::instance.get(); cam && fieldOfViewBefore_ > 0) cam->TourZoom(fieldOfViewBefore_);
}

void Periscopecontroller::MakeWithMirror() { Design(true); }
void Periscopecontroller::MakeWithoutMirror() { Design(false); }

void Periscopecontroller::Design(bool mirrors) {
    // One design a run: both buttons lock at the first choice.
    if (!WithMirrorBtn || !WithoutMirrorBtn || !WithMirrorBtn->interactable) return;
    withMirrors = mirrors;
    if (auto* panel = InferencePanelSetText::instance.get())
        panel->SetTexts(kHeading, mirrors ? kWithMirrors : kWithoutMirrors);
    if (Pipe) kit::PlayState(Pipe.get(), "Pipe");
    if (mirrors) {
        if (Mirror) kit::PlayState(Mirror.get(), "Mirror");
        if (Mirror1) kit::PlayState(Mirror1.get(), "Mirror_1");
    } else {
        kit::Show(Mirror, false);
        kit::Show(Mirror1, false);
    }
    kit::Show(kit::ChildIfAny(RenderImage.get(), 1), !mirrors);
    StartCoroutine(MakeInstructionActive());
    // Locking comes after the test at the top has passed, and it is this lock that makes a second
    // press return there.
    WithMirrorBtn->interactable = WithoutMirrorBtn->interactable = false;
    kit::Show(kit::ChildIfAny((mirrors ? WithMirrorBtn : WithoutMirrorBtn)->gameObject(), 0), true);
    Hint(WithMirrorBtn.get(), false);
    Hint(WithoutMirrorBtn.get(), false);
}

// Runs beside the pipe and mirror animations and keeps the dive locked for
// `underwaterAfterSeconds` (11 by default), then frees it.
engine::Routine Periscopecontroller::MakeInstructionActive() {
    co_await engine::WaitForSeconds(underwaterAfterSeconds);
    if (!Underwater) co_return;
    Underwater->interactable = true;
    if (TourOn()) Hint(Underwater.get(), true);
}

void Periscopecontroller::GoInsideWater() {
    if (!Underwater || !Underwater->interactable) return;
    HoldCamera(underwaterPosition, underwaterEuler);
    Hint(Underwater.get(), false);
    Underwater->interactable = false;
    if (DepthSlider) DepthSlider->interactable = true;
    kit::Show(sliderContainer, true);
    if (TourOn()) kit::Show(kit::ChildIfAny(sliderContainer.get(), 1), true);
}

// Takes the height from the slider itself, not from the argument. The value goes unscaled into the
// submarine's local y: a slider at 0.2 puts it at 0.2.
void Periscopecontroller::ChangeDepth(float) {
    if (!DepthSlider || !Submarine) return;
    const float v = DepthSlider->value();
    Submarine->transform()->localPosition.y = v;
    // Periscope depth is the top of the slider's range, exactly: the tube's top is then above water.
    if (v == DepthSlider->maxValue && count == 0) {
        // The slider still moves after this, so it can reach the top again; `count` leaving 0
        // keeps InitSequence to one call.
        count = 1;
        if (ExperimentObject* run = Run()) run->InitSequence();  // the hatch is awaited
    }
    SetUnderwaterInstructioninactive();
}

void Periscopecontroller::SetUnderwaterInstructioninactive() {
    if (DepthSlider) DepthSlider->interactable = true;
    kit::Show(kit::ChildIfAny(sliderContainer.get(), 1), false);
}

// Swaps the sea scene for the room and takes the depth slider away. The ray diagram button appears
// here, but its press still waits for Update to free it.
void Periscopecontroller::RoomActivate() {
    kit::Show(Room, true);
    kit::Show(sea, false);
    kit::Show(Submarine, false);
    kit::Show(sliderContainer, false);
    if (RayDiagramBtn) RayDiagramBtn->gameObject()->SetActive(true);
    HoldCamera(roomPosition, roomEuler);
}

engine::Routine Periscopecontroller::SetImageActive() {
    co_await engine::WaitForSeconds(3.5f);
    kit::Show(RenderImage, true);
    if (TourOn()) Hint(RayDiagramBtn.get(), true);
}

void Periscopecontroller::Update() {
    // The ray diagram is ready once the eyepiece has been lowered (every step of the bench done).
    ExperimentObject* run = Run();
    // An index equal to StepCount means that the last step is behind; `count` is tested as well,
    // so that the button waits for periscope depth too.
    if (RayDiagramBtn && run && count >= 1 && run->currentObjectIndex() >= run->StepCount())
        RayDiagramBtn->interactable = true;
}

// Runs after the frame's Update calls, so a control shown or hidden there is already counted in
// the panel's height.
void Periscopecontroller::LateUpdate() { FitControls(); }

void Periscopecontroller::FitControls() {
    engine::RectTransform* panel = controlsPanel.get();
    if (!panel) return;
    // The controls hang from the panel's top edge: each one's foot is its place less the part of it
    // under its pivot.
    float lowest = 0;
    for (int i = 0; i < panel->childCount(); ++i) {
        auto* c = dynamic_cast<engine::RectTransform*>(panel->GetChild(i));
        if (!c || !c->gameObject()->activeSelf()) continue;
        // A control at y -100, 40 high with its pivot at 0.5, has its foot at -100 - 0.5 * 40 =
        // -120.
        lowest = std::min(lowest, c->anchoredPosition.y - c->pivot.y * c->sizeDelta.y);
    }
    // With a lowest foot of -120 and a controlsFoot of 14 the panel is 134 high; with nothing
    // shown `lowest` stays 0 and 14 remain.
    panel->sizeDelta.y = -lowest + controlsFoot;
}

void Periscopecontroller::RayDiagramMakeActive() {
    if (!RayDiagramBtn || !RayDiagramBtn->interactable) return;
    Hint(RayDiagramBtn.get(), false);
    // Back outside, the submarine at periscope depth, the ray drawn through the tube; the periscope's
    // view stays at the side of the screen.
    kit::Show(Room, false);
    kit::Show(sea, true);
    kit::Show(Submarine, true);
    kit::Show(MirrorRayDiagram, true);
    kit::Show(kit::ChildIfAny(MirrorRayDiagram.get(), 1), withMirrors);
    kit::Show(kit::ChildIfAny(MirrorRayDiagram.get(), 2), withMirrors);
    kit::Show(kit::ChildIfAny(MirrorRayDiagram.get(), 3), !withMirrors);
    kit::Show(kit::ChildIfAny(MirrorRayDiagram.get(), 4), withMirrors);
    kit::Show(kit::ChildIfAny(MirrorRayDiagram.get(), 5), withMirrors);
    HoldCamera(diagramPosition, diagramEuler);
    // The button stays usable, so a later press shows the diagram again; the step from 1 to 2 lets
    // the run end only once.
    if (count == 1) {
        count = 2;
        if (ExperimentObject* run = Run()) run->Advance();  // the run's end
        if (TourOn()) StartCoroutine(HandTourOn());
    }
}

engine::Routine Periscopecontroller::HandTourOn() {
    co_await engine::WaitForSeconds(1);
    EventManager::TriggerEvent("instructionEnd", std::string(kPeriscope));
}

}  // namespace Light_TK604
