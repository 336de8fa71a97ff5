/*
 * Makes sound visible on the bell-jar bench through a striking ball, colliding molecules, a
 * spectrum display and a camera toggle. The buttons start and stop the ball's animation, but it is
 * the trigger contact with the rod that calls Strike, which plays the track and sends out the two
 * rays. The spheres react to their own trigger callbacks, while the spectrum polls the sound
 * player from a coroutine. These parts reach the sound player, the media and the panel through
 * static instance references, which are tested for null before use.
 */
#include "experiments/physics/bell_jar/Visuals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/media/AudioSource.h"
#include "engine/media/AudioSpectrum.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/bell_jar/Bench.h"
#include "experiments/physics/bell_jar/Camera.h"
#include "experiments/physics/bell_jar/Media.h"

namespace BellJar {

namespace {
// Switches the shader's emission keyword on the renderer's material; a button without a renderer
// is passed over.
void Glow(const engine::Ref<engine::Renderer>& r, bool on) {
    if (!r) return;
    if (on)
        r->material()->EnableKeyword("_EMISSION");
    else
        r->material()->DisableKeyword("_EMISSION");
}
}  // namespace

// ---- the falling ball ----

void BallController::Start() {
    // Silent from the outset; StartBallFalling and Strike raise the volume later.
    if (auto* p = SoundSystemManenger::instance.get()) p->SetVolume(0);
}

void BallController::StartBallFalling() {
    auto* ui = UIManegerBellJar::instance.get();
    if (ui) {
        Glow(ui->startButton, true);
        Glow(ui->stopButton, false);
    }
    // The volume is set before DisplayVolumeLinear is called, so the panel is refreshed after the
    // change; StopBallFalling keeps the same order.
    if (auto* p = SoundSystemManenger::instance.get()) p->SetVolume(p->soundSpeedSolid);
    if (ui) ui->DisplayVolumeLinear();
    if (ballSupportAnim) ballSupportAnim->SetBool("BallMoveUpDown", true);
    if (auto* media = SoundMediumSwitch::instance.get()) {
        media->UnHideSomeAirMolucules();
        media->PlayDirectorAnimations();
    }
    if (auto* tour = InstructionDataScriptBellJar::instance.get(); tour && InstructionDataScriptBellJar::On()) {
        if (tour->startMetalBallFall) tour->startMetalBallFall->set_enabled(false);
        kit::Show(tour->metalBallAnimationOnI, false);
        kit::Show(tour->afterBallAnimStartMessageI, true);
    }
}

// Undoes the button glow, animation, volume and molecules of StartBallFalling and puts the tablet
// back on air, since the last strike left it on the solid. The tour's messages are not touched.
void BallController::StopBallFalling() {
    auto* ui = UIManegerBellJar::instance.get();
    if (ui) {
        Glow(ui->startButton, false);
        Glow(ui->stopButton, true);
    }
    if (ballSupportAnim) ballSupportAnim->SetBool("BallMoveUpDown", false);
    if (auto* p = SoundSystemManenger::instance.get()) p->SetVolume(0);
    if (ui) ui->DisplayVolumeLinear();
    if (auto* media = SoundMediumSwitch::instance.get()) {
        media->HideSomeAirMolucules();
        media->StopDirectorAnimations();
        media->ShowOnTablet(SoundMedium::Air);
    }
}

// Copies the template under the rod, so `from` and `to` are in the rod's local space. The copy is
// activated explicitly, which lets the template itself stay inactive in the scene.
void BallController::Ray(engine::GameObject* templ, engine::Vector3 from, engine::Vector3 to, float seconds, bool red) {
    if (!templ || !ironRod) return;
    engine::GameObject* ray = engine::Instantiate(templ, ironRod->transform());
    ray->SetActive(true);
    ray->transform()->localPosition = from;
    // The tween finishes `seconds` after this method returns, so the callback holds references
    // instead of raw pointers and tests the controller again before using it.
    engine::Ref<engine::GameObject> held(ray);
    engine::Ref<BallController> self(this);
    engine::DOLocalMove(ray->transform(), to, seconds).OnComplete([self, held, red] {
        if (!self) return;
        red ? self->DestroyTrailRed(held.get()) : self->DestroyTrailGreen(held.get());
    });
}

void BallController::Strike() {
    if (auto* p = SoundSystemManenger::instance.get()) {
        p->SetVolume(p->soundSpeedSolid);
        p->PlayMetalBallFallingTrack();
    }
    if (auto* media = SoundMediumSwitch::instance.get()) media->ShowOnTablet(SoundMedium::Solid);
    // With the default positions both rays cover 0.4648 units along z. Red takes 0.1 s and green
    // 0.4 s, so the sound in the rod is drawn four times as fast as the sound in the air.
    Ray(trailAnimationRed.get(), redRayPosStart, redRayPosEnd, 0.1f, true);
    Ray(trailAnimationGreen.get(), greenRayPosStart, greenRayPosEnd, 0.4f, false);
}

void BallController::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("MetalRod")) Strike();
}

