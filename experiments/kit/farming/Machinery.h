#pragma once
// The farm machines and hand tools that bring a farming card's 3D scene to life while it is shown:
// a tractor drives over the field working the land, a hoe is worked along it, a seed drill or a
// sowing hand drops seeds at the chosen spacing, a water wheel turns while its buckets pour in turn,
// sprinkler nozzles spin, a hand weeds or cuts plants that fall, a harvester's roller turns and the
// wheat it touches goes. The travelling ones repeat a cycle of 21 to 25 s and go back to their
// start when hidden, so every showing starts afresh. Also the scene's pause button and the tab
// relay of the husbandry scenes. A module binds them under its own names with FarmMachinery<Lab>.
// The tools that act on what they touch (the reel, the blades, the hand's seeds) hear a physical
// contact or an overlap with a trigger alike, so a scene may make its plants triggers: two colliders
// moved by animation meet only as triggers.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Collider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace kit {

// The cycle of a travelling machine or tool: seconds into the pass, and whether it has ended.
struct FarmCycle {
    float timer = 0;
    // The pass's whole second (the timer modulo 60, rounded down).
    int Second() const;
    // Adds this frame's scaled time; true when the second has passed `last` (the timer is then 0).
    bool Step(int last);
};

// The sowing cadence of the drill and the hand, in seconds of game time: the pause with the seeds
// shown after a drop and the period from drop to drop, by the spacing the game wrote. A spacing
// outside every band leaves the sower standing.
struct SowingCadence {
    float hold = 0, period = 0;
    bool broadcast = false;
    bool sows = false;
    static SowingCadence Drill(float spacing);
    static SowingCadence Hand(float spacing);
};

// The strip of worked soil a machine leaves: its near end stays where the pass began, its far end
// follows the machine (its local z scale is the distance, its place the middle); none at the start.
void StretchWorked(engine::GameObject* strip, engine::Vector3 from, engine::Vector3 to);

// Plough or cultivator: drives forward at 1 unit/s with its wheels turning; the land's vector
// property grows behind it.
class Tractor : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> TractorModel;
    std::vector<engine::Ref<engine::GameObject>> TractorTire;
    std::string ShaderPropertyName;
    engine::Ref<engine::Renderer> ChangeInLand;
    float StartCounter = 0, IncrementalValue = 0;
    engine::Ref<engine::AudioSource> TractorAudio;
    // Optional: the worked soil behind the machine, stretched from where the pass began to the
    // machine (see StretchWorked).
    engine::Ref<engine::GameObject> WorkedLand;
    engine::Vector3 OriginalPosition;
    float Refrance = 0;
    FarmCycle cycle;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

// The seed drill: stands with its seeds dropping for the hold, drives until the period is over,
// drops again. The spacing is the game's (`ButtonClickReference`).
class SeedDrillTractor : public engine::Behaviour {
  public:
    static inline float ButtonClickReference = 0;
    engine::Ref<engine::GameObject> TractorModel, Particles, WorkedLand;
    std::vector<engine::Ref<engine::GameObject>> TractorTire;
    engine::Ref<engine::AudioSource> TractorAudio;
    engine::Vector3 OriginalPosition;
    float count = 0;  // seconds since the last drop
    FarmCycle cycle;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    bool started_ = false;
};

// The hoe worked along the field; "_Culti_1_Y" of the land grows as it goes.
class ManualPloughHoe : public engine::Behaviour {
  public:
    static constexpr float kRestartCounter = 0.26f;
    engine::Ref<engine::GameObject> ManualModel;
    float ForwardSpeed = 0.3f;
    engine::Ref<engine::Renderer> Land;
    engine::Ref<engine::GameObject> WorkedLand;
    float StartCounter = 0, IncrementalValue = 0;
    engine::Vector3 OriginalPosition;
    FarmCycle cycle;

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    bool started_ = false;
};

// The sowing hand: even throws at the spacing, or broadcasting for the random choice (50).
class SowSeedsHandManually : public engine::Behaviour {
  public:
    static inline float ButtonClickReference = 0;
    static constexpr float kRandom = 50;
    engine::Ref<engine::GameObject> HandModel, Particles1, Particles2;
    engine::Ref<engine::ParticleSystem> ParticleSys;
    engine::Ref<engine::Animator> HandAnimation;
    engine::Vector3 OriginalPosition;
    float count = 0;  // seconds since the last throw
    FarmCycle cycle;

    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    bool started_ = false;
    void Walk();
    void Emit(bool on);
};

