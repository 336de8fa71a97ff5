#pragma once
// The sonar: a ship on the sea, and below it a sea bed on which the student places a boat wreck, a
// submarine, a shark and an undersea mountain range. Pressing the ship starts (or stops) its sonar:
// the transducer goes down, the ping sounds, the radar turns, a pulse of ultrasound goes down to the
// nearest object and back, and each object is found once its echo has come back (twice its depth at
// 1500 m/s); its panel then shows its depth and the echo's time. The shark swims and the student
// steers the submarine, so their readings follow them.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/reflection_of_sound/LabFrame.h"

namespace engine {
class AudioSource;
class Collider;
class RectTransform;
class Text;
}  // namespace engine

namespace ReflectionOfSound {

// The four objects, in the order of their buttons.
enum SeaBedObject { kWreck = 0, kSubmarine = 1, kShark = 2, kMountains = 3 };

class ShipController : public Lab::Thin<ShipController, engine::Behaviour, "ShipController"> {
  public:
    engine::Ref<engine::GameObject> ship;
    engine::Ref<engine::GameObject> radarRotator;
    engine::Ref<engine::GameObject> ultrSoundMessg;
    engine::Ref<engine::GameObject> pingPulse;  // the ultrasound going down and coming back
    std::vector<engine::Ref<engine::GameObject>> detectMarks;   // per object, shown once it is found
    std::vector<engine::Ref<engine::Text>> distanceTexts, returnTimeTexts;
    float rotationSpeed = 60;
    float soundSpeedSea = 1500;
    float metresPerUnit = 100;  // the sea is drawn this many times smaller than it is
    bool isUltraSoundSend = false;
    std::array<float, 4> listening{};  // seconds the sonar has listened since the object was placed
    std::array<bool, 4> detected{};
    std::array<float, 4> sinceShown{};  // seconds since the moving objects' readings were written
    engine::Ref<engine::AudioSource> sonarAudio;
    engine::Ref<engine::GameObject> bgHighlightImage;
    bool contextualHelpSubmarine = false;

    void FixedUpdate() override;
    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void SonarPress();
    // The object's depth below the ship, in metres.
    float DepthOf(int object) const;
    void ResetSonar();
    void SubmarineContextualHelp();
    void ObserveSonarRadarContextualHelp();
    void ShowReading(int object);
    void ClearReading(int object);

  private:
    void MovePing();
    float pingAt_ = 0;
};

class SeaBedObjectsController
    : public Lab::Thin<SeaBedObjectsController, engine::Behaviour, "SeaBedObjectsController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> objects;  // wreck, submarine, shark, mountains
    std::vector<engine::Ref<engine::GameObject>> buttons;  // their add/remove buttons
    std::array<bool, 4> added{};
    engine::Ref<engine::GameObject> ultrSoundDevice, startUltraDPos, endUltraDPos;
    float ultraSoundSpeed = 1.5f;
    engine::Ref<engine::RectTransform> seabedObjectPanelRect, seabedObjectMessg;
    engine::Ref<engine::GameObject> boatFPanel;
    engine::Ref<engine::GameObject> arrowPullButton;
    bool isPullDown = false;
    bool isFormulaEnable = false;
    engine::Vector2 openAt{0, 0}, closedAt{0, -230};

    void PullUpDownSeaBedObjectPanel();
    void AddRemoveWreckBoat();
    void AddRemoveSubmarine();
    void AddRemoveShark();
    void AddRemiveMountains();
    void Toggle(int object);
    void TimeCalculateFromulaEnable();
    void TimeCalculateFromulaDisable();
    void LowerTransducer(bool down);
    bool Added(int object) const { return object >= 0 && object < 4 && added[static_cast<size_t>(object)]; }
};

// The student steers the submarine with the arrow keys (forward and back, up and down), within the sea.
class SubmarineController : public Lab::Thin<SubmarineController, engine::Behaviour, "SubmarineController"> {
  public:
    engine::Ref<engine::GameObject> submarineObject;
    float submarineSpeed = 2;  // units a second
    float minX = -8, maxX = 8, minY = -9, maxY = -1.5f;
    engine::Ref<engine::GameObject> submarinePlayInst;

    void Update() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
};

// The shark swims to and fro along the sea bed, up and down a little.
class SharkSwim : public Lab::Thin<SharkSwim, engine::Behaviour, "SharkSwim"> {
  public:
    float span = 5, speed = 1.2f, rise = 1.5f;
    float phase = 0;
    engine::Vector3 home;

    void Start() override;
    void Update() override;
};

class SeaMouseHover : public Lab::Thin<SeaMouseHover, engine::Behaviour, "SeaMouseHover"> {
  public:
    engine::Ref<engine::GameObject> mouseOverPanel;
    engine::Ref<engine::Collider> hoverBoxCollider;

    void OnMouseEnter() override;
    void OnMouseExit() override;
    void SetHoverable(bool on);
};

// A label shown while the pointer is over its part (the transducer's transmitter and receiver).
class HoverLabel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> label;
    void OnMouseEnter() override;
    void OnMouseExit() override;
};
class TransmitterHover : public Lab::Thin<TransmitterHover, HoverLabel, "TransmitterHover"> {};
class ReceiverHover : public Lab::Thin<ReceiverHover, HoverLabel, "ReceiverHover"> {};

}  // namespace ReflectionOfSound
