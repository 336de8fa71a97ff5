#pragma once
// A short message that appears and goes by itself, timed in real time so a paused lab still sees it go.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace framework {

class ToastMessage : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> toastMsgAnimator;
    engine::Ref<engine::Text> toastText;
    float toastDuration = 2.5f;
    std::function<void()> callback;
    engine::Coroutine disappearRoutine;
    const std::string appearingAnimClipName = "ToastAppear";
    const std::string disappearAnimClipName = "ToastDisappear";

    void ShowToastMessage(const std::string& messageToShow_, float showDuration_,
                          std::function<void()> callback_ = nullptr);
    void StopIfShowingToast();

  private:
    engine::Routine DisappearRoutine();
    void Play(const std::string& state);
};

}  // namespace framework
