#pragma once
// A hydrogen molecule of the chamber (a lab's Hydrogen): its rigid body and its bounce sound,
// taken on its first frame.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace kit::gaslaw {

class Hydrogen : public engine::Behaviour {
  public:
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::AudioSource> audioSource;
    void Start() override;
};

}  // namespace kit::gaslaw
