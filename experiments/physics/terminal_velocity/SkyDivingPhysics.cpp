/*
 * After the jump, each physics step turns the body's speed into a drag force, gives it to the
 * rigidbody as damping, and writes the numbers and arrow sizes to the UI. The order is a mass
 * choice, then PlayerJumped, then openParachute, which FixedUpdate picks up once to enlarge the
 * drag area. From there canopy, sound and camera run as a chain of delayed calls and tween
 * completions named by string, until a landing cuts the camera's part short. The graph reads
 * myVelocity, the arrow scales and the flags from this object. The UI and the guide may be absent,
 * so both are tested before use.
 */
#include "experiments/physics/terminal_velocity/SkyDivingPhysics.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/terminal_velocity/Aircraft.h"
#include "experiments/physics/terminal_velocity/InstructionDoneScriptTerminalVelocity.h"
#include "experiments/physics/terminal_velocity/SkyDiveMath.h"
#include "experiments/physics/terminal_velocity/TimeVelocityGraphTV.h"
#include "experiments/physics/terminal_velocity/UIManager.h"

namespace TerminalVelocity {

namespace {
using engine::Input;
using engine::KeyCode;
using engine::Vector3;

UIManager* Ui() { return UIManager::instance.get(); }
// Null while the guidance is off, so callers test the result before each report.
InstructionDoneScriptTerminalVelocity* Guide() {
    return InstructionDoneScriptTerminalVelocity::IsOn() ? InstructionDoneScriptTerminalVelocity::instance.get() : nullptr;
}
void Write(const engine::Ref<engine::Component>& a, const engine::Ref<engine::Component>& b, const std::string& text) {
    kit::SetText(a.get(), text);
    kit::SetText(b.get(), text);
}
void SetBar(const engine::Ref<engine::Slider>& s, float v) {
    if (s) s->set_value(v);
}
void Scale(const engine::Ref<engine::GameObject>& arrow, float s) {
    if (arrow) arrow->transform()->localScale = {s, s, s};
}
}  // namespace

void SkyDivingPhysics::Awake() { Thin::Awake(); }

void SkyDivingPhysics::Start() {
    engine::Time::timeScale = kFallTimeScale;
    playerAnimator = GetComponent<engine::Animator>();
    rb = GetComponent<engine::Rigidbody>();
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) audioSource->loop = true;
    // Holds until a mass is chosen; it equals DragOffsetFor(8), the value for 80 kg.
    offset = 18;
    ChangeShaderTilling(1);
    if (!rb) kit::ReportMissing("the sky-diver's Rigidbody", this);
}

float SkyDivingPhysics::Height() const { return transform()->position().y; }

// Worked out from the live fields, so it falls as soon as the canopy changes the area. With the
// default air, 70 kg and |g| = 9.8 it goes from about 40 m/s at an area of 0.7 to about 6.7 at 25.
// Without a body the mass counts as 0 and so does the result.
float SkyDivingPhysics::TerminalVelocityNow() const {
    float g = engine::Physics::gravity.y;
    return TerminalVelocityOf(WeightOf(rb ? rb->mass : 0, g), g, airDensity, areaOfSurface, dragCoefficient);
}

