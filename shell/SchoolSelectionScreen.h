#pragma once
// The sign-in form: a school identifier and a user name, the refusal box, the busy page, the
// no-internet message, and the form's own blinking caret.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/UIView.h"

namespace shell {

class SchoolSelectionScreen : public UIView {
  public:
    static inline engine::Ref<SchoolSelectionScreen> instance;
    engine::Ref<engine::Text> schoolName;  // the text of the school input field
    engine::Ref<engine::Text> userName;    // the text of the user-name input field
    engine::Ref<engine::Text> schoolNamePlaceHolder;
    engine::Ref<engine::Text> userNamePlaceHolder;
    engine::Ref<engine::Button> validateButton;
    engine::Ref<engine::GameObject> validationFailedMessage;
    engine::Ref<engine::GameObject> validatingRequestPage;
    engine::Ref<engine::Text> internetErrorMessage;
    engine::Ref<engine::Text> validationFailedText;
    std::string macAddress;

    void Awake() override;

    void EnableCaretSign(engine::GameObject* parentGO);
    void DisableCaretSign(engine::Text* blinkingObject);
    void ChangeCaretPosition();
    void ChangeFocusToSchoolName();
    void ChangeFocusToUserName();
    void ClearUserName();
    void ClearSchoolName();
    void ClearErrorMessage();

  private:
    engine::Routine Blink(engine::Ref<engine::Text> caret);
    engine::Coroutine blink_;
};

}  // namespace shell