// The seeds carried by the sowing hand: touching "Cube1" tucks them in the fingers, hidden;
// touching "Cube" holds them in the palm, shown, not emitting.
class RandomSeedsParticles : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> Particles, HandAnim, HandFinger;
    engine::Ref<engine::ParticleSystem> ParticleSys;

    void Start() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Touch(engine::GameObject* other);
};

// The hoe's blade: digging dust and the sound as it meets "Cube", the dust off at "Cube1".
class HoeSound : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> DiggingAudio;
    engine::Ref<engine::ParticleSystem> DiggingParticles;

    void OnCollisionEnter(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Touch(engine::GameObject* other);
};

// A hand that moves left along a row of plants; the plants felled on the way stand up again in the
// last seconds of the pass. Cutting: 0.3 unit/s over 23 s; weeding: 0.25 unit/s over 25 s.
class HandPass : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> HandModel;
    std::vector<engine::Ref<engine::Animator>> GrassAnimator;
    engine::Ref<engine::Animator> HandAnimation;
    engine::Vector3 OriginalPosition;
    FarmCycle cycle;

    void Start() override;
    void Update() override;
    void OnDisable() override;

  protected:
    HandPass(float speed, int last, int standFrom) : speed_(speed), last_(last), standFrom_(standFrom) {}
    virtual void ResetPlants();
    void StandPlants();

  private:
    float speed_;
    int last_, standFrom_;
    bool started_ = false;
};

class HandCutting : public HandPass {
  public:
    HandCutting() : HandPass(0.3f, 22, 22) {}

  protected:
    void ResetPlants() override;  // back to their default pose, every parameter at its default
};

class HandWeeding : public HandPass {
  public:
    HandWeeding() : HandPass(0.25f, 24, 23) {}
};

// The working body's collider: "Weeding" on the body while it touches "Cube".
class WeedBodyCollider : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> BodyAnimator;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Touch(engine::GameObject* other);
    void Leave();
};

// The sickle or weeding blade: a plant tagged "Weed" or "Wheat" it touches falls, with the sound.
class RemoveWeedsCutter : public engine::Behaviour {
  public:
    engine::Ref<engine::AudioSource> SikleCutter;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Touch(engine::GameObject* other);
};

// The harvester's reel: turns at 200 deg/s; wheat it touches is hidden, and every 21 s the field's
// wheat stands again.
class HarvesterMachineRoller : public engine::Behaviour {
  public:
    float counter = 0, second = 0;
    std::vector<engine::Ref<engine::GameObject>> GameObj;

    void Update() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Touch(engine::GameObject* other);
    void OnDisable() override;

  private:
    void ShowWheat();
};

// The water wheel with its buckets: it turns at 10 deg/s and the buckets pour one after another
// over a 21 s turn; at the turn's end wheel and buckets go back to their start pose.
class MoterRotateTraditional : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> MoterModel;
    std::vector<engine::Ref<engine::GameObject>> Particle;
    engine::Ref<engine::AudioSource> WaterWheel;
    float count = 0, seconds = 0;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // The bucket pouring at a rounded second of the turn (-1: the last one keeps pouring).
    static int PouringAt(float seconds);

  private:
    bool started_ = false;
    std::vector<engine::Quaternion> startPose_;  // each turning part's own pose as the scene set it
    void TakeStartPose();
};

// The sprinkler heads, turning about their own up axis at 10 deg/s.
class NozelRotation : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::GameObject>> Nozel;
    void Update() override;
};

// The scene's pause button: paused, the time scale is 0 and every sound pauses. The state is
// applied when it changes, not every frame, so the component overrides no other time scale; a
// pause left on when the scene goes is undone.
class FarmPlayPause : public engine::Behaviour {
  public:
    std::shared_ptr<engine::Sprite> play_btn, pause_btn;
    engine::Ref<engine::Button> BtnPlayPaues;
    bool FlagPlayPaues = true;

    void Start() override;
    void OnDestroy() override;
    void ClickPlayPause();
    // The farm running again (nothing when it runs): a control that starts the next piece of work
    // (a stage's Proceed) runs the farm, and its button reads so.
    void Resume();

  private:
    void Apply();
    bool applied_ = false;
};

// The husbandry scenes' tab buttons: each click raises "iAmEvent" with the button's name.
class FarmTabRelay : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Button>> tabularButtons;
    void Start() override;
};

}  // namespace kit
