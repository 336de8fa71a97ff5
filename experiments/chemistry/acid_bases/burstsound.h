#pragma once
// The pop of a hydrogen bubble at the liquid's surface: on the surface's object, it plays its sound
// each time a bubble copy reaches it.
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

namespace AcidBases {

class burstsound : public Lab::Thin<burstsound, engine::Behaviour, "burstsound"> {
  public:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace AcidBases
