#pragma once
// The gas and flame of a reaction bench: an emitter of rising bubbles, the bubble itself, and a
// burner flame that follows the bench's game clock. A module binds each under its own name.
//
// - `BubbleRelease`: while enabled it copies its bubble template at its own place after a random
//   wait between the two bounds (the first copy at once), each copy leaning up to 10 degrees to
//   either side. The waits follow the game clock, so a paused bench releases nothing. A wait is
//   never shorter than `kMinInterval`, so an interval near 0 cannot flood the scene with a bubble
//   a frame.
// - `BubbleScript`: grows a little every frame, rises along its own up direction and is gone after
//   3.5 s or when it touches an object named "Burst". With `maxGrowth` set it grows to that many
//   times its first size and no more (a gas bubble a student recognises stays small however long
//   it lives); 0 lets it grow for its whole life.
// - `FlameLevel`: its renderer's own "_Flame_Size" is the game clock's scale minus 0.5 every frame
//   (0.5 at normal speed, larger as the burner's heat speeds the bench up).
#include <cstdint>
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"

namespace engine {
struct Collision;
class Collider;
}  // namespace engine

namespace kit {

class BubbleRelease : public engine::Behaviour {
  public:
    static constexpr float kMinInterval = 0.05f;

    engine::Ref<engine::GameObject> bubble;
    float randomTime = 0;  // the next wait, drawn afresh every frame
    float minRandomRange = 0;
    float maxRandomRange = 0;
    std::uint32_t seed = 5489;  // fixed, so that a run can be repeated

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Routine BubbleRel();
    // A value between the bounds, both included (the bounds in either order).
    float Draw(float lo, float hi);

  private:
    std::mt19937 rng_;
    engine::Coroutine chain_;
};

class BubbleScript : public engine::Behaviour {
  public:
    static constexpr float kGrowthPerFrame = 0.0005f;
    static constexpr float kRisePerSecond = 0.2f;
    static constexpr float kLifeSeconds = 3.5f;

    engine::Vector3 scaleChange;
    float maxGrowth = 0;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    engine::Routine DestroyThis();

  private:
    engine::Vector3 firstScale_;
};

class FlameLevel : public engine::Behaviour {
  public:
    void Update() override;
    static float SizeAt(float timeScale) { return timeScale - 0.5f; }
};

}  // namespace kit
