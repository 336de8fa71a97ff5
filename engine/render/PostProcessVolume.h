#pragma once
// The post-processing slot of a scene: a volume holding the profile in use.
//
// `sharedProfile` is the profile asset as set on the scene. `profile()` is this volume's own:
// the one given with set_profile, or else a copy of the shared profile made on first access
// (so changing it never changes the asset for other volumes and scenes).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/PostProcessProfile.h"

namespace engine {

class PostProcessVolume : public Behaviour {
  public:
    std::shared_ptr<PostProcessProfile> profile();
    void set_profile(std::shared_ptr<PostProcessProfile> p) { profile_ = std::move(p); }
    bool HasInstantiatedProfile() const { return profile_ != nullptr; }
    std::shared_ptr<PostProcessProfile> instantiatedProfile() const { return profile_; }
    // What the volume applies: its own profile when it has one, else the shared one.
    std::shared_ptr<PostProcessProfile> activeProfile() const { return profile_ ? profile_ : sharedProfile; }

    std::shared_ptr<PostProcessProfile> sharedProfile;
    bool isGlobal = true;
    float weight = 1;
    float priority = 0;
    float blendDistance = 0;

  private:
    std::shared_ptr<PostProcessProfile> profile_;
};

}  // namespace engine
