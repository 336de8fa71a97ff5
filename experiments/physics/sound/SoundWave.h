#pragma once
// The marker namespace of the sound waves' colliders: a collider a sound ray returns from.
#include "experiments/kit/frame/ModuleFrame.h"

namespace SoundWave {

inline constexpr char kModule[] = "SoundWave";
using Lab = kit::Module<kModule>;

class ReturnCollider : public Lab::Thin<ReturnCollider, engine::Behaviour, "ReturnCollider"> {};

}  // namespace SoundWave