void SkyDivingPhysics::FixedUpdate() {
    // Stands before the isJumped return because the key is meant for the time before the jump; it
    // does nothing until a mass is chosen.
    if (Input::GetKeyUp(KeyCode::J) && playerSelectedMass)
        if (Aircraft* plane = Aircraft::instance.get()) plane->OpenDoor();
    if (!isJumped || !rb) return;
    rb->useGravity = true;
    UIManager* ui = Ui();
    float g = engine::Physics::gravity.y;
    float weight = WeightOf(rb->mass, g);
    float vt = TerminalVelocityNow();
    float height = Height();

    // For 70 kg and |g| = 9.8 the weight is 68.6, so ws is 67.6 / 79, about 0.86; at half the
    // terminal velocity ds is a quarter of that, about 0.21. Both are also kept in fields, since
    // the graph stores them with each sample.
    float ws = WeightArrowScaleOf(weight), ds = AirDragArrowScaleOf(rb->velocity().magnitude(), vt, ws);
    weightScaleArrow = {ws, ws, ws};
    airDragScaleArrow = {ds, ds, ds};
    if (ui) {
        Scale(ui->weightArrow, ws);
        Scale(ui->g_weightArrow, ws);
        Scale(ui->airDragArrow, ds);
        Scale(ui->g_airDragArrow, ds);
        Write(ui->tvValue, ui->g_tvValue, engine::FormatFixed(vt, 0) + " m / s");
        // This method keeps running after the landing, so without the isGrounded test it would
        // overwrite the "0 m" that OnCollisionEnter wrote; the speed text below is guarded for the
        // same reason.
        if (!isGrounded) Write(ui->heightValue, ui->g_heightValue, engine::FormatFixed(height, 0) + " m");
        SetBar(ui->tvSlider, vt);
        SetBar(ui->speedSlider, myVelocity);
        SetBar(ui->distanceSlider, height);
        SetBar(ui->graphSlider, height);
    }

    float speed = rb->velocity().magnitude();
    // Only the readout and the graph's samples take the fixed 1; the drag below goes on using the
    // true speed.
    myVelocity = height < kSlowReadoutAltitude ? 1 : speed;
    velocity1 = myVelocity;
    if (ui && !isGrounded) Write(ui->speedValue, ui->g_speedValue, engine::FormatFixed(myVelocity, 0) + " m / s");

    playerDrag = DragForceOf(airDensity, areaOfSurface, dragCoefficient, speed);
    // At 40 m/s with the default air and 70 kg, the force is 4.2 and the offset 15.75, so the
    // damping is about 0.27. It is set afresh each step, and the W key's branches further down
    // overwrite it, so they must stay after this line.
    rb->drag = offset != 0 ? playerDrag / offset : 0;

    bool graphShown = ui && ui->graphUI && ui->graphUI->enabled();
    // Passes on every step below the limit until the parachute opens or the graph is shown, so
    // BelowParachuteHeight is called repeatedly and has to bear that.
    if (height < kParachuteAltitude && !graphShown && !openParachute && ui && ui->parachuteButton) {
        kit::Show(ui->parachuteButton->gameObject(), true);
        if (auto* guide = Guide()) guide->BelowParachuteHeight();
    }
    if (height < kAutoParachuteAltitude && !openParachute) PlayerOpenedParachute();

    if (!openParachute) {
        if (Input::GetKeyDown(KeyCode::W)) {
            if (playerAnimator) playerAnimator->SetBool("SpeedIt", true);
            ForwardMovementAnimation();
        }
        if (playerAnimator) {
            if (Input::GetKeyDown(KeyCode::A) || Input::GetKeyUp(KeyCode::A)) playerAnimator->SetTrigger("TurnLeft");
            if (Input::GetKeyDown(KeyCode::D) || Input::GetKeyUp(KeyCode::D)) playerAnimator->SetTrigger("TurnRight");
        }
    }
    if (Input::GetKey(KeyCode::W)) {
        if (openParachute) {
            engine::Log::Info("parachute got opened");
            PlayerOpenedParachute();
        } else if (rb->drag <= vt) {
            // Replaces this step's speed-dependent damping with a constant one, 0.146 for a step
            // of 0.02 s. Once the key is up, the formula above takes over again.
            rb->drag = engine::Time::fixedDeltaTime * 7.3f;
        }
    }
    if (Input::GetKeyUp(KeyCode::W) && !openParachute) {
        if (playerAnimator) playerAnimator->SetBool("SpeedIt", false);
        // Lasts for this step only, since the next one sets the damping from offset again.
        rb->drag = playerDrag / 10;
        ChangeCameraAngle();
    }
    if (Input::GetKeyUp(KeyCode::P) && height < kParachuteAltitude) PlayerOpenedParachute();

    // The called flag makes this run once; otherwise each step would queue another WaitToOpen and
    // start the canopy and its sound again. The new area acts from the next step, when the drag at
    // a given speed is about 36 times as large (25 / 0.7 with the default area).
    if (openParachute && !called) {
        areaOfSurface = 25;
        dragCoefficient = 1;
        if (playerAnimator) {
            playerAnimator->SetBool("SpeedIt", false);
            playerAnimator->SetBool("OpenParachute", true);
        }
        Invoke("WaitToOpen", 2);
        called = true;
        StopClouds();
    }
}

// The mass must be set before offset, which is derived from it: 70 kg gives a mass of 7 and an
// offset of 15.75. Without a rigidbody nothing is chosen and playerSelectedMass stays false, so
// the J key stays idle too.
void SkyDivingPhysics::ChooseMass(int kg, int button) {
    if (!rb) return;
    rb->mass = BodyMassOf(static_cast<float>(kg));
    offset = DragOffsetFor(rb->mass);
    if (UIManager* ui = Ui()) {
        // The chosen button takes the colour; the others are shown unchosen again, so that one
        // mass reads as chosen when the student changes it.
        for (size_t i = 0; i < ui->massButtons.size(); ++i) {
            engine::Image* img = ui->massButtons[i].get();
            if (!img) continue;
            bool chosen = static_cast<int>(i) == button;
            img->color = chosen ? buttonColor : engine::Color::white();
            if (auto* caption = img->gameObject()->GetComponentInChildren<engine::Text>(true))
                caption->color = chosen ? engine::Color::white() : engine::Color(0.1f, 0.12f, 0.18f, 1);
        }
        // Before the jump only: afterwards the door has opened once and for all.
        if (ui->jumpButton && !isJumped) kit::Show(ui->jumpButton->gameObject(), true);
        // The mass panel reads the mass chosen and its weight, W = m g (g = 9.8 m/s2).
        kit::SetText(ui->massValue.get(), std::to_string(kg) + " kg");
        // Uses the kilograms, not rb->mass, which is a tenth of them: 70 kg reads 686 N, where the
        // body's own weight is 68.6.
        kit::SetText(ui->weightValue.get(), engine::FormatFixed(kg * 9.8f, 0) + " N");
    }
    playerSelectedMass = true;
    kit::ReportStep(kMassStep);
}

