#pragma once
// A shaker of a soluble salt: over the beaker (the trigger volume "Tap") it tips and pours, the
// stirrer turns; while the solution is saturated and it still pours, sediment settles after 2 s; it
// rights itself when it leaves, and the stirrer stops 3 s later unless it pours again.
// `SaltShakerInsoluable` is the same shaker of an insoluble salt: once it has stopped pouring for
// 3 s the water turns cloudy and the sediment shows.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace AcidBases {

class ShakerBase : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> SaltParticles;
    engine::Ref<engine::Animator> Anim;
    bool dispensing = false;
    engine::Ref<engine::Component> T;
    engine::Ref<engine::GameObject> sedimentobj;
    engine::Color sedimentColor{0.95f, 0.95f, 0.92f, 1};
    engine::Ref<engine::Renderer> sediment;
    bool hasMoved = false;

    static constexpr char kTap[] = "Tap";
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    engine::Routine ShowParticles();
    engine::Routine StopStirring();

  protected:
    virtual bool Soluble() const = 0;
    virtual void Settled() {}

  private:
    engine::Coroutine settling_, stopping_;
};

class SaltShaker : public Lab::Thin<SaltShaker, ShakerBase, "SaltShaker"> {
  protected:
    bool Soluble() const override { return true; }
};

class SaltShakerInsoluable : public Lab::Thin<SaltShakerInsoluable, ShakerBase, "SaltShakerInsoluable"> {
  public:
    engine::Ref<engine::Renderer> waterMat;
    engine::Color waterColor{0.85f, 0.85f, 0.82f, 0.8f};

  protected:
    bool Soluble() const override { return false; }
    void Settled() override;
};

}  // namespace AcidBases