void BallController::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->CompareTag("MetalRod"))
        if (auto* media = SoundMediumSwitch::instance.get()) media->PlainBars();
}

// Runs when the red ray arrives: the particle effect marks the moment of hearing, and it plays
// even if the ray object is already gone.
void BallController::DestroyTrailRed(engine::GameObject* trail) {
    if (trail) engine::Destroy(trail);
    if (redRayHearPS) redRayHearPS->Play();
}

void BallController::DestroyTrailGreen(engine::GameObject* trail) {
    if (trail) engine::Destroy(trail);
    if (greenRayHearPS) greenRayHearPS->Play();
}

void StartButtonClick::OnMouseDown() {
    auto* ball = BallController::instance.get();
    // The step is reported only when there is a ball to drop, so a press without one does not
    // count as progress.
    if (!ball) return;
    ball->StartBallFalling();
    kit::ReportStep(kDropBall);
}

void StopButtonClick::OnMouseDown() {
    if (auto* ball = BallController::instance.get()) ball->StopBallFalling();
}

// ---- the molecules ----

void SphereRandomMove::Start() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
    // The starting direction picks the speed, so whatever mySpeed held before is overwritten here.
    mySpeed = direction == MovementDirection::Forward ? forwardSpeed : backwardSpeed;
}

void SphereRandomMove::Update() {
    // The velocity is written anew each frame, so Reverse need only change mySpeed for the sphere
    // to turn.
    if (rb) rb->SetVelocity(engine::Vector3::right() * (mySpeed * engine::Time::deltaTime));
}

// Flips the direction and takes the matching speed from `from`: with the defaults, a forward
// sphere at 6 goes to -6. It reads forwardSpeed and backwardSpeed, which no reversal alters, so
// two spheres that meet can turn in either order. `from` may be the sphere itself, as in
// AtomPusher.
void SphereRandomMove::Reverse(const SphereRandomMove& from) {
    if (direction == MovementDirection::Forward) {
        mySpeed = from.backwardSpeed;
        direction = MovementDirection::Backward;
    } else {
        mySpeed = from.forwardSpeed;
        direction = MovementDirection::Forward;
    }
}

void SphereRandomMove::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("fff")) return;
    if (auto* o = other->gameObject()->GetComponent<SphereRandomMove>()) Reverse(*o);
    engine::Debug::Log("triggering");
}

void AtomPusher::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag("fff")) return;
    if (auto* s = other->gameObject()->GetComponent<SphereRandomMove>()) s->Reverse(*s);
}

void SpehereCollisionCheck::OnTriggerEnter(engine::Collider* other) {
    // The local position is copied as it stands, so the sphere lands on startPos only if both
    // parents share the same frame.
    if (other && other->gameObject()->CompareTag("middleSpeheres") && startPos)
        transform()->localPosition = startPos->transform()->localPosition;
}

void AirMoleculesMove::FixedUpdate() {
    // Moves each sphere along its own forward axis. At Speed 2 and a fixed step of 0.02 s that is
    // 0.04 units a step; empty entries are skipped.
    for (auto& s : middlespheres)
        if (s) s->transform()->SetPosition(s->transform()->position() +
                                           s->transform()->forward() * (Speed * engine::Time::fixedDeltaTime));
}