// This choice alone also tells the guide; the step report inside ChooseMass is made for all three
// masses.
void SkyDivingPhysics::ChangeMassTo60() {
    ChooseMass(60, 0);
    if (auto* guide = Guide()) guide->MassChosen60();
}
void SkyDivingPhysics::ChangeMassTo70() { ChooseMass(70, 1); }
void SkyDivingPhysics::ChangeMassTo80() { ChooseMass(80, 2); }

void SkyDivingPhysics::PlayerJumped() {
    if (rb) {
        // Carried by the aircraft, the body had no speed of its own: it leaves the door from rest.
        rb->isKinematic = false;
        rb->SetVelocity({0, 0, 0});
    }
    if (playerAnimator) playerAnimator->SetBool("JumpFromPlane", true);
    engine::GameObject* diver = skyDiver ? skyDiver.get() : gameObject();
    if (SkyDiver* look = diver->GetComponent<SkyDiver>()) look->viewPlayer = true;
    // With the diver as parent, the local positions the camera tweens to are measured from the
    // diver, and the camera goes along when the diver is detached from its own parent on the next
    // line.
    if (engine::Camera* cam = engine::Camera::main()) cam->transform()->SetParent(diver->transform());
    diver->transform()->SetParent(nullptr);
    Invoke("ChangeCameraAngle", 0.1f);
    if (UIManager* ui = Ui()) {
        kit::Show(ui->uiParent, true);
        kit::Show(ui->massChooser, false);
    }
    // isJumped is set only after this block, so the graph's sampling and the falling sound start
    // on the first call and a repeated call leaves them running.
    if (!isJumped) {
        if (GraphCoroutine) StopCoroutine(GraphCoroutine);
        if (TimeVelocityGraphTV* graph = TimeVelocityGraphTV::instance.get())
            GraphCoroutine = StartCoroutine(graph->AddValueToGraph());
        if (audioSource) audioSource->Play();
    }
    // One stream of clouds, however often this is called.
    CancelInvoke("InstantiateClouds");
    if (!openParachute) InvokeRepeating("InstantiateClouds", 1, 5);
    isJumped = true;
    if (auto* guide = Guide()) guide->Jumped();
}

void SkyDivingPhysics::InstantiateClouds() {
    if (!cloudPrefab) return;
    // Made 500 below the diver, who then falls past it. The cloud field keeps the newest copy
    // only, and that is the one StopClouds destroys.
    Vector3 at = transform()->position() + Vector3{0, -500, 0};
    engine::GameObject* made = engine::Instantiate(cloudPrefab.get(), at, cloudPrefab->transform()->rotation());
    made->SetActive(true);
    cloud = made;
}

void SkyDivingPhysics::StopClouds() {
    CancelInvoke("InstantiateClouds");
    if (cloud) engine::Destroy(cloud.get());
    cloud = nullptr;
}

// Can run again with the canopy already open, from the P key or while W is held. It only raises
// the flag and updates the view; FixedUpdate makes the change in drag and schedules the canopy's
// growth.
void SkyDivingPhysics::PlayerOpenedParachute() {
    openParachute = true;
    if (UIManager* ui = Ui(); ui && ui->parachuteButton) kit::Show(ui->parachuteButton->gameObject(), false);
    if (playerAnimator) playerAnimator->SetBool("OpenParachute", true);
    StopClouds();
    if (playerAnimator && playerAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime > 0.9f)
        OpenedParachuteAnimation();
    if (auto* guide = Guide()) guide->ParachuteOpened();
}

void SkyDivingPhysics::WaitToOpen() {
    if (parachute)
        engine::DOScale(parachute->transform(), 1.f, 0.5f).OnComplete(this, "ParachuteEffect");
    if (audioSource) {
        // Looping has to be off here, or the opening sound would never end and LoopOpenedAirLater
        // would find the source still playing.
        audioSource->loop = false;
        audioSource->set_volume(1);
        if (parachuteOpening) audioSource->set_clip(parachuteOpening);
        audioSource->Play();
    }
    StartCoroutine(LoopOpenedAirLater());
}

