// The helpers the circuit lab's classes share: the guided-mode gate, the tour's next card, locks and colliders.
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/electric_ckt/LabFrame.h"
#include "experiments/physics/electric_ckt/UIManangerElectricCkt.h"
#include "framework/instructions/InstructionsManager.h"

namespace electricCkt {

// The mode is read from the button each time and stored nowhere, so hiding or disabling the button
// is what turns guided mode on. Without the UI manager the answer is false.
bool IsGuided() {
    UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get();
    if (!ui) return false;
    engine::Button* b = ui->instructionButton.get();
    // No tour button in the scene: never guided.
    if (!b) return false;
    return !(b->gameObject()->activeInHierarchy() && b->enabled());
}

void NextCardIfGuided() {
    if (!IsGuided()) return;
    if (UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get())
        if (auto* cards = ui->instMananger.get()) cards->ShowNextInstruction();
}

void Interactable(engine::Button* b, bool on) {
    if (b) b->interactable = on;
}

// An object without a Button passes null on to the overload above, which ignores it.
void Interactable(const engine::Ref<engine::GameObject>& holder, bool on) {
    if (auto* go = holder.get()) Interactable(go->GetComponent<engine::Button>(), on);
}

// Null is accepted, so a caller can pass a failed lookup straight in, as the wires do for a
// missing list entry.
void SetColliders(engine::GameObject* go, bool on) {
    if (!go) return;
    for (engine::Collider* c : go->GetComponents<engine::Collider>()) c->set_enabled(on);
}

void SetColliders(const engine::Ref<engine::GameObject>& go, bool on) { SetColliders(go.get(), on); }

// The camera and the slider are set as a pair; with only the first, the slider would still stand
// at the old zoom.
void FrontViewAndZoom(float fov) {
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = fov;
    if (MouseMovement* orbit = MouseMovement::instance.get())
        if (engine::Slider* s = orbit->cameraZoomInOutSlider.get()) s->set_value(fov);
}

}  // namespace electricCkt
