/*
 * Takes the burner from press to flame, with colliders deciding whose turn it is. Start turns off
 * both the burner's and the wire's, so a press waits for SetClickable(true); the press turns the
 * burner's off again, and the flame, one second later, turns the wire's on.
 */
#include "experiments/chemistry/flame_test/BunsenController.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "experiments/chemistry/flame_test/Instructions.h"
#include "experiments/chemistry/flame_test/SaltController.h"
#include "experiments/chemistry/flame_test/WireController.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace FlameTest {

// A null object and one without a collider are both reported and otherwise ignored.
void SetCollider(engine::GameObject* go, bool on, const engine::Object* asker) {
    auto* c = go ? go->GetComponent<engine::Collider>() : nullptr;
    if (!c) {
        kit::ReportMissing("a collider on " + (go ? go->name : std::string("(none)")), asker);
        return;
    }
    c->set_enabled(on);
}

void BunsenController::Start() {
    bunsenCollider = engine::Ref<engine::Collider>(gameObject()->GetComponent<engine::Collider>());
    SetClickable(false);
    if (WireController::instance) SetCollider(WireController::instance->gameObject(), false, this);
}

void BunsenController::SetClickable(bool on) { SetCollider(gameObject(), on, this); }

void BunsenController::OnMouseDown() {
    if (saltController) kit::Show(saltController->turnOnBurnerImage, false);
    // The gas tap turned on: the burner a quarter turn about its own axis.
    engine::Transform* t = transform();
    // The turn adds to the present rotation, so two presses with no reset between them would make
    // 180 degrees.
    t->localRotation = t->localRotation * engine::Quaternion::Euler(0, -90, 0);
    // Off before the delay starts, so a second press cannot turn the tap again or queue another
    // lighting.
    SetClickable(false);
    // Called by name, so the string must follow a rename of the method.
    Invoke("BunsenFlameOn", 1);
    if (Instructions::Running()) Instructions::Card(&Instructions::clickOnBurnerInstruction, false);
    kit::ReportStep(kLightBurner);
}

void BunsenController::BunsenFlameOn() {
    kit::Show(flame, true);
    kit::PlayParticles(flame.get(), true);
    if (WireController::instance) SetCollider(WireController::instance->gameObject(), true, this);
    if (saltController) kit::Show(saltController->clickOnWireImage, true);
    // In the tour the card replaces the wire image switched on just above.
    if (Instructions::Running()) {
        if (saltController) kit::Show(saltController->clickOnWireImage, false);
        Instructions::Card(&Instructions::clickOnBurnerInstruction, false);
        Instructions::Card(&Instructions::clickonWireInstruction, true);
    }
}

}  // namespace FlameTest
