/*
 * Holds the magnets' parts, their starting angles and the student's choice of turn and size, which
 * the button methods change and other parts of the bench read through Magnets().
 */
#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace engine {
class Animator;
}  // namespace engine

namespace kit {

// The magnets' poses, sizes and field lines (MagnetRotation).
class MotorMagnets : public engine::Behaviour {
  public:
    MotorProfile settings;
    engine::Ref<engine::GameObject> northPole, sothPole, horshoeMagnet;
    // Local Euler angles, filled in Start(); they hold no scene values before that.
    engine::Vector3 originalNorthPoleRotation, originalSouthPoleRotation, originalHorshoeMagnetRotation;
    engine::Vector3 changeNPRotation, changeSPRotation, changeHorshoeMRotation;
    engine::Vector3 magnetScale{1.4f, 1.4f, 1.4f}, magnetOriginalSize{1, 1, 1};
    engine::Vector3 horshoeMScale{1.3f, 1.3f, 1.3f}, horshoeMOriginalSize{1, 1, 1};
    engine::Vector3 magneticFluxRotation, magneticFluxPosition, changeMFRotation, changeMFPosition;
    // Turn() writes both flags together, so they agree after each turn.
    bool magnetrotationChanged = false, isMagnetRotated = false;
    // Opposites: each size method sets both. MotorField shows the extra field lines only while
    // isSmallMagnetS is false.
    bool isSmallMagnetS = true, isLargeMagnetS = false;
    // Each button is named for the pose it leads to, so changedMagnetRotButton shows while the
    // magnets are unturned.
    engine::Ref<engine::GameObject> originalMagnetRotButton, changedMagnetRotButton;
    engine::Ref<engine::GameObject> smallMagnetButton, largeMagnetButton;
    engine::Ref<engine::GameObject> moreFluxMagneticBar, moreFluxMagneticHorshoe;
    engine::Ref<engine::GameObject> magneticFluxObjectBar, magneticFluxObjectHorshoes, fluxArrows;
    // The hand of the motor rule: its bool "ChangeInMagneticField" follows the magnets' turn.
    engine::Ref<engine::Animator> handAnimation;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void ChangeMagnetRotation();
    void OriginalMagnetRotation();
    void ChangeMagnetSize();
    void MagnetOriginalSize();

  private:
    // The shared path of both rotation methods; only ChangeMagnetRotation() adds the tour step.
    void Turn(bool turned);
};

}  // namespace kit
