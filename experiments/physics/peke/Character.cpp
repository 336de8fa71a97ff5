/*
 * Works out the diver's energies from height and carries the dive from jump to swimming.
 * LetCharacterDive fixes the starting energy and sets the animator going; Update waits for the
 * "JumpToDive" state, then gives the fall to physics and refreshes the readings each playing
 * frame. Touching the water sets isGrounded, which ends those refreshes, and LetItSwim and
 * MakeItRigid bring the body to rest. Later steps are scheduled by method name through Invoke, so
 * renaming such a method means changing its string too.
 */
#include "experiments/physics/peke/Character.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/peke/AppManager.h"
#include "experiments/physics/peke/InstructionDataScriptPEKE.h"
#include "experiments/physics/peke/UIManager.h"

namespace PEKE {

using engine::Log;

void Character::Awake() {
    Thin::Awake();
    characterAnimation = gameObject()->GetComponent<engine::Animator>();
}

void Character::Start() { GeneratePE(); }

float Character::Gravity() const { return std::fabs(engine::Physics::gravity.y); }

void Character::GeneratePE() {
    float m = playerRb ? playerRb->mass : 0.f;
    float y = transform()->position().y;
    // Height counts from world y = 0, not from the water: 50 kg at y = 10 with |g| = 9.81 gives
    // 4905. Without a body the mass is 0, and so is pe.
    pe = m * Gravity() * y;
    if (peSlider) peSlider->set_value(pe);
    if (peValue) kit::SetText(peValue.get(), engine::FormatFixed(pe, 2));
    Log::Info("m : " + engine::ShortestFloat(m) + "g : " + engine::ShortestFloat(Gravity()) +
              "h : " + engine::ShortestFloat(y));
    Log::Info(engine::ShortestFloat(Gravity()));
    Log::Info(engine::ShortestFloat(y));
    Log::Info("PE : " + engine::ShortestFloat(pe));
}

void Character::GenerateKE() {
    // Derived from the lost height rather than from the body's speed: with maxPe 4905 and pe 1962,
    // ke is 2943. It needs a current pe, so GeneratePE runs first. Before the dive it stays 0.
    ke = onPlatform ? maxPe - pe : 0.f;
    if (keSlider) keSlider->set_value(ke);
    if (keValue) kit::SetText(keValue.get(), engine::FormatFixed(ke, 2));
}

void Character::Update() {
    if (!AppManager::Playing()) return;
    // Runs every frame of the state until ApplyRootMotion sets jumpToDived, so the 25 degree pitch
    // is held against the animation while yaw and roll are kept.
    if (characterAnimation && !jumpToDived && !isGrounded &&
        characterAnimation->GetCurrentAnimatorStateInfo(0).IsName("JumpToDive")) {
        engine::Vector3 e = transform()->eulerAngles();
        transform()->SetEulerAngles({25, e.y, e.z});
        // Gravity doubles as the latch here: once it is on, the run-off speed is not given again
        // on later frames.
        if (playerRb && !playerRb->useGravity) {
            playerRb->useGravity = true;
            RunOffTheBoard();
        }
        // One pending hand-over is enough while the state plays.
        if (!IsInvoking("ApplyRootMotion")) Invoke("ApplyRootMotion", 1);
    }
    if (!isGrounded) {
        GeneratePE();
        GenerateKE();
    }
}

void Character::LetCharacterDive() {
    if (characterAnimation) characterAnimation->SetBool("isDiving", true);
    onPlatform = true;
    // The reference for ke through the whole fall. It takes the last computed pe, so mass and
    // height must not change afterwards, hence the locks below.
    maxPe = pe;
    auto lock = [](engine::Selectable* s) {
        if (s) s->interactable = false;
    };
    lock(positiveButton.get());
    lock(negativeButton.get());
    UIManager* ui = UIManager::instance.get();
    if (ui) {
        lock(ui->slowMotionButton.get());
        lock(ui->heightSlider.get());
        // Every mass button: the mass cannot change during the fall.
        for (auto& b : ui->massButtons) lock(b.get());
        lock(ui->diveButton.get());
    }
    // In guided mode the dive hint gives way to the pause hint, and the fall is paused half a
    // second later by PauseDelay, while the diver is still on the way down.
    if (InstructionDataScriptPEKE::IsOn()) {
        auto* guide = InstructionDataScriptPEKE::instance.get();
        kit::Show(guide->diveClickI, false);
        if (ui && ui->playPauseButton) ui->playPauseButton->interactable = true;
        kit::Show(guide->pauseGameI, true);
        Invoke("PauseDelay", 0.5f);
    }
    kit::ReportStep(kDived);
}

void Character::OnTriggerEnter(engine::Collider* other) {
    if (!other || other->gameObject()->tag != "Water Volume") return;
    // The splash stands where the diver meets the water's surface, not where its middle is then.
    waterSurfaceY = other->bounds().max().y;
    const engine::Vector3 at = transform()->position();
    if (splashParticleEffect) {
        splashParticleEffect->transform()->SetPosition({at.x, waterSurfaceY, at.z});
        splashParticleEffect->Play();
        if (auto* sound = splashParticleEffect->gameObject()->GetComponent<engine::AudioSource>())
            sound->Play();
    }
    // Set by hand, because the formula would still give m·|g|·y at the surface. GenerateKE then
    // shows the full maxPe as kinetic energy, and isGrounded keeps Update from overwriting both
    // readings.
    pe = 0;
    if (peSlider) peSlider->set_value(0);
    if (peValue) kit::SetText(peValue.get(), engine::FormatFixed(0, 2));
    GenerateKE();
    isGrounded = true;
    LetItSwim();
}

// Accepts platforms 0 to 4 that exist in the list and have a marker; otherwise the diver stays
// put. Transform and body are both moved so that they agree on the place.
void Character::SetMyPosition(int index) {
    if (index < 0 || index > 4 || index >= static_cast<int>(characterProperties.size())) return;
    const auto& marker = characterProperties[index].heightTransform;
    if (!marker) return;
    transform()->SetPosition(marker->position());
    if (playerRb) playerRb->SetPosition(marker->position());
}

// "60" sets 60 kg; "60.5", "0", "-5" and unreadable text only log a warning. The energy is not
// recomputed here: Update picks up the new mass on its next playing frame before the water.
void Character::UpdateMassValue(const std::string& text) {
    auto v = engine::ParseFloat(text);
    // A caption that is not a whole number leaves the mass as it was.
    if (!v || *v != std::floor(*v) || *v <= 0) {
        Log::Warning("Diver: mass caption '" + text + "' is not a whole number of kilograms");
        return;
    }
    if (playerRb) playerRb->mass = *v;
}

void Character::Climb() { transform()->SetPosition({-5.58f, 7.03f, 1.93f}); }

void Character::FinishClimbing() {
    if (characterAnimation) characterAnimation->SetBool("isClimbing", false);
}

void Character::LetItSwim() {
    if (playerRb) {
        // Gravity goes off along with the speed; otherwise the diver would sink again during the
        // second before MakeItRigid.
        playerRb->useGravity = false;
        // The water stops the fall: the diver comes up where it went in.
        playerRb->SetVelocity({0, 0, 0});
    }
    Invoke("MakeItRigid", 1);
}

void Character::MakeItRigid() {
    transform()->SetEulerAngles({0, 180, 0});
    // A kinematic body is no longer moved by forces, so the swimming place set below holds. With
    // the surface at y = 2 the origin goes to 2 - 1.45 = 0.55.
    if (playerRb) playerRb->isKinematic = true;
    engine::Vector3 p = transform()->position();
    // Swimming: the body in the water, the head above it.
    transform()->SetPosition({p.x, waterSurfaceY - kSwimDepth, p.z});
    if (playerRb) playerRb->SetPosition(transform()->position());
}

// Replaces only the x speed, so the fall speed already gained is kept. The caller must have
// checked playerRb.
void Character::RunOffTheBoard() {
    engine::Vector3 v = playerRb->velocity();
    playerRb->SetVelocity({diveOutSpeed, v.y, v.z});
}

void Character::ApplyRootMotion() {
    // The animator moves no root: the physics takes over, with the run off the board.
    // Already in the water (a low board): the water has it.
    if (playerRb && !playerRb->useGravity && !isGrounded) {
        playerRb->useGravity = true;
        RunOffTheBoard();
    }
    // Set in every case, even when Update has already switched gravity on, since this is what ends
    // the forced pitch there.
    jumpToDived = true;
}

void Character::PauseDelay() {
    if (auto* ui = UIManager::instance.get()) {
        // Fixes the state PlayPause starts from, whatever was pressed during the half second.
        ui->isPaused = false;
        ui->PlayPause();
    }
}

}  // namespace PEKE
