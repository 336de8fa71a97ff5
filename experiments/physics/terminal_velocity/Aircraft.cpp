#include "experiments/physics/terminal_velocity/Aircraft.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/terminal_velocity/SkyDivingPhysics.h"
#include "experiments/physics/terminal_velocity/UIManager.h"

namespace TerminalVelocity {

void Aircraft::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddForce(engine::Vector3{speed, 0, 0}, engine::ForceMode::VelocityChange);
}

void Aircraft::Update() {
    float turn = speed * engine::Time::deltaTime;
    for (auto* fan : {leftFan_front.get(), leftFan_back.get(), rightFan_front.get(), rightFan_back.get()})
        if (fan) fan->transform()->Rotate(engine::Vector3{0, 0, turn});
    for (auto* fan : {fan_left.get(), fan_right.get()})
        if (fan) fan->transform()->Rotate(engine::Vector3{-turn, 0, 0});
    engine::Vector3 p = transform()->position();
    if (p.x >= planeEndPositionX) {
        p.x = planeStartPositionX;
        transform()->SetPosition(p);
        if (auto* body = GetComponent<engine::Rigidbody>()) body->SetPosition(p);
    }
    if (engine::Input::GetKey(engine::KeyCode::Escape)) {
        if (UIManager* ui = UIManager::instance.get()) {
            if (ui->aircraftAudio) ui->aircraftAudio->Stop();
            if (ui->skyDriverAudio) ui->skyDriverAudio->Stop();
        }
    }
}

void Aircraft::OpenDoor() {
    // The J key is read on every physics step (several a frame at the fall's pace) and still works
    // after the jump: opening the door again would make the diver jump again, start a second
    // stream of clouds and pull the camera back to the jump, so the door opens once.
    if (doorOpening) return;
    doorOpening = true;
    if (UIManager* ui = UIManager::instance.get(); ui && ui->jumpButton) kit::Show(ui->jumpButton->gameObject(), false);
    if (down_door) engine::DOLocalRotate(down_door->transform(), {0, 0, 80}, 5);
    if (up_door)
        engine::DOLocalRotate(up_door->transform(), {0, 0, -80}, 5).OnComplete(this, "DoorOpened");
    else
        DoorOpened();
    kit::ReportStep(kJumpStep);
}

void Aircraft::DoorOpened() {
    if (SkyDivingPhysics* diver = SkyDivingPhysics::instance.get())
        diver->PlayerJumped();
    else
        engine::Log::Warning("the aircraft's door opened with no sky-diver aboard");
}

void SkyDiver::Update() {
    for (auto* r : {body.get(), top.get(), bottom.get(), gloves.get(), shoes.get(), bag.get(), helmet.get()})
        if (r) r->set_enabled(viewPlayer);
    kit::Show(parachute, viewPlayer);
}

}  // namespace TerminalVelocity
