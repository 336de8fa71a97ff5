/*
 * Counts magnets by trigger enter and exit into one static number per pole, reached through the
 * virtual Count(), so two zones of the same pole share it.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Collider;
}  // namespace engine

namespace kit {

// NorthArea / SouthArea: the magnets (physics layer 8) in a pole zone.
class PoleZone : public engine::Behaviour {
  public:
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    virtual int& Count() const = 0;

  private:
    // wasIgnored_ means something only once setIgnore_ is true, so a zone destroyed before Start
    // restores nothing.
    bool setIgnore_ = false, wasIgnored_ = false;
};
class NorthZone : public PoleZone {
  public:
    static inline int magnetsInNorth = 0;
    int& Count() const override { return magnetsInNorth; }
};
class SouthZone : public PoleZone {
  public:
    static inline int magnetsInSouth = 0;
    int& Count() const override { return magnetsInSouth; }
};

}  // namespace kit