// ---- the spectrum on the tablet ----

void AudioVisualizer2D::Start() {
    // Rebuilt from the children, whose order decides which band a bar shows: the first child with
    // the script gets values[0]. Children without it take up no band.
    visualizerObject.clear();
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* v = transform()->GetChild(i)->gameObject()->GetComponent<VisualizerObjectsScript>())
            visualizerObject.emplace_back(v);
    StartCoroutine(Bars());
}

float AudioVisualizer2D::LinearToDecibel(float linear) {
    // Zero has no logarithm, so it maps to a floor of -144; an input of 0.1 gives -20.
    return linear != 0 ? 20 * std::log10(linear) : -144.f;
}

void AudioVisualizer2D::ShowSpectrum(const std::vector<float>& values) {
    // Kept within 0 and 1 so that a bar never overshoots its target.
    const float share = std::clamp(barSensistivity, 0.f, 1.f);
    const size_t bars = std::min(visualizerObject.size(), values.size());
    for (size_t i = 0; i < bars; ++i) {
        auto* bar = visualizerObject[i].get();
        if (!bar) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(bar->transform());
        // With the default heights a value of 0.1 aims at 15 + 0.1 * 410 * 5 = 220, and a bar at
        // 15 with share 0.5 rises to 117.5. Values above 0.2 aim past maxHeight and are held there
        // by the clamp below.
        const float target = minHeight + values[i] * (maxHeight - minHeight) * 5;
        if (rect) {
            float h = rect->sizeDelta.y;
            h = std::clamp(h + (target - h) * share, minHeight, maxHeight);
            rect->sizeDelta = {rect->sizeDelta.x, h};
        }
        if (auto* img = bar->gameObject()->GetComponent<engine::Image>()) img->color = audioBarColor;
    }
    // The loudness follows the mean of the bands, half the way each update (so it decays to 0 in
    // silence). Folding each band in turn, divided by the number of bars each time, would leave
    // only the top bands (all but silent for a bell) and read 0.00 while the bell rings.
    float sum = 0;
    for (size_t i = 0; i < bars; ++i) sum += values[i];
    // Without bars the old average stays, which also avoids dividing by zero.
    if (bars > 0) average = (average + sum / static_cast<float>(bars)) / 2;
    char buf[48];
    // The root spreads out small values: an average of 0.0001 is shown as 10.00.
    std::snprintf(buf, sizeof buf, "%.2f db", static_cast<double>(std::sqrt(average) * 1000));
    if (soundValueIndb) kit::SetText(soundValueIndb.get(), buf);
}

engine::Routine AudioVisualizer2D::Bars() {
    // The bars and the loudness follow what plays in every medium: the bell in the water, the ball
    // on the rod. Held in water and solid, they read the last air value there, a loudness the
    // student was not hearing.
    for (;;) {
        // The wait comes first, so the first reading is taken delayValue seconds after Start.
        co_await engine::WaitForSeconds(delayValue);
        // Ends the coroutine for good; a medium switch that appears later does not restart it.
        if (!SoundMediumSwitch::instance) co_return;
        // Starts as zeros, so without a player the bars sink to minHeight and the average decays.
        // Fewer than 64 samples are raised to 64.
        std::vector<float> values(static_cast<size_t>(std::max(visualizerSamples, 64)), 0.f);
        auto* player = SoundSystemManenger::instance.get();
        if (player && player->aSource) engine::GetSpectrumData(*player->aSource, values, 0, engine::FFTWindow::Rectangular);
        ShowSpectrum(values);
    }
}

// ---- the wave's close view ----

void WaveShow::OnMouseDown() {
    // A click on the interface lying over this object must not move the camera as well.
    if (kit::PointerFlag::IsPointerOverUIObject()) return;
    auto* views = CameraSwitchBellJar::instance.get();
    if (!views) return;
    if (isWaveShowing)
        views->FrontCameraView();
    else
        views->WaveCloseView();
    // Flipped only after a view was requested, so a click without a camera switch leaves the
    // toggle as it was.
    isWaveShowing = !isWaveShowing;
}

}  // namespace BellJar
