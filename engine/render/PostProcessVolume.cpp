/*
 * Copies sharedProfile into the volume's own slot on first request and returns that same copy
 * afterwards, or null with neither set.
 */
#include "engine/render/PostProcessVolume.h"

namespace engine {

std::shared_ptr<PostProcessProfile> PostProcessVolume::profile() {
    if (!profile_ && sharedProfile) {
        profile_ = std::make_shared<PostProcessProfile>(*sharedProfile);
        profile_->name = sharedProfile->name + " (Instance)";
        profile_->path.clear();
    }
    return profile_;
}

}  // namespace engine
