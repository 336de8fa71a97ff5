#pragma once
// The butterfly's life cycle (a module's AnimationControlMeta): an animated model stepped through
// its five stages (egg, young and fully grown caterpillar, cocoon, butterfly), next and previous
// round the five, with the stage's caption. Every frame the animator's "Condition" and the caption
// are both written from the stage, so they always agree. A copy's captions are short ("Larva") or
// long (the stage and its common name, in bold tags the text renders).
#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
class Component;
}  // namespace engine

namespace kit {

class MetamorphosisStages : public engine::Behaviour {
  public:
    static constexpr int kStages = 5;
    using Captions = std::array<const char*, kStages>;
    static const Captions kShortCaptions;
    static const Captions kLongCaptions;

    engine::Ref<engine::Animator> anim;      // on its own object, found on the first frame
    engine::Ref<engine::Component> Stage;    // the caption's text
    int i = 0;                               // the stage, 0 to 4
    bool longCaptions = false;

    void Start() override;
    void Update() override;
    void Onclickanim();
    void Onclickprev();
    void AnimReset();
    const char* Caption(int stage) const;
};

}  // namespace kit
