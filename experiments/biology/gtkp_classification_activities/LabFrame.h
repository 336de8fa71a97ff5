#pragma once
// The module's name and its adolescence-set profile; the organism frame (camera, view switch,
// pointer flag, camera lesson) and the adolescence set, bound under the module's names.
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/organism/OrganismFrame.h"
#include "experiments/kit/organism/adolescence/AdolescenceSet.h"

namespace GTKPClassificationActivities {

inline constexpr char kModule[] = "GTKPClassificationActivities";
inline kit::AdolescenceProfile Settings() { return kit::AdolescenceProfile::ClassificationActivities(kModule); }
using Lab = kit::Module<kModule, Settings>;
using Organism = kit::OrganismFrame<Lab>;
using Set = kit::AdolescenceSet<Lab>;

}  // namespace GTKPClassificationActivities
