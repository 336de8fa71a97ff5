/*
 * Start caches the object's AudioSource, and OnTriggerEnter plays it for colliders named
 * "Bubble(Clone)", the name Instantiate gives a copy; a renamed copy makes no sound.
 */
#include "experiments/chemistry/acid_bases/burstsound.h"

#include "engine/core/Log.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"

namespace AcidBases {

void burstsound::Start() {
    source_ = gameObject()->GetComponent<engine::AudioSource>();
    if (!source_) engine::Log::Warning("burstsound on '" + gameObject()->name + "' has no sound to play");
}

void burstsound::OnTriggerEnter(engine::Collider* other) {
    if (!source_ || !other || other->gameObject()->name != "Bubble(Clone)") return;
    source_->Play();
}

}  // namespace AcidBases
