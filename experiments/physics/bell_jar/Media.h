#pragma once
// The three media the bell's sound travels through (the switch between them, the bell's player and
// the water level), and the bell jar with its air pump: the dome dragged down onto the plate, the
// trigger that knows the jar is shut and the bell inside it, and the pump slider's warning.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/bell_jar/LabFrame.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class ParticleSystem;
class Sprite;
class Collider;
}  // namespace engine

namespace BellJar {

class SoundMediumSwitch : public Lab::Thin<SoundMediumSwitch, engine::Behaviour, "SoundMediumSwitch"> {
  public:
    SoundMedium currentSoundMedium = SoundMedium::Air;
    bool isAirMediumSelected = true, isWaterMediumSelected = false, isSolidMediumSelected = false;
    float soundSpeedAir = 343, soundSpeedWater = 1480, soundSpeedSolid = 5120;
    engine::Ref<engine::Component> mediumName, soundSpeed;
    engine::Ref<engine::Image> airBar, waterBar, solidBar;
    engine::Color patternColor{0.15f, 0.55f, 0.95f, 1}, plainColor{0.85f, 0.87f, 0.9f, 1};
    std::vector<engine::Ref<engine::GameObject>> mediumButtons;  // air, water, solid
    engine::Color blackColor{0.1f, 0.12f, 0.2f, 1}, greyColor{0.55f, 0.58f, 0.62f, 1};
    std::vector<engine::Ref<engine::GameObject>> objects;       // each medium's apparatus
    std::vector<engine::Ref<engine::GameObject>> airMolucules;  // each medium's molecules
    std::vector<engine::Ref<engine::GameObject>> airMoluculesHide;
    engine::Ref<engine::Animator> airPlayDirector, waterPlayDirector, solidPlayDirector;
    engine::Ref<engine::GameObject> airRemovePanel;
    engine::Ref<engine::GameObject> tabletScreenAir, tableScreenWater, tabletScreenSolid;
    engine::Ref<engine::GameObject> musicSystemGO, musicSystemWaterGO, musicSystemSolidGO;
    engine::Ref<engine::GameObject> tabletGO, tabletPosInAirGO, tabletPosInWaterGO, tabletPosInSolidGO;
    engine::Ref<engine::GameObject> tabletStand, tabletStandWater, schoolRoomObjects, otherObjects;
    engine::Ref<engine::GameObject> airSolidButtonPanel, waterButtonsPanel, pauseandPlayButtonContainer;
    // Where the camera goes under the water: in the tank, before the bell.
    engine::Ref<engine::GameObject> underWaterCamGO;
    bool underWater = false;

    void Awake() override;
    void Start() override;

    void AirMediumSelected();
    void WaterMediumSelected();
    void SolidMediumSelected();
    void MediumSwitchResetParameters();
    void GoUnderWater();
    void JumpOutFromWater();
    void PlayDirectorAnimations();
    void StopDirectorAnimations();
    void UnHideSomeAirMolucules();
    void HideSomeAirMolucules();
    void OnClick_Close_Air_ContextualHelp_bySoundSystem();
    void OnClick_Close_Water_ContextualHelp_bySoundSystem();

    // The tablet: the medium's caption and speed, its bar patterned.
    void ShowOnTablet(SoundMedium medium);
    // The tablet's three bars plain (the ball's sound has left the rod).
    void PlainBars();

  private:
    void Select(SoundMedium medium);
    engine::Vector3 musicStart_, musicWater_, musicSolid_, tabletAir_, tabletWater_, tabletSolid_;
};

class SoundSystemManenger : public Lab::Thin<SoundSystemManenger, engine::Behaviour, "SoundSystemManenger"> {
  public:
    float soundSpeedAir = 0.5f, soundSpeedWater = 0.7f, soundSpeedSolid = 1;  // volumes
    int soundStartValue = 100;
    engine::Ref<engine::AudioSource> aSource;
    std::shared_ptr<engine::AudioClip> metalBallFallingClip, bellClip;
    bool isSoundPlaying = false;
    engine::Ref<engine::GameObject> psEffect;
    engine::Vector3 psStartScale{1, 1, 1};
    float airWaveStartAlpha = -1;  // the air's wave ring as the scene made it (read on the first scaling)
    engine::Ref<engine::GameObject> soundPlayB, soundStopB;
    engine::Ref<engine::GameObject> waterLevelBPanel;
    engine::Ref<engine::GameObject> increasWaterLB, decreaseWaterLB;
    engine::Ref<engine::GameObject> waterPlane, increaseWaterHt, decreaseWaterHt;
    bool isIncreaseWater = false;

    void Start() override;
    void PlayTrack();
    void StopTrack();
    void PlaySoundTrack();
    void PlayRippleParticle();
    void StopRippleParticle();
    void IncreaseWaterLevel();
    void DecreaseWaterLevel();
    void PlayMetalBallFallingTrack();

    void SetVolume(float v);
    // The ripple scaled by a share of its start size.
    void ScaleRipple(float share);
};

// The bell: a click on it opens or closes its panel of play and stop buttons.
class SoundSystem : public Lab::Thin<SoundSystem, engine::Behaviour, "SoundSystem"> {
  public:
    bool isSoundPanelEnable = false;
    void OnMouseDown() override;
    void ClickSoundSystemButtons();
};

class ClickableBellJar : public Lab::Thin<ClickableBellJar, engine::Behaviour, "ClickableBellJar"> {
  public:
    float bellJarUpPos = 1, bellJarDownPos = 0.4f;
    bool isDomeClosed = false, isContextualHidden = false;
    engine::Ref<engine::GameObject> domeObject, domeStartPos;
    bool mouseState = false;
    engine::Ref<engine::GameObject> target;
    engine::Vector3 screenSpace, offset;
    float xPosition = 0, yPosition = 0, zPosition = 0;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    // The dome's own height has reached the plate (or the top of its travel).
    void ReachedHeight(float h);
};

class ObjectsCollisionCheck : public Lab::Thin<ObjectsCollisionCheck, engine::Behaviour, "ObjectsCollisionCheck"> {
  public:
    engine::Ref<engine::GameObject> bellJar, musicSystem, musicSystemGOPos;
    engine::Vector3 bellJarStartPos, musicSystemPos;
    bool isBellJarClosed = false, isSoundSystemInBellJar = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void SetBellPosition();
    void SetMusicSystemPos();
};

class SliderMouseHover : public Lab::Thin<SliderMouseHover, engine::Behaviour, "SliderMouseHover">,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> warningMessage;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
};

}  // namespace BellJar
