/*
 * Looks up the molecule's rigid body and audio source once, in Start, so neither should be relied
 * on earlier.
 */
#include "experiments/kit/gaslaw/Hydrogen.h"

#include "engine/core/ComponentQueries.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Rigidbody.h"

namespace kit::gaslaw {

void Hydrogen::Start() {
    rb = GetComponent<engine::Rigidbody>();
    audioSource = GetComponent<engine::AudioSource>();
}

}  // namespace kit::gaslaw