engine::Routine SkyDivingPhysics::LoopOpenedAirLater() {
    co_await engine::WaitForSeconds(5);
    // Checked just once: if the opening sound still plays after the wait, or the diver has landed,
    // the looped air sound is not started at all.
    if (audioSource && !audioSource->isPlaying() && !isGrounded) {
        if (parachuteOpenedAir) audioSource->set_clip(parachuteOpenedAir);
        audioSource->loop = true;
        audioSource->Play();
    }
}

void SkyDivingPhysics::CloseParachute() {
    if (parachute) engine::DOScale(parachute->transform(), 0.0068f, 1);
}

void SkyDivingPhysics::MoveCamera(Vector3 pos, Vector3 euler, float time) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::DOLocalMove(cam->transform(), pos, time);
    engine::DOLocalRotate(cam->transform(), euler, time);
}

void SkyDivingPhysics::ChangeCameraAngle() { MoveCamera({14.5f, 37.93f, -51.9f}, {34.5f, -15.7f, 13.9f}, 5); }

void SkyDivingPhysics::ForwardMovementAnimation() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::DOLocalMove(cam->transform(), {6.7f, 103.8f, -58.8f}, 10);
    engine::DOLocalRotate(cam->transform(), {63.06f, -10.3f, 13.9f}, 3);
}

void SkyDivingPhysics::OpenedParachuteAnimation() {
    MoveCamera({87.5f, -11, 60.5f}, {-16.61f, 232.88f, -1.084f}, 2);
    ChangeShaderTilling(60);
}

void SkyDivingPhysics::ParachuteEffect() {
    engine::Log::Info("parachute effect called");
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::DOLocalMove(cam->transform(), {78.4f, -47.5f, 52.2f}, 1).OnComplete(this, "BackToOriginalPosition");
    engine::DOLocalRotate(cam->transform(), {-16.49f, 233.13f, -1.05f}, 1);
}

void SkyDivingPhysics::BackToOriginalPosition() {
    engine::Log::Info("back to original");
    MoveCamera({87.5f, -11, 60.5f}, {-16.61f, 232.88f, -1.084f}, 3);
    Invoke("ChangeCameraAngleToSeeGround", 2);
}

namespace {
const Vector3 kGroundView{116.2f, 94.8f, 80.9f}, kGroundViewTurn{23.45f, 240.15f, 10.61f};
constexpr float kLandedNearness = 1 / 3.f;
}  // namespace

void SkyDivingPhysics::ChangeCameraAngleToSeeGround() { MoveCamera(kGroundView, kGroundViewTurn, 12); }

void SkyDivingPhysics::CloseUpOnLanding() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    // The delayed call and the running tweens must both be stopped first, or the 12-second move to
    // the ground view would compete with this one. The target becomes about (38.7, 31.6, 27.0);
    // scaling all three coordinates alike keeps the direction from the diver, so the same turn
    // still fits.
    CancelInvoke("ChangeCameraAngleToSeeGround");
    engine::DOKill(cam->transform());
    MoveCamera(kGroundView * kLandedNearness, kGroundViewTurn, 3);
}

// Changes the shared material, so everything drawn with it is tiled alike. Start puts it at 1 and
// OpenedParachuteAnimation at 60.
void SkyDivingPhysics::ChangeShaderTilling(float tiling) {
    UIManager* ui = Ui();
    if (!ui || !ui->grassMat) return;
    if (auto m = ui->grassMat->sharedMaterial()) m->set_mainTextureScale({tiling, tiling});
}

void SkyDivingPhysics::OnCollisionEnter(const engine::Collision& c) {
    engine::GameObject* other = c.collider ? c.collider->gameObject() : c.gameObject.get();
    // The ground is recognised by this exact object name; renaming it in the scene would leave the
    // diver without a landing.
    if (!other || other->name != "MiddleLandScape") return;
    if (rb) rb->isKinematic = true;
    if (UIManager* ui = Ui()) {
        Write(ui->heightValue, ui->g_heightValue, "0 m");
        Write(ui->speedValue, ui->g_speedValue, "0 m / s");
    }
    // Ends the height and speed texts, the graph's sampling and the start of the looped air sound,
    // which all test this flag.
    isGrounded = true;
    CloseUpOnLanding();
}

// Begins the landing's animation and sound and folds the canopy half a second later; the body
// itself is stopped in OnCollisionEnter. With looping off the current clip runs out, while
// fallingSound plays over it.
void SkyDivingPhysics::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("GroundDetector")) return;
    myVelocity = 0;
    engine::Log::Info("ground detector touched");
    if (playerAnimator) playerAnimator->SetBool("isLanding", true);
    if (audioSource) {
        audioSource->loop = false;
        if (fallingSound) audioSource->PlayOneShot(fallingSound);
    }
    Invoke("CloseParachute", 0.5f);
}

}  // namespace TerminalVelocity
