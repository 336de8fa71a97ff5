#pragma once
// The impact of a force: a ball in a tray with rails on the centre table, and a lump of modelling
// clay. The student drags from the ball and lets go to push it along the drag (an arrow shows the
// push while the drag lasts): a push sets a still ball moving, and makes a moving one faster,
// slower, stop or turn; the rails push it back. A press on the clay squashes it: a force changes a
// shape too. The panel names what each push did and shows the ball's speed.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/forces/LabFrame.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace forces {

// What a push did to the ball's motion, from its velocity before and after.
enum class PushEffect { None, StartsMoving, Faster, Slower, Stops, Turns };
PushEffect EffectOfPush(engine::Vector3 before, engine::Vector3 after);
const char* EffectText(PushEffect effect);

// The tray's inside, for the ball's centre (x and z in the world).
struct TrayBounds {
    float minX = -1, maxX = 1, minZ = -1, maxZ = 1;
};
// One step of the rolling ball: it slows by `friction` (m/s²) and stops there, moves, and is
// pushed back by a rail it reaches (its speed across the rail turned round).
struct Roll {
    engine::Vector3 position, velocity;
    bool bounced = false;
};
Roll RollStep(engine::Vector3 position, engine::Vector3 velocity, float dt, const TrayBounds& tray, float friction);
// The push of a drag on the table (from where it began to where it was let go): along the drag,
// `perMetre` m/s for each metre of it, at most `maxSpeed`.
engine::Vector3 PushOfDrag(engine::Vector3 from, engine::Vector3 to, float perMetre, float maxSpeed);

class ImpactOfForceHandler : public Lab::Thin<ImpactOfForceHandler, engine::Behaviour, "ImpactOfForceHandler"> {
  public:
    engine::Ref<engine::GameObject> ball, clay, pushArrow;
    engine::Ref<engine::Transform> ballHome;
    engine::Ref<engine::Text> txtSpeed, txtEffect;
    float ballRadius = 0.09f;
    float minX = -2.5f, maxX = 0.1f, minZ = -1.5f, maxZ = -0.5f;
    float friction = 0.35f, pushPerMetre = 2.5f, maxSpeed = 3;
    float squash = 0.8f, flattest = 0.35f;  // a press's share of the clay's height; the lowest it goes
    engine::Vector3 velocity;

    void Start() override;
    void Update() override;
    // The bench's reset: the ball home and still, the clay round again.
    void ResetBench();
    // A push on the ball (the student's drag let go): its new velocity, and the panel says what it did.
    void Push(engine::Vector3 push);
    void SquashClay();
    float ClayHeight() const;  // the share of its first height

  private:
    bool holding_ = false;
    engine::Vector3 from_;
    engine::Vector3 clayScale_{1, 1, 1};
    bool PointerOnTable(engine::Vector3& at) const;
    void Say(const char* said);
    void ShowSpeed();
};

}  // namespace forces
