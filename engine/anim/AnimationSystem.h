#pragma once
// Steps every animator, legacy clip player and timeline player of the world once a frame, after
// Update and the routines.
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Animator;
class Animation;
class PlayableDirector;

class AnimationSystem : public EngineSystem {
  public:
    const char* Name() const override { return "Animation"; }
    void AfterUpdate() override;

    // The current world's animation engine, or null without a world.
    static AnimationSystem* Find();
    void Add(Animator* a);
    void Add(Animation* a);
    void Add(PlayableDirector* d);

  private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
    std::vector<Ref<PlayableDirector>> directors_;
};

}  // namespace engine
