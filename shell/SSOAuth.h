#pragma once
// The sign-on component of every experiment scene (the object "SSOAuth"): the scene stays behind
// its background until the user is released by the experiment list or validated against the
// server (partner launches), then the success event starts the guidance and, after a validation,
// a session call every 270 s keeps the user's session alive.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "shell/ValidationFields.h"

namespace shell {

class SSOAuth : public engine::Behaviour {
  public:
    static inline engine::Ref<SSOAuth> instance;
    engine::Ref<engine::GameObject> appExpiryBox;
    engine::Ref<engine::GameObject> bgObject;
    engine::Ref<engine::Text> appExpiryText;
    // True while the scene is blocked; experiments may read it to ignore clicks meanwhile.
    bool isSSOAuthEnable = true;
    std::string UrlUsed;  // environment key of the session calls
    std::string defaultURL;
    engine::Event<> onValidateSucess;
    std::string validateUrl;
    std::string logoutUrl;
    bool doValidateInEditor = true;
    ValidationFields fieldsToUse;

    static constexpr float kSessionInterval = 270.f;
    // Shown when the validation could not reach the server, or the server answered with an error
    // status or a reply that is no record, without a text of its own.
    static inline const std::string kUnreachableMessage =
        "We could not reach the server to check your account. Please check your connection and try again.";
    static inline const std::string kNotValidatedMessage =
        "We are not able to validate you. Please try again.";
    static inline const std::string kIncompleteMessage =
        "The sign-in details are incomplete. Please open the experiment again.";

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    // "user id,user name[,device]" from the partner entry: validates the user (Android: with this
    // device's identifier; browser build: with the third piece).
    void DeserializeAuth(std::string json);
    // Releases the scene without a server call (the standard build signed the user in already).
    void DisableSSO();
    void BypassValidation();
    // Validates again with the identity stored by the last attempt.
    void RetryAuth();
    // The credential wipe; in the browser build also signs out with "user id,user name,device".
    void WipeCredentials(std::string logoutValues);

    engine::Routine Validate(std::string uid, std::string userName, std::string device);
    engine::Routine SessionHeartbeat(float interval);
    engine::Routine UpdateSession();

  private:
    void Refuse(const std::string& text);
    void ClearStoredIdentity();
    // The identity of this scene's last validation, for a retry after a failure that stored none.
    struct Identity {
        std::string uid, userName, device;
    };
    std::optional<Identity> lastAttempt_;
    engine::Coroutine validation_;
    engine::Coroutine heartbeat_;
};

}  // namespace shell
