#pragma once
// A lab's sound button over every sound source of its scene. `sound` true is the quiet state, the
// one a lab opens in: every source is switched off but the one whose object is named
// `exemptSource` (a lab's own script mutes that one itself, so it can still time a flash by its
// playing). A press flips it: false switches every source on. The button shows `SoundOn` while
// quiet (a press gives sound) and `SoundOff` while sounding. Sources made later (a new apparatus)
// follow on their first frame, as the sources are gathered anew every frame.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace kit {

class SoundToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> AudioButton;
    std::shared_ptr<engine::Sprite> SoundOn, SoundOff;
    std::string exemptSource;
    bool sound = true;
    void Start() override;
    void Update() override;
    void Sound();

  private:
    void ShowPicture();
};

}  // namespace kit
