#pragma once
// The module's name and its adolescence-set profile; the organism frame (camera, view switch,
// pointer flag, camera lesson) and the adolescence set, bound under the module's names.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/organism/OrganismFrame.h"
#include "experiments/kit/organism/adolescence/AdolescenceSet.h"

namespace Adolescence_Physical_changes {

inline constexpr char kModule[] = "Adolescence_Physical_changes";
inline kit::AdolescenceProfile Settings() { return kit::AdolescenceProfile::PhysicalChanges(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Organism = kit::OrganismFrame<Lab>;
using Set = kit::AdolescenceSet<Lab>;

}  // namespace Adolescence_Physical_changes
