#pragma once
// The app's Back (top left) leaves the lab; a lesson panel's video and assessment views have a Back of
// their own, back to the start panel. Two Backs on one screen, one leaving and one not: while such
// a view is open the app's stands aside, and it is back as soon as the view closes.
#include "engine/core/GameObject.h"

namespace kit {

class AppBackAside {
  public:
    // Called each frame with whether a view with its own Back is open; nothing when the scene has
    // no app's Back (the lab run on its own).
    void Follow(bool viewOpen);
    // The app's Back shown again, as the lab goes.
    void Release() { Follow(false); }

  private:
    engine::Ref<engine::GameObject> back_;
    bool aside_ = false;
};

}  // namespace kit
